# Shared by the end-to-end test and scripts/screenshots.sh (sourced): a
# private program folder for the real Quillo, and xdotool helpers for driving
# its windows. The caller sets WORK (a folder removed at exit), QUILLO_PID
# and HOLDER_PID (processes stopped at exit) and MAIN (the main window).

QUILLO_PID=
HOLDER_PID=
MAIN=
driver_cleanup() {
  [ -n "$QUILLO_PID" ] && pkill -P "$QUILLO_PID" 2>/dev/null || true
  [ -n "$QUILLO_PID" ] && kill "$QUILLO_PID" 2>/dev/null || true
  [ -n "$HOLDER_PID" ] && kill "$HOLDER_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap driver_cleanup EXIT

# Ends a test: the reason, the program's windows, and (with E2E_GRABS set to
# a folder) a picture of the screen.
fail() {
  echo "FAIL: $*" >&2
  local w
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do echo "window: $(xdotool getwindowname "$w")" >&2; done
  if [ -n "${E2E_GRABS:-}" ]; then
    mkdir -p "$E2E_GRABS"
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$E2E_GRABS/fail.png" 2>/dev/null || true
  fi
  exit 1
}
step() { echo "-- $*"; }

# Runs a command every 0.1 s until it succeeds, at most $1 seconds.
wait_long() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 10))); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  echo "timed out: $*" >&2
  return 1
}

# The same, at most 10 s.
wait_for() { wait_long 10 "$@"; }

# $2 files of one byte each in folders of a thousand below $1: a page's work
# that lasts a few seconds.
make_temp_files() {
  python3 - "$1" "$2" <<'PY'
import os, sys
folder, count = sys.argv[1], int(sys.argv[2])
for i in range(count):
    sub = os.path.join(folder, "d%03d" % (i // 1000))
    os.makedirs(sub, exist_ok=True)
    with open(os.path.join(sub, "f%d.tmp" % i), "wb") as f:
        f.write(b"x")
PY
}

# The program folder PROG below WORK with the language $1, and the private
# user folders.
prepare_program() {
  PROG=$WORK/prog
  make_program_folder "$BIN_DIR" "$PROG" "$1"
  use_private_user_folders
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

# Starts the program from $PROG, answers its first question and waits for
# the main window (MAIN). QUILLO_LAUNCH, if set, is a command put before the
# program (QUILLO_PID is then that command's, which ends with the program).
start_quillo_window() {
  ${QUILLO_LAUNCH:-} "$PROG/Quillo" &
  QUILLO_PID=$!
  wait_for window_of Upgrade || fail "no upgrade question"
  key_to "$(window_of Upgrade)" Escape
  wait_for window_of Quillo || fail "no main window"
  MAIN=$(window_of Quillo)
  wait_for sh -c "! xdotool search --onlyvisible --name '^Upgrade\$' | grep -q ." || fail "the question stays"
  sleep 0.5
}

# Private user folders under $WORK (temporary, cache, home, data, config,
# runtime), so that nothing of the machine is scanned or cleaned.
use_private_user_folders() {
  mkdir -p "$WORK/tmp" "$WORK/cache" "$WORK/home" "$WORK/data" "$WORK/config" "$WORK/run"
  chmod 700 "$WORK/run"
  export TMPDIR=$WORK/tmp XDG_CACHE_HOME=$WORK/cache HOME=$WORK/home XDG_DATA_HOME=$WORK/data
  export XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$WORK/run LANG=C.UTF-8 LC_ALL=C.UTF-8
}

# Real key presses into a window, made active first.
key_to() {
  local window=$1
  shift
  timeout 3 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key "$@"
}

# A click at client coordinates of a window, in the program's own pixels
# (UI_SCALE device pixels each; 1 unless set).
click_in() {  # $1: window, $2, $3: x, y
  local X Y WIDTH HEIGHT SCREEN WINDOW geometry
  geometry=$(xdotool getwindowgeometry --shell "$1") || return 1
  eval "$geometry"
  xdotool mousemove --sync $((X + $(scaled "$2"))) $((Y + $(scaled "$3"))) click 1
}
scaled() { awk -v v="$1" -v s="${UI_SCALE:-1}" 'BEGIN { printf "%d", v * s + 0.5 }'; }

# A click at client coordinates of the main window.
click_at() { click_in "$MAIN" "$@"; }

# The visible window whose whole name is $1 (a pattern), if any.
window_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }

# The pointer off every window, so that no control shows its hover look.
park_pointer() {
  local WIDTH HEIGHT
  eval "$(xdotool getdisplaygeometry --shell)"
  xdotool mousemove --sync $((WIDTH - 14)) $((HEIGHT - 18))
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

# The extension-files page: its tab, the rule column of a row of the options
# list (0 folders, 1 extensions, 2 attributes, 3 days), its first result row.
click_ext_tab() { click_at $((149 + 65)) $((110 + 15)); }
click_rule() { click_at $((17 + 8 + 188 + 150)) $((140 + 32 + 11 + 21 * $1)); }
click_ext_list() { click_at $((17 + 8 + 300)) $((140 + 169 + 8)); }

# The settings dialog's controls, by its client coordinates (the sheet starts
# at 9, 39). $SETTINGS is the dialog.
SETTINGS=
click_setting() { click_in "$SETTINGS" $((9 + $1)) $((39 + $2)); }
click_dir_edit() { click_setting 225 268; }
click_dir_add() { click_setting 420 320; }
click_dir_subfolders() { click_setting 16 293; }
click_dir_list_header() { click_setting 100 54; }
click_ext_edit() { click_setting 240 290; }
click_ext_add() { click_setting 419 319; }
click_apply() { click_setting 182 427; }
click_cancel() { click_setting 298 427; }

# Replaces the text of the focused edit box.
type_text() {
  xdotool key ctrl+a
  xdotool type --delay 5 "$1"
}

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

# The real Quillo in a program folder of its own ($PROG, in English) with
# private user folders; OPTIONS names its options file.
private_quillo() {  # $1: built program folder
  PROG=$WORK/prog
  make_program_folder "$1" "$PROG" 1033
  use_private_user_folders
  OPTIONS=$PROG/data/ZQMOptions.xml
}

# Closes the main window and waits for the program to end.
close_quillo() {
  click_close
  wait "$QUILLO_PID" || fail "Quillo ended with an error"
  QUILLO_PID=
}

# A scan of the application-files page, to its end.
app_scan() {
  click_scan
  wait_for sh -c "! xdotool search --onlyvisible --name 'files' | grep -q ." || fail "the scan does not end"
  sleep 0.5
}

# Clean, Yes, and the finished dialog's text in CLEAN_STATUS (the dialog then
# closed). Fails when Clean does not ask: the button is off.
app_clean() {
  click_clean
  wait_for window_of Question || fail "Clean did not ask: the button is off"
  key_to "$(window_of Question)" Return
  wait_for sh -c "xdotool search --onlyvisible --name 'leaning .inished' | grep -q ." || fail "the clean does not finish"
  local progress
  progress=$(xdotool search --onlyvisible --name 'leaning .inished' | head -1)
  CLEAN_STATUS=$(xdotool getwindowname "$progress")
  echo "progress: $CLEAN_STATUS"
  key_to "$progress" Escape
  wait_for sh -c "! xdotool search --onlyvisible --name 'leaning .inished' | grep -q ." || fail "the dialog stays"
}

# The options file ($OPTIONS, UTF-16) with only these application categories
# selected, written before a start.
write_scan_types() {  # $1: the category bits
  mkdir -p "$(dirname "$OPTIONS")"
  printf '%s' '<?xml version="1.0" encoding="UTF-16" standalone="yes"?><Options><FilesCleaner ScanTypes="'"$1"'" IgnoreInDays="0" IgnoreOutDays="0" FileAttribute="31"><FileTypesExt/><FileTypesDir/></FilesCleaner></Options>' |
    iconv -f UTF-8 -t UTF-16 >"$OPTIONS"
}
scan_types() { iconv -f UTF-16 -t UTF-8 "$OPTIONS" | grep -o 'ScanTypes="[0-9]*"' | head -1 | tr -dc 0-9; }

# An item in the private trash ($XDG_DATA_HOME/Trash): a file of $2 bytes, or
# a folder with two files when $2 is "folder".
trash_item() {  # $1: name, $2: size or "folder"
  local trash=$XDG_DATA_HOME/Trash
  mkdir -p "$trash/files" "$trash/info"
  if [ "$2" = folder ]; then
    mkdir "$trash/files/$1"
    head -c 100 /dev/zero >"$trash/files/$1/inner1"
    head -c 200 /dev/zero >"$trash/files/$1/inner2"
  else
    head -c "$2" /dev/zero >"$trash/files/$1"
  fi
  printf '[Trash Info]\nPath=/home/u/%s\nDeletionDate=2024-05-01T10:20:30\n' "$1" >"$trash/info/$1.trashinfo"
}
in_trash() { [ -e "$XDG_DATA_HOME/Trash/files/$1" ] && [ -e "$XDG_DATA_HOME/Trash/info/$1.trashinfo" ]; }
gone_from_trash() { [ ! -e "$XDG_DATA_HOME/Trash/files/$1" ] && [ ! -e "$XDG_DATA_HOME/Trash/info/$1.trashinfo" ]; }

# A test of the trash runs only where no mounted volume holds a trash folder
# of this user: the program would list that one too. Exits with 77 (skipped).
skip_unless_only_private_trash() {
  local uid top
  uid=$(id -u)
  while read -r top; do
    if [ -d "$top/.Trash-$uid" ] || [ -d "$top/.Trash/$uid" ]; then
      echo "SKIP: $top holds a trash folder of user $uid"
      exit 77
    fi
  done < <(awk '{print $5}' /proc/self/mountinfo | sort -u)
}
