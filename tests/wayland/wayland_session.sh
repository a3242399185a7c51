# Sourced by the Wayland tests with the built program folder as $1: a private
# Weston compositor, private program and user folders, and the programs run
# with the Wayland platform plugin and the protocol log on their error output
# (read back by wayland_windows.py). Every wait is time-boxed.

BIN_DIR=$(readlink -f "$1")
HERE=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
WORK=$(mktemp -d)
WESTON_PID=
APP_PID=
session_cleanup() {
  [ -n "$APP_PID" ] && kill -KILL "$APP_PID" 2>/dev/null || true
  [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap session_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${E2E_GRABS:-}" ] && [ -n "${DISPLAY:-}" ]; then
    mkdir -p "$E2E_GRABS"
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$E2E_GRABS/wayland-fail.png" 2>/dev/null || true
  fi
  for log in "$WORK"/*.log; do
    [ -e "$log" ] || continue
    echo "--- $(basename "$log") (without the protocol):" >&2
    grep -v '^\[[0-9. ]*\]' "$log" | tail -20 >&2
  done
  exit 1
}
step() { echo "-- $*"; }

# Runs a command every 0.1 s until it succeeds, at most $1 seconds by the
# clock (on a loaded machine one try may itself take a while).
wait_long() {
  local deadline=$((SECONDS + $1))
  shift
  while [ "$SECONDS" -le "$deadline" ]; do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

# The program folder (both programs, their packs and pictures, English) and
# private user folders, so that nothing of the machine is read or written.
mkdir -p "$WORK/prog/Config" "$WORK/tmp" "$WORK/cache" "$WORK/home" "$WORK/data" "$WORK/config" "$WORK/run"
chmod 700 "$WORK/run"
cp "$BIN_DIR/Quillo" "$BIN_DIR/Karbin" "$WORK/prog/"
cp -r "$BIN_DIR/Langs" "$BIN_DIR/art" "$WORK/prog/"
printf '[General]\r\nLanguageID=1033\r\n[Quillo]\r\nTempMinAgeHours=0\r\n' >"$WORK/prog/Config/Config.ini"
export TMPDIR=$WORK/tmp XDG_CACHE_HOME=$WORK/cache HOME=$WORK/home XDG_DATA_HOME=$WORK/data
export XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$WORK/run LANG=C.UTF-8 LC_ALL=C.UTF-8
export LSAN_OPTIONS="suppressions=$HERE/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export WAYLAND_DISPLAY=wayland-test-$$
# Only the Wayland plugin: a program that cannot load it fails to start.
export QT_QPA_PLATFORM=wayland

# Starts Weston with the back end $1 and its options; waits for its socket.
start_weston() {
  printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n' >"$WORK/weston.ini"
  weston --config="$WORK/weston.ini" --socket="$WAYLAND_DISPLAY" "$@" >"$WORK/weston.out" 2>&1 &
  WESTON_PID=$!
  wait_long 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || {
    cat "$WORK/weston.out" >&2
    fail "weston did not start"
  }
}

# Starts program $1 with its protocol log in $WORK/$1.log (sets APP_PID).
start_program() {
  # Without DISPLAY: nothing of the program can reach an X server instead.
  WAYLAND_DEBUG=1 env -u DISPLAY "$WORK/prog/$1" >"$WORK/$1.out" 2>"$WORK/$1.log" &
  APP_PID=$!
}

# The windows the program has shown so far (see wayland_windows.py).
windows_of() { python3 "$HERE/wayland_windows.py" "$WORK/$1.log"; }
shows() {  # $1: program, $2: a line of windows_of (an extended pattern)
  windows_of "$1" | grep -qxE "$2"
}
wait_shows() { wait_long 30 shows "$@" || fail "$1 did not show: $2 (it showed: $(windows_of "$1" | tr '\n' ';'))"; }

# Ends the program as a session end does and checks it ended cleanly.
stop_program() {  # $1: program
  kill -TERM "$APP_PID"
  local rc=0
  timeout 15 tail --pid="$APP_PID" -f /dev/null || fail "$1 did not end on SIGTERM"
  wait "$APP_PID" || rc=$?
  APP_PID=
  [ "$rc" -eq 0 ] || fail "$1 ended with $rc on SIGTERM"
  check_clean_log "$1"
}

# Waits for the program to end by itself with status 0.
wait_program_end() {  # $1: program
  timeout 15 tail --pid="$APP_PID" -f /dev/null || fail "$1 did not end"
  local rc=0
  wait "$APP_PID" || rc=$?
  APP_PID=
  [ "$rc" -eq 0 ] || fail "$1 ended with $rc"
  check_clean_log "$1"
}

# No plugin failure, toolkit warning about the window system, or sanitizer report.
check_clean_log() {
  if grep -v '^\[[0-9. ]*\]' "$WORK/$1.log" |
    grep -E 'Could not (load|find) the Qt platform plugin|qt\.qpa\.|ERROR: (Address|Leak)Sanitizer|runtime error:|Segmentation|Aborted' >&2; then
    fail "$1 reported the above"
  fi
}
