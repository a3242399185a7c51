# Shared by the end-to-end test and scripts/screenshots.sh (sourced): a
# private program folder for the real Quillo, and xdotool helpers for driving
# its windows. The caller sets WORK (a folder removed at exit), QUILLO_PID
# and HOLDER_PID (processes stopped at exit) and MAIN (the main window).

QUILLO_PID=
HOLDER_PID=
MAIN=
driver_cleanup() {
  [ -n "$QUILLO_PID" ] && kill "$QUILLO_PID" 2>/dev/null || true
  [ -n "$HOLDER_PID" ] && kill "$HOLDER_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap driver_cleanup EXIT

# Runs a command every 0.1 s until it succeeds, at most 10 s.
wait_for() {
  for _ in $(seq 100); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  echo "timed out: $*" >&2
  return 1
}

# A program folder of its own: the real binary with its packs and pictures,
# and a configuration that names the language ($3) and turns the temporary
# folder's age test off (the trees are made just before).
make_program_folder() {  # $1: built program folder, $2: new folder, $3: language id
  mkdir -p "$2/Config"
  cp "$1/Quillo" "$2/"
  cp -r "$1/Langs" "$1/art" "$2/"
  printf '[General]\r\nLanguageID=%s\r\n[Quillo]\r\nTempMinAgeHours=0\r\n' "$3" >"$2/Config/Config.ini"
}

# Real key presses into a window, made active first.
key_to() {
  local window=$1
  shift
  timeout 3 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key "$@"
}

# A click at client coordinates of the main window.
click_at() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$MAIN")"
  xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1
}

# The pointer off every window, so that no control shows its hover look.
park_pointer() {
  xdotool mousemove --sync 1010 750
  sleep 0.3
}

# Controls of the main window, by their client coordinates.
click_scan() { click_at $((17 + 516 + 50)) $((140 + 364 + 13)); }
click_clean() { click_at $((17 + 632 + 50)) $((140 + 364 + 13)); }
click_help() { click_at $((696 + 12)) $((5 + 12)); }
click_minimize() { click_at $((722 + 12)) $((5 + 12)); }
click_close() { click_at $((748 + 12)) $((5 + 12)); }
# The first row of the application-files list.
click_list() { click_at $((17 + 8 + 300)) $((140 + 33 + 8)); }

# A language from the help menu's language submenu of the main window.
choose_language() {  # $1: Down presses in the submenu (packs: 1031, 1033, 2052)
  click_help
  sleep 0.4
  xdotool key Down Down Right
  sleep 0.3
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
  sleep 0.6
}
