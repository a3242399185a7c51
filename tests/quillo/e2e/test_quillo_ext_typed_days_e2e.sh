#!/usr/bin/env bash
# The extension page's day rule typed in place and left as it is: Scan,
# Clean and the close button take no focus from the edit box, yet the scan
# skips, and so the clean spares, the young files the typed number names,
# and the number typed before closing is the one saved.
# Started by run_with_window_manager.sh with the program folder as argument.
set -euo pipefail

. "$(dirname "$(readlink -f "$0")")/ext_page_driver.sh" "$1"
TREE=$WORK/tree
write_options 0 "$TREE 1"
make_aged_file "$TREE/old.log" 1 '10 days ago'
make_aged_file "$TREE/sub/hour.log" 2 '1 hour ago'
make_aged_file "$TREE/sub/three.log" 4 '3 days ago'

step "type 5 days in place, then Scan and Clean straight away"
start_on_ext_page
click_rule 3
sleep 0.3
xdotool type "5"
sleep 0.2
scan_and_wait
clean_and_wait
[[ "$STATUS" == *"1 file cleaned. [1 byte]"* ]] || fail "the clean did not skip the young files: $STATUS"
[ ! -e "$TREE/old.log" ] || fail "the old file is still there"
[ -e "$TREE/sub/hour.log" ] && [ -e "$TREE/sub/three.log" ] || fail "a file younger than 5 days was deleted"

step "type 7 days in place, then close"
click_rule 3
sleep 0.3
xdotool key ctrl+a
xdotool type "7"
sleep 0.2
close_quillo
options_text | grep -q 'IgnoreInDays="7"' || fail "the typed number is not saved: $(options_text)"
echo "PASS"
