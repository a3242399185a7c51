#!/usr/bin/env bash
# The clean of many files against find -type f -delete, on a RAM file system
# (tmpfs: the programs' own cost) and on a disk file system (the usual case):
#   quillo-cli clean --yes --ext --dir TREE --ext-entry .tmp   (scan and clean)
#   find TREE -type f -delete
# hyperfine runs the two in turn with a fresh tree before every run; the
# preparation of each run also fails when the run before left a file behind,
# and one untimed run of each first checks that quillo-cli reports every file
# cleaned. The rows give the ratio of the wall-time medians and the ratio of
# the CPU times (user + system).
#
# Usage: bench/clean_bench.sh [BUILD_DIR]   (an optimised build; bench/run.sh makes one)
# Environment: BENCH_CLEAN_FILES (100000), BENCH_RUNS (7),
#   BENCH_TMPFS: a tmpfs folder; by default a private tmpfs is mounted when
#     running as root, else $TMPDIR or /tmp when that is a tmpfs; otherwise
#     the row is left out. Not /dev/shm: the cleaners never walk below /dev.
#   BENCH_DISK: a folder on a disk file system; by default $TMPDIR or /tmp
#     when that is not a tmpfs, else the build folder.
# Targets: tmpfs <= 1.3, disk <= 1.0 (wall-time ratios).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=$(realpath "${1:-build-bench}")
CLI=$BUILD_DIR/bin/quillo-cli
MAKE_TREE=$BUILD_DIR/bench/make_tree
FILES=${BENCH_CLEAN_FILES:-100000}
RUNS=${BENCH_RUNS:-7}
for tool in "$CLI" "$MAKE_TREE"; do
  [ -x "$tool" ] || { echo "missing $tool: build $BUILD_DIR first" >&2; exit 1; }
done
command -v hyperfine >/dev/null || { echo "missing hyperfine: run scripts/install-deps.sh" >&2; exit 1; }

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

# The files left below a folder.
files_left() { find "$1" -type f | wc -l; }

# bench_on LABEL BASE: one row on the file system of BASE.
bench_on() {
  local label=$1 work tree cleaned
  work=$(mktemp -d "$2/quillo-clean-bench.XXXXXX")
  WORKS+=("$work")
  tree=$work/tree
  # A program folder of its own, so the machine's options stay untouched.
  mkdir -p "$work/program/Config"
  export QUILLO_PROGRAM_FOLDER=$work/program
  echo "== $label: $FILES files in $work ($(fs_type "$work")), load: $(cut -d' ' -f1-3 /proc/loadavg)"

  "$MAKE_TREE" "$tree" "$FILES" 1
  cleaned=$("$CLI" clean --yes --ext --dir "$tree" --ext-entry .tmp --json |
    python3 -c 'import json,sys; print(json.load(sys.stdin)["cleaned"]["files"])')
  [ "$cleaned" -eq "$FILES" ] && [ "$(files_left "$tree")" -eq 0 ] ||
    { echo "quillo-cli cleaned $cleaned of $FILES files, $(files_left "$tree") left" >&2; exit 1; }
  rm -rf "$tree"
  "$MAKE_TREE" "$tree" "$FILES" 1
  find "$tree" -type f -delete
  [ "$(files_left "$tree")" -eq 0 ] || { echo "find left files" >&2; exit 1; }

  # Fails (and stops hyperfine) when the run before left a file.
  local prepare="{ test ! -e $tree || test -z \"\$(find $tree -type f -print -quit)\"; }"
  prepare+=" && rm -rf $tree && $MAKE_TREE $tree $FILES 1"
  hyperfine --style basic --runs "$RUNS" --export-json "$work/result.json" --prepare "$prepare" \
    -n "quillo-cli clean" "$CLI clean --yes --ext --dir $tree --ext-entry .tmp" \
    -n "find -type f -delete" "find $tree -type f -delete"
  [ "$(files_left "$tree")" -eq 0 ] || { echo "the last run left files" >&2; exit 1; }
  cp "$work/result.json" "$RESULTS/$label.json"
}

RESULTS=$(mktemp -d "$TEMP/quillo-clean-results.XXXXXX")
WORKS+=("$RESULTS")
find_tmpfs
if [ -n "$TMPFS" ]; then bench_on tmpfs "$TMPFS"; else echo "no tmpfs folder: the tmpfs row is left out"; fi
bench_on disk "$(disk_folder)"

python3 - "$RESULTS" "$FILES" <<'PY'
import json, os, statistics, sys
results, files = sys.argv[1], sys.argv[2]
targets = {"tmpfs": 1.3, "disk": 1.0}

def cpu(run):
    # Newer hyperfine keeps user and system time per run; older only their means.
    if isinstance(run.get("user"), list):
        return statistics.median(u + s for u, s in zip(run["user"], run["system"]))
    return run["user"] + run["system"]

print()
print(f"| clean of {files} files vs find -type f -delete | wall median (s) ours / find | wall ratio | CPU (s) ours / find | CPU ratio | target (wall) |")
print("|---|---|---|---|---|---|")
for label in ("tmpfs", "disk"):
    path = os.path.join(results, label + ".json")
    if not os.path.exists(path):
        continue
    ours, ref = json.load(open(path))["results"]
    wall = ours["median"] / ref["median"]
    ratio_cpu = cpu(ours) / cpu(ref)
    target = targets[label]
    verdict = f"<= {target:.1f} {'met' if wall <= target else 'MISSED'}"
    print(f"| {label} | {ours['median']:.3f} / {ref['median']:.3f} | {wall:.2f} "
          f"| {cpu(ours):.3f} / {cpu(ref):.3f} | {ratio_cpu:.2f} | {verdict} |")
PY
