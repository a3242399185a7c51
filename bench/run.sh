#!/usr/bin/env bash
# Builds the benchmarks in an optimised build of their own and runs them all
# in one go. Each whole-program script runs our side and its reference in
# alternation on trees it generates, checks that both found the same files,
# and prints its rows as
#   | work | reference | ours | reference | wall ratio | CPU ratio | goal | met/MISSED |
# The rows of every script are gathered at the end into one table (also
# written to BUILD_DIR/bench-summary.md), with the load seen before each.
#
# Usage: bench/run.sh [--no-micro]   (--no-micro leaves out the function
# benchmarks). The scripts' own settings (BENCH_RUNS, sizes) pass through.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
BUILD_DIR=build-bench
BUILD_DIR=$BUILD_DIR scripts/build.sh -DCMAKE_BUILD_TYPE=Release -DQUILLO_SANITIZE=OFF \
  -DQUILLO_BUILD_TESTS=OFF -DQUILLO_BUILD_BENCH=ON
if [ "${1:-}" != --no-micro ]; then
  for b in "$BUILD_DIR"/bench/bench_*; do
    echo "== $(basename "$b")"
    "$b" --benchmark_min_time=0.5
  done
fi

LOGS=$(mktemp -d)
trap 'rm -rf "$LOGS"' EXIT
SCRIPTS=(cli_bench clean_bench gui_ext_bench gui_bench gui_grow_bench start_bench)
for script in "${SCRIPTS[@]}"; do
  echo "== $script (load $(cut -d' ' -f1-3 /proc/loadavg))"
  echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)" >"$LOGS/$script.log"
  bench/"$script".sh "$BUILD_DIR" | tee -a "$LOGS/$script.log"
done

SUMMARY=$BUILD_DIR/bench-summary.md
{
  echo "Benchmarks of $(git rev-parse --short HEAD), $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) processors"
  echo
  echo "| work | reference | ours | reference | wall ratio | CPU ratio | goal | |"
  echo "|---|---|---|---|---|---|---|---|"
  for script in "${SCRIPTS[@]}"; do
    grep -E '\| (met|MISSED|—) \|$' "$LOGS/$script.log" || true
  done
  echo
  for script in "${SCRIPTS[@]}"; do
    echo "- $script: $(head -1 "$LOGS/$script.log")"
  done
} >"$SUMMARY"
echo
cat "$SUMMARY"
