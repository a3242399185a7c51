# The actions of a random-input run (sourced after quillo_driver.sh). Each
# takes the three numbers of its plan line (0 to 999) and turns them into a
# window, a point, a key or a count; QUILLO_PID and MAIN name the program.

MONKEY_KEYS=(Tab shift+Tab space Return Escape Up Down Left Right Home End Next Prior Delete ctrl+a F1)

# Bounded xdotool: a window that goes away mid-request must not stop the run.
xdo() { timeout 5 xdotool "$@" 2>/dev/null; }
# A window made active; menus and tips never become so, hence the short wait.
activate() { timeout 2 xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true; }

# The visible windows of the program: main window, dialogs, menus.
program_windows() { xdo search --onlyvisible --pid "$QUILLO_PID" || true; }

# The n-th of the program's windows, counted round; empty when none is shown.
window_number() {  # $1: number
  local windows
  mapfile -t windows < <(program_windows)
  [ "${#windows[@]}" -gt 0 ] && echo "${windows[$(($1 % ${#windows[@]}))]}"
}

# A click at a point given in thousandths of the window's width and height.
click_fraction() {  # $1: window, $2, $3: thousandths, $4: clicks
  local X Y WIDTH HEIGHT SCREEN WINDOW geometry
  geometry=$(xdo getwindowgeometry --shell "$1") || return 0
  eval "$geometry"
  xdo mousemove --sync $((X + WIDTH * $2 / 1000)) $((Y + HEIGHT * $3 / 1000)) click --repeat "$4" 1
}

act_click() { local w; w=$(window_number "$1") && click_fraction "$w" "$2" "$3" 1; }
act_double() { local w; w=$(window_number "$1") && click_fraction "$w" "$2" "$3" 2; }

act_key() {
  local w key=${MONKEY_KEYS[$(($2 % ${#MONKEY_KEYS[@]}))]}
  w=$(window_number "$1") || return 0
  activate "$w"
  xdo key --repeat $(($3 % 3 + 1)) "$key"
}

# Alt+F4, which the window manager turns into a close request.
act_close() {
  local w
  w=$(window_number "$1") || return 0
  activate "$w"
  xdo key alt+F4
}

act_minimise() { local w; w=$(window_number "$1") && xdo windowminimize "$w"; }
act_activate() { xdo windowactivate "$MAIN"; }

# A named control of the main window; scan and clean come up most.
MONKEY_CONTROLS=(click_scan click_scan click_scan click_clean clean_and_confirm clean_and_confirm
  click_ext_tab click_app_tab click_list click_ext_list click_rule open_rule_editor click_help
  click_minimize click_close)
click_app_tab() { click_at $((17 + 65)) $((110 + 15)); }
open_rule_editor() { click_at $((17 + 8 + 1 + 188 + 524 - 11)) $((140 + 32 + 11 + 21 * ($1 % 4))); }
# A clean asks first; this one says yes when the question comes.
clean_and_confirm() {
  click_clean
  sleep 0.5
  local question
  question=$(window_of Question)
  [ -z "$question" ] || key_to "$question" Return
}
act_control() {
  local control=${MONKEY_CONTROLS[$(($1 % ${#MONKEY_CONTROLS[@]}))]}
  case "$control" in
    click_rule | open_rule_editor) "$control" $(($2 % 4)) ;;
    *) "$control" ;;
  esac
}

act_language() { choose_language $(($1 % 3 + 1)); }
act_about() {
  click_help
  sleep 0.4
  xdo key Up Return
}
act_help() { key_to "$MAIN" F1; }
act_grow() { grow_tree; }
act_pause() { sleep "$(($1 % 20 / 10)).$(($1 % 10))"; }
