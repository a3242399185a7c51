#!/usr/bin/env bash
# The whole program on a private X server with openbox while a page works,
# driven by real input (xdotool, wmctrl): the window manager closes the main
# window during a scan, the scan's dialog is minimised and the main window
# restored, then a clean's dialog is hidden by Esc while Scan and Clean are
# pressed on the main window and the window manager closes it again. Nothing
# may start inside the running work, the window stays, the clean deletes
# every ticked file, and the program still ends normally.
# Started by run_with_window_manager.sh with the program folder as argument.
set -euo pipefail

BIN_DIR=$(readlink -f "$1")
WORK=$(mktemp -d)
. "$(dirname "$(readlink -f "$0")")/quillo_driver.sh"

prepare_program 1033

# Enough files that the scan and the clean last while the checks run; the
# checks fail rather than pass when the work ended before them.
FILES=${QUILLO_BUSY_FILES:-20000}
make_temp_files "$WORK/tmp" "$FILES"
files_left() { find "$WORK/tmp" -type f | wc -l; }

alive() { kill -0 "$QUILLO_PID" 2>/dev/null || fail "Quillo ended: $*"; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q Iconic; }

# Each folder read of the program waits 0.1 s and each file lock call (one
# per file deleted) 0.1 ms, so that the scan and the clean outlast the checks
# however fast the machine and however loaded. The leak checker cannot stop
# the threads of a traced program, so it stays off here.
QUILLO_LAUNCH="env ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq --seccomp-bpf -o /dev/null"
QUILLO_LAUNCH+=" -e trace=getdents64,fcntl -e inject=getdents64:delay_exit=100000 -e inject=fcntl:delay_exit=100"
start_quillo_window
PAGE_WORK='Scanning|files found|Cleaning|files cleaned'

step "scan; the window manager closes the main window meanwhile"
click_scan
wait_for sh -c "xdotool search --onlyvisible --name 'Scanning' | grep -q ." || fail "no scan dialog"
PROGRESS=$(xdotool search --onlyvisible --name 'Scanning' | head -1)
wmctrl -i -c "$MAIN"
sleep 0.5
alive "on the window manager's close during a scan"
viewable "$MAIN" || fail "the main window closed during the scan"
viewable "$PROGRESS" || fail "the scan ended before the checks"

step "minimise the scan's dialog, restore the main window"
xdotool windowminimize "$PROGRESS"
wait_for iconic "$PROGRESS" || fail "the dialog did not minimise"
sleep 0.3
timeout 3 xdotool windowactivate "$MAIN" >/dev/null 2>&1 || true
wait_for viewable "$PROGRESS" || fail "restoring the main window did not bring the dialog back"
alive "on restoring the main window during a scan"
wait_long 120 sh -c "! xdotool search --onlyvisible --name '$PAGE_WORK' | grep -q ." || fail "the scan does not end"
alive "after the scan"
viewable "$MAIN" || fail "no main window after the scan"

step "clean; Esc hides its dialog, Scan and Clean pressed meanwhile"
click_clean
wait_for window_of Question || fail "no clean question"
key_to "$(window_of Question)" Return
wait_for sh -c "xdotool search --onlyvisible --name 'Cleaning|files cleaned' | grep -q ." || fail "no clean dialog"
PROGRESS=$(xdotool search --onlyvisible --name 'Cleaning|files cleaned' | head -1)
clean_under_way() { [ "$(files_left)" -lt "$FILES" ]; }
wait_long 30 clean_under_way || fail "the clean does not start"
key_to "$PROGRESS" Escape
hidden() { ! viewable "$1"; }
wait_for hidden "$PROGRESS" || fail "Esc did not hide the clean's dialog"
[ "$(files_left)" -gt 0 ] || fail "the clean ended before the checks"
click_scan
click_clean
sleep 1
[ -z "$(window_of Question)" ] || fail "a second clean was asked for while the first ran"
wmctrl -i -c "$MAIN"
sleep 0.3
alive "on Scan, Clean and the window manager's close during a hidden clean"
[ "$(files_left)" -gt 0 ] || fail "the clean ended before the checks"
viewable "$MAIN" || fail "the main window closed during the clean"
wait_long 180 sh -c "[ \$(find '$WORK/tmp' -type f | wc -l) -eq 0 ]" ||
  fail "the hidden clean left $(files_left) of $FILES files"
alive "after the hidden clean"
sleep 0.5
viewable "$MAIN" || fail "no main window after the clean"

step "close"
click_close
wait "$QUILLO_PID" || fail "Quillo ended with an error"
QUILLO_PID=
echo "PASS"
