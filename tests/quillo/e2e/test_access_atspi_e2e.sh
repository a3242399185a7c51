#!/usr/bin/env bash
# What a screen reader meets over the accessibility bus: Quillo (English) and
# Karbin (German) on a private X server with openbox, a private session bus
# and the accessibility bus. Every shown control has a name; the Scan button,
# the page tabs, the caption buttons, the status line and the category check
# boxes carry their roles and states; a page tab's press action switches the
# page; a language switch renames the controls and announces the new names. Ends with 77 (skipped) when the buses cannot be started here.
# Started by run_with_window_manager.sh with the program folder as argument.
set -euo pipefail

BIN_DIR=$(readlink -f "$1")
WORK=$(mktemp -d)
HERE=$(dirname "$(readlink -f "$0")")
. "$HERE/quillo_driver.sh"
CHECK=$HERE/access_check.py

BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher
[ -x "$BUS_LAUNCHER" ] && command -v dbus-run-session >/dev/null && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "SKIP: no accessibility bus tools here"; exit 77; }
# A private session bus that ends with this script.
if [ -z "${ZUN_SESSION_BUS:-}" ]; then
  trap - EXIT
  rm -rf "$WORK"
  exec dbus-run-session -- env ZUN_SESSION_BUS=1 "$0" "$@"
fi

BUS_PIDS=()
KARBIN_PID=
access_cleanup() {
  [ -n "$KARBIN_PID" ] && kill "$KARBIN_PID" 2>/dev/null || true
  # The buses first: the driver's clean-up waits for every child.
  for pid in "${BUS_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  driver_cleanup
}
trap access_cleanup EXIT

"$BUS_LAUNCHER" --launch-immediately >/dev/null 2>&1 &
BUS_PIDS+=($!)
wait_for /usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0)' ||
  { echo "SKIP: the accessibility bus does not answer"; exit 77; }
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

prepare_program 1033
start_quillo_window

step "Quillo: names, roles and states"
/usr/bin/python3 "$CHECK" Quillo \
  'push button|Scan|enabled,sensitive' 'push button|Clean|!enabled' 'push button|Close|enabled' \
  'push button|Minimize|enabled' 'page tab|Application Files|selected' 'page tab|Files by Type|!selected,enabled' \
  'status bar|No cleaning yet.|' 'table cell|Temporary Files|checked' 'table cell|Flash Cookie Files|!checked' \
  'link|Select All|enabled' 'tree|Application temporary files:|' || fail "Quillo's tree"

step "Quillo: a page tab's press action switches the page"
ACT='Files by Type' /usr/bin/python3 "$CHECK" Quillo || fail "no press action"
wait_for /usr/bin/python3 "$CHECK" Quillo 'page tab|Files by Type|selected' 'push button|Scan|' ||
  fail "the press did not switch the page"

step "Quillo: a language switch renames the controls, and the bus says so"
LISTEN_LOG=$WORK/listen.log
timeout -k 2 25 /usr/bin/python3 "$HERE/access_listen.py" 15 'push button|Schließen' 'page tab|Dateien nach Typ' \
  'push button|Suchen' >"$LISTEN_LOG" 2>&1 &
LISTENER=$!
wait_for grep -q listening "$LISTEN_LOG" || fail "the listener did not start"
choose_language 0
wait "$LISTENER" || { cat "$LISTEN_LOG" >&2; fail "the new names were not announced"; }
/usr/bin/python3 "$CHECK" Quillo 'push button|Suchen|' 'page tab|Dateien nach Typ|selected' \
  'page tab|Temp. Programmdateien|enabled' || fail "names after the switch"

step "Karbin in German"
KPROG=$WORK/karbin
mkdir -p "$KPROG/Config"
cp "$BIN_DIR/Karbin" "$KPROG/"
cp -r "$BIN_DIR/Langs" "$BIN_DIR/art" "$KPROG/"
printf '[LANGUAGE]\r\nLanguage=1031\r\n' >"$KPROG/Config/Config.ini"
"$KPROG/Karbin" &
KARBIN_PID=$!
/usr/bin/python3 "$CHECK" Karbin 'push button|Start!|enabled' 'push button|Schließen|' \
  'push button|Minimieren|' 'link|Homepage|' || fail "Karbin's tree"
echo PASS
