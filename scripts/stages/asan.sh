#!/usr/bin/env bash
# Builds the playback engine, parser, controller and clip export tests with the address and
# undefined-behaviour sanitizers and runs them: leaks, races into freed memory and overflows
# in the threads of the engine and in the export's FFmpeg objects fail the run.
set -euo pipefail
cd "$(dirname "$0")/../.."
export CCACHE_BASEDIR="$(pwd)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROADLOG_SANITIZE=ON > /dev/null
cmake --build build-asan -j 2 --target test_playback_engine test_playback_parser test_playback_controller \
  test_export_plan test_export_clip roadlog-export
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1
# Leaks inside the system's font and display libraries are not ours.
export LSAN_OPTIONS=suppressions=$(pwd)/scripts/stages/asan.supp
(cd build-asan && ctest --output-on-failure -R "test_playback_(engine|parser|controller)|test_export_(plan|clip)")
