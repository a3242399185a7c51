#!/usr/bin/env bash
# The recycle bin emptied item by item, in the whole program on a private X
# server with openbox, driven by real input (xdotool): an item trashed after
# a scan that listed none stays; of a scan that listed a file and a folder,
# exactly those go (with their info files) and one trashed since stays.
# Started by run_with_window_manager.sh with the program folder as argument.
set -euo pipefail

WORK=$(mktemp -d)
. "$(dirname "$(readlink -f "$0")")/quillo_driver.sh"
private_quillo "$(readlink -f "$1")"
skip_unless_only_private_trash
write_scan_types 5  # temporary files and the recycle bin

head -c 2048 /dev/zero >"$WORK/tmp/t.tmp"
touch -a -m -d '3 days ago' "$WORK/tmp/t.tmp"

start_quillo_window

step "a scan that lists nothing in the bin"
app_scan
trash_item late 10
app_clean
[[ "$CLEAN_STATUS" == *"1 file cleaned"* ]] || fail "not 1 file cleaned: $CLEAN_STATUS"
[ ! -e "$WORK/tmp/t.tmp" ] || fail "t.tmp was not deleted"
in_trash late || fail "an item the scan never listed was removed"

step "a scan that lists a file and a folder; one more trashed after it"
trash_item x 30
trash_item d folder
app_scan
trash_item later 40
app_clean
[[ "$CLEAN_STATUS" == *"3 files cleaned"* ]] || fail "not 3 items cleaned: $CLEAN_STATUS"
for item in late x d; do gone_from_trash "$item" || fail "the listed item $item was not removed"; done
in_trash later || fail "an item trashed after the scan was removed"
[ -d "$XDG_DATA_HOME/Trash/files" ] && [ -d "$XDG_DATA_HOME/Trash/info" ] || fail "the trash folders went"

close_quillo
echo "PASS"
