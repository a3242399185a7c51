#!/usr/bin/env bash
# How the whole program ends and starts on a private X server with openbox:
# SIGTERM when idle and SIGHUP during a clean save what a normal exit saves
# (the clean time in the options file, the configuration) and end with 0, the
# clean running to its end first; SIGTERM during a scan stops the scan. A
# second start while the first copy is stopped (SIGSTOP) tells the user in a
# message box and ends with 1; one whose first copy dies while it waits
# becomes the running copy. The packs here bring no help: F1 says so.
# Started by run_with_window_manager.sh with the program folder as argument.
set -euo pipefail

BIN_DIR=$(readlink -f "$1")
WORK=$(mktemp -d)
. "$(dirname "$(readlink -f "$0")")/quillo_driver.sh"

prepare_program 1033
rm -rf "$PROG"/Langs/*/help
OPTIONS=$PROG/data/ZQMOptions.xml
CONFIG=$PROG/Config/Config.ini
FILES=${QUILLO_BUSY_FILES:-80000}

STOPPED_PID=
LATER_PID=
exit_cleanup() {
  for pid in $STOPPED_PID $LATER_PID; do kill -KILL "$pid" 2>/dev/null || true; done
  driver_cleanup
}
trap exit_cleanup EXIT

clean_time() { iconv -f UTF-16 -t UTF-8 "$OPTIONS" 2>/dev/null | grep -o 'LastCleanTime>[0-9]*' | grep -o '[0-9]*' || true; }
# Waits for the program to end by itself; its exit code in CODE.
CODE=
wait_for_end() {  # $1: seconds
  wait_long "$1" sh -c "! kill -0 $QUILLO_PID" || fail "Quillo did not end"
  CODE=0
  wait "$QUILLO_PID" || CODE=$?
  QUILLO_PID=
}
# A scan of a few files may come and go between two looks: the dialog is
# up by the second look, and gone once the scan has ended.
scan_and_wait() {
  click_scan
  sleep 1
  wait_long 120 sh -c "! xdotool search --onlyvisible --name 'Scanning|files found' | grep -q ." || fail "the scan does not end"
}
start_clean() {
  click_clean
  wait_for window_of Question || fail "no clean question"
  key_to "$(window_of Question)" Return
  wait_for sh -c "xdotool search --onlyvisible --name 'Cleaning|files cleaned' | grep -q ." || fail "no clean dialog"
}
files_left() { find "$WORK/tmp" -type f | wc -l; }

step "F1 without help, a clean, then SIGTERM"
head -c 100 /dev/zero >"$WORK/tmp/one.tmp"
start_quillo_window
key_to "$MAIN" F1
wait_for window_of "Help File" || fail "F1 without help showed no window"
key_to "$(window_of "Help File")" Escape
wait_for sh -c "! xdotool search --onlyvisible --name '^Help File\$' | grep -q ." || fail "the help stays"
scan_and_wait
start_clean
wait_for sh -c "xdotool search --onlyvisible --name 'leaning .inished' | grep -q ." || fail "the clean does not finish"
key_to "$(xdotool search --onlyvisible --name 'leaning .inished' | head -1)" Escape
sleep 0.3
kill -TERM "$QUILLO_PID"
wait_for_end 20
[ "$CODE" = 0 ] || fail "SIGTERM ended Quillo with $CODE"
FIRST_CLEAN=$(clean_time)
[ -n "$FIRST_CLEAN" ] && [ "$FIRST_CLEAN" != 0 ] || fail "SIGTERM lost the clean time"
grep -q 'LastRunTime' "$CONFIG" || fail "SIGTERM did not save the configuration"

step "SIGTERM during a scan stops it and ends the program"
make_temp_files "$WORK/tmp" "$FILES"
start_quillo_window
click_scan
wait_for sh -c "xdotool search --onlyvisible --name 'Scanning' | grep -q ." || fail "no scan dialog"
kill -TERM "$QUILLO_PID"
wait_for_end 60
[ "$CODE" = 0 ] || fail "SIGTERM during a scan ended Quillo with $CODE"

step "a second start while the first is stopped says so"
start_quillo_window
FIRST_PID=$QUILLO_PID
kill -STOP "$FIRST_PID"
STOPPED_PID=$FIRST_PID
"$PROG/Quillo" &
LATER_PID=$!
wait_long 20 sh -c "xdotool search --onlyvisible --pid $LATER_PID | grep -q ." || fail "the second start showed nothing"
BOX=$(xdotool search --onlyvisible --pid "$LATER_PID" | head -1)
echo "second start: $(xdotool getwindowname "$BOX")"
key_to "$BOX" Return
CODE=0
wait "$LATER_PID" || CODE=$?
LATER_PID=
[ "$CODE" = 1 ] || fail "the second start ended with $CODE, not 1"

step "a second start whose first copy dies while it waits becomes the running copy"
"$PROG/Quillo" &
LATER_PID=$!
sleep 1
kill -KILL "$FIRST_PID"
wait "$FIRST_PID" 2>/dev/null || true
STOPPED_PID=
QUILLO_PID=$LATER_PID
LATER_PID=
wait_long 20 sh -c "xdotool search --onlyvisible --pid $QUILLO_PID --name '^Upgrade\$' | grep -q ." ||
  fail "the second start did not take over"
key_to "$(window_of Upgrade)" Escape
wait_for sh -c "xdotool search --onlyvisible --pid $QUILLO_PID --name '^Quillo\$' | grep -q ." ||
  fail "no main window after the take-over"
MAIN=$(xdotool search --onlyvisible --pid "$QUILLO_PID" --name '^Quillo$' | head -1)
sleep 0.5

step "SIGHUP during a clean: the clean runs to its end, then the program saves and ends"
scan_and_wait
start_clean
wait_long 30 sh -c "[ \$(find '$WORK/tmp' -type f | wc -l) -lt $FILES ]" || fail "the clean does not start"
[ "$(files_left)" -gt 0 ] || fail "the clean ended before the signal"
kill -HUP "$QUILLO_PID"
wait_for_end 180
[ "$CODE" = 0 ] || fail "SIGHUP ended Quillo with $CODE"
[ "$(files_left)" = 0 ] || fail "SIGHUP cut the clean short: $(files_left) files left"
SECOND_CLEAN=$(clean_time)
[ -n "$SECOND_CLEAN" ] && [ "$SECOND_CLEAN" -gt "$FIRST_CLEAN" ] || fail "SIGHUP lost the clean time"
echo "PASS"
