#!/usr/bin/env bash
# The application-files page against quillo-cli on the same generated tree,
# both measured in this one run (ratios of means):
#   page scan of BENCH_GUI_FILES (200 000) temporary files vs quillo-cli scan   target <= 1.5
#   list of BENCH_GUI_ROWS (1 000 000) rows built by the page vs quillo-cli scan target <= 3.0
# and the page's memory per 100 000 rows (resident size after the scan minus
# before it).
#
# Usage: bench/gui_bench.sh [BUILD_DIR]   (an optimised build; bench/run.sh makes one)
# Environment: BENCH_GUI_FILES, BENCH_GUI_ROWS, BENCH_RUNS (3), BENCH_ROOT (as
# in cli_bench.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build-bench}
CLI=$PWD/$BUILD_DIR/bin/quillo-cli
GUI=$PWD/$BUILD_DIR/bench/gui_scan
MAKE_TREE=$PWD/$BUILD_DIR/bench/make_tree
RUNS=${BENCH_RUNS:-3}
TOOLS=("$CLI" "$GUI" "$MAKE_TREE") WORK_NAME=quillo-gui-bench
. bench/window_bench_setup.sh
# The trees are fresh: both sides scan with the temporary folder's age test
# off (gui_scan turns it off itself).
printf '[Quillo]\r\nTempMinAgeHours=0\r\n' >"$WORK/program/Config/Config.ini"

# One tree: mean seconds of quillo-cli and of the page, and the page's memory.
measure() {  # $1: name, $2: files
  local tree=$WORK/$1 cli_total=0 gui_total=0 page_total=0 line rows=0 grow=0
  "$MAKE_TREE" "$tree" "$2" 15 >/dev/null
  for _ in $(seq "$RUNS"); do
    local start end
    start=$(date +%s%N)
    TMPDIR=$tree "$CLI" scan --categories 0 >/dev/null
    end=$(date +%s%N)
    cli_total=$((cli_total + (end - start) / 1000000))
    line=$("$GUI" "$tree")
    rows=$(sed -E 's/.*rows=([0-9]+).*/\1/' <<<"$line")
    gui_total=$((gui_total + $(sed -E 's/.*work_ms=([0-9]+).*/\1/' <<<"$line")))
    page_total=$((page_total + $(sed -E 's/.*page_ms=([0-9]+).*/\1/' <<<"$line")))
    grow=$(($(sed -E 's/.*rss_kb_after=([0-9]+).*/\1/' <<<"$line") - $(sed -E 's/.*rss_kb_before=([0-9]+).*/\1/' <<<"$line")))
  done
  # Both sides must have listed the same files.
  local listed
  listed=$(TMPDIR=$tree "$CLI" scan --categories 0 --json | python3 -c 'import json,sys; print(json.load(sys.stdin)["total"]["files"])')
  [ "$listed" -eq "$rows" ] || { echo "quillo-cli listed $listed files, the page $rows" >&2; exit 1; }
  rm -rf "$tree"
  echo "$1 $2 $rows $((cli_total / RUNS)) $((gui_total / RUNS)) $grow $((page_total / RUNS))"
}

echo "Trees in $WORK ($(stat -f -c %T "$WORK")), $RUNS runs each, CLI and page alternating"
SMALL=$(measure scan "${BENCH_GUI_FILES:-200000}")
LARGE=$(measure list "${BENCH_GUI_ROWS:-1000000}")
python3 - "$SMALL" "$LARGE" <<'PY'
import sys
print()
print("| benchmark | files | rows | quillo-cli (s) | page work (s) | ratio | target | Scan button incl. 0.3 s start delay (s) | ratio |")
print("|---|---|---|---|---|---|---|---|---|")
for arg, name, target in ((sys.argv[1], "page scan vs quillo-cli scan", 1.5),
                          (sys.argv[2], "list build vs quillo-cli scan", 3.0)):
    _, files, rows, cli, gui, grow, page = arg.split()
    ratio = int(gui) / max(int(cli), 1)
    print(f"| {name} | {files} | {rows} | {int(cli) / 1000:.3f} | {int(gui) / 1000:.3f} | {ratio:.2f} "
          f"| <= {target:.1f} {'met' if ratio <= target else 'MISSED'} | {int(page) / 1000:.3f} "
          f"| {int(page) / max(int(cli), 1):.2f} |")
for arg in sys.argv[1:]:
    _, files, rows, _, _, grow, _ = arg.split()
    print(f"\nPage memory: {int(grow) / 1024:.1f} MiB more after listing {rows} rows: "
          f"{int(grow) * 100000 / max(int(rows), 1) / 1024:.1f} MiB per 100 000 rows")
PY
