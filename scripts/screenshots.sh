#!/usr/bin/env bash
# Pictures of the real program for the README: the main window before and
# after a scan, the progress dialog at the end of a clean, the About dialog,
# the extension-files page after a scan and the three pages of its settings
# dialog, in English, Chinese and German. Runs Quillo on a private X server
# with openbox (tests/widgets_wm/run_with_window_manager.sh) over a private
# program folder and a private temporary tree, drives it with xdotool and
# writes docs/screenshots/*.png. A second pass on a larger screen shows the
# main window at scale 2 (main-*-en-x2.png).
# Usage: scripts/screenshots.sh [BUILD_BIN_DIR]
# SHOT_SCALE=1.5 (with ZUN_WM_SCREEN large enough) runs only the English pass
# at that scale, writing every picture to SHOT_OUT (default: the main
# window's pictures to docs/screenshots).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BIN_DIR=$(readlink -f "${1:-$ROOT/build/bin}")
OUT=${SHOT_OUT:-$ROOT/docs/screenshots}

if [ -z "${ZUN_WM_SESSION:-}" ]; then
  ZUN_WM_TIMEOUT=${ZUN_WM_TIMEOUT:-420} exec "$ROOT/tests/widgets_wm/run_with_window_manager.sh" "$0" "$BIN_DIR"
fi

WORK=$(mktemp -d)
. "$ROOT/tests/quillo/e2e/quillo_driver.sh"
mkdir -p "$OUT"

# The visible windows of the program other than the main window.
other_window() { xdotool search --onlyvisible --pid "$QUILLO_PID" 2>/dev/null | grep -vx "${MAIN:-none}" | tail -1; }
has_other_window() { [ -n "$(other_window)" ]; }
no_other_window() { [ -z "$(other_window)" ]; }
grab() {
  [ -n "${SHOT_OUT:-}" ] || [[ -z "${SHOT_SCALE:-}" || "$2" == main-* ]] || return 0
  park_pointer
  xwd -silent -id "$1" | xwdtopnm 2>/dev/null | pnmtopng >"$OUT/$2.png" 2>/dev/null
  echo "wrote $OUT/$2.png"
}

# Options with a project tree to scan for a few extensions, so that the
# extension page and its settings dialog show real lists.
seed_options() {  # $1: program folder, $2: the tree
  local dirs exts ext
  dirs="<DirItem><FileTypesDir_Text>$2</FileTypesDir_Text><FileTypesDir_Check>-1</FileTypesDir_Check><FileTypesDir_IncludeSub>-1</FileTypesDir_IncludeSub></DirItem>"
  dirs+="<DirItem><FileTypesDir_Text>$2/archive</FileTypesDir_Text><FileTypesDir_Check>0</FileTypesDir_Check><FileTypesDir_IncludeSub>0</FileTypesDir_IncludeSub></DirItem>"
  exts=
  for ext in .log:-1 .bak:-1 .tmp:-1 '~:-1' .old:0 .dmp:0 .chk:0; do
    exts+="<ExtItem><FileTypesExt_Text>${ext%%:*}</FileTypesExt_Text><FileTypesExt_Check>${ext##*:}</FileTypesExt_Check><FileTypesExt_Default>0</FileTypesExt_Default></ExtItem>"
  done
  mkdir -p "$1/data"
  printf '%s' "<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?><Options><FilesCleaner ScanTypes=\"15\" IgnoreInDays=\"2\" IgnoreOutDays=\"0\" FileAttribute=\"31\"><FileTypesExt>$exts</FileTypesExt><FileTypesDir>$dirs</FileTypesDir></FilesCleaner></Options>" |
    iconv -f UTF-8 -t UTF-16 >"$1/data/ZQMOptions.xml"
  mkdir -p "$2/build/logs" "$2/docs" "$2/archive"
  local i
  for i in $(seq 1 9); do head -c $((i * 900)) /dev/zero >"$2/build/logs/step$i.log"; done
  for name in docs/report.doc.bak docs/notes.txt~ build/link.tmp build/cache.tmp report.bak; do
    head -c 4000 /dev/zero >"$2/$name"
  done
  touch -a -m -d '5 days ago' "$2/build/logs/"* "$2/docs/"* "$2/build/"*.tmp "$2/report.bak"
}

# The extension page after a scan, then each page of the settings dialog,
# opened from its rule (a click starts the edit, a second one opens it).
shoot_ext_page() {  # $1: picture suffix
  click_ext_tab
  sleep 0.3
  click_scan
  sleep 1.5
  wait_for no_other_window
  grab "$MAIN" "ext-after-$1"
  local row page
  for row in 0 1 2; do
    page=$(echo dirs exts attrs | cut -d' ' -f$((row + 1)))
    click_rule "$row"
    sleep 0.3
    click_rule "$row"
    wait_for has_other_window
    sleep 0.4
    grab "$(other_window)" "settings-$page-$1"
    key_to "$(other_window)" Escape
    wait_for no_other_window
  done
}

shoot() {  # $1: language id, $2: picture suffix
  local prog=$WORK/prog-$1 home=$WORK/home-$1
  rm -rf "$prog" "$home"
  make_program_folder "$BIN_DIR" "$prog" "$1"
  seed_options "$prog" "$home/projects"
  mkdir -p "$home/tmp/build" "$home/cache/thumbnails" "$home/run"
  chmod 700 "$home/run"
  for i in $(seq 1 40); do head -c $((i * 700)) /dev/zero >"$home/tmp/build/obj$i.o"; done
  for i in $(seq 1 12); do head -c $((i * 3000)) /dev/zero >"$home/cache/thumbnails/thumb$i.png"; done
  head -c 5000 /dev/zero >"$home/tmp/session.lock"
  touch -a -m -d '3 days ago' "$home/tmp/build/"* "$home/tmp/session.lock" "$home/cache/thumbnails/"*
  sleep 600 <"$home/tmp/session.lock" &
  HOLDER_PID=$!
  MAIN=
  TMPDIR=$home/tmp XDG_CACHE_HOME=$home/cache HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config \
    XDG_RUNTIME_DIR=$home/run "$prog/Quillo" &
  QUILLO_PID=$!
  wait_for sh -c "xdotool search --onlyvisible --name '^Upgrade\$' | grep -q ."
  local question
  question=$(xdotool search --onlyvisible --name '^Upgrade$' | head -1)
  MAIN=$(xdotool search --onlyvisible --pid "$QUILLO_PID" | grep -vx "$question" | head -1)
  key_to "$question" Escape
  wait_for no_other_window
  grab "$MAIN" "main-before-$2"

  click_scan
  sleep 1.5
  wait_for no_other_window
  click_list
  xdotool key Home Right Down Down Down space
  grab "$MAIN" "main-after-$2"

  click_clean
  wait_for has_other_window
  key_to "$(other_window)" Return
  sleep 2
  wait_for has_other_window
  grab "$(other_window)" "progress-$2"
  key_to "$(other_window)" Escape
  wait_for no_other_window

  click_help
  sleep 0.4
  xdotool key Up Return
  wait_for has_other_window
  sleep 0.3
  grab "$(other_window)" "about-$2"
  key_to "$(other_window)" Escape
  wait_for no_other_window
  shoot_ext_page "$2"
  click_close
  wait "$QUILLO_PID" || true
  QUILLO_PID=
  kill "$HOLDER_PID" 2>/dev/null || true
  HOLDER_PID=
}

if [ -n "${SHOT_SCALE:-}" ]; then
  export QT_SCALE_FACTOR=$SHOT_SCALE UI_SCALE=$SHOT_SCALE
  shoot 1033 "en-x$SHOT_SCALE"
  exit 0
fi
shoot 1033 en
shoot 2052 zh
shoot 1031 de
SHOT_SCALE=2 ZUN_WM_SESSION= ZUN_WM_SCREEN=${ZUN_WM_SCREEN_X2:-1800x1400} "$0" "$BIN_DIR"
