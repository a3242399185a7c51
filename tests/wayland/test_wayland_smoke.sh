#!/usr/bin/env bash
# Both programs on a headless Wayland compositor with the Wayland platform
# plugin: each shows its window (a top-level surface with its title and a
# picture of the window's size committed) and ends cleanly on SIGTERM.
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
stop_program Quillo

step "Karbin shows its window"
start_program Karbin
wait_shows Karbin "window Corvane Maintra Online Installer 434x288"
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "Karbin ended by itself"
stop_program Karbin
echo "PASS"
