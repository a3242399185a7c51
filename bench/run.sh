#!/usr/bin/env bash
# Builds the benchmarks in an optimised build of their own and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
BUILD_DIR=build-bench
BUILD_DIR=$BUILD_DIR scripts/build.sh -DCMAKE_BUILD_TYPE=Release -DQUILLO_SANITIZE=OFF \
  -DQUILLO_BUILD_TESTS=OFF -DQUILLO_BUILD_BENCH=ON
for b in "$BUILD_DIR"/bench/bench_*; do
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.5 "$@"
done
# Whole programs against the standard tools (hyperfine), on generated trees.
bench/cli_bench.sh "$BUILD_DIR"
# The application-files page against quillo-cli.
bench/gui_bench.sh "$BUILD_DIR"
# The extension-files page against find.
bench/gui_ext_bench.sh "$BUILD_DIR"
