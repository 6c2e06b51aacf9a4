#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need.
# Packages already present are not asked for, so a second run needs no network.
set -euo pipefail

QUORREL_PACKAGES=(
  g++ cmake make ccache
  qt6-base-dev qt6-svg-dev qt6-charts-dev qt6-multimedia-dev
  libqt6opengl6-dev libxkbcommon-dev libgl-dev
  qt6-image-formats-plugins
  kdegames-card-data-kf5 breeze-icon-theme
  xvfb xauth
  python3
)

missing=()
for p in "${QUORREL_PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
