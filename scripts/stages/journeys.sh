#!/usr/bin/env bash
# Journeys: the built roadlog program used as a person uses it, on a private X display with
# the openbox window manager and real input events, checked from outside the process.
# Runs every tests/journeys/*.journey.sh one after the other (they share the two cores with
# the program they drive) and reports each with its time. Screens and logs of a run are in
# build/journeys/<journey>/.
#   bash scripts/stages/journeys.sh [NAME...]   runs the named journeys only
set -uo pipefail
cd "$(dirname "$0")/../.."
build=${ROADLOG_BUILD:-build}
cmake --build "$build" -j 2 --target roadlog roadlog-mkcard roadlog-info >/dev/null || exit 1

if [ $# -gt 0 ]; then
  journeys=()
  for name in "$@"; do journeys+=("tests/journeys/$name.journey.sh"); done
else
  journeys=(tests/journeys/*.journey.sh)
fi

failed=()
start=$SECONDS
for journey in "${journeys[@]}"; do
  name=$(basename "$journey" .journey.sh)
  began=$SECONDS
  if timeout 120 bash "$journey"; then
    echo "journey $name: passed ($((SECONDS - began)) s)"
  else
    echo "journey $name: FAILED ($((SECONDS - began)) s; screens in $build/journeys/$name/)"
    failed+=("$name")
  fi
done
echo "journeys: ${#journeys[@]} run in $((SECONDS - start)) s, ${#failed[@]} failed ${failed[*]:-}"
[ ${#failed[@]} -eq 0 ]
