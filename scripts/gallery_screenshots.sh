#!/usr/bin/env bash
# Regenerates the widget gallery's pictures under docs/screenshots/: the
# gallery window, every control in each of its states, in English, Chinese
# and German, with the shipped packs' texts and fonts. Builds zun-gallery in
# the shared build folder first; draws on Qt's offscreen platform, so no
# display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
[ -f "$BUILD_DIR/build.ninja" ] || ./scripts/build.sh >/dev/null
cmake --build "$BUILD_DIR" --target zun-gallery -- -j"$(nproc)" >/dev/null
out=docs/screenshots
mkdir -p "$out"
for lang in 1033:english 2052:chinese 1031:german; do
  QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bin/zun-gallery" --lang "${lang%%:*}" \
    --grab "$out/gallery-${lang##*:}.png"
  echo "wrote $out/gallery-${lang##*:}.png"
done
