#!/usr/bin/env bash
# The whole installer on a private X server with openbox, driven by real input
# (xdotool), against loopback servers started here and installers signed here:
# a second start, Quillo's language switch, Start (by key) with progress,
# Cancel (by key) with No, and Yes, resume, the verified start of the
# installer, close during a download, a missing file on the server, a tampered
# installer, and a start after a killed copy.
# Started by run_with_window_manager.sh with the program folder and the test
# helpers' folder as arguments.
set -euo pipefail

. "$(dirname "$(readlink -f "$0")")/karbin_test_setup.sh" "$1" "$2"

fail() {
  echo "FAIL: $*" >&2
  [ -f "$WORK/status.log" ] && { echo "status lines:" >&2; cat "$WORK/status.log" >&2; }
  exit 1
}
step() { echo "-- $*"; }

PROG=$WORK/prog
make_karbin_folder "$BIN_DIR" "$PROG"
mkdir -p "$WORK/home" "$WORK/cache" "$WORK/config" "$WORK/data" "$WORK/run" "$WORK/tmp"
chmod 700 "$WORK/run"
export HOME=$WORK/home XDG_CACHE_HOME=$WORK/cache XDG_CONFIG_HOME=$WORK/config XDG_DATA_HOME=$WORK/data
export XDG_RUNTIME_DIR=$WORK/run TMPDIR=$WORK/tmp LANG=C.UTF-8 LC_ALL=C.UTF-8
export KARBIN_STATUS_LOG=$WORK/status.log
DOWNLOAD=$PROG/CorvaneInst.exe

make_installers 2500000 || fail "the test installers could not be made"
start_server "$WORK/inst/installer.exe" honour 500
SLOW_PORT=$PORT
write_config "$PROG" 1033 "$SLOW_PORT" /software/downloads/Corvane.exe

last_status() { tail -1 "$WORK/status.log" 2>/dev/null; }
status_is() { [ "$(last_status)" = "$1" ]; }
reset_download() { rm -f "$DOWNLOAD" "$DOWNLOAD.rb" "$WORK/status.log" "$WORK/started.txt"; }

step "first start"
start_karbin "$PROG" || fail "no installer window"
[ "$(xdotool getwindowname "$KARBIN_WIN")" = "Corvane Maintra Online Installer" ] || fail "wrong title: $(xdotool getwindowname "$KARBIN_WIN")"

step "a second start brings the first to the front"
xdotool windowminimize --sync "$KARBIN_WIN"
wait_for sh -c "xprop -id $KARBIN_WIN WM_STATE | grep -q Iconic" || fail "the window did not minimise"
timeout 20 "$PROG/Karbin" || fail "the second start did not exit 0"
wait_for sh -c "xprop -id $KARBIN_WIN WM_STATE | grep -q Normal" || fail "the first window was not restored"
wait_for sh -c "[ \"\$(xdotool getactivewindow)\" = $KARBIN_WIN ]" || fail "the first window is not active"
[ "$(xdotool search --onlyvisible --name 'Corvane Maintra' | wc -l)" -eq 1 ] || fail "a second window opened"

step "Quillo's language switch changes the installer's texts"
"$PROG/Quillo" &
QUILLO_PID=$!
wait_for sh -c "xdotool search --onlyvisible --name '^Upgrade\$' | grep -q ." || fail "no upgrade question"
key_to "$(xdotool search --onlyvisible --name '^Upgrade$' | head -1)" Escape
wait_for sh -c "xdotool search --onlyvisible --name '^Quillo\$' | grep -q ." || fail "no Quillo window"
MAIN=$(xdotool search --onlyvisible --name '^Quillo$' | head -1)
sleep 0.5
karbin_title_is() { [ "$(xdotool getwindowname "$KARBIN_WIN")" = "$1" ]; }
choose_language 0
wait_for karbin_title_is "Corvane Maintra Online-Installationsprogramm" || fail "the installer did not turn German"
choose_language 2
wait_for karbin_title_is "Corvane Maintra 在线安装程序" || fail "the installer did not turn Chinese"
choose_language 1
wait_for karbin_title_is "Corvane Maintra Online Installer" || fail "the installer did not return to English"
click_close
wait "$QUILLO_PID" || fail "Quillo ended with an error"
QUILLO_PID=
xdotool windowactivate --sync "$KARBIN_WIN" >/dev/null 2>&1 || true

step "Return presses the focused Start, which shows the progress with a thousands separator"
key_to "$KARBIN_WIN" Return
wait_for grep -qE '^[0-9]+ % downloaded \( *[0-9,]+ / 2,44[0-9] KB\)$' "$WORK/status.log" ||
  fail "no progress line with a thousands separator"
head -1 "$WORK/status.log" | grep -qx 'Starting the download...' || fail "no start line"

step "Space on the Cancel link, which took the focus from Start; No keeps downloading"
key_to "$KARBIN_WIN" space
wait_for question_window || fail "no cancel question"
QUESTION=$(question_window)
[ "$(xdotool getwindowname "$QUESTION")" = "Question" ] || fail "the question has the wrong title"
key_to "$QUESTION" Return
wait_for sh -c "[ -z \"\$(xdotool search --onlyvisible --pid $KARBIN_PID | grep -vx $KARBIN_WIN)\" ]" ||
  fail "the question stays"
LINES=$(wc -l <"$WORK/status.log")
wait_for sh -c "[ \$(wc -l <'$WORK/status.log') -gt $LINES ]" || fail "the download did not go on after No"

step "Cancel + Yes stops; Start resumes to the same bytes"
click_cancel
wait_for question_window || fail "no cancel question"
key_to "$(question_window)" alt+y
wait_for status_is "Cancelled." || fail "no Cancelled. status"
[ ! -e "$WORK/started.txt" ] || fail "something was started"
PARTIAL=$(stat -c %s "$DOWNLOAD")
[ "$PARTIAL" -lt 2500000 ] || fail "the download was complete before the cancel"
click_start
wait_for sh -c "grep -q 'range=bytes=[1-9][0-9]*-' '$WORK/server-$SLOW_PORT.log'" || fail "the restart did not resume"

step "the verified installer is started from a private copy, and the window closes"
timeout 60 tail --pid="$KARBIN_PID" -f /dev/null || fail "the installer window did not close"
wait "$KARBIN_PID" || fail "the installer ended with an error"
KARBIN_PID=
cmp -s "$DOWNLOAD" "$WORK/inst/installer.exe" || fail "the resumed file differs"
wait_for test -s "$WORK/started.txt" || fail "the installer was not started"
STARTED=$(cat "$WORK/started.txt")
case "$STARTED" in "$TMPDIR"/karbin-*/CorvaneInst.exe) ;; *) fail "something else was started: $STARTED" ;; esac
[ -x "$STARTED" ] || fail "the started copy is not executable"
cmp -s "$STARTED" "$WORK/inst/installer.exe" || fail "the started copy differs"

step "closing during a download asks"
reset_download
start_karbin "$PROG" || fail "no installer window"
click_start
wait_for grep -q 'downloaded' "$WORK/status.log" || fail "no progress"
click_karbin_close
wait_for question_window || fail "no close question"
key_to "$(question_window)" Return
sleep 0.5
kill -0 "$KARBIN_PID" 2>/dev/null || fail "the installer closed after No"
click_karbin_close
wait_for question_window || fail "no close question"
key_to "$(question_window)" alt+y
timeout 20 tail --pid="$KARBIN_PID" -f /dev/null || fail "the installer did not close after Yes"
wait "$KARBIN_PID" || fail "the installer ended with an error"
KARBIN_PID=
[ -e "$DOWNLOAD.rb" ] || fail "the resume record is gone"
[ ! -e "$WORK/started.txt" ] || fail "something was started"

step "a missing file on the server shows Error(404)."
reset_download
start_server "$WORK/inst/installer.exe" notfound 0
write_config "$PROG" 1033 "$PORT" /software/downloads/Corvane.exe
start_karbin "$PROG" || fail "no installer window"
click_start
wait_for status_is "Error(404)." || fail "no Error(404). status"
click_karbin_close
timeout 20 tail --pid="$KARBIN_PID" -f /dev/null || fail "closing after an error asked or failed"
KARBIN_PID=

step "a tampered installer is refused: not started"
reset_download
start_server "$WORK/inst/tampered.exe" honour 0
write_config "$PROG" 1033 "$PORT" /software/downloads/Corvane.exe
start_karbin "$PROG" || fail "no installer window"
click_start
# The image digest does not match (0x80096010 as a signed number).
wait_for status_is "Error(-2146869232)." || fail "no signature error"
sleep 0.5
[ ! -e "$WORK/started.txt" ] || fail "the tampered installer was started"
[ ! -x "$DOWNLOAD" ] || fail "the tampered installer is executable"
kill -0 "$KARBIN_PID" 2>/dev/null || fail "the window closed"
click_karbin_close
timeout 20 tail --pid="$KARBIN_PID" -f /dev/null || fail "the installer did not close"
KARBIN_PID=

step "a copy that was killed leaves nothing that stops the next start"
start_karbin "$PROG" || fail "no installer window"
kill -KILL "$KARBIN_PID"
wait "$KARBIN_PID" 2>/dev/null || true
KARBIN_PID=
start_karbin "$PROG" || fail "no window after a killed copy"
click_karbin_close
timeout 20 tail --pid="$KARBIN_PID" -f /dev/null || fail "the installer did not close"
KARBIN_PID=
echo "PASS"
