#!/usr/bin/env bash
# Installs the dependencies, builds the programs, generates a small sample card, lists it
# the way the viewer does (roadlog-info) and opens the viewer on it. Without a display the
# viewer runs under Xvfb for a few seconds and leaves a screenshot in demo-card/roadlog.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CCACHE_BASEDIR="$(pwd)"
# The map windows' browser engine refuses to start its sandbox as root.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j 2 --target roadlog-mkcard roadlog-info roadlog

card=demo-card
rm -rf "$card"
build/tools/mkcard/roadlog-mkcard "$card" --count 6 --rear 160x96@10
echo
echo "== recordings of $card (roadlog-info --scan $card)"
build/src/cli/info/roadlog-info --scan "$card"
echo

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "== opening the viewer on $card (build/src/viewer/roadlog $card)"
  exec build/src/viewer/roadlog "$card"
fi

# No display: a virtual one, the first recording playing, a picture of the window.
shot="$card/roadlog.png"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
xvfb-run -a -s "-screen 0 1280x800x24" \
  build/src/viewer/roadlog --screenshot "$shot" "$card" 2> >(grep -v "XDG_RUNTIME_DIR" >&2)
echo "== no display: the viewer ran under Xvfb; its window is in $shot"
