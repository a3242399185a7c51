#!/usr/bin/env bash
# Both programs on a headless Wayland compositor with the Wayland platform
# plugin: each shows its window (a top-level surface with its title and a
# picture of the window's size committed) and ends cleanly on SIGTERM; a
# second copy of Quillo hands over to the running one without harm.
# Usage: test_wayland_smoke.sh BIN_DIR
set -euo pipefail
. "$(dirname "$(readlink -f "$0")")/wayland_session.sh"

start_weston --backend=headless-backend.so --use-pixman --width=1024 --height=768

step "Quillo shows its main window and its first question"
start_program Quillo
wait_shows Quillo "window Quillo 780x585"
wait_shows Quillo "window Upgrade [0-9]+x[0-9]+"
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "Quillo ended by itself"

step "A second Quillo, started with a launcher's token, hands over and ends"
second=0
XDG_ACTIVATION_TOKEN=launcher-token-1 timeout 20 env -u DISPLAY "$WORK/prog/Quillo" \
  >"$WORK/second.out" 2>"$WORK/second.log" || second=$?
[ "$second" -eq 0 ] || fail "the second Quillo ended with $second"
check_clean_log second
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "the running Quillo ended on the hand-over"
check_clean_log Quillo
stop_program Quillo

step "Karbin shows its window"
start_program Karbin
wait_shows Karbin "window Corvane Maintra Online Installer 434x288"
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "Karbin ended by itself"
stop_program Karbin
echo "PASS"
