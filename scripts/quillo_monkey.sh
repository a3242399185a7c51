#!/usr/bin/env bash
# Random input against Quillo for a chosen time and seed, on a private X
# server with openbox, from an existing build (./test.sh or run.sh builds it).
# Usage: scripts/quillo_monkey.sh [--seed N] [--seconds S] [--keep FOLDER]
# Without a seed it draws one and prints it; the same seed plays the same input.
set -euo pipefail

ROOT=$(dirname "$(dirname "$(readlink -f "$0")")")
BUILD=${QUILLO_BUILD_DIR:-$ROOT/build}
while [ $# -gt 0 ]; do
  case "$1" in
    --seed) export QUILLO_MONKEY_SEED=$2; shift 2 ;;
    --seconds) export QUILLO_MONKEY_SECONDS=$2; shift 2 ;;
    --keep) export QUILLO_MONKEY_KEEP=$(readlink -f "$2"); shift 2 ;;
    *) echo "usage: $0 [--seed N] [--seconds S] [--keep FOLDER]" >&2; exit 2 ;;
  esac
done
for f in "$BUILD/bin/Quillo" "$BUILD/bin/quillo-cli" "$BUILD/tests/window_ping"; do
  [ -x "$f" ] || { echo "$f is missing: build first" >&2; exit 2; }
done
# Time for the start, the checks and the close on top of the input.
export ZUN_WM_TIMEOUT=$((${QUILLO_MONKEY_SECONDS:-120} + 120))
exec "$ROOT/tests/widgets_wm/run_with_window_manager.sh" \
  "$ROOT/tests/quillo/e2e/test_quillo_monkey.sh" "$BUILD/bin" "$BUILD/tests/window_ping"
