#!/usr/bin/env bash
# Installs every Debian package that building, running and testing need.
# Idempotent and quiet: on a ready machine it only asks dpkg and returns.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libpugixml-dev libx11-dev libcurl4-openssl-dev libssl-dev curl libfontconfig-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  util-linux procps python3 xvfb xauth openbox xdotool wmctrl x11-utils x11-apps netpbm
  fonts-wine fonts-wqy-microhei
  osslsigncode librsvg2-bin libxml2-utils desktop-file-utils
  hyperfine time
  fd-find strace
  lintian appstream man-db systemd
  weston qt6-wayland
  at-spi2-core dbus-x11 python3-pyatspi gir1.2-atspi-2.0
)

# One query for all packages; a package dpkg does not know is missing too.
declare -A installed=()
while read -r status name; do
  if [ "$status" = "ii" ]; then installed[$name]=1; fi
done < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${PACKAGES[@]}" 2>/dev/null || true)
missing=()
for p in "${PACKAGES[@]}"; do
  if [ -z "${installed[$p]:-}" ]; then missing+=("$p"); fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq >/dev/null
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
