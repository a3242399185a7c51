#!/usr/bin/env bash
# The extension-files page against find and against quillo-cli's extension
# scan (the same engine without a window) on the same generated tree, all
# measured in this one run (ratios of means): BENCH_EXT_ROWS (1 000 000) files
# named *.tmp, all listed by the page, against
#   find TREE -iname '*.tmp'
#   quillo-cli scan --ext --dir TREE --ext-entry .tmp
# and the page's memory per 100 000 rows.
#
# Usage: bench/gui_ext_bench.sh [BUILD_DIR]   (an optimised build; bench/run.sh makes one)
# Environment: BENCH_EXT_ROWS, BENCH_RUNS (3), BENCH_ROOT (as in cli_bench.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build-bench}
GUI=$PWD/$BUILD_DIR/bench/gui_ext_scan
CLI=$PWD/$BUILD_DIR/bin/quillo-cli
MAKE_TREE=$PWD/$BUILD_DIR/bench/make_tree
RUNS=${BENCH_RUNS:-3}
ROWS=${BENCH_EXT_ROWS:-1000000}
TOOLS=("$GUI" "$CLI" "$MAKE_TREE") WORK_NAME=quillo-ext-bench
. bench/window_bench_setup.sh

TREE=$WORK/tree
"$MAKE_TREE" "$TREE" "$ROWS" 100 >/dev/null
find_total=0 cli_total=0 gui_total=0 page_total=0 rows=0 grow=0 found=0
for _ in $(seq "$RUNS"); do
  start=$(date +%s%N)
  found=$(find "$TREE" -iname '*.tmp' | wc -l)
  end=$(date +%s%N)
  find_total=$((find_total + (end - start) / 1000000))
  start=$(date +%s%N)
  "$CLI" scan --ext --dir "$TREE" --ext-entry .tmp >/dev/null
  end=$(date +%s%N)
  cli_total=$((cli_total + (end - start) / 1000000))
  line=$("$GUI" "$TREE" .tmp)
  rows=$(sed -E 's/.*rows=([0-9]+).*/\1/' <<<"$line")
  gui_total=$((gui_total + $(sed -E 's/.*work_ms=([0-9]+).*/\1/' <<<"$line")))
  page_total=$((page_total + $(sed -E 's/.*page_ms=([0-9]+).*/\1/' <<<"$line")))
  grow=$(($(sed -E 's/.*rss_kb_after=([0-9]+).*/\1/' <<<"$line") - $(sed -E 's/.*rss_kb_before=([0-9]+).*/\1/' <<<"$line")))
done
# Both sides must have found the same files.
[ "$found" -eq "$rows" ] || { echo "find found $found files, the page listed $rows" >&2; exit 1; }
echo "| rows | find (s) | quillo-cli (s) | page work (s) | page / find | page / quillo-cli | Scan button incl. 0.3 s start delay (s) | memory per 100 000 rows (MiB) |"
echo "|---|---|---|---|---|---|---|---|"
python3 - "$rows" "$((find_total / RUNS))" "$((cli_total / RUNS))" "$((gui_total / RUNS))" "$((page_total / RUNS))" "$grow" <<'PY'
import sys
rows, find, cli, gui, page, grow = (int(a) for a in sys.argv[1:])
print(f"| {rows} | {find / 1000:.3f} | {cli / 1000:.3f} | {gui / 1000:.3f} | {gui / max(find, 1):.2f} "
      f"| {gui / max(cli, 1):.2f} | {page / 1000:.3f} | {grow * 100000 / max(rows, 1) / 1024:.1f} |")
PY
