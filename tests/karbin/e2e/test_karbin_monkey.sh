#!/usr/bin/env bash
# Random input on the real installer for a bounded time (MONKEY_SECONDS,
# default 40), seeded (MONKEY_SEED replays a run): see karbin_monkey.py.
# Started by run_with_window_manager.sh with the program folder and the test
# helpers' folder as arguments; a longer run by hand:
#   MONKEY_SECONDS=600 ZUN_WM_TIMEOUT=700 tests/widgets_wm/run_with_window_manager.sh \
#     tests/karbin/e2e/test_karbin_monkey.sh build/bin build/tests
set -euo pipefail

. "$(dirname "$(readlink -f "$0")")/karbin_test_setup.sh" "$1" "$2"

PROG=$WORK/prog
make_karbin_folder "$BIN_DIR" "$PROG"
rm -f "$PROG/Quillo"  # only Karbin runs here
# The home page goes to a stand-in opener.
printf '#!/bin/sh\nprintf "%%s" "$1" > "%s"\n' "$WORK/opened.txt" >"$WORK/bin/xdg-open"
chmod +x "$WORK/bin/xdg-open"
use_private_user_folders
mkdir -p "$WORK/cwd"
export KARBIN_STATUS_LOG=$WORK/run/status.log
# A slow server, so that downloads last long enough to be cancelled, closed
# and resumed at random; an installer that completes is started by the
# stand-in "wine", and the monkey starts the installer again.
make_installers 1500000 || { echo "FAIL: the test installers could not be made" >&2; exit 1; }
start_server "$WORK/inst/installer.exe" honour 40
write_config "$PROG" 1033 "$PORT" /software/downloads/Corvane.exe
cd "$WORK/cwd"
python3 "$HERE/karbin_monkey.py" "$PROG" "$WORK"
