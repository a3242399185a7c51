#!/usr/bin/env bash
# The whole program on a private X server with openbox, driven by real input
# (xdotool): scan a private temporary tree, untick one file, clean, switch the
# language there and back, and start a second copy. Checks are made on disk,
# in the program's files and on the windows the window system knows.
# Started by run_with_window_manager.sh with the program folder as argument.
set -euo pipefail

BIN_DIR=$(readlink -f "$1")
WORK=$(mktemp -d)
. "$(dirname "$(readlink -f "$0")")/quillo_driver.sh"

# A private program folder (the real binary, its packs and pictures) and
# private user folders, so that nothing of the machine is scanned or cleaned.
PROG=$WORK/prog
make_program_folder "$BIN_DIR" "$PROG" 1033
use_private_user_folders
mkdir -p "$WORK/cache/app"

# Temporary files (the age test is off in the configuration); one of them
# held open by another process. The cache category holds one file only: the
# one to untick.
for name in a.tmp b.tmp held.tmp; do head -c 2048 /dev/urandom >"$WORK/tmp/$name"; done
head -c 4096 /dev/urandom >"$WORK/cache/app/keep.bin"
touch -a -m -d '3 days ago' "$WORK/tmp/"*.tmp "$WORK/cache/app/keep.bin"
sleep 600 <"$WORK/tmp/held.tmp" &
HOLDER_PID=$!

OPTIONS=$PROG/data/ZQMOptions.xml
CONFIG=$PROG/Config/Config.ini

# A picture of a window (or of rows of it) as a checksum.
snapshot_of() {
  park_pointer
  xwd -silent -id "$1" | xwdtopnm 2>/dev/null | { if [ $# -gt 1 ]; then pamcut -top "$2" -height "$3"; else cat; fi; } |
    md5sum | cut -d' ' -f1
}
STATUS_ROWS="557 21"

step "first start"
start_quillo_window

NO_CLEAN_STATUS=$(snapshot_of "$MAIN" $STATUS_ROWS)

step "scan"
click_scan
wait_for sh -c "! xdotool search --onlyvisible --name 'files' | grep -q ." || fail "the scan does not end"
sleep 0.5

step "untick the cache file"
# The list: its first row, then the cache category, opened, and its one file.
click_list
xdotool key Home Down Right Down space
sleep 0.3

step "clean"
click_clean
wait_for window_of Question || fail "no clean question"
key_to "$(window_of Question)" Return
wait_for sh -c "xdotool search --onlyvisible --name 'Cleaning Finished|Cleaning finished' | grep -q ." ||
  fail "the clean does not finish"
PROGRESS=$(xdotool search --onlyvisible --name 'leaning .inished' | head -1)
STATUS=$(xdotool getwindowname "$PROGRESS")
echo "progress: $STATUS"
[[ "$STATUS" == *"2 files"*"cleaned"* ]] || fail "not 2 files cleaned: $STATUS"
[[ "$STATUS" == *"1 file was left: 1 in use"* ]] || fail "the held file is not reported: $STATUS"
key_to "$PROGRESS" Escape
wait_for sh -c "! xdotool search --onlyvisible --name 'leaning .inished' | grep -q ." || fail "the dialog stays"

step "the status line shows the clean time"
[ "$(snapshot_of "$MAIN" $STATUS_ROWS)" != "$NO_CLEAN_STATUS" ] || fail "the status line did not change"

step "check the disk"
[ ! -e "$WORK/tmp/a.tmp" ] || fail "a.tmp was not deleted"
[ ! -e "$WORK/tmp/b.tmp" ] || fail "b.tmp was not deleted"
[ -e "$WORK/tmp/held.tmp" ] || fail "the held file was deleted"
[ -e "$WORK/cache/app/keep.bin" ] || fail "the unticked file was deleted"

step "language: Chinese and back"
ENGLISH=$(snapshot_of "$MAIN")
about_title() {
  click_help
  sleep 0.4
  xdotool key Up Return
  sleep 0.6
  local about
  about=$(xdotool search --onlyvisible --name '(About|关于|Über).*' | grep -v "^$MAIN\$" | head -1)
  [ -n "$about" ] || fail "no About dialog"
  xdotool getwindowname "$about"
  key_to "$about" Escape
  sleep 0.4
}
[[ "$(about_title)" == "About Quillo" ]] || fail "the English About title is wrong"
choose_language 2
CHINESE=$(snapshot_of "$MAIN")
[ "$CHINESE" != "$ENGLISH" ] || fail "the main window did not change language"
TITLE=$(about_title)
echo "About in Chinese: $TITLE"
[[ "$TITLE" != *About* && -n "$TITLE" ]] || fail "the About dialog did not change language: $TITLE"
choose_language 1
[ "$(snapshot_of "$MAIN")" = "$ENGLISH" ] || fail "the main window did not return to English"
[[ "$(about_title)" == "About Quillo" ]] || fail "the About dialog did not return to English"

step "F1 opens the help"
key_to "$MAIN" F1
wait_for window_of "Quillo Help" || fail "F1 did not open the help"
key_to "$(window_of "Quillo Help")" Escape
wait_for sh -c "! xdotool search --onlyvisible --name '^Quillo Help\$' | grep -q ." || fail "the help stays"

step "second start"
click_minimize
wait_for sh -c "xprop -id $MAIN WM_STATE | grep -q Iconic" || fail "the window did not minimise"
CONFIG_SUM=$(md5sum "$CONFIG")
OPTIONS_BEFORE=$( [ -e "$OPTIONS" ] && md5sum "$OPTIONS" || echo none)
timeout 20 "$PROG/Quillo" || fail "the second start did not exit 0"
wait_for sh -c "xprop -id $MAIN WM_STATE | grep -q Normal" || fail "the first window was not restored"
wait_for sh -c "[ \"\$(xdotool getactivewindow)\" = $MAIN ]" || fail "the first window is not active"
[ "$(md5sum "$CONFIG")" = "$CONFIG_SUM" ] || fail "the second start touched Config.ini"
[ "$( [ -e "$OPTIONS" ] && md5sum "$OPTIONS" || echo none)" = "$OPTIONS_BEFORE" ] ||
  fail "the second start touched the options file"
[ "$(xdotool search --name '^Quillo$' | wc -l)" -ge 1 ] || fail "no window left"

step "close"
click_close
wait "$QUILLO_PID" || fail "Quillo ended with an error"
QUILLO_PID=
# The options file is UTF-16.
CLEAN_TIME=$(iconv -f UTF-16 -t UTF-8 "$OPTIONS" | grep -o 'LastCleanTime[^/]*' | head -1)
echo "options: $CLEAN_TIME"
[[ "$CLEAN_TIME" =~ [1-9][0-9]{10} ]] || fail "no clean time in the options file"
echo "PASS"
