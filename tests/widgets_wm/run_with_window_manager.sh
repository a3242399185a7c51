#!/usr/bin/env bash
# Runs a program on a private X server with a real window manager (openbox),
# so that requests to the window system (such as a move driven by the window
# manager) are honoured as on a desktop. Every wait is time-boxed.
# Usage: run_with_window_manager.sh PROGRAM [ARGS...]
# ZUN_WM_SCREEN sets the screen's size (default 1024x768).
set -euo pipefail

if [ -z "${ZUN_WM_SESSION:-}" ]; then
  # A display number picked at random, then the first free one from there:
  # back-to-back runs then rarely meet a server of the same number that is
  # still going away.
  # A desktop session has its own message bus; without one, the toolkit's
  # accessibility bridge would start a bus on its own, with files in $HOME.
  session_bus=()
  if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
    session_bus=(dbus-run-session --)
  fi
  exec "${session_bus[@]}" xvfb-run -n $((100 + RANDOM % 800)) -a -s "-screen 0 ${ZUN_WM_SCREEN:-1024x768}x24 -nolisten tcp -noreset" \
    env ZUN_WM_SESSION=1 "$0" "$@"
fi

# Runs a command every 0.1 s until it succeeds, at most N times.
retry() {
  local times=$1
  shift
  for _ in $(seq "$times"); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }

retry 50 xprop -root || { echo "the X server on $DISPLAY does not answer" >&2; exit 1; }

wm_log=$(mktemp)
wm=
stop_wm() {
  if [ -n "$wm" ]; then
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
  fi
}
trap 'stop_wm; rm -f "$wm_log"' EXIT

# The window manager is up once it has claimed the root window's check
# property; before that a move request would be refused. One that gives up
# at start (the display briefly refusing it) is started again.
for attempt in 1 2 3; do
  openbox --sm-disable >"$wm_log" 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    if wm_ready 2>/dev/null || ! kill -0 "$wm" 2>/dev/null; then break; fi
    sleep 0.1
  done
  if wm_ready 2>/dev/null; then break; fi
  stop_wm
  wm=
  echo "openbox did not come up (attempt $attempt):" >&2
  cat "$wm_log" >&2
  [ "$attempt" -eq 3 ] && exit 1
done

export LSAN_OPTIONS="suppressions=$(dirname "$(readlink -f "$0")")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# A program that hangs is stopped here, so that the X server and the window
# manager are still cleaned up.
QT_QPA_PLATFORM=xcb timeout -k 5 "${ZUN_WM_TIMEOUT:-45}" "$@"
