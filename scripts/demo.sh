#!/usr/bin/env bash
# Installs the dependencies, builds the programs and shows a generated sample card.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CCACHE_BASEDIR="$(pwd)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j 2
echo "demo: nothing to show yet"
