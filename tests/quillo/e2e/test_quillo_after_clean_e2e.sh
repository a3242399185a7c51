#!/usr/bin/env bash
# The application-files page after a clean, in the whole program on a private
# X server with openbox, driven by real input (xdotool): a category whose
# files were all cleaned stays ticked (the next scan takes it again, and the
# options file keeps it after a restart); the clean's total counts the
# recycle-bin items it removed; with only "Recycled Files" ticked, Clean is
# on once the scan listed items, and cleans them.
# Started by run_with_window_manager.sh with the program folder as argument.
set -euo pipefail

WORK=$(mktemp -d)
. "$(dirname "$(readlink -f "$0")")/quillo_driver.sh"
private_quillo "$(readlink -f "$1")"
skip_unless_only_private_trash

aged_temp_file() {  # $1: name
  head -c 2048 /dev/zero >"$WORK/tmp/$1"
  touch -a -m -d '3 days ago' "$WORK/tmp/$1"
}
aged_temp_file a.tmp
aged_temp_file b.tmp
trash_item x 10
trash_item y 30

step "first start: the default selection"
start_quillo_window
app_scan
app_clean
[[ "$CLEAN_STATUS" == *"4 files cleaned"* ]] || fail "the total leaves out the recycle-bin items: $CLEAN_STATUS"
for f in a.tmp b.tmp; do [ ! -e "$WORK/tmp/$f" ] || fail "$f was not deleted"; done
gone_from_trash x && gone_from_trash y || fail "the recycle-bin items were not removed"

step "a new temporary file: the cleaned-out category is still ticked"
aged_temp_file c.tmp
app_scan
app_clean
[[ "$CLEAN_STATUS" == *"1 file cleaned"* ]] || fail "not 1 file cleaned: $CLEAN_STATUS"
[ ! -e "$WORK/tmp/c.tmp" ] || fail "c.tmp was not deleted"
close_quillo
[ "$(scan_types)" = 15 ] || fail "the options keep ScanTypes $(scan_types), not 15"

step "second start: only Recycled Files ticked"
write_scan_types 4
trash_item p 10
trash_item q 20
aged_temp_file d.tmp
start_quillo_window
app_scan
app_clean
[[ "$CLEAN_STATUS" == *"2 files cleaned"* ]] || fail "not 2 items cleaned: $CLEAN_STATUS"
gone_from_trash p && gone_from_trash q || fail "the recycle-bin items were not removed"
[ -e "$WORK/tmp/d.tmp" ] || fail "an unticked category was cleaned"
close_quillo
[ "$(scan_types)" = 4 ] || fail "the options keep ScanTypes $(scan_types), not 4"
echo "PASS"
