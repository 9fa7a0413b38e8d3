#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo need. Safe to run again.
set -euo pipefail

packages=(
  cmake g++ make pkg-config ninja-build ccache
  libgtest-dev libgmock-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6opengl6-dev libgl1-mesa-dri
  qt6-multimedia-dev
  qt6-webengine-dev
  qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
  libavformat-dev libavcodec-dev libavfilter-dev libswscale-dev libswresample-dev libavutil-dev ffmpeg
  libyuv-dev
  libsqlite3-dev sqlite3
  libjs-leaflet chromium
  libfontconfig-dev libpng-dev
  fonts-liberation2 fonts-noto-cjk fonts-material-design-icons-iconfont
  xvfb xauth
  openbox xdotool x11-utils imagemagick
  libxcb1-dev libxcb-shm0-dev
  clang libclang-rt-14-dev
  libgeographiclib-dev gpsbabel
  poppler-utils
  dpkg-dev file help2man lintian appstream
  libimage-exiftool-perl
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
