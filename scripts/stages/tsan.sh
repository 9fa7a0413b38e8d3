#!/usr/bin/env bash
# Builds the playback engine tests and the playback controller tests (whose controller
# opens recordings on a thread of its own) with the thread sanitizer and runs them: a data
# race or a lock order inversion between the window thread, the recording opener, the file
# reader, the decoders and the presenter or sound thread fails the run.
# Tests are taken by folder, so tests added or renamed there are covered without an edit.
set -euo pipefail
cd "$(dirname "$0")/../.."
top=$(pwd)
export CCACHE_BASEDIR="$top"
dirs=(tests/playback/engine tests/playback/controller)

flags=-fsanitize=thread
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" > /dev/null
# The generators that run during the build (skin bitmaps, map pages) are built with the
# sanitizer too, but are not what this stage checks: their reports are not shown.
TSAN_OPTIONS=report_bugs=0 cmake --build build-tsan -j 2 --target "${dirs[@]/%//all}"

# The system libraries (Qt, FFmpeg, glib, the sound libraries) are built without the
# sanitizer: their allocations, frees and copies are not tracked either, as they are ordered
# by atomics inside those libraries that the sanitizer cannot see (FFmpeg's frame threads,
# Qt's pools). tsan.supp lists the few reports inside them that remain, with a reason each.
export TSAN_OPTIONS="suppressions=$top/scripts/stages/tsan.supp ignore_noninstrumented_modules=1 second_deadlock_stack=1"
# The sanitizer's memory layout needs fewer random address bits than some kernels give a
# process; without address randomisation it always fits (where the system allows turning it
# off).
run=()
if setarch "$(uname -m)" -R true 2> /dev/null; then run=(setarch "$(uname -m)" -R); fi
for dir in "${dirs[@]}"; do
  if ! ctest --test-dir "build-tsan/$dir" -N | grep -q 'Total Tests: [1-9]'; then
    echo "tsan: no tests in $dir" >&2
    exit 1
  fi
  "${run[@]}" ctest --test-dir "build-tsan/$dir" --output-on-failure
done
