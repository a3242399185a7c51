#!/usr/bin/env bash
# Folders with awkward names through the settings dialog and the extension
# page's scan-paths rule: "/", a folder with a bar and one not made yet are
# added, one with a semicolon is refused, and they stay through a minimise
# and restore of the dialog; clicking the read-only rule and
# clicking away rewrites nothing; the options file then holds exactly the
# folders added, ticked.
# Started by run_with_window_manager.sh with the program folder as argument.
set -euo pipefail

. "$(dirname "$(readlink -f "$0")")/ext_page_driver.sh" "$1"
TREE=$WORK/tree
mkdir -p "$TREE" "$WORK/semi;colon" "$WORK/bar|True"
write_options 0 "$TREE 1"

# Adds a folder with its subfolders and ticks the new row (it is current).
add_ticked() {  # $1: folder
  enter_and_add click_dir_edit click_dir_add "$1"
  no_warning
  click_dir_list_header
  xdotool key space
  sleep 0.2
}

step "add folders; a semicolon is refused"
start_on_ext_page
open_settings 0  # the tree's row is selected: "include subfolders" is ticked
add_ticked /
enter_and_add click_dir_edit click_dir_add "$WORK/semi;colon"
TEXT=$(warning_text)
[[ "$TEXT" == *"Invalid path."* ]] || fail "no invalid-path warning for a semicolon: $TEXT"
add_ticked "$WORK/bar|True"
add_ticked "$WORK/not made yet"

step "minimise the dialog and bring it back: what is not applied yet stays"
xdotool windowminimize --sync "$SETTINGS"
wait_for sh -c "! xdotool search --onlyvisible --name '^Settings\$' | grep -q ." || fail "the dialog did not go"
xdotool windowactivate "$SETTINGS" 2>/dev/null || true
wait_for window_of Settings || fail "the dialog did not come back"
SETTINGS=$(window_of Settings)
sleep 0.5

click_apply
wait_settings_closed

# The rule being edited since the dialog opened, and then a fresh visit.
step "leave the scan-paths rule, visit it again and leave it, then quit"
for _ in 1 2; do
  click_rule 3
  sleep 0.3
  xdotool key Return
  sleep 0.3
  click_rule 0
  sleep 0.3
done
click_rule 3
sleep 0.3
close_quillo

SAVED=$(options_text)
mapfile -t DIRS < <(echo "$SAVED" | grep -o '<DirItem>.*</DirItem>' | sed 's#</DirItem>#&\n#g' | grep -o '<DirItem>.*</DirItem>' |
  sed 's#<DirItem><FileTypesDir_Text>\(.*\)</FileTypesDir_Text><FileTypesDir_Check>\(.*\)</FileTypesDir_Check><FileTypesDir_IncludeSub>\(.*\)</FileTypesDir_IncludeSub></DirItem>#\1 \2 \3#')
EXPECTED=("$TREE -1 -1" "/ -1 -1" "$WORK/bar|True -1 -1" "$WORK/not made yet -1 -1")
printf 'saved: %s\n' "${DIRS[@]}"
[ "${#DIRS[@]}" -eq "${#EXPECTED[@]}" ] || fail "not exactly the folders added: ${DIRS[*]}"
for i in "${!EXPECTED[@]}"; do
  [ "${DIRS[$i]}" = "${EXPECTED[$i]}" ] || fail "folder $i saved as '${DIRS[$i]}', not '${EXPECTED[$i]}'"
done
echo "PASS"
