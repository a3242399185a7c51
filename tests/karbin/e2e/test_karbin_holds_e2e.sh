#!/usr/bin/env bash
# The installer under hostile and unlucky use, on a private X server with
# openbox and real input: a language file whose home page is a local script,
# symlinks planted at the download's names, a desktop tool that takes
# seconds, keys after an error, connections refused or cut, Quillo's language
# switch past receivers that never read, and the signals that end a session.
# Started by run_with_window_manager.sh with the program folder and the test
# helpers' folder as arguments.
set -euo pipefail

. "$(dirname "$(readlink -f "$0")")/karbin_test_setup.sh" "$1" "$2"
POKE=$HERE/karbin_poke.py

fail() {
  echo "FAIL: $*" >&2
  [ -f "$WORK/status.log" ] && { echo "status lines:" >&2; cat "$WORK/status.log" >&2; }
  [ -s "$WORK/karbin.err" ] && { echo "Karbin's errors:" >&2; tail -40 "$WORK/karbin.err" >&2; }
  exit 1
}
step() { echo "-- $*"; }

PROG=$WORK/prog
make_karbin_folder "$BIN_DIR" "$PROG"
use_private_user_folders
export KARBIN_STATUS_LOG=$WORK/status.log
DOWNLOAD=$PROG/CorvaneInst.exe
# The stand-ins keep what they were given: the path and the bytes.
printf '#!/bin/sh\nprintf "%%s" "$1" > "%s"\ncp "$1" "%s"\n' "$WORK/started.txt" "$WORK/started.bytes" >"$WORK/bin/wine"
printf '#!/bin/sh\nprintf "%%s" "$1" > "%s"\n' "$WORK/opened.txt" >"$WORK/bin/xdg-open"
chmod +x "$WORK/bin/wine" "$WORK/bin/xdg-open"

last_status() { tail -1 "$WORK/status.log" 2>/dev/null; }
status_is() { [ "$(last_status)" = "$1" ]; }
reset_files() { rm -f "$DOWNLOAD" "$DOWNLOAD.rb" "$WORK/status.log" "$WORK/started.txt" "$WORK/opened.txt"; }
no_sanitizer_report() {
  ! grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$WORK/karbin.err" 2>/dev/null
}
run_karbin() {  # like start_karbin, keeping the program's errors
  "$PROG/Karbin" 2>>"$WORK/karbin.err" &
  KARBIN_PID=$!
  wait_for karbin_window || return 1
  KARBIN_WIN=$(karbin_window)
  sleep 0.3
}
close_karbin() {
  click_karbin_close
  timeout 20 tail --pid="$KARBIN_PID" -f /dev/null || fail "the installer did not close"
  wait "$KARBIN_PID" || fail "the installer ended with an error"
  KARBIN_PID=
}
unused_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
# A language file that only names the home page.
write_home_language() {  # $1: language id, $2: home page text
  mkdir -p "$PROG/Langs/$1"
  printf '[HEAD]\r\nLCID=%s\r\n[LANG_ITEMS]\r\nString.URL.Home=%s\r\n' "$1" "$2" |
    iconv -f UTF-8 -t UTF-16 >"$PROG/Langs/$1/Karbin.ini"
}
click_home() { karbin_click $((176 + 20)) $((155 + 6)); }
record_count() { od -An -tu4 -N4 "$DOWNLOAD.rb" | tr -d ' '; }

make_installers 300000 || fail "the test installers could not be made"
start_server "$WORK/inst/installer.exe" honour 0
FAST_PORT=$PORT
start_server "$WORK/inst/installer.exe" notfound 0
MISSING_PORT=$PORT

step "a: the Homepage link opens web addresses, never what else a language file names"
printf '#!/bin/sh\ntouch "%s"\n' "$WORK/script-ran" >"$WORK/run-me.sh"
chmod +x "$WORK/run-me.sh"
write_home_language 7001 "$WORK/run-me.sh"
write_home_language 7002 "file://$WORK/run-me.sh"
write_home_language 7003 "https://home.example.org/"
write_config "$PROG" 7001 "$FAST_PORT" /software/downloads/Corvane.exe
run_karbin || fail "no installer window"
click_home
sleep 1
python3 "$POKE" broadcast 7002
sleep 0.3
click_home
sleep 1
[ ! -e "$WORK/script-ran" ] || fail "a click on the home page link ran a local script"
[ ! -e "$WORK/opened.txt" ] || fail "the home page link opened $(cat "$WORK/opened.txt")"
python3 "$POKE" broadcast 7003
sleep 0.3
click_home
wait_for test -s "$WORK/opened.txt" || fail "a web address was not opened"
[ "$(cat "$WORK/opened.txt")" = "https://home.example.org/" ] || fail "opened $(cat "$WORK/opened.txt")"
close_karbin

step "b: symlinks at the download's names are not followed"
reset_files
write_config "$PROG" 1033 "$FAST_PORT" /software/downloads/Corvane.exe
printf 'keep me' >"$WORK/victim"
run_karbin || fail "no installer window"
for name in "$DOWNLOAD.rb" "$DOWNLOAD"; do
  ln -s "$WORK/victim" "$name"
  rm -f "$WORK/status.log"
  click_start
  wait_for status_is "Error(1921)." || fail "a symlink at $name was not refused"
  [ "$(cat "$WORK/victim")" = "keep me" ] || fail "the download wrote through the symlink at $name"
  rm -f "$name"
  click_cancel
done
close_karbin

step "c: the check runs off the window's thread and says so; b: the started bytes are a private copy"
reset_files
# Three questions to the desktop's tool, three seconds each.
printf '#!/bin/sh\nsleep 3\nexit 0\n' >"$WORK/bin/xdg-mime"
run_karbin || fail "no installer window"
click_start
wait_for grep -q '^100 % ' "$WORK/status.log" || fail "the download did not complete"
for _ in 1 2 3; do
  python3 "$POKE" ping "$KARBIN_PID" 1 >/dev/null || fail "the window did not answer while the installer was checked"
  sleep 1
done
kill -0 "$KARBIN_PID" 2>/dev/null || fail "the check was over too soon to tell"
grep -qx "Checking the installer's signature..." "$WORK/status.log" || fail "no checking status"
timeout 30 tail --pid="$KARBIN_PID" -f /dev/null || fail "the installer window did not close"
wait "$KARBIN_PID" || fail "the installer ended with an error"
KARBIN_PID=
printf '#!/bin/sh\nexit 0\n' >"$WORK/bin/xdg-mime"
STARTED=$(cat "$WORK/started.txt" 2>/dev/null) || fail "nothing was started"
case "$STARTED" in "$TMPDIR"/karbin-*/CorvaneInst.exe) ;; *) fail "started $STARTED, not a private copy" ;; esac
[ "$(stat -c %a "$(dirname "$STARTED")")" = 700 ] || fail "the copy's folder is open to others"
cmp -s "$WORK/started.bytes" "$WORK/inst/installer.exe" || fail "the started bytes are not the signed installer"
[ ! -x "$DOWNLOAD" ] || fail "the download itself was made executable"

step "d: after an error the hidden Start button takes no key"
reset_files
write_config "$PROG" 1033 "$MISSING_PORT" /software/downloads/Corvane.exe
run_karbin || fail "no installer window"
click_start
wait_for status_is "Error(404)." || fail "no Error(404). status"
REQUESTS=$(wc -l <"$WORK/server-$MISSING_PORT.log")
# The focus stays on the link that took the button's place: a key presses
# the link (back to Start), never the hidden button behind it.
key_to "$KARBIN_WIN" Return
sleep 1
[ "$(wc -l <"$WORK/server-$MISSING_PORT.log")" -eq "$REQUESTS" ] || fail "a key started a download"
status_is "Error(404)." || fail "a key changed the status to: $(last_status)"
close_karbin

step "e: a refused connection and a reply-less server show their internet error numbers"
CLOSER_OUT=$WORK/closer.port
python3 "$POKE" closer >"$CLOSER_OUT" &
SERVER_PIDS+=($!)
wait_for test -s "$CLOSER_OUT"
# host, port, status
for row in "127.0.0.1 $(unused_port) Error(12029)." "[::1] $(unused_port) Error(12029)." \
  "127.0.0.1 $(cat "$CLOSER_OUT") Error(12152)."; do
  read -r host port expected <<<"$row"
  reset_files
  write_config "$PROG" 1033 "$port" /software/downloads/Corvane.exe "$host"
  run_karbin || fail "no installer window"
  click_start
  wait_for status_is "$expected" || fail "expected $expected for $host port $port, not $(last_status)"
  close_karbin
done

step "g: SIGTERM and SIGHUP end a download as a close does"
reset_files
make_installers 2500000 || fail "the test installers could not be made"
start_server "$WORK/inst/installer.exe" honour 300
SLOW_PORT=$PORT
write_config "$PROG" 1033 "$SLOW_PORT" /software/downloads/Corvane.exe
for signal in TERM HUP; do
  run_karbin || fail "no installer window"
  click_start
  wait_for grep -q 'downloaded' "$WORK/status.log" || fail "no progress"
  sleep 0.5
  kill -s "$signal" "$KARBIN_PID"
  code=0
  timeout 20 tail --pid="$KARBIN_PID" -f /dev/null || fail "SIG$signal did not end the installer"
  wait "$KARBIN_PID" || code=$?
  KARBIN_PID=
  [ "$code" -eq 0 ] || fail "SIG$signal ended the installer with code $code"
  [ -s "$DOWNLOAD.rb" ] || fail "no resume record after SIG$signal"
  COUNT=$(record_count)
  [ "$COUNT" -gt 0 ] && [ "$COUNT" -eq "$(stat -c %s "$DOWNLOAD")" ] ||
    fail "after SIG$signal the record names $COUNT bytes, the file holds $(stat -c %s "$DOWNLOAD")"
done
run_karbin || fail "no installer window"
click_start
wait_for grep -q "range=bytes=$COUNT-" "$WORK/server-$SLOW_PORT.log" || fail "the next start did not resume at $COUNT"
kill -TERM "$KARBIN_PID"
wait "$KARBIN_PID" || fail "the installer ended with an error"
KARBIN_PID=

step "f: Quillo's language switch waits on no receiver"
python3 "$POKE" stuck 10 >"$WORK/stuck.out" &
SERVER_PIDS+=($!)
wait_for grep -q ready "$WORK/stuck.out" || fail "the stuck receivers did not start"
run_karbin || fail "no installer window"
"$PROG/Quillo" 2>>"$WORK/quillo.err" &
QUILLO_PID=$!
wait_for sh -c "xdotool search --onlyvisible --name '^Upgrade\$' | grep -q ." || fail "no upgrade question"
key_to "$(xdotool search --onlyvisible --name '^Upgrade$' | head -1)" Escape
wait_for sh -c "xdotool search --onlyvisible --name '^Quillo\$' | grep -q ." || fail "no Quillo window"
MAIN=$(xdotool search --onlyvisible --name '^Quillo$' | head -1)
sleep 0.5
karbin_title_is() { [ "$(xdotool getwindowname "$KARBIN_WIN")" = "$1" ]; }
BEGIN=$(date +%s%N)
choose_language 0
wait_for karbin_title_is "Corvane Maintra Online-Installationsprogramm" || fail "the installer did not turn German"
# The pointer leaves the menu button first: a move to where it already is
# would wait for a motion that never comes.
park_pointer
choose_language 1
wait_for karbin_title_is "Corvane Maintra Online Installer" || fail "the installer did not return to English"
ELAPSED=$((($(date +%s%N) - BEGIN) / 1000000))
# Each switch passes ten receivers that never read: waiting on them would
# hold Quillo ten seconds after the first switch, before the second.
[ "$ELAPSED" -lt 8000 ] || fail "two language switches took $ELAPSED ms"
click_close
wait "$QUILLO_PID" || fail "Quillo ended with an error"
QUILLO_PID=
close_karbin

no_sanitizer_report || fail "a sanitizer report"
echo "PASS"
