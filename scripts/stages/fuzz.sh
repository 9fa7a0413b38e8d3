#!/usr/bin/env bash
# Builds the fuzz targets with clang and the address and undefined-behaviour sanitizers,
# then runs each for a short fixed time from its seed corpus (fuzz/<name>/corpus).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${ROADLOG_FUZZ_SECONDS:-20}
export CCACHE_BASEDIR="$(pwd)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DROADLOG_FUZZ=ON -DROADLOG_BUILD_TESTS=OFF > /dev/null
cmake --build build-fuzz -j 2 --target fuzz_all
shopt -s nullglob
for exe in build-fuzz/fuzz/*/fuzz_*; do
  [ -f "$exe" ] && [ -x "$exe" ] || continue
  name=$(basename "$exe")
  corpus_src="fuzz/${name#fuzz_}/corpus"
  work=$(mktemp -d)
  [ -d "$corpus_src" ] && cp -r "$corpus_src"/. "$work"/
  echo "fuzz: $name for ${seconds}s"
  "$exe" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 "$work" 2>&1 | tail -2
  rm -rf "$work"
done
