# Shared by the installer's end-to-end test and scripts/karbin_screenshots.sh
# (sourced after quillo_driver.sh): a private program folder for the real
# Karbin, loopback servers and signed installers made by the test helpers,
# and xdotool helpers for the installer's window. The caller sets WORK and
# HELPERS (the folder of karbin_test_server and make_signed_installer).

KARBIN_PID=
KARBIN_WIN=
SERVER_PIDS=()
karbin_cleanup() {
  [ -n "$KARBIN_PID" ] && kill "$KARBIN_PID" 2>/dev/null || true
  for pid in "${SERVER_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  driver_cleanup
}
trap karbin_cleanup EXIT

# Signed installers in $WORK/inst: installer.exe, tampered.exe, root.pem.
make_installers() {  # $1: size in bytes
  mkdir -p "$WORK/inst"
  PUBLISHER=$("$HELPERS/make_signed_installer" "$WORK/inst" "$1")
}

# Starts a server for a file; sets PORT. Requests go to $WORK/server-PORT.log.
start_server() {  # $1: file, $2: mode, $3: pause between 64 KiB blocks (ms)
  local out=$WORK/server.$RANDOM
  "$HELPERS/karbin_test_server" "$1" "$2" "$3" >"$out" 2>"$out.log" &
  SERVER_PIDS+=($!)
  wait_for test -s "$out"
  PORT=$(head -1 "$out")
  mv "$out.log" "$WORK/server-$PORT.log"
}

# The program folder: Karbin (and Quillo, which broadcasts its language) with
# the packs and pictures; stand-in tools first on PATH: a "wine" that records
# what it was asked to run, and an "xdg-mime" that knows no desktop handler.
make_karbin_folder() {  # $1: built program folder, $2: new folder
  mkdir -p "$2/Config" "$WORK/bin"
  cp "$1/Karbin" "$2/"
  if [ -e "$1/Quillo" ]; then cp "$1/Quillo" "$2/"; fi
  cp -r "$1/Langs" "$1/art" "$2/"
  printf '#!/bin/sh\nprintf "%%s" "$1" > "%s"\n' "$WORK/started.txt" >"$WORK/bin/wine"
  printf '#!/bin/sh\nexit 0\n' >"$WORK/bin/xdg-mime"
  chmod +x "$WORK/bin/wine" "$WORK/bin/xdg-mime"
  export PATH=$WORK/bin:$PATH
}

# Config.ini for both programs: the language, and where Karbin downloads from
# and whom it trusts.
write_config() {  # $1: program folder, $2: language id, $3: server port, $4: path on the server[, $5: host]
  printf '[General]\r\nLanguageID=%s\r\n[LANGUAGE]\r\nLanguage=%s\r\n[Karbin]\r\n' "$2" "$2" >"$1/Config/Config.ini"
  printf 'InstallerURL=http://%s%s\r\nLoopbackPort=%s\r\nPublisher=%s\r\nTrustRoots=%s\r\n' \
    "${5:-127.0.0.1}" "$4" "$3" "$PUBLISHER" "$WORK/inst/root.pem" >>"$1/Config/Config.ini"
}

karbin_window() { xdotool search --onlyvisible --pid "$KARBIN_PID" 2>/dev/null | head -1; }

start_karbin() {  # $1: program folder
  "$1/Karbin" &
  KARBIN_PID=$!
  wait_for karbin_window || return 1
  KARBIN_WIN=$(karbin_window)
  sleep 0.3
}

# A click at client coordinates of the installer's window (UI_SCALE as in
# click_in).
karbin_click() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$KARBIN_WIN")"
  xdotool mousemove --sync $((X + $(scaled "$1"))) $((Y + $(scaled "$2"))) click 1
}
click_start() { karbin_click $((152 + 65)) $((216 + 15)); }
# The Cancel link keeps its right edge at 393.
click_cancel() { karbin_click $((393 - 8)) $((252 + 6)); }
click_karbin_close() { karbin_click $((434 - 30 + 12)) $((5 + 12)); }

# The question the installer asks, by its title in any of the packs.
question_window() {
  xdotool search --onlyvisible --pid "$KARBIN_PID" 2>/dev/null | grep -vx "$KARBIN_WIN" | head -1
}
