#!/usr/bin/env bash
# The application-files page (the real main window, offscreen: gui_scan)
# against `quillo-cli scan --categories 0` on the same generated temporary
# trees (hidden folders and files included), the two sides alternating, both
# with the temporary folder's age test off (the trees are fresh):
#   page scan of BENCH_GUI_FILES (200 000) files vs quillo-cli scan   goal <= 1.5
#   list of BENCH_GUI_ROWS (1 000 000) files vs quillo-cli scan        goal <= 3.0
#   the page's memory per 100 000 rows on the larger list              goal <= 8 MiB
# and, once after the timed runs, how the larger list scrolls (the category
# opened, 200 painted jumps from top to bottom) and what the open category
# adds in the view. "ours" is the work inside
# the progress dialog (the Scan button adds the dialog's fixed 300 ms start
# delay, shown beside); the CPU ratio compares the CPU time of the page over
# the Scan button with quillo-cli's whole process. Exits non-zero when the
# page did not list exactly the files quillo-cli counts.
#
# Usage: bench/gui_bench.sh [BUILD_DIR]   (an optimised build; bench/run.sh makes one)
# Environment: BENCH_GUI_FILES, BENCH_GUI_ROWS, BENCH_RUNS (5), BENCH_ROOT (as
# in cli_bench.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build-bench}
CLI=$PWD/$BUILD_DIR/bin/quillo-cli
GUI=$PWD/$BUILD_DIR/bench/gui_scan
MAKE_TREE=$PWD/$BUILD_DIR/bench/make_tree
RUNS=${BENCH_RUNS:-5}
TOOLS=("$CLI" "$GUI" "$MAKE_TREE") WORK_NAME=quillo-gui-bench
. bench/window_bench_setup.sh
printf '[Quillo]\r\nTempMinAgeHours=0\r\n' >"$WORK/program/Config/Config.ini"

SCAN_FILES=${BENCH_GUI_FILES:-200000}
LIST_FILES=${BENCH_GUI_ROWS:-1000000}
"$MAKE_TREE" "$WORK/scan" "$SCAN_FILES" 15 >/dev/null
"$MAKE_TREE" "$WORK/list" "$LIST_FILES" 15 >/dev/null
echo "Trees in $WORK ($(stat -f -c %T "$WORK")), $RUNS runs each, quillo-cli and the page alternating," \
  "load $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$RUNS" "$CLI" "$GUI" "$WORK/scan" "$SCAN_FILES" "$WORK/list" "$LIST_FILES" <<'PY'
import json
import os
import re
import subprocess
import sys

sys.path.insert(0, "bench")
from alternate import median, run_once  # noqa: E402

runs, cli, gui = int(sys.argv[1]), sys.argv[2], sys.argv[3]
trees = [(sys.argv[4], int(sys.argv[5])), (sys.argv[6], int(sys.argv[7]))]


def cli_env(tree):
    return dict(os.environ, TMPDIR=tree)


def cli_count(tree):
    out = subprocess.run([cli, "scan", "--categories", "0", "--json"], env=cli_env(tree),
                         capture_output=True, text=True, check=True).stdout
    return json.loads(out)["total"]["files"]


def page(tree, *extra):
    out = subprocess.run([gui, tree, *extra], capture_output=True, text=True, check=True).stdout
    return {key: int(value) for key, value in re.findall(r"(\w+)=(\d+)", out)}


def measure(tree):
    expected = cli_count(tree)
    cli_samples, page_samples = [], []
    for _ in range(runs):
        wall, user, system = run_once([cli, "scan", "--categories", "0"], cli_env(tree))
        cli_samples.append((wall, user + system))
        result = page(tree)
        if result["rows"] != expected:
            sys.exit(f"{tree}: quillo-cli counted {expected} files, the page listed {result['rows']}")
        page_samples.append(result)
    return expected, cli_samples, page_samples


def files_text(count):
    return f"{count:,}".replace(",", " ")


rows, memory = [], None  # memory: the larger list's, measured last
for (tree, files), (work, goal) in zip(trees, (("page scan", 1.5), ("list build", 3.0))):
    listed, cli_samples, page_samples = measure(tree)
    ours = median([p["work_ms"] / 1000 for p in page_samples])
    ours_cpu = median([p["cpu_ms"] / 1000 for p in page_samples])
    button = median([p["page_ms"] / 1000 for p in page_samples])
    ref, ref_cpu = median([s[0] for s in cli_samples]), median([s[1] for s in cli_samples])
    rows.append((f"application page, {work} of {files_text(files)} files ({files_text(listed)} rows; "
                 f"Scan button {button:.3f} s)", ours, ref, ours_cpu, ref_cpu, goal))
    grown = median([p["rss_kb_after"] - p["rss_kb_before"] for p in page_samples])
    memory = (grown * 100000 / max(listed, 1) / 1024, listed)

print()
print("| work | reference | ours (median s) | reference (median s) | wall ratio | CPU ratio | goal | |")
print("|---|---|---|---|---|---|---|---|")
for work, ours, ref, ours_cpu, ref_cpu, goal in rows:
    ratio = ours / ref
    print(f"| {work} | `quillo-cli scan --categories 0` | {ours:.3f} | {ref:.3f} | {ratio:.2f} "
          f"| {ours_cpu / ref_cpu:.2f} | ≤ {goal:.1f} | {'met' if ratio <= goal else 'MISSED'} |")
per100k, listed = memory
print(f"| memory per 100 000 rows, application page ({files_text(listed)} rows; resident growth) | — "
      f"| {per100k:.1f} MiB | — | — | — | ≤ 8 MiB | {'met' if per100k <= 8 else 'MISSED'} |")

scroll = page(trees[1][0], "--scroll")
print()
print(f"Scrolling the {files_text(scroll['rows'])}-row list: the category opened in {scroll['expand_ms']} ms; "
      f"{scroll['scroll_steps']} painted jumps top to bottom, median {scroll['scroll_us_median'] / 1000:.1f} ms, "
      f"slowest {scroll['scroll_us_max'] / 1000:.1f} ms; the open category's view adds "
      f"{(scroll['rss_kb_open'] - scroll['rss_kb_after']) * 100000 / max(scroll['rows'], 1) / 1024:.1f} MiB "
      f"per 100 000 rows")
PY
