#!/usr/bin/env bash
# Builds the Debian package of both programs (build-package/quillo_*.deb) from
# an optimised build without sanitizers or tests.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build-package}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQUILLO_SANITIZE=OFF -DQUILLO_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD_DIR" -- -j"$(nproc)" | { grep -vE '^\[[0-9]+/[0-9]+\] ' || true; }
(cd "$BUILD_DIR" && cpack -G DEB | grep -E 'package: |CPack Error' || true)
ls -1 "$BUILD_DIR"/*.deb
