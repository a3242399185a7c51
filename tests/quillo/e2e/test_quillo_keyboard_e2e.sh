#!/usr/bin/env bash
# The whole program on a private X server with openbox, driven by the
# keyboard alone (xdotool key presses; the pointer is never moved): a scan,
# review and clean of the application page, then the extension page's rules
# set through its rules list and the settings dialog, a scan and a clean.
# Every clean is checked on disk.
# Started by run_with_window_manager.sh with the program folder as argument.
set -euo pipefail

. "$(dirname "$(readlink -f "$0")")/ext_page_driver.sh" "$1"

# Keys with a pause after them, for the program to answer.
keys() {
  xdotool key --delay 80 "$@"
  sleep 0.4
}

# The application page: three temporary files, one to untick, and one file
# of a category that is not ticked.
mkdir -p "$WORK/cache/app"
for name in a.tmp b.tmp c.tmp; do head -c 2048 /dev/urandom >"$WORK/tmp/$name"; done
head -c 4096 /dev/urandom >"$WORK/cache/app/keep.bin"
touch -a -m -d '3 days ago' "$WORK/tmp/"*.tmp "$WORK/cache/app/keep.bin"

# The extension page: saved options with one extension, not checked, and no
# folder; the tree holds two old .log files and one file of another kind.
OPTIONS=$PROG/data/ZQMOptions.xml
mkdir -p "$PROG/data"
printf '%s' '<?xml version="1.0" encoding="UTF-16" standalone="yes"?><Options><FilesCleaner ScanTypes="1" IgnoreInDays="0" IgnoreOutDays="0" FileAttribute="31"><FileTypesExt><ExtItem><FileTypesExt_Text>.log</FileTypesExt_Text><FileTypesExt_Check>0</FileTypesExt_Check><FileTypesExt_Default>0</FileTypesExt_Default></ExtItem></FileTypesExt><FileTypesDir/></FilesCleaner></Options>' |
  iconv -f UTF-8 -t UTF-16 >"$OPTIONS"
TREE=$WORK/tree
make_aged_file "$TREE/one.log" 1 '5 days ago'
make_aged_file "$TREE/two.log" 2 '5 days ago'
make_aged_file "$TREE/other.txt" 4 '5 days ago'

wait_window_gone() { wait_for sh -c "! xdotool search --onlyvisible --name '$1' | grep -q ." || fail "$2"; }

step "start: the focus is on the application list"
start_quillo_window
timeout 3 xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1 || true

step "application page: Tab past the three links to Scan, Return"
keys Tab Tab Tab Tab Return
sleep 1
wait_window_gone files "the scan does not end"
sleep 0.5

step "back to the list, open the temporary files, untick the first"
keys shift+Tab shift+Tab shift+Tab shift+Tab
keys Home Right Down space

step "Tab on to Clean, Return, yes from the keyboard"
keys Tab Tab Tab Tab Tab Return
answer_clean_question Return
wait_progress_finished
[[ "$STATUS" == *"2 files"*"cleaned"* ]] || fail "not 2 files cleaned: $STATUS"
step "Return closes the finished dialog"
key_to "$PROGRESS" Return
wait_window_gone 'leaning .inished' "Return does not close the finished dialog"
[ "$(find "$WORK/tmp" -name '*.tmp' | wc -l)" -eq 1 ] || fail "not exactly the unticked file is left: $(ls "$WORK/tmp")"
[ -e "$WORK/cache/app/keep.bin" ] || fail "a file of an unticked category was deleted"

step "extension page: Ctrl+Tab, the folder rule is edited at once"
timeout 3 xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1 || true
keys ctrl+Tab
step "Space on the folder rule opens its settings"
keys space
wait_for window_of Settings || fail "Space on the folder rule opened no settings"
SETTINGS=$(window_of Settings)
step "the folder typed, added, checked in the list, applied with Return"
keys Tab
type_text "$TREE"
keys Tab Tab Tab space
keys shift+Tab shift+Tab shift+Tab shift+Tab space
keys Return
wait_settings_closed

step "Down to the extension rule, Space; .log, current in the list, ticked with Space, applied with Return"
keys Down space
wait_for window_of Settings || fail "Space on the extension rule opened no settings"
SETTINGS=$(window_of Settings)
keys space
keys Return
wait_settings_closed

step "Escape ends the edit; Tab through the result list to Scan, Return"
keys Escape Tab Tab Return
sleep 1
wait_window_gone files "the scan does not end"
sleep 0.5

step "back to the results, untick the first, Tab to Clean, Return, yes"
keys shift+Tab shift+Tab shift+Tab
keys Home space
keys Tab Tab Tab Tab
keys Return
answer_clean_question Return
wait_progress_finished
[[ "$STATUS" == *"1 file cleaned"* ]] || fail "not 1 file cleaned: $STATUS"
step "Space closes the finished dialog"
key_to "$PROGRESS" space
wait_window_gone 'leaning .inished' "Space does not close the finished dialog"
LEFT=$(find "$TREE" -name '*.log' | wc -l)
[ "$LEFT" -eq 1 ] || fail "not exactly the unticked .log file is left: $(ls "$TREE")"
[ -e "$TREE/other.txt" ] || fail "a file of another kind was deleted"

step "F10 opens the help menu; Return on its first item opens the help, Escape closes it"
visible_windows() { xdotool search --onlyvisible --name . 2>/dev/null | wc -l; }
BEFORE=$(visible_windows)
key_to "$MAIN" F10
sleep 0.4
keys Return
wait_for sh -c "[ \$(xdotool search --onlyvisible --name . 2>/dev/null | wc -l) -gt $BEFORE ]" || fail "F10 then Return opened no help window"
keys Escape
wait_for sh -c "[ \$(xdotool search --onlyvisible --name . 2>/dev/null | wc -l) -le $BEFORE ]" || fail "Escape left the help window open"
echo "keyboard-only run passed"
