#!/usr/bin/env bash
# quillo-cli against the standard tools on generated trees. Each row runs
# quillo-cli and its references in alternation (bench/alternate.py: A B C A
# B C ...) and compares medians, of the wall time and of the CPU time (user
# + system):
#   extension scan, 12 default entries   vs fdfind -HI -i, one regex (2 threads)  target <= 0.8
#                                        vs the same, -j1                          target <= 1.0
#                                        vs find -iname ... -o ...                 target <= 0.5
#   temporary-files category (TMPDIR),   vs find -printf '%s %A@\n'                target <= 0.7
#   its age guard off                    vs du -s                                  target <= 0.8
# The trees have hidden folders and files, and 15 % of the files end with
# one of the twelve entries, some in upper case. Every tool must find the
# same files: the extension scan takes hidden entries (like -HI), the
# category leaves them out, so its references prune them too. The scans run
# at every size of BENCH_SIZES; then the peak memory of the extension scan
# per 100 000 results on the largest tree. (The clean has its own script,
# bench/clean_bench.sh: it needs a fresh tree before every run.)
#
# Usage: bench/cli_bench.sh [BUILD_DIR]   (an optimised build; bench/run.sh makes one)
# Environment: BENCH_SIZES ("400000"), BENCH_RUNS (5), BENCH_ROOT (where
# the trees go; BUILD_DIR by default, a disk folder: a tmpfs measures the
# program rather than the file system).
# The script says which file system it used and the load before each row,
# and counts the stat calls per file of each scan (strace -c -f, when there).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build-bench}
CLI=$PWD/$BUILD_DIR/bin/quillo-cli
MAKE_TREE=$PWD/$BUILD_DIR/bench/make_tree
SIZES=${BENCH_SIZES:-400000}
RUNS=${BENCH_RUNS:-5}
for tool in "$CLI" "$MAKE_TREE"; do
  [ -x "$tool" ] || { echo "missing $tool: build $BUILD_DIR first" >&2; exit 1; }
done
for tool in hyperfine fdfind du; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh" >&2; exit 1; }
done

# Not /dev/shm: the cleaners never walk below /dev.
ROOT_BASE=${BENCH_ROOT:-$PWD/$BUILD_DIR}
WORK=$(mktemp -d "$ROOT_BASE/quillo-bench.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
TREE=$WORK/tree
EMPTY=$WORK/empty
RESULTS=$WORK/results
mkdir -p "$EMPTY" "$RESULTS" "$WORK/program"
# A program folder of its own: the built-in options (the twelve checked
# entries), and the machine's options file stays untouched.
export QUILLO_PROGRAM_FOLDER=$WORK/program
# The temporary folder's age guard off: the trees are fresh, and with the
# guard on every file would be kept as recent, unread.
mkdir -p "$WORK/program/Config"
printf '[Quillo]\r\nTempMinAgeHours=0\r\n' >"$WORK/program/Config/Config.ini"

echo "Trees in $WORK ($(stat -f -c %T "$WORK")); scans at $SIZES files; $(nproc) processors"

# The twelve entries, "?" and "*" literal as the cleaner takes them, letters
# in any case: as find -iname patterns and as one regex for fdfind.
ENTRIES=('.@@@' '.---' '.$db' '.$$$' '.?$?' '.??$' '.??~' '.?~?' '.^' '.___' '.temp' '.tmp')
FIND_EXT="find $TREE ! -type d \\("
REGEX=""
for entry in "${ENTRIES[@]}"; do
  [ -z "$REGEX" ] || { FIND_EXT+=" -o"; REGEX+="|"; }
  pattern="*${entry}"
  FIND_EXT+=" -iname '${pattern//\?/\\?}'"
  REGEX+=$(sed 's/[][\.^$*+?(){}|]/\\&/g' <<<"$entry")
done
FIND_EXT+=" \\)"
FD_EXT="fdfind -HI -i --one-file-system -t f -t l '($REGEX)\$' $TREE"
# Every attribute: hidden entries too, as fdfind -HI takes them.
CLI_EXT="$CLI scan --ext --dir $TREE --attr 0xFFFF"
CLI_CATEGORY="TMPDIR=$TREE $CLI scan --categories 0"
FIND_PRINTF="find $TREE -name '.*' -prune -o -printf '%s %A@\\n'"
DU="du -s --exclude='.*' $TREE"

count_cli() { eval "$1 --json" | python3 -c 'import json,sys; print(json.load(sys.stdin)["total"]["files"])'; }
count_lines() { eval "$1" | wc -l; }
# Looks (stat calls) per file of the tree (strace -c -f; steady where times
# are not). The scan sends its looks in rounds through a submission ring,
# which strace cannot count: the ring is refused here, so each look is a call.
stats_per_file() {  # $1: command, $2: files in the tree
  command -v strace >/dev/null || { echo "no strace"; return; }
  eval "strace -f -c -e inject=io_uring_setup:error=ENOSYS -o $WORK/strace.txt ${1/TMPDIR=$TREE /env TMPDIR=$TREE }" >/dev/null
  awk -v files="$2" '$NF ~ /^(statx|newfstatat|lstat|stat)$/ { calls += $4 }
    END { printf "%d looks, %.3f per file\n", calls, calls / files }' "$WORK/strace.txt"
}
row() {  # $1: results file, then NAME COMMAND pairs
  local out=$1
  shift
  echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
  python3 bench/alternate.py "$RUNS" 1 "$RESULTS/$out" "$@"
}

for size in $SIZES; do
  rm -rf "$TREE"
  "$MAKE_TREE" "$TREE" "$size"
  by_cli=$(count_cli "$CLI_EXT")
  by_find=$(count_lines "$FIND_EXT")
  by_fd=$(count_lines "$FD_EXT")
  echo "$size files: extension matches: quillo-cli $by_cli, find $by_find, fdfind $by_fd"
  [ "$by_cli" -eq "$by_find" ] && [ "$by_cli" -eq "$by_fd" ] || { echo "they disagree" >&2; exit 1; }
  by_category=$(count_cli "$CLI_CATEGORY")
  visible=$(count_lines "find $TREE -name '.*' -prune -o -type f -print")
  echo "$size files: category files: quillo-cli $by_category, find (hidden pruned) $visible"
  [ "$by_category" -eq "$visible" ] || { echo "they disagree" >&2; exit 1; }
  echo "$size files: extension scan: $(stats_per_file "$CLI_EXT" "$size"); category: $(stats_per_file "$CLI_CATEGORY" "$size")"
  row "ext-$size.json" "quillo-cli scan --ext" "$CLI_EXT" "fdfind -j2" "${FD_EXT/fdfind/fdfind -j2}" \
    "fdfind -j1" "${FD_EXT/fdfind/fdfind -j1}" "find -iname" "$FIND_EXT"
  row "category-$size.json" "quillo-cli scan --categories 0" "$CLI_CATEGORY" \
    "find -printf" "$FIND_PRINTF" "du -s" "$DU"
done

peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
PEAK=$(peak_kb $CLI_EXT)
BASE=$(peak_kb "$CLI" scan --ext --dir "$EMPTY")
FOUND=$(count_cli "$CLI_EXT")

python3 - "$RESULTS" "$PEAK" "$BASE" "$FOUND" "$SIZES" <<'PY'
import json, os, sys
results, peak, base, found = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
sizes = sys.argv[5].split()

def alternated(file, reference):
    data = json.load(open(os.path.join(results, file)))
    ours, ref = data[0], data[reference]
    return (ours["wall_median"], ref["wall_median"], ours["cpu_median"], ref["cpu_median"])

rows = []
for size in sizes:
    ext, cat = f"ext-{size}.json", f"category-{size}.json"
    files = f"{int(size):,}".replace(",", " ")
    ext_work = f"extension scan, {files} files"
    cat_work = f"temporary-files category, {files} files (age guard off)"
    rows += [(ext_work, "`fdfind -HI -i` one regex (2 threads)", alternated(ext, 1), 0.8),
             (ext_work, "the same, `-j1`", alternated(ext, 2), 1.0),
             (ext_work, "`find -iname … -o …`", alternated(ext, 3), 0.5),
             (cat_work, "`find -printf '%s %A@'`", alternated(cat, 1), 0.7),
             (cat_work, "`du -s`", alternated(cat, 2), 0.8)]
print()
print("| work | reference | ours (median s) | reference (median s) | wall ratio | CPU ratio | goal | |")
print("|---|---|---|---|---|---|---|---|")
for work, reference, (ours, ref, ours_cpu, ref_cpu), goal in rows:
    ratio = ours / ref
    print(f"| {work} | {reference} | {ours:.3f} | {ref:.3f} | {ratio:.2f} | {ours_cpu / ref_cpu:.2f} "
          f"| ≤ {goal:.1f} | {'met' if ratio <= goal else 'MISSED'} |")
per100k = (peak - base) * 100000 / max(found, 1)
print()
print(f"Extension scan peak memory: {peak / 1024:.1f} MiB for {found} results "
      f"(empty scan {base / 1024:.1f} MiB): {per100k / 1024:.1f} MiB per 100 000 results")
PY
