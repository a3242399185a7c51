#!/usr/bin/env bash
# Scale 2 on a 1280x1024 screen, where the main window at that scale
# (1560x1170) would not fit: every window of both programs lies wholly on the
# screen, frame included, and the main window's Scan, Clean and caption
# buttons can be reached and work. The main window starts centred on the
# screen; the help window, the message boxes and the dialogs open over it;
# a message box is a dialog of its owner that offers no minimise or maximise.
# Started by run_with_window_manager.sh (ZUN_WM_SCREEN=1280x1024) with the
# program folder as argument.
set -euo pipefail

BIN_DIR=$(readlink -f "$1")
WORK=$(mktemp -d)
HERE=$(dirname "$(readlink -f "$0")")
. "$HERE/quillo_driver.sh"
. "$HERE/../../karbin/e2e/karbin_driver.sh"

read -r SCREEN_W SCREEN_H < <(xwininfo -root | awk '/^  Width/ {w=$2} /^  Height/ {h=$2} END {print w, h}')
[ "$SCREEN_W" = 1280 ] && [ "$SCREEN_H" = 1024 ] || fail "the screen is ${SCREEN_W}x$SCREEN_H, not 1280x1024"

prepare_program 1033
cp "$BIN_DIR/Karbin" "$PROG/"
make_temp_files "$TMPDIR/build" 200
export QT_SCALE_FACTOR=2

# Client geometry of a window in X Y WIDTH HEIGHT (as the X server has it:
# xdotool counts a frame's title in), and its frame's
# extents in FL FR FT FB (0 for a window without a frame).
measure() {  # $1: window
  local extents
  read -r X Y WIDTH HEIGHT < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /^  Width/ {w=$2} /^  Height/ {h=$2} END {print x, y, w, h}')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ' ' || true)
  IFS=, read -r FL FR FT FB <<<"${extents:-0,0,0,0}"
}

# The whole window, frame included, lies on the screen.
on_screen() {  # $1: window, $2: its name in messages
  measure "$1"
  echo "$2: ${WIDTH}x$HEIGHT at $X,$Y, frame $FL,$FR,$FT,$FB"
  [ $((X - FL)) -ge 0 ] && [ $((Y - FT)) -ge 0 ] && [ $((X + WIDTH + FR)) -le "$SCREEN_W" ] &&
    [ $((Y + HEIGHT + FB)) -le "$SCREEN_H" ] || fail "$2 is not wholly on the screen"
}

# Centre of a window's client area, in CX CY.
centre_of() {
  measure "$1"
  CX=$((X + WIDTH / 2)) CY=$((Y + HEIGHT / 2))
}

# The client area of $1 is centred on the point $2,$3 (2 pixels of rounding).
centred_on() {  # $1: window, $2, $3: point, $4: what
  centre_of "$1"
  local dx=$((CX - $2)) dy=$((CY - $3))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fail "$4: centre $CX,$CY is not at $2,$3"
}

over_main() {  # $1: window, $2: what
  local MX MY
  centre_of "$MAIN"
  MX=$CX MY=$CY
  centred_on "$1" "$MX" "$MY" "$2 over the main window"
}

# A message box: a dialog for the main window, no minimise or maximise
# offered (its Motif functions), centred over the main window.
check_message_box() {  # $1: window, $2: what
  on_screen "$1" "$2"
  xprop -id "$1" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' || fail "$2 is not a dialog"
  xprop -id "$1" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$MAIN")" || fail "$2 does not belong to the main window"
  local flags functions
  read -r flags functions < <(xprop -id "$1" _MOTIF_WM_HINTS | grep -o '= .*' | tr -d '=,' | awk '{print $1, $2}')
  [ $((flags & 1)) -eq 1 ] || fail "$2 leaves its functions to the window manager"
  [ $((functions & 0x18)) -eq 0 ] || fail "$2 offers minimise or maximise (functions $functions)"
  over_main "$1" "$2"
}

other_window() { xdotool search --onlyvisible --pid "$QUILLO_PID" 2>/dev/null | grep -vx "$MAIN" | tail -1; }
has_other_window() { [ -n "$(other_window)" ]; }
no_other_window() { [ -z "$(other_window)" ]; }

step "start at scale 2: the question, then the main window"
"$PROG/Quillo" &
QUILLO_PID=$!
wait_for window_of Upgrade || fail "no upgrade question"
QUESTION=$(window_of Upgrade)
MAIN=$(xdotool search --onlyvisible --pid "$QUILLO_PID" | grep -vx "$QUESTION" | head -1)
[ -n "$MAIN" ] || fail "no main window behind the question"
on_screen "$MAIN" "main window"
[ "$WIDTH" -le 1280 ] && [ "$WIDTH" -gt 780 ] || fail "the main window is not scaled to fit: $WIDTH wide"
# The scale the window got, for clicks at its controls.
UI_SCALE=$(awk -v w="$WIDTH" 'BEGIN { print w / 780 }')
[ "$HEIGHT" -eq "$(scaled 585)" ] || fail "the main window is ${WIDTH}x$HEIGHT: not 780x585 at $UI_SCALE"
centred_on "$MAIN" 640 512 "main window on the screen"
check_message_box "$QUESTION" "the upgrade question"
key_to "$QUESTION" Escape
wait_for no_other_window || fail "the question stays"

step "Scan, Clean and the caption buttons lie on the screen"
measure "$MAIN"
for control in "Scan 533 504 100 26" "Clean 649 504 100 26" "Help 696 5 25 24" "Minimise 722 5 25 24" \
  "Close 748 5 25 24"; do
  read -r name cx cy cw ch <<<"$control"
  [ $((X + $(scaled $((cx + cw))))) -le "$SCREEN_W" ] && [ $((Y + $(scaled $((cy + ch))))) -le "$SCREEN_H" ] ||
    fail "$name is off the screen"
done

step "the application list keeps its bottom and right frame lines"
# A frame line: some pixel of the strip, across the list's edge, darker than
# the white list and the grey page around it.
frame_line_in() {  # $1, $2: left, top; $3, $4: width, height (device pixels)
  xwd -silent -id "$MAIN" | xwdtopnm 2>/dev/null | pnmcut -left "$1" -top "$2" -width "$3" -height "$4" |
    pnmtoplainpnm | awk 'NR > 3 { for (i = 1; i + 2 <= NF; i += 3) if ($i < 200 && $(i + 1) < 200 && $(i + 2) < 200) found = 1 }
      END { exit !found }'
}
# The list: 25, 173 in the window, 724 x 309; the strip is 8 pixels across.
frame_line_in "$(scaled 425)" "$(scaled 478)" 4 "$(scaled 8)" || fail "the list has lost its bottom edge"
frame_line_in "$(scaled 745)" "$(scaled 330)" "$(scaled 8)" 4 || fail "the list has lost its right edge"

step "the help window opens over the main window"
key_to "$MAIN" F1
wait_for has_other_window || fail "F1 opened no help window"
sleep 0.5
HELP=$(other_window)
on_screen "$HELP" "help window"
over_main "$HELP" "help window"
key_to "$HELP" Escape
wait_for no_other_window || fail "the help window stays"

step "About"
click_help
sleep 0.4
xdotool key Up Return
wait_for has_other_window || fail "no About dialog"
sleep 0.3
on_screen "$(other_window)" "About"
over_main "$(other_window)" "About"
key_to "$(other_window)" Escape
wait_for no_other_window || fail "About stays"

step "Scan, then Clean: its question and the progress dialog"
click_scan
sleep 0.5
wait_for no_other_window || fail "the scan does not end"
click_clean
wait_for window_of Question || fail "Clean did not ask"
check_message_box "$(window_of Question)" "the clean question"
key_to "$(window_of Question)" Return
wait_for sh -c "xdotool search --onlyvisible --name 'leaning .inished' | grep -q ." || fail "the clean does not finish"
PROGRESS=$(xdotool search --onlyvisible --name 'leaning .inished' | head -1)
on_screen "$PROGRESS" "progress dialog"
over_main "$PROGRESS" "progress dialog"
key_to "$PROGRESS" Escape
wait_for no_other_window || fail "the progress dialog stays"

step "the settings dialog"
click_ext_tab
sleep 0.3
click_rule 0
sleep 0.3
# The second click a few pixels on: a move with --sync to where the pointer
# already is never ends.
xdotool mousemove_relative -- 5 0 click 1
wait_for has_other_window || fail "no settings dialog"
sleep 0.4
on_screen "$(other_window)" "settings dialog"
over_main "$(other_window)" "settings dialog"
key_to "$(other_window)" Escape
wait_for no_other_window || fail "the settings dialog stays"

step "the caption's close button ends the program"
close_quillo

step "Karbin at scale 2: fits as it is, centred"
PUBLISHER=none
write_config "$PROG" 1033 9 /none.exe
start_karbin "$PROG" || fail "no installer window"
on_screen "$KARBIN_WIN" "installer window"
[ "$WIDTH" -eq 868 ] && [ "$HEIGHT" -eq 576 ] || fail "the installer is ${WIDTH}x$HEIGHT, not 434x288 at 2"
centred_on "$KARBIN_WIN" 640 512 "installer on the screen"
echo "PASS"
