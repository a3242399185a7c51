#!/usr/bin/env bash
# quillo-cli against the standard tools on generated trees; every ratio
# compares medians from one hyperfine run, so the reference is measured in
# the same run as quillo-cli:
#   extension scan, 12 default entries  vs find -name ... -o ...      target <= 1.0
#                                       vs fdfind --extension ...     target <= 1.0
#   temporary-files category (TMPDIR)   vs find -printf '%s %A@\n'    target <= 1.0
#   clean of BENCH_CLEAN_FILES files    vs find -type f -delete       target <= 2.0
# The scans run at every size of BENCH_SIZES; then the peak memory of the
# extension scan per 100 000 results on the largest tree.
#
# Usage: bench/cli_bench.sh [BUILD_DIR]   (an optimised build; bench/run.sh makes one)
# Environment: BENCH_SIZES ("100000 400000 1600000"), BENCH_CLEAN_FILES
# (100000), BENCH_RUNS (5), BENCH_ROOT (where the trees go; $TMPDIR or /tmp
# by default: a tmpfs mount point measures the program rather than the disk,
# a disk folder the usual case). The script says which file system it used.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build-bench}
CLI=$PWD/$BUILD_DIR/bin/quillo-cli
MAKE_TREE=$PWD/$BUILD_DIR/bench/make_tree
SIZES=${BENCH_SIZES:-100000 400000 1600000}
CLEAN_FILES=${BENCH_CLEAN_FILES:-100000}
RUNS=${BENCH_RUNS:-5}
for tool in "$CLI" "$MAKE_TREE"; do
  [ -x "$tool" ] || { echo "missing $tool: build $BUILD_DIR first" >&2; exit 1; }
done
for tool in hyperfine fdfind; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh" >&2; exit 1; }
done

# Not /dev/shm: the cleaners never walk below /dev.
ROOT_BASE=${BENCH_ROOT:-${TMPDIR:-/tmp}}
WORK=$(mktemp -d "$ROOT_BASE/quillo-bench.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
TREE=$WORK/tree
CLEAN=$WORK/clean
EMPTY=$WORK/empty
RESULTS=$WORK/results
mkdir -p "$EMPTY" "$RESULTS" "$WORK/program"
# A program folder of its own: the built-in options (the twelve checked
# entries), and the machine's options file stays untouched.
export QUILLO_PROGRAM_FOLDER=$WORK/program
# The trees are fresh: without this every file would be kept as recent.
mkdir -p "$WORK/program/Config"
printf '[Quillo]\r\nTempMinAgeHours=0\r\n' >"$WORK/program/Config/Config.ini"

echo "Trees in $WORK ($(stat -f -c %T "$WORK")); scans at $SIZES files, a clean of $CLEAN_FILES"

# The same endings for find: case-insensitive like the cleaner, with "?" and
# "*" taken literally as the cleaner takes them. The tree's names are all
# lower case, so -name finds the same files. fdfind takes them as extensions
# (case-insensitive, literal); like the cleaner's default options it leaves
# hidden entries out, and it reads no ignore files.
ENTRIES=('.@@@' '.---' '.$db' '.$$$' '.?$?' '.??$' '.??~' '.?~?' '.^' '.___' '.temp' '.tmp')
FIND_EXT="find $TREE ! -type d \\("
FD_EXT="fdfind --no-ignore --type f"
first=1
for entry in "${ENTRIES[@]}"; do
  pattern="*${entry}"
  pattern=${pattern//\?/\\?}
  [ $first = 1 ] || FIND_EXT+=" -o"
  FIND_EXT+=" -name '$pattern'"
  FD_EXT+=" '--extension=${entry#.}'"
  first=0
done
FIND_EXT+=" \\)"
FD_EXT+=" . $TREE"

count_cli() { "$CLI" "$@" --json | python3 -c 'import json,sys; print(json.load(sys.stdin)["total"]["files"])'; }
hf() { hyperfine --style basic --runs "$RUNS" "$@"; }

for size in $SIZES; do
  rm -rf "$TREE"
  "$MAKE_TREE" "$TREE" "$size" 5
  by_find=$(sh -c "$FIND_EXT" | wc -l)
  by_fd=$(sh -c "$FD_EXT" | wc -l)
  by_cli=$(count_cli scan --ext --dir "$TREE")
  echo "$size files: extension matches: quillo-cli $by_cli, find $by_find, fdfind $by_fd"
  [ "$by_cli" -eq "$by_find" ] && [ "$by_cli" -eq "$by_fd" ] || { echo "they disagree" >&2; exit 1; }
  by_category=$(TMPDIR=$TREE count_cli scan --categories 0)
  [ "$by_category" -eq "$size" ] || { echo "the category scan found $by_category files" >&2; exit 1; }
  hf --warmup 1 --export-json "$RESULTS/ext-$size.json" \
    -n "quillo-cli scan --ext" "$CLI scan --ext --dir $TREE" \
    -n "find -name" "$FIND_EXT" \
    -n "fdfind" "$FD_EXT"
  hf --warmup 1 --export-json "$RESULTS/category-$size.json" \
    -n "quillo-cli scan --categories 0" "TMPDIR=$TREE $CLI scan --categories 0" \
    -n "find -printf" "find $TREE -printf '%s %A@\\n'"
done

hf --export-json "$RESULTS/clean.json" \
  --prepare "rm -rf $CLEAN && $MAKE_TREE $CLEAN $CLEAN_FILES 1" \
  -n "quillo-cli clean" "$CLI clean --yes --ext --dir $CLEAN --ext-entry .tmp" \
  -n "find -delete" "find $CLEAN -type f -delete"
rm -rf "$CLEAN"

peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
PEAK=$(peak_kb "$CLI" scan --ext --dir "$TREE")
BASE=$(peak_kb "$CLI" scan --ext --dir "$EMPTY")
FOUND=$(count_cli scan --ext --dir "$TREE")

python3 - "$RESULTS" "$PEAK" "$BASE" "$FOUND" "$SIZES" <<'PY'
import json, os, sys
results, peak, base, found = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
sizes = sys.argv[5].split()
# (name, results file, index of the reference in it, target ratio)
rows = []
for size in sizes:
    rows += [(f"{size}: extension scan vs find -name", f"ext-{size}.json", 1, 1.0),
             (f"{size}: extension scan vs fdfind", f"ext-{size}.json", 2, 1.0),
             (f"{size}: temporary-files category vs find -printf", f"category-{size}.json", 1, 1.0)]
rows.append(("clean vs find -type f -delete", "clean.json", 1, 2.0))
print()
print("| benchmark | quillo-cli median (s) | reference median (s) | ratio | target |")
print("|---|---|---|---|---|")
for name, file, reference, target in rows:
    data = json.load(open(os.path.join(results, file)))["results"]
    ours, ref = data[0], data[reference]
    ratio = ours["median"] / ref["median"]
    verdict = f"<= {target:.1f} {'met' if ratio <= target else 'MISSED'}"
    print(f"| {name} | {ours['median']:.3f} | {ref['median']:.3f} | {ratio:.2f} | {verdict} |")
per100k = (peak - base) * 100000 / max(found, 1)
print()
print(f"Extension scan peak memory: {peak / 1024:.1f} MiB for {found} results "
      f"(empty scan {base / 1024:.1f} MiB): {per100k / 1024:.1f} MiB per 100 000 results")
PY
