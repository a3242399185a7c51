#!/usr/bin/env bash
# The extension-files page of the whole program on a private X server with
# openbox, driven by real input (xdotool): rules set in the settings dialog
# (with its warnings for a relative folder and an invalid extension) and in
# place, a scan whose results are checked against find,
# a clean checked on disk, a cancelled edit, and a second start that works
# with the rules the first one saved.
# Started by run_with_window_manager.sh with the program folder as argument.
set -euo pipefail

. "$(dirname "$(readlink -f "$0")")/ext_page_driver.sh" "$1"
mkdir -p "$WORK/elsewhere" "$WORK/other"

# Options the user saved before: one folder and one extension, neither
# checked, so that no scan reaches beyond the tree below.
OPTIONS=$PROG/data/ZQMOptions.xml
mkdir -p "$PROG/data"
printf '%s' '<?xml version="1.0" encoding="UTF-16" standalone="yes"?><Options><FilesCleaner ScanTypes="1" IgnoreInDays="0" IgnoreOutDays="0" FileAttribute="31"><FileTypesExt><ExtItem><FileTypesExt_Text>.tmp</FileTypesExt_Text><FileTypesExt_Check>0</FileTypesExt_Check><FileTypesExt_Default>0</FileTypesExt_Default></ExtItem></FileTypesExt><FileTypesDir><DirItem><FileTypesDir_Text>'"$WORK/elsewhere"'</FileTypesDir_Text><FileTypesDir_Check>0</FileTypesDir_Check><FileTypesDir_IncludeSub>0</FileTypesDir_IncludeSub></DirItem></FileTypesDir></FilesCleaner></Options>' |
  iconv -f UTF-8 -t UTF-16 >"$OPTIONS"

# The tree: every file has a size of its own, a power of two, so that a total
# size names exactly the files it adds up. No file is between one and two days
# old: there the page's whole calendar days and find's 24-hour periods may
# differ around midnight.
TREE=$WORK/tree
mkdir -p "$TREE/sub/deep" "$TREE/.cache"
make_file() {  # $1: name, $2: size, $3: age
  head -c "$2" /dev/zero >"$TREE/$1"
  touch -a -m -d "$3" "$TREE/$1"
}
make_file a.log 1 '5 days ago'
make_file sub/b.LOG 2 '3 days ago'
make_file sub/deep/c.log 4 '10 days ago'
make_file .cache/d.log 8 '5 days ago'
make_file fresh.log 16 'now'
make_file hours.log 32 '12 hours ago'
make_file e.txt 64 '5 days ago'
make_file f.tmp 128 '5 days ago'
make_file glog 256 '5 days ago'
mapfile -t FOUND < <(find "$TREE" -type f -iname '*.log' -atime +1 | sort)
[ "${#FOUND[@]}" -eq 4 ] || fail "the tree is not as planned: ${FOUND[*]}"
declare -A SIZE=()
FOUND_SIZE=0
for f in "${FOUND[@]}"; do
  SIZE[$f]=$(stat -c %s "$f")
  FOUND_SIZE=$((FOUND_SIZE + SIZE[$f]))
done
ALL_FILES=$(find "$TREE" -type f | sort)

step "start"
start_on_ext_page

step "folder: a relative one, then the tree with its subfolders"
open_settings 0
enter_and_add click_dir_edit click_dir_add "no/such/folder"
TEXT=$(warning_text)
[[ "$TEXT" == *"Invalid path."* ]] || fail "no invalid-path warning: $TEXT"
click_dir_subfolders
enter_and_add click_dir_edit click_dir_add "$TREE"
no_warning
# The new row is unchecked and current: the list takes the focus, Space checks it.
click_dir_list_header
xdotool key space
sleep 0.2
click_apply
wait_settings_closed

step "extension: an invalid one, then .log"
open_settings 1
enter_and_add click_ext_edit click_ext_add "bad/ext"
TEXT=$(warning_text)
[[ "$TEXT" == *"Invalid Extension."* ]] || fail "no invalid-extension warning: $TEXT"
enter_and_add click_ext_edit click_ext_add " .log "
no_warning
click_apply
wait_settings_closed

step "age: 2 days, in place"
click_rule 3
sleep 0.3
xdotool type "2"
xdotool key Return
sleep 0.3

step "scan"
click_scan
sleep 1
wait_for sh -c "! xdotool search --onlyvisible --name 'files' | grep -q ." || fail "the scan does not end"
sleep 0.5

step "untick the first result, clean"
click_ext_list
xdotool key Home space
sleep 0.3
clean_and_wait
LEFT=()
for f in "${FOUND[@]}"; do [ -e "$f" ] && LEFT+=("$f"); done
[ "${#LEFT[@]}" -eq 1 ] || fail "not exactly the unticked file is left of ${FOUND[*]}: ${LEFT[*]}"
[[ "$STATUS" == *"3 files cleaned. [$((FOUND_SIZE - SIZE[${LEFT[0]}])) bytes]"* ]] || fail "the clean's totals are not those of find: $STATUS"
for f in $ALL_FILES; do
  printf '%s\n' "${FOUND[@]}" | grep -qx "$f" || [ -e "$f" ] || fail "$f was deleted but find does not select it"
done

step "tick the one left, clean again: the results were exactly find's files"
click_ext_list
xdotool key Home space
sleep 0.3
clean_and_wait
[[ "$STATUS" == *"1 file cleaned. [${SIZE[${LEFT[0]}]} bytes]"* ]] || fail "the unticked file was not a result: $STATUS"
[ ! -e "${LEFT[0]}" ] || fail "the unticked result is not find's: ${LEFT[0]}"

step "reopen the folders and cancel an edit"
OPTIONS_BEFORE=$(options_text)
open_settings 0
enter_and_add click_dir_edit click_dir_add "$WORK/other"
no_warning
click_cancel
wait_settings_closed
[ "$(options_text)" = "$OPTIONS_BEFORE" ] || fail "the dialog wrote the options file"

step "quit: the options file holds the applied rules"
click_close
wait "$QUILLO_PID" || fail "Quillo ended with an error"
QUILLO_PID=
SAVED=$(options_text)
echo "$SAVED" | grep -q "<FileTypesDir_Text>$TREE</FileTypesDir_Text><FileTypesDir_Check>-1</FileTypesDir_Check><FileTypesDir_IncludeSub>-1</FileTypesDir_IncludeSub>" ||
  fail "the tree is not saved, checked with subfolders: $SAVED"
echo "$SAVED" | grep -q "<FileTypesExt_Text>.log</FileTypesExt_Text><FileTypesExt_Check>-1</FileTypesExt_Check>" ||
  fail "the extension is not saved checked: $SAVED"
echo "$SAVED" | grep -q 'IgnoreInDays="2"' || fail "the age is not saved: $SAVED"
! echo "$SAVED" | grep -q "$WORK/other" || fail "the cancelled folder was saved: $SAVED"

step "start again: the saved rules scan"
make_file again.log 512 '4 days ago'
make_file new.log 1024 'now'
start_on_ext_page
click_scan
sleep 1
wait_for sh -c "! xdotool search --onlyvisible --name 'files' | grep -q ." || fail "the second scan does not end"
clean_and_wait
[[ "$STATUS" == *"1 file cleaned. [512 bytes]"* ]] || fail "the second run did not use the saved rules: $STATUS"
[ ! -e "$TREE/again.log" ] && [ -e "$TREE/new.log" ] || fail "the second run cleaned the wrong files"
click_close
wait "$QUILLO_PID" || fail "Quillo ended with an error"
QUILLO_PID=
echo "PASS"
