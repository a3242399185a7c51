#!/usr/bin/env bash
# Installs what is missing, builds incrementally and starts the main program.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
BIN=build/bin
# Arguments are a quillo-cli command line (./run.sh scan --list); without
# them the main program starts, or a scan preview when there is no display.
if [ $# -gt 0 ] && [ -x "$BIN/quillo-cli" ]; then
  exec "$BIN/quillo-cli" "$@"
elif [ -x "$BIN/Quillo" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$BIN/Quillo"
elif [ -x "$BIN/quillo-cli" ]; then
  exec "$BIN/quillo-cli" scan
fi
echo "Nothing to start: build/bin holds neither Quillo nor quillo-cli."
echo "Programs folder: $BIN"
ls -1 build/tests 2>/dev/null | sed 's/^/  test: /'
