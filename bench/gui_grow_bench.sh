#!/usr/bin/env bash
# A list that grows on a real display: the whole Quillo on a private X server
# with openbox, each page scanning one generated tree of BENCH_GROW_FILES
# (1 000 000) files, all of which it lists, once with its window on screen and
# once with it minimised, alternating (BENCH_RUNS, 5, of each). The visible
# scan pays for drawing the list as it grows; the minimised one does not.
#   visible / minimised, per page                               goal <= 1.2
# The scan time is the program's own (QUILLO_SCAN_REPORT: from the press of
# Scan to the close of the progress window), the rows are what the list holds
# at the end, checked against the tree. The files-per-second rate over the
# last tenth of the visible scan, against the first tenth, comes from the
# progress window's text, sampled as the scan runs: it should hold.
#
# Usage: bench/gui_grow_bench.sh [BUILD_DIR]   (an optimised build; default build-bench)
# Environment: BENCH_GROW_FILES, BENCH_RUNS (5), BENCH_ROOT (the tree's folder;
# else $TMPDIR or /tmp), BENCH_GROW_PAGES ("ext app"), BENCH_MAKE_TREE (the
# tree maker, for a build without the benchmarks, such as a sanitizer build).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build-bench}
BIN=$PWD/$BUILD_DIR/bin
MAKE_TREE=${BENCH_MAKE_TREE:-$PWD/$BUILD_DIR/bench/make_tree}
for tool in "$BIN/Quillo" "$MAKE_TREE" xdotool openbox xvfb-run; do
  command -v "$tool" >/dev/null || { echo "missing $tool: build $BUILD_DIR first or install it" >&2; exit 1; }
done

# Everything below runs on the private display.
if [ -z "${ZUN_WM_SESSION:-}" ]; then
  export BENCH_GROW_BASE=${BENCH_ROOT:-${TMPDIR:-/tmp}}
  ZUN_WM_TIMEOUT=${BENCH_GROW_TIMEOUT:-7200} exec tests/widgets_wm/run_with_window_manager.sh "$0" "$BUILD_DIR"
fi

FILES=${BENCH_GROW_FILES:-1000000}
RUNS=${BENCH_RUNS:-5}
WORK=$(mktemp -d "$BENCH_GROW_BASE/quillo-grow-bench.XXXXXX")
. tests/quillo/e2e/quillo_driver.sh
private_quillo "$BIN"
export QUILLO_SCAN_REPORT=$WORK/report
REPORT=$QUILLO_SCAN_REPORT
RESULTS=$WORK/results
SAMPLES=$WORK/samples

# The tree is the temporary folder the application page scans and the folder
# of the extension page's rule (".tmp", with subfolders): every file ends with
# ".tmp"; a hidden folder holds hidden files too.
TREE=$TMPDIR
rmdir "$TREE"
"$MAKE_TREE" "$TREE" "$FILES" 100 >/dev/null
mkdir "$TREE/.cache"
for i in $(seq 100); do : >"$TREE/.cache/.f$i.tmp"; done
# The extension page lists every file; the temporary-files category leaves
# hidden entries alone.
EXPECTED_ext=$(find "$TREE" -type f | wc -l)
EXPECTED_app=$(find "$TREE" -name '.*' -prune -o -type f -print | wc -l)
mkdir -p "$(dirname "$OPTIONS")"
printf '%s' '<?xml version="1.0" encoding="UTF-16" standalone="yes"?><Options><FilesCleaner ScanTypes="1" IgnoreInDays="0" IgnoreOutDays="0" FileAttribute="31"><FileTypesExt><ExtItem><FileTypesExt_Text>.tmp</FileTypesExt_Text><FileTypesExt_Check>-1</FileTypesExt_Check><FileTypesExt_Default>-1</FileTypesExt_Default></ExtItem></FileTypesExt><FileTypesDir><DirItem><FileTypesDir_Text>'"$TREE"'</FileTypesDir_Text><FileTypesDir_Check>-1</FileTypesDir_Check><FileTypesDir_IncludeSub>-1</FileTypesDir_IncludeSub></DirItem></FileTypesDir></FilesCleaner></Options>' |
  iconv -f UTF-8 -t UTF-16 >"$OPTIONS"

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# The progress window's text ("N files found. ...") with the time,
# every 0.05 s, while the scan runs; the window is found also when minimised.
sample_progress() {
  local window name
  while :; do
    window=$(xdotool search --name '^[0-9,.]+ files? (found|are scanned out)' 2>/dev/null | head -1) || true
    if [ -n "$window" ] && name=$(xdotool getwindowname "$window" 2>/dev/null); then
      name=${name%% *}
      echo "$(date +%s%N) ${name//[^0-9]/}"
    fi
    sleep 0.05
  done
}

# One scan of a page in a fresh program: adds "page mode ms rows cpu_ticks"
# to RESULTS.
scan_once() {  # $1: app or ext, $2: visible or minimised
  rm -f "$REPORT" "$SAMPLES"
  start_quillo_window
  [ "$1" = ext ] && click_ext_tab && sleep 0.3
  local before sampler
  before=$(cpu_ticks "$QUILLO_PID")
  click_scan
  [ "$2" = minimised ] && xdotool windowminimize "$MAIN"
  sample_progress >"$SAMPLES" &
  sampler=$!
  wait_long 3000 test -s "$REPORT" || fail "the $1 scan does not end"
  local after
  after=$(cpu_ticks "$QUILLO_PID")
  kill "$sampler"
  wait "$sampler" 2>/dev/null || true
  kill "$QUILLO_PID"
  wait "$QUILLO_PID" 2>/dev/null || true
  QUILLO_PID=
  local line
  line=$(cat "$REPORT")
  [[ $line == "$1 rows="* ]] || fail "unexpected report: $line"
  local rows=${line#* rows=} ms=${line##* ms=}
  rows=${rows%% *}
  local expected=EXPECTED_$1
  [ "$rows" -eq "${!expected}" ] || fail "the $1 page ($2) lists $rows rows, the tree holds ${!expected} such files"
  [ "$2" = visible ] && cp "$SAMPLES" "$WORK/samples.$1"
  echo "$1 $2 $ms $rows $((after - before))" >>"$RESULTS"
}

# "first_rate last_rate" in files per second from a visible run's samples:
# from the first sample to the first one past a tenth of the files, and from
# the last one short of nine tenths (else the one before the last) to the
# last.
tenth_rates() {  # $1: page
  [ -s "$WORK/samples.$1" ] || { echo "- -"; return; }
  local expected=EXPECTED_$1
  python3 - "$WORK/samples.$1" "${!expected}" <<'PY'
import sys
total = int(sys.argv[2])
points = [(int(t) / 1e9, int(n)) for t, n in (l.split() for l in open(sys.argv[1]) if l.split()[1].isdigit())]
def rate(a, b):
    return (b[1] - a[1]) / max(b[0] - a[0], 1e-9)
if len(points) < 3:
    print("- -")
else:
    first = next((p for p in points[1:] if p[1] >= total / 10), points[1])
    late = [p for p in points[:-1] if p[1] <= total * 9 / 10] or points[-2:-1]
    print(f"{rate(points[0], first):.0f} {rate(late[-1], points[-1]):.0f}")
PY
}

echo "Tree of $EXPECTED_ext files in $TREE ($(stat -f -c %T "$TREE")), $RUNS runs per page and mode, alternating; load: $(uptime)" >&2
: >"$RESULTS"
for _ in $(seq "$RUNS"); do
  for page in ${BENCH_GROW_PAGES:-ext app}; do
    for mode in visible minimised; do
      scan_once "$page" "$mode"
    done
  done
done
echo "load after: $(uptime)" >&2
python3 - "$RESULTS" "$(tenth_rates ext 2>/dev/null)" "$(tenth_rates app 2>/dev/null)" <<'PY'
import statistics, sys
results, rates = sys.argv[1], {"ext": sys.argv[2].split(), "app": sys.argv[3].split()}
runs, files = {}, {}
for line in open(results):
    page, mode, ms, rows, cpu = line.split()
    runs.setdefault((page, mode), []).append((int(ms) / 1000, int(cpu)))
    files[page] = rows
names = {"ext": "extension page", "app": "application page (temporary files)"}
pages = [p for p in ("ext", "app") if (p, "visible") in runs]
for page in pages:
    vis, mini = runs[(page, "visible")], runs[(page, "minimised")]
    wall = statistics.median(v[0] for v in vis) / statistics.median(m[0] for m in mini)
    cpu = statistics.median(v[1] for v in vis) / max(statistics.median(m[1] for m in mini), 1)
    print(f"| {names[page]}, {files[page]} files, window visible (Xvfb + openbox) | the same scan, window minimised "
          f"| {statistics.median(v[0] for v in vis):.2f} | {statistics.median(m[0] for m in mini):.2f} "
          f"| {wall:.2f} | {cpu:.2f} | <= 1.2 | {'met' if wall <= 1.2 else 'MISSED'} |")
for page in pages:
    first, last = rates[page]
    print(f"\n{names[page]}, visible: {first} files/s over the first tenth of the scan, {last} files/s over the last tenth")
PY
