#!/usr/bin/env bash
# Seeded random input against the whole program on a private X server with
# openbox: clicks and keys into any of its windows, closes and minimises
# through the window manager, language switches, second starts and new files
# while it scans and cleans. The run fails on a crash or an exit with an
# error, a sanitizer report, an event loop that stops answering the window
# manager's ping for 10 s, a change to any file outside the scanned folders,
# a held file deleted, or an options or configuration file that no longer
# loads. When the input closes the program, the files are checked and it is
# started again.
#
# Every choice comes from the seed, drawn before the run: the same seed and
# length play the same input again (the program's timing may still differ).
# QUILLO_MONKEY_SEED and QUILLO_MONKEY_SECONDS (default 120) set them;
# QUILLO_MONKEY_KEEP names a folder that keeps the logs and the actions.
# The program runs in a mount namespace where only the run's own folder is
# writable. Started by run_with_window_manager.sh with the program folder and
# the window_ping helper as arguments.
set -euo pipefail

BIN_DIR=$(readlink -f "$1")
WINDOW_PING=$(readlink -f "$2")
HERE=$(dirname "$(readlink -f "$0")")
SEED=${QUILLO_MONKEY_SEED:-$(($(od -An -N4 -tu4 /dev/urandom) % 1000000000))}
RUN_SECONDS=${QUILLO_MONKEY_SECONDS:-120}
HANG_MS=10000
echo "monkey: seed $SEED, $RUN_SECONDS s"
echo "replay: scripts/quillo_monkey.sh --seed $SEED --seconds $RUN_SECONDS"

WORK=$(mktemp -d)
. "$HERE/quillo_driver.sh"
. "$HERE/monkey_checks.sh"
. "$HERE/monkey_actions.sh"

PROG=$WORK/prog
make_program_folder "$BIN_DIR" "$PROG" 1033
use_private_user_folders
. "$HERE/monkey_tree.sh"  # its folder names follow the private folders
mkdir -p "$WORK/logs" "$WORK/bin"
# Links the help menu opens are written down instead of opened.
printf '#!/bin/sh\necho "$@" >>"%s/opened.log"\n' "$WORK" >"$WORK/bin/xdg-open"
chmod +x "$WORK/bin/xdg-open"
export PATH=$WORK/bin:$PATH

write_options
grow_tree
make_outside
outside_digest >"$WORK/outside.before"
for f in "${HELD_FILES[@]}"; do old_file "$f" 512; done
sleep $((RUN_SECONDS + 600)) <"${HELD_FILES[0]}" 3<"${HELD_FILES[1]}" &
HOLDER_PID=$!
python3 "$HERE/monkey_plan.py" "$SEED" $((RUN_SECONDS * 20)) >"$WORK/plan"

SECOND_PID=
# A hung program may not end on SIGTERM: these end at once.
monkey_cleanup() {
  local pid
  for pid in "$QUILLO_PID" "$SECOND_PID"; do [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true; done
  if [ -n "${QUILLO_MONKEY_KEEP:-}" ]; then
    mkdir -p "$QUILLO_MONKEY_KEEP"
    cp -r "$WORK/logs" "$WORK/plan" "$WORK/actions.log" "$QUILLO_MONKEY_KEEP/" 2>/dev/null || true
  fi
  driver_cleanup
}
trap monkey_cleanup EXIT
MADE_FILES=0
STEP=0
LAST="start"
RUNS=0
SECOND_STARTS=0

monkey_fail() {
  {
    echo "monkey: seed $SEED, $RUN_SECONDS s, failed at action $STEP ($LAST)"
    echo "replay: scripts/quillo_monkey.sh --seed $SEED --seconds $RUN_SECONDS"
    echo "last actions:"
    tail -n 12 "$WORK/actions.log" 2>/dev/null || true
    sanitizer_reports "$WORK"/logs/*.err | head -40
  } >&2
  fail "$*"
}

running() { [ -n "$1" ] && ps -o stat= -p "$1" 2>/dev/null | grep -qv Z; }

# The program in its sandbox, its output in a log of its own.
start_sandboxed() {  # $1: log
  "$HERE/read_only_sandbox.sh" "$WORK" "$PROG/Quillo" </dev/null >>"$1" 2>&1 &
}

# The main window of the program: named Quillo, of the main window's size.
find_main() {
  local w X Y WIDTH= HEIGHT= SCREEN WINDOW geometry
  for w in $(xdo search --pid "$QUILLO_PID" --name '^Quillo$'); do
    geometry=$(xdo getwindowgeometry --shell "$w") || continue
    eval "$geometry"
    if [ "$WIDTH" = 780 ] && [ "$HEIGHT" = 585 ]; then echo "$w" && return 0; fi
  done
  return 1
}

start_quillo() {
  RUNS=$((RUNS + 1))
  QUILLO_LOG=$WORK/logs/run$RUNS.err
  start_sandboxed "$QUILLO_LOG"
  QUILLO_PID=$!
  adopt_main "start $RUNS"
}

adopt_main() {  # $1: what started the program
  MAIN=
  for _ in $(seq 200); do
    MAIN=$(find_main) && return 0
    running "$QUILLO_PID" || break
    sleep 0.1
  done
  running "$QUILLO_PID" || reap_quillo
  monkey_fail "no main window 20 s after $1"
}

# A program that has ended: with an error it fails the run, else its files
# are checked.
reap_quillo() {
  local status=0
  wait "$QUILLO_PID" || status=$?
  QUILLO_PID=
  [ "$status" -eq 0 ] ||
    monkey_fail "Quillo ended with exit status $status; the end of its log:"$'\n'"$(tail -n 8 "$QUILLO_LOG")"
  check_files "after Quillo closed"
}

# One that the input closed is started again.
check_process() {
  running "$QUILLO_PID" && return 0
  reap_quillo
  echo "-- Quillo closed at action $STEP; started again"
  start_quillo
}

check_files() {  # $1: when
  local problem
  problem=$(sanitizer_reports "$WORK"/logs/*.err | head -20)
  [ -z "$problem" ] || monkey_fail "sanitizer report $1"
  problem=$(outside_changes "$WORK/outside.before")
  [ -z "$problem" ] || monkey_fail "files outside the scanned folders changed $1:"$'\n'"$problem"
  problem=$(missing_held_files)
  [ -z "$problem" ] || monkey_fail "a file held open by another process was deleted $1: $problem"
  running "$QUILLO_PID" && return 0
  problem=$(settings_problems "$HERE/read_only_sandbox.sh" "$WORK" "$BIN_DIR/quillo-cli")
  [ -z "$problem" ] || monkey_fail "the program's files do not load $1:"$'\n'"$problem"
}

# The event loop answers the window manager within the time, or the run fails.
check_answers() {
  local status
  status=$(ping_status "$MAIN" "$HANG_MS")
  case "$status" in
    0) ;;
    1) running "$QUILLO_PID" || return 0
       thread_states "$QUILLO_PID" >&2
       monkey_fail "hang: Quillo did not answer the window manager's ping for $((HANG_MS / 1000)) s" ;;
    3) monkey_fail "the main window takes no ping: hangs cannot be told" ;;
    2) running "$QUILLO_PID" && MAIN=$(find_main) || true ;;
    *) monkey_fail "the ping helper failed with status $status" ;;
  esac
}

# A second start while the first runs must hand over and end with 0. When
# the first ended meanwhile, the second one is the program now.
act_second() {
  SECOND_STARTS=$((SECOND_STARTS + 1))
  start_sandboxed "$WORK/logs/second$SECOND_STARTS.err"
  SECOND_PID=$!
  local pid=$SECOND_PID status=0
  for _ in $(seq 200); do
    running "$pid" || break
    sleep 0.1
  done
  if running "$pid"; then
    running "$QUILLO_PID" && monkey_fail "a second start did not end within 20 s while the first runs"
    reap_quillo
    echo "-- Quillo closed before a second start, which goes on as the program"
    QUILLO_PID=$pid
    SECOND_PID=
    QUILLO_LOG=$WORK/logs/second$SECOND_STARTS.err
    adopt_main "a second start that found no first"
    return 0
  fi
  wait "$pid" || status=$?
  SECOND_PID=
  [ "$status" -eq 0 ] && return 0
  # One that found the first copy on its way out had no one to hand over to.
  running "$QUILLO_PID" || { echo "-- a second start met Quillo closing (status $status)"; return 0; }
  monkey_fail "a second start ended with exit status $status; the end of its log:"$'\n'"$(tail -n 8 "$WORK/logs/second$SECOND_STARTS.err")"
}

# At the end: dialogs dismissed with Escape, then the main window closed
# through the window manager, for up to 30 s. A program that answers pings
# but will not close that way is asked with SIGTERM.
close_quillo() {
  local w
  for _ in $(seq 15); do
    running "$QUILLO_PID" || return 0
    for w in $(program_windows); do [ "$w" = "$MAIN" ] || key_to "$w" Escape; done
    xdo windowactivate "$MAIN" || true
    key_to "$MAIN" alt+F4
    sleep 2
  done
  running "$QUILLO_PID" || return 0
  check_answers
  echo "-- Quillo did not close through its windows in 30 s; SIGTERM"
  kill -TERM "$QUILLO_PID"
  for _ in $(seq 100); do running "$QUILLO_PID" && sleep 0.1; done
  running "$QUILLO_PID" && monkey_fail "hang: Quillo did not end 10 s after SIGTERM"
  wait "$QUILLO_PID" || echo "-- Quillo ended by SIGTERM with status $?"
  QUILLO_PID=
  check_files "after SIGTERM"
}

start_quillo
DEADLINE=$((SECONDS + RUN_SECONDS))
while read -r -u 9 action a b c; do
  [ "$SECONDS" -lt "$DEADLINE" ] || break
  STEP=$((STEP + 1))
  LAST="$action $a $b $c"
  echo "$STEP $LAST (at $SECONDS s)" >>"$WORK/actions.log"
  "act_$action" "$a" "$b" "$c" || true
  sleep 0.15
  check_process
  if [ $((STEP % 8)) -eq 0 ]; then
    check_answers
    check_files "at action $STEP"
  fi
done 9<"$WORK/plan"

LAST="closing"
close_quillo
[ -z "$QUILLO_PID" ] || reap_quillo
check_files "at the end"
echo "monkey: $STEP actions, $RUNS starts, $SECOND_STARTS second starts, $MADE_FILES files made again after being cleaned"
echo "PASS"
