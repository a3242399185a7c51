#!/usr/bin/env bash
# Pictures of the real installer for the README: idle, downloading, failed
# (the server has no such file) and cancelled, in English, Chinese and
# German. Runs Karbin on a private X server with openbox against loopback
# servers and a signed test installer made by the test helpers, drives it with
# xdotool and writes docs/screenshots/karbin-*.png. A second pass on a larger
# screen shows it at scale 2 (karbin-*-en-x2.png).
# Usage: scripts/karbin_screenshots.sh [BUILD_DIR]
# SHOT_SCALE=1.5 runs only the English pass at that scale (into SHOT_OUT
# when set).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=$(readlink -f "${1:-$ROOT/build}")
OUT=${SHOT_OUT:-$ROOT/docs/screenshots}

if [ -z "${ZUN_WM_SESSION:-}" ]; then
  ZUN_WM_TIMEOUT=${ZUN_WM_TIMEOUT:-420} exec "$ROOT/tests/widgets_wm/run_with_window_manager.sh" "$0" "$BUILD_DIR"
fi

WORK=$(mktemp -d)
HELPERS=$BUILD_DIR/tests
. "$ROOT/tests/quillo/e2e/quillo_driver.sh"
. "$ROOT/tests/karbin/e2e/karbin_driver.sh"
mkdir -p "$OUT"

grab() {
  [ -n "${SHOT_OUT:-}" ] || [[ -z "${SHOT_SCALE:-}" || "$1" == idle-* ]] || return 0
  park_pointer
  xwd -silent -id "$KARBIN_WIN" | xwdtopnm 2>/dev/null | pnmtopng >"$OUT/karbin-$1.png" 2>/dev/null
  echo "wrote $OUT/karbin-$1.png"
}
status_lines() { wc -l <"$WORK/status.log" 2>/dev/null || echo 0; }
# Closes the window, saying Yes when it asks (only while it downloads).
close_karbin() {
  click_karbin_close
  for _ in $(seq 10); do
    if [ -n "$(question_window)" ]; then
      key_to "$(question_window)" alt+y
      break
    fi
    sleep 0.1
  done
  timeout 20 tail --pid="$KARBIN_PID" -f /dev/null
  KARBIN_PID=
}

PROG=$WORK/prog
make_karbin_folder "$BUILD_DIR/bin" "$PROG"
mkdir -p "$WORK/run" "$WORK/home"
chmod 700 "$WORK/run"
export XDG_RUNTIME_DIR=$WORK/run HOME=$WORK/home XDG_CACHE_HOME=$WORK/home/cache
export KARBIN_STATUS_LOG=$WORK/status.log
make_installers 2500000
start_server "$WORK/inst/installer.exe" honour 500
SLOW_PORT=$PORT
start_server "$WORK/inst/installer.exe" notfound 0
MISSING_PORT=$PORT

shoot() {  # $1: language id, $2: picture suffix, $3: the user's locale (its thousands separator)
  export LANG=$3 LC_ALL=$3
  rm -f "$PROG/CorvaneInst.exe" "$PROG/CorvaneInst.exe.rb" "$WORK/status.log"
  write_config "$PROG" "$1" "$SLOW_PORT" /software/downloads/Corvane.exe
  start_karbin "$PROG"
  grab "idle-$2"

  click_start
  wait_for sh -c "[ \$(wc -l <'$WORK/status.log') -ge 8 ]"
  grab "downloading-$2"

  click_cancel
  wait_for question_window
  local lines
  lines=$(status_lines)
  key_to "$(question_window)" alt+y
  wait_for sh -c "[ \$(wc -l <'$WORK/status.log') -gt $lines ]"
  sleep 0.3
  grab "cancelled-$2"
  close_karbin

  write_config "$PROG" "$1" "$MISSING_PORT" /software/downloads/Corvane.exe
  : >"$WORK/status.log"
  start_karbin "$PROG"
  click_start
  wait_for sh -c "[ \$(wc -l <'$WORK/status.log') -ge 2 ]"
  sleep 0.3
  grab "failed-$2"
  close_karbin
}

if [ -n "${SHOT_SCALE:-}" ]; then
  export QT_SCALE_FACTOR=$SHOT_SCALE UI_SCALE=$SHOT_SCALE
  shoot 1033 "en-x$SHOT_SCALE" en_US.UTF-8
  exit 0
fi
shoot 1033 en en_US.UTF-8
shoot 2052 zh zh_CN.UTF-8
shoot 1031 de de_DE.UTF-8
SHOT_SCALE=2 ZUN_WM_SESSION= ZUN_WM_SCREEN=${ZUN_WM_SCREEN_X2:-1800x1400} "$0" "$BUILD_DIR"
