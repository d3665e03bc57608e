#!/usr/bin/env bash
# Writes tests/e2e/same_bytes/outputs.txt anew: what the x86-64 build prints
# for the table of coils in tests/e2e/same_bytes/coils.txt, in every form of
# the command line. Every other machine's build is held to it
# (tests/e2e/test_same_bytes.py, in the suite and in .ci/cross). Run it after
# a change to the table or to any figure the command line prints, and
# commit the record with the change.
#
#   tools/record_outputs.sh [build-dir]    build/ by default; built if needed
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
[ "$(uname -m)" = x86_64 ] || { echo "record_outputs: the record is the x86-64 build's" >&2; exit 2; }
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja
cmake --build "$build" --target aircoil
if grep -q '^CMAKE_CROSSCOMPILING_EMULATOR' "$build/CMakeCache.txt" 2>/dev/null; then
  echo "record_outputs: $build is a cross build" >&2
  exit 2
fi
python3 tests/e2e/same_bytes.py --record "$build/src/aircoil"
