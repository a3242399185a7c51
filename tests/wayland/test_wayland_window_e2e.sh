#!/usr/bin/env bash
# Both programs on a Wayland compositor (Weston nested in a private X server,
# whose pointer xdotool drives): a press-and-drag on the title band hands the
# move to the compositor, which moves the window; the caption buttons open
# the help menu (a popup), minimise (the compositor takes the window off the
# output until its switcher brings it back) and close (the program ends, 0).
# Usage: test_wayland_window_e2e.sh BIN_DIR
set -euo pipefail
if [ -z "${ZUN_WAYLAND_NESTED:-}" ]; then
  exec xvfb-run -n $((100 + RANDOM % 800)) -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" \
    env ZUN_WAYLAND_NESTED=1 "$0" "$@"
fi
. "$(dirname "$(readlink -f "$0")")/wayland_session.sh"

# The compositor's output is its X window at the screen's corner, so screen
# and output coordinates are the same.
start_weston --backend=x11-backend.so --use-pixman --width=1000 --height=740

# The window's corner in output coordinates, from the pointer position the
# program is told after a move to the output point ($2, $3). Fails (1) when
# the program is told nothing: the point is not on its window.
ORIGIN_X=
ORIGIN_Y=
motions() { grep -c 'wl_pointer@[0-9]*\.motion(' "$WORK/$1.log" || true; }
origin_from() {  # $1: program, $2 $3: an output point
  local before line
  before=$(motions "$1")
  xdotool mousemove "$(($2 - 1))" "$3" sleep 0.1 mousemove "$2" "$3"
  wait_long 1 sh -c "[ \$(grep -c 'wl_pointer@[0-9]*\.motion(' '$WORK/$1.log') -gt $before ]" || return 1
  sleep 0.2
  line=$(grep 'wl_pointer@[0-9]*\.motion(' "$WORK/$1.log" | tail -1)
  [[ $line =~ motion\([0-9]+,\ ([0-9]+)\.[0-9]+,\ ([0-9]+)\.[0-9]+\) ]] || return 1
  ORIGIN_X=$(($2 - BASH_REMATCH[1]))
  ORIGIN_Y=$(($3 - BASH_REMATCH[2]))
}
find_origin() {  # $1: program, $2 $3: an output point on its window
  origin_from "$@" || fail "$1 is not told of the pointer at $2,$3"
}
# The compositor places a new window anywhere on the output: points 250
# pixels apart meet every window larger than that.
find_window() {  # $1: program
  local x y
  for y in 125 375 625; do
    for x in 125 375 625 875; do
      origin_from "$1" "$x" "$y" && return 0
    done
  done
  fail "no window of $1 under the pointer"
}

# A press at window point ($2, $3), a drag by ($4, $5) a few pixels at a time,
# a release; then the compositor must have been asked to move the window and
# the window must sit that much further on.
drag_window() {  # $1: program, $2 $3: press point, $4 $5: distance, $6: title
  local x=$((ORIGIN_X + $2)) y=$((ORIGIN_Y + $3)) old_x=$ORIGIN_X old_y=$ORIGIN_Y
  xdotool mousemove "$x" "$y" sleep 0.3 mousedown 1 sleep 0.2
  for i in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove "$((x + $4 * i / 10))" "$((y + $5 * i / 10))" sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.5
  shows "$1" "move $6" || fail "$1 did not hand the move to the compositor"
  find_origin "$1" "$((x + $4))" "$((y + $5))"
  local dx=$((ORIGIN_X - old_x - $4)) dy=$((ORIGIN_Y - old_y - $5))
  [ "${dx#-}" -le 6 ] && [ "${dy#-}" -le 6 ] ||
    fail "$1's window moved from $old_x,$old_y to $ORIGIN_X,$ORIGIN_Y, not by $4,$5"
}

# 60 pixels towards the output's middle, so that the caption buttons stay
# on the output after the drag.
toward_middle() {  # $1: window corner, $2: window size, $3: output size
  if [ $(($1 + $2 / 2)) -gt $(($3 / 2)) ]; then echo -60; else echo 60; fi
}

click_window() {  # $1 $2: window point
  xdotool mousemove "$((ORIGIN_X + $1))" "$((ORIGIN_Y + $2))" sleep 0.3 click 1
}

# The minimise button at window point ($2, $3): the compositor is asked to
# minimise the window and takes it off the output; its window switcher
# (Super+Tab) brings it back where it was.
minimise_and_restore() {  # $1: program, $2 $3: button, $4: title
  local x=$ORIGIN_X y=$ORIGIN_Y
  click_window "$2" "$3"
  wait_long 5 shows "$1" "minimize $4" || fail "$1's minimise button asked nothing"
  sleep 0.5
  ! origin_from "$1" $((x + 200)) $((y + 100)) || fail "$1's minimised window still takes the pointer"
  xdotool mousemove 5 5 keydown super key Tab keyup super
  sleep 0.5
  find_origin "$1" $((x + 200)) $((y + 100))
  [ "$ORIGIN_X,$ORIGIN_Y" = "$x,$y" ] || fail "$1's window came back at $ORIGIN_X,$ORIGIN_Y, not $x,$y"
}

step "Quillo: title-band drag, help menu, minimise and restore, close"
start_program Quillo
wait_shows Quillo "window Upgrade [0-9]+x[0-9]+"
sleep 0.5
xdotool key Escape
wait_long 5 shows Quillo "closed Upgrade" || fail "Escape did not answer Quillo's question"
find_window Quillo
drag_window Quillo 300 15 "$(toward_middle "$ORIGIN_X" 780 1000)" 40 Quillo
click_window $((696 + 12)) $((5 + 12))
wait_long 5 shows Quillo "popup [0-9]+x[0-9]+" || fail "Quillo's help button shows no menu"
xdotool key Escape
sleep 0.5
minimise_and_restore Quillo $((722 + 12)) $((5 + 12)) Quillo
click_window $((748 + 12)) $((5 + 12))
wait_program_end Quillo

step "Karbin: title-band drag, minimise and restore, close"
start_program Karbin
wait_shows Karbin "window Corvane Maintra Online Installer 434x288"
find_window Karbin
drag_window Karbin 200 12 "$(toward_middle "$ORIGIN_X" 434 1000)" 50 "Corvane Maintra Online Installer"
minimise_and_restore Karbin $((434 - 30 - 26 + 12)) $((5 + 12)) "Corvane Maintra Online Installer"
click_window $((434 - 30 + 12)) $((5 + 12))
wait_program_end Karbin
echo "PASS"
