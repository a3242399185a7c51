#!/usr/bin/env bash
# The extension page on a first start, without an options file: the saved
# defaults list the volumes unticked and tick the home folder (never "/"),
# and the page's Clean asks first: No keeps the files, Yes deletes them.
# The first run only saves, so that no scan can reach "/" should the
# default be wrong.
# Started by run_with_window_manager.sh with the program folder as argument.
set -euo pipefail

. "$(dirname "$(readlink -f "$0")")/ext_page_driver.sh" "$1"
make_aged_file "$HOME/work/left.tmp" 8 '5 days ago'
make_aged_file "$HOME/keep.txt" 16 '5 days ago'

step "first start: the defaults"
start_on_ext_page
close_quillo
SAVED=$(options_text)
dir_item() {  # $1: path, $2: checked (-1 or 0)
  echo "<DirItem><FileTypesDir_Text>$1</FileTypesDir_Text><FileTypesDir_Check>$2</FileTypesDir_Check><FileTypesDir_IncludeSub>-1</FileTypesDir_IncludeSub></DirItem>"
}
echo "$SAVED" | grep -qF "$(dir_item "$HOME/" -1)" || fail "the home folder is not ticked: $SAVED"
echo "$SAVED" | grep -qF "$(dir_item / 0)" || fail "\"/\" is not listed unticked: $SAVED"
[ "$(echo "$SAVED" | grep -o '<FileTypesDir_Check>-1<' | wc -l)" -eq 1 ] || fail "more than the home folder is ticked: $SAVED"

step "second start: Scan, Clean answered No, then Yes"
start_on_ext_page
scan_and_wait
click_clean
answer_clean_question Escape
sleep 0.5
[ -z "$(xdotool search --onlyvisible --name 'leaning' 2>/dev/null | head -1)" ] || fail "No started a clean"
[ -e "$HOME/work/left.tmp" ] || fail "No deleted the file"
clean_and_wait
[[ "$STATUS" == *"1 file cleaned. [8 bytes]"* ]] || fail "the clean is not that of the home folder's file: $STATUS"
[ ! -e "$HOME/work/left.tmp" ] && [ -e "$HOME/keep.txt" ] || fail "the clean deleted the wrong files"
close_quillo
echo "PASS"
