#!/usr/bin/env bash
# Installs the dependencies, builds the programs, generates a small sample card and lists
# it the way the viewer does (roadlog-info), first as text, then as JSON.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CCACHE_BASEDIR="$(pwd)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j 2 --target roadlog-mkcard roadlog-info

card=demo-card
rm -rf "$card"
build/tools/mkcard/roadlog-mkcard "$card" --count 6 --rear 160x96@10
echo
echo "== recordings of $card (roadlog-info --scan $card)"
build/src/cli/info/roadlog-info --scan "$card"
echo
echo "== the same as JSON (roadlog-info --json $card)"
build/src/cli/info/roadlog-info --json "$card"
