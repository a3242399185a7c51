# Shared by the end-to-end tests of the extension-files page, sourced with
# the built program folder as argument: a private program folder (PROG) and
# private user folders under WORK, the options file, starting the program on
# the page, the settings dialog, warnings, scans and cleans.

BIN_DIR=$(readlink -f "$1")
WORK=$(mktemp -d)
. "$(dirname "${BASH_SOURCE[0]}")/quillo_driver.sh"
PROG=$WORK/prog
make_program_folder "$BIN_DIR" "$PROG" 1033
use_private_user_folders

OPTIONS=
# The options file the program reads at start: the extension ".log" and the
# folders given, all checked, with their subfolders when the second word of
# an argument is 1 ("PATH 1").
write_options() {  # $1: IgnoreInDays, then folders as "PATH SUB"
  local days=$1 dirs='' arg
  shift
  for arg in "$@"; do
    dirs+="<DirItem><FileTypesDir_Text>${arg% *}</FileTypesDir_Text><FileTypesDir_Check>-1</FileTypesDir_Check>"
    dirs+="<FileTypesDir_IncludeSub>$([ "${arg##* }" = 1 ] && echo -1 || echo 0)</FileTypesDir_IncludeSub></DirItem>"
  done
  OPTIONS=$PROG/data/ZQMOptions.xml
  mkdir -p "$PROG/data"
  printf '%s' '<?xml version="1.0" encoding="UTF-16" standalone="yes"?><Options><FilesCleaner ScanTypes="1" IgnoreInDays="'"$days"'" IgnoreOutDays="0" FileAttribute="31"><FileTypesExt><ExtItem><FileTypesExt_Text>.log</FileTypesExt_Text><FileTypesExt_Check>-1</FileTypesExt_Check><FileTypesExt_Default>-1</FileTypesExt_Default></ExtItem></FileTypesExt><FileTypesDir>'"$dirs"'</FileTypesDir></FilesCleaner></Options>' |
    iconv -f UTF-8 -t UTF-16 >"$OPTIONS"
}
options_text() { iconv -f UTF-16 -t UTF-8 "$PROG/data/ZQMOptions.xml"; }

# A file of the given size, last accessed and modified at the given time.
make_aged_file() {  # $1: path, $2: size, $3: age
  mkdir -p "$(dirname "$1")"
  head -c "$2" /dev/zero >"$1"
  touch -a -m -d "$3" "$1"
}

# Starts the program and shows the extension page.
start_on_ext_page() {
  start_quillo_window
  click_ext_tab
  sleep 0.3
}

# Opens the settings dialog from a rule: the first click starts the edit,
# the second (on the read-only edit box) opens the dialog.
open_settings() {  # $1: rule row
  click_rule "$1"
  sleep 0.3
  # The "..." button at the right edge of the rule column (188 + 524 wide).
  click_at $((17 + 8 + 1 + 188 + 524 - 11)) $((140 + 32 + 11 + 21 * $1))
  wait_for window_of Settings || fail "no settings dialog from rule $1"
  SETTINGS=$(window_of Settings)
  sleep 0.3
}

# Types into an edit box of the dialog and presses its Add button.
enter_and_add() {  # $1: click on the edit box, $2: click on Add, $3: text
  "$1"
  type_text "$3"
  "$2"
}

wait_settings_closed() {
  wait_for sh -c "! xdotool search --onlyvisible --name '^Settings\$' | grep -q ." || fail "the dialog stays"
}

# The warning shown now: its text (the window's icon name), then OK.
warning_text() {
  wait_for window_of Warning || fail "no warning"
  local box
  box=$(window_of Warning)
  xprop -id "$box" _NET_WM_ICON_NAME | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'
  key_to "$box" Return
  wait_for sh -c "! xdotool search --onlyvisible --name '^Warning\$' | grep -q ." || fail "the warning stays"
}

no_warning() {
  sleep 0.5
  [ -z "$(window_of Warning)" ] || fail "an unexpected warning: $(warning_text)"
}

# Scan, until its dialog has closed itself.
scan_and_wait() {
  click_scan
  sleep 1
  wait_for sh -c "! xdotool search --onlyvisible --name 'files' | grep -q ." || fail "the scan does not end"
  sleep 0.5
}

# The clean question: answered with a key (Return: yes, Escape: no).
answer_clean_question() {  # $1: key
  wait_for window_of Question || fail "no clean question"
  key_to "$(window_of Question)" "$1"
  wait_for sh -c "! xdotool search --onlyvisible --name '^Question\$' | grep -q ." || fail "the question stays"
}

wait_progress_finished() {
  wait_for sh -c "xdotool search --onlyvisible --name 'leaning .inished' | grep -q ." || fail "the clean does not finish"
  PROGRESS=$(xdotool search --onlyvisible --name 'leaning .inished' | head -1)
  STATUS=$(xdotool getwindowname "$PROGRESS")
  echo "progress: $STATUS"
}

close_progress() {
  key_to "$PROGRESS" Escape
  wait_for sh -c "! xdotool search --onlyvisible --name 'leaning .inished' | grep -q ." || fail "the dialog stays"
}

# Clean, answered yes, until its dialog is closed; STATUS holds its text.
clean_and_wait() {
  click_clean
  answer_clean_question Return
  wait_progress_finished
  close_progress
}
