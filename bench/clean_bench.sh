#!/usr/bin/env bash
# The clean of many files against find -type f -delete, on a RAM file system
# (tmpfs: the programs' own cost) and on a disk file system (the usual case):
#   quillo-cli clean --yes --ext --dir TREE --ext-entry .tmp   (scan and clean)
#   find TREE -type f -delete
# The two run in alternation (bench/alternate.py), each on a fresh tree with
# hidden folders and files, made untimed before every run; making it fails,
# and stops the measurement, when the run before left a file behind. One
# untimed run of each first checks that both remove every file and that
# quillo-cli counts every file cleaned. The rows give the wall-time medians,
# their ratio and the ratio of the CPU-time medians (user + system), and a
# line tells where the time of each side goes (system calls per file, the
# delete step alone). A row without a goal gives the extension page's Clean
# in the real main window (bench/gui_ext_scan, offscreen) on the same trees:
# the time from the press to the finished clean, after an untimed scan.
#
# Usage: bench/clean_bench.sh [BUILD_DIR]   (an optimised build; bench/run.sh makes one)
# Environment: BENCH_CLEAN_FILES (100000), BENCH_RUNS (5),
#   BENCH_TMPFS: a tmpfs folder; by default a private tmpfs is mounted when
#     running as root, else $TMPDIR or /tmp when that is a tmpfs; otherwise
#     the row is left out. Not /dev/shm: the cleaners never walk below /dev.
#   BENCH_DISK: a folder on a disk file system; by default $TMPDIR or /tmp
#     when that is not a tmpfs, else the build folder.
# Goals: tmpfs <= 1.3, disk <= 1.0 (wall-time ratios).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=$(realpath "${1:-build-bench}")
CLI=$BUILD_DIR/bin/quillo-cli
MAKE_TREE=$BUILD_DIR/bench/make_tree
CLEAN_FILES=$BUILD_DIR/bench/clean_files
PAGE=$BUILD_DIR/bench/gui_ext_scan
FILES=${BENCH_CLEAN_FILES:-100000}
RUNS=${BENCH_RUNS:-5}
for tool in "$CLI" "$MAKE_TREE" "$CLEAN_FILES" "$PAGE"; do
  [ -x "$tool" ] || { echo "missing $tool: build $BUILD_DIR first" >&2; exit 1; }
done

fs_type() { stat -f -c %T "$1"; }
TEMP=${TMPDIR:-/tmp}
WORKS=()
MOUNTED=""
cleanup() {
  for work in "${WORKS[@]}"; do rm -rf "$work"; done
  if [ -n "$MOUNTED" ]; then umount "$MOUNTED" && rmdir "$MOUNTED"; fi
}
trap cleanup EXIT

# Sets TMPFS (empty when there is none); not in a subshell, so that the
# mount is known to the clean-up.
find_tmpfs() {
  TMPFS=${BENCH_TMPFS:-}
  [ -z "$TMPFS" ] || return 0
  if [ "$(id -u)" = 0 ]; then
    MOUNTED=$(mktemp -d "$TEMP/quillo-tmpfs.XXXXXX")
    if mount -t tmpfs -o size=2g tmpfs "$MOUNTED"; then TMPFS=$MOUNTED; return 0; fi
    rmdir "$MOUNTED"
    MOUNTED=""
  fi
  if [ "$(fs_type "$TEMP")" = tmpfs ]; then TMPFS=$TEMP; fi
  return 0
}

disk_folder() {
  if [ -n "${BENCH_DISK:-}" ]; then echo "$BENCH_DISK"; return; fi
  if [ "$(fs_type "$TEMP")" != tmpfs ]; then echo "$TEMP"; else echo "$BUILD_DIR"; fi
}

# Entries left below a folder (files and links; the folders stay).
files_left() { find "$1" ! -type d | wc -l; }
fresh_tree() { rm -rf "$1" && "$MAKE_TREE" "$1" "$FILES" 100 hidden; }

# System calls per file of a command, the tree made fresh first.
calls_per_file() {
  local tree=$1 out=$2
  shift 2
  fresh_tree "$tree"
  strace -f -c -o "$out" "$@" >/dev/null
  awk -v files="$FILES" '$NF == "total" { printf "%.2f", $4 / files }' "$out"
}

# bench_on LABEL BASE: one row on the file system of BASE.
bench_on() {
  local label=$1 work tree cleaned hidden
  work=$(mktemp -d "$2/quillo-clean-bench.XXXXXX")
  WORKS+=("$work")
  tree=$work/tree
  # A program folder of its own, so the machine's options stay untouched.
  mkdir -p "$work/program/Config"
  export QUILLO_PROGRAM_FOLDER=$work/program
  echo "== $label: $FILES files in $work ($(fs_type "$work")), load: $(cut -d' ' -f1-3 /proc/loadavg)"

  fresh_tree "$tree"
  hidden=$(find "$tree" -name '.*' | wc -l)
  cleaned=$("$CLI" clean --yes --ext --dir "$tree" --ext-entry .tmp --json |
    python3 -c 'import json,sys; print(json.load(sys.stdin)["cleaned"]["files"])')
  [ "$cleaned" -eq "$FILES" ] && [ "$(files_left "$tree")" -eq 0 ] ||
    { echo "quillo-cli cleaned $cleaned of $FILES files, $(files_left "$tree") left" >&2; exit 1; }
  fresh_tree "$tree"
  find "$tree" -type f -delete
  [ "$(files_left "$tree")" -eq 0 ] || { echo "find left files" >&2; exit 1; }
  echo "$label: each side removed all $FILES files ($hidden hidden entries in the tree)"

  if command -v strace >/dev/null; then
    echo "$label: system calls per file: quillo-cli" \
      "$(calls_per_file "$tree" "$work/strace.txt" "$CLI" clean --yes --ext --dir "$tree" --ext-entry .tmp)," \
      "find $(calls_per_file "$tree" "$work/strace.txt" find "$tree" -type f -delete)"
  fi
  fresh_tree "$tree"
  echo "$label: the delete step alone: $("$CLEAN_FILES" "$tree")"

  local prepare="{ test ! -e $tree || test \$(find $tree ! -type d | wc -l) -eq 0; } && "
  # The fresh tree is written out before each run, so that its writeback
  # falls in no one's time on a disk.
  prepare+="rm -rf $tree && $MAKE_TREE $tree $FILES 100 hidden && sync"
  python3 bench/alternate.py --prepare "$prepare" "$RUNS" 1 "$RESULTS/$label.json" \
    "quillo-cli clean" "$CLI clean --yes --ext --dir $tree --ext-entry .tmp" \
    "find -type f -delete" "find $tree -type f -delete"
  [ "$(files_left "$tree")" -eq 0 ] || { echo "the last run left files" >&2; exit 1; }
  page_clean "$label" "$tree"
}

# The extension page's Clean in the real main window (offscreen) on the same
# trees, after its scan: RUNS runs, each line "clean_work_ms=… clean_cpu_ms=…"
# into RESULTS/LABEL.page.
page_clean() {  # $1: label, $2: tree
  local line
  for _ in $(seq "$RUNS"); do
    fresh_tree "$2"
    sync
    line=$("$PAGE" "$2" .tmp clean 2>/dev/null | tail -1)
    [ "$(files_left "$2")" -eq 0 ] || { echo "the page's clean left $(files_left "$2") files" >&2; exit 1; }
    echo "$line" >>"$RESULTS/$1.page"
  done
}

RESULTS=$(mktemp -d "$TEMP/quillo-clean-results.XXXXXX")
WORKS+=("$RESULTS")
find_tmpfs
if [ -n "$TMPFS" ]; then bench_on tmpfs "$TMPFS"; else echo "no tmpfs folder: the tmpfs row is left out"; fi
bench_on disk "$(disk_folder)"

python3 - "$RESULTS" "$FILES" <<'PY'
import json, os, statistics, sys
results, files = sys.argv[1], int(sys.argv[2])
rows = [("tmpfs", 1.3), ("disk", 1.0)]
count = f"{files:,}".replace(",", " ")
print()
print("| work | reference | ours (median s) | reference (median s) | wall ratio | CPU ratio | goal | |")
print("|---|---|---|---|---|---|---|---|")
for label, goal in rows:
    path = os.path.join(results, label + ".json")
    if not os.path.exists(path):
        continue
    ours, ref = json.load(open(path))
    ratio = ours["wall_median"] / ref["wall_median"]
    cpu = ours["cpu_median"] / ref["cpu_median"]
    print(f"| clean of {count} files, {label} | `find -type f -delete` | {ours['wall_median']:.3f} "
          f"| {ref['wall_median']:.3f} | {ratio:.2f} | {cpu:.2f} | ≤ {goal:.1f} "
          f"| {'met' if ratio <= goal else 'MISSED'} |")
    page = [dict(field.split("=") for field in line.split()) for line in open(os.path.join(results, label + ".page"))]
    page_wall = statistics.median(int(p["clean_work_ms"]) for p in page) / 1000
    page_cpu = statistics.median(int(p["clean_cpu_ms"]) for p in page) / 1000
    print(f"| clean of {count} files, {label}, the extension page's Clean (offscreen) | `find -type f -delete` "
          f"| {page_wall:.3f} | {ref['wall_median']:.3f} | {page_wall / ref['wall_median']:.2f} "
          f"| {page_cpu / ref['cpu_median']:.2f} | — | — |")
PY
