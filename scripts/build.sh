#!/usr/bin/env bash
# Configures (once) and builds the shared build folder incrementally.
# The one build serves the programs and every test: sanitizers on. Another
# folder (BUILD_DIR) can be configured differently by options given here;
# they count only when the folder is configured, the first time.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DQUILLO_SANITIZE=ON -DQUILLO_BUILD_TESTS=ON "$@" >/dev/null
fi
# Progress lines are dropped; a failed build still fails the script.
cmake --build "$BUILD_DIR" -- -j"$(nproc)" | { grep -vE '^\[[0-9]+/[0-9]+\] ' || true; }
