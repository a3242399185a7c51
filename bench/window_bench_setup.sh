# Sourced by the window benchmarks after they set BUILD_DIR and the list of
# tools they run (TOOLS): checks the tools, makes the work folder WORK in
# BENCH_ROOT (else $TMPDIR or /tmp; removed on exit) and points the programs
# at a private program folder and runtime folder, on the offscreen platform.
# WORK_NAME names the work folder.
for tool in "${TOOLS[@]}"; do
  [ -x "$tool" ] || { echo "missing $tool: build $BUILD_DIR first" >&2; exit 1; }
done
ROOT_BASE=${BENCH_ROOT:-${TMPDIR:-/tmp}}
WORK=$(mktemp -d "$ROOT_BASE/$WORK_NAME.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/program/Config" "$WORK/runtime"
chmod 700 "$WORK/runtime"
# The runtime folder outside the trees: the toolkit would make one in TMPDIR.
export QUILLO_PROGRAM_FOLDER=$WORK/program QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$WORK/runtime
