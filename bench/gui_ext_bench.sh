#!/usr/bin/env bash
# The extension-files page against find on the same generated tree of
# BENCH_EXT_ROWS (1 000 000) files that all match "*.tmp", one in ten of them
# hidden or in a hidden folder: the page's work in the real main window
# (offscreen; bench/gui_ext_scan) and
#   find TREE -iname '*.tmp'   (its output counted)
#   quillo-cli scan --ext --dir TREE --ext-entry .tmp   (the same scan without a window)
#   find TREE -iname '*.tmp' -printf '%s\n'   (find looking at each file's size)
#   look_floor TREE   (one statx per file on every processor and nothing
#                      else: the floor of any program that shows sizes)
# run in alternation, BENCH_RUNS (5) times each after one warm-up round; wall
# and CPU time are medians. Both must find every file of the tree, hidden
# ones included. Prints table rows: the page against find, the page against
# quillo-cli (what the window adds to the scan; no goal), the page against
# find with the sizes and against the floor (no goal), the floor against find
# (the least ratio the first row can reach), and the page's memory per
# 100 000 rows (resident growth over the scan, median).
#
# Usage: bench/gui_ext_bench.sh [BUILD_DIR]   (an optimised build; bench/run.sh makes one)
# Environment: BENCH_EXT_ROWS, BENCH_RUNS, BENCH_ROOT (as in cli_bench.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build-bench}
GUI=$PWD/$BUILD_DIR/bench/gui_ext_scan
MAKE_TREE=$PWD/$BUILD_DIR/bench/make_tree
CLI=$PWD/$BUILD_DIR/bin/quillo-cli
FLOOR=$PWD/$BUILD_DIR/bench/look_floor
RUNS=${BENCH_RUNS:-5}
ROWS=${BENCH_EXT_ROWS:-1000000}
TOOLS=("$GUI" "$MAKE_TREE" "$CLI" "$FLOOR") WORK_NAME=quillo-ext-bench
. bench/window_bench_setup.sh

TREE=$WORK/tree
"$MAKE_TREE" "$TREE" "$ROWS" 100 hidden >/dev/null
python3 - "$GUI" "$CLI" "$TREE" "$ROWS" "$RUNS" "$FLOOR" <<'PY'
import os, re, subprocess, sys, time

gui, cli, tree, floor_tool = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[6]
rows, runs = int(sys.argv[4]), int(sys.argv[5])
hidden = sum(1 for folder, _, files in os.walk(tree) for name in files
             if name.startswith(".") or "/." in "/" + os.path.relpath(folder, tree))
if hidden == 0:
    sys.exit("the tree has no hidden entries")


def run_counted(command):
    """Wall and CPU time of command, and the lines it printed."""
    start = time.monotonic()
    child = subprocess.Popen(command, stdout=subprocess.PIPE)
    lines = sum(block.count(b"\n") for block in iter(lambda: child.stdout.read(1 << 16), b""))
    _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command[0]} failed")
    return time.monotonic() - start, usage.ru_utime + usage.ru_stime, lines


def run_find():
    return run_counted(["find", tree, "-iname", "*.tmp"])


def run_find_sizes():
    # The same walk with each file's size, as the page must show it.
    return run_counted(["find", tree, "-iname", "*.tmp", "-printf", "%s\n"])


def run_floor():
    start = time.monotonic()
    child = subprocess.Popen([floor_tool, tree], stdout=subprocess.PIPE, text=True)
    line = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("look_floor failed")
    return time.monotonic() - start, usage.ru_utime + usage.ru_stime, int(re.search(r"files=(\d+)", line).group(1))


CLI_EXTRA_LINES = 2  # the listing's heading and its total


def run_cli():
    # One line per file found, then the summary lines.
    return run_counted([cli, "scan", "--ext", "--dir", tree, "--ext-entry", ".tmp", "--list"])


def run_page():
    line = subprocess.run([gui, tree, ".tmp"], check=True, capture_output=True, text=True).stdout
    value = lambda key: int(re.search(rf"\b{key}=(-?\d+)", line).group(1))
    grow_kb = value("rss_kb_after") - value("rss_kb_before")
    return value("work_ms") / 1000, value("cpu_ms") / 1000, value("rows"), grow_kb


def median(values):
    values = sorted(values)
    middle = len(values) // 2
    return values[middle] if len(values) % 2 else (values[middle - 1] + values[middle]) / 2


page, find, engine, sizes, floor = [], [], [], [], []
for round_index in range(runs + 1):  # the first round warms the caches
    f, p, c, z, o = run_find(), run_page(), run_cli(), run_find_sizes(), run_floor()
    for name, found in (("find", f[2]), ("the page", p[2]), ("quillo-cli", c[2] - CLI_EXTRA_LINES),
                        ("find -printf", z[2]), ("look_floor", o[2])):
        if found != rows:
            sys.exit(f"{name} found {found} files of {rows} ({hidden} hidden)")
    if round_index:
        find.append(f)
        page.append(p)
        engine.append(c)
        sizes.append(z)
        floor.append(o)

page_wall, page_cpu = median([p[0] for p in page]), median([p[1] for p in page])
find_wall, find_cpu = median([f[0] for f in find]), median([f[1] for f in find])
cli_wall, cli_cpu = median([c[0] for c in engine]), median([c[1] for c in engine])
sizes_wall, sizes_cpu = median([z[0] for z in sizes]), median([z[1] for z in sizes])
floor_wall, floor_cpu = median([o[0] for o in floor]), median([o[1] for o in floor])
mib = median([p[3] for p in page]) * 100000 / rows / 1024
wall_ratio, cpu_ratio = page_wall / find_wall, page_cpu / max(find_cpu, 1e-3)
goal = 1.5
print(f"| extension page, {rows} files that all match ({hidden} hidden) | find -iname | {page_wall:.3f} "
      f"| {find_wall:.3f} | {wall_ratio:.2f}× | {cpu_ratio:.2f}× | ≤ {goal}× "
      f"| {'met' if wall_ratio <= goal else 'MISSED'} |")
print(f"| extension page, {rows} files that all match | quillo-cli scan --ext (whole process, no window) | {page_wall:.3f} "
      f"| {cli_wall:.3f} | {page_wall / cli_wall:.2f}× | {page_cpu / max(cli_cpu, 1e-3):.2f}× | — | — |")
print(f"| extension page, {rows} files that all match | find -iname -printf '%s' (each file's size) | {page_wall:.3f} "
      f"| {sizes_wall:.3f} | {page_wall / sizes_wall:.2f}× | {page_cpu / max(sizes_cpu, 1e-3):.2f}× | — | — |")
print(f"| extension page, {rows} files that all match | look_floor (one statx per file on every processor, nothing else) | {page_wall:.3f} "
      f"| {floor_wall:.3f} | {page_wall / floor_wall:.2f}× | {page_cpu / max(floor_cpu, 1e-3):.2f}× | — | — |")
print(f"| the floor of any page that shows sizes, {rows} files | find -iname | {floor_wall:.3f} "
      f"| {find_wall:.3f} | {floor_wall / find_wall:.2f}× | {floor_cpu / max(find_cpu, 1e-3):.2f}× | — | — |")
print(f"| extension page, memory per 100 000 rows (MiB) | — | {mib:.1f} | — | — | — | ≤ 8 "
      f"| {'met' if mib <= 8 else 'MISSED'} |")
PY
