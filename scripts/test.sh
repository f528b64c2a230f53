#!/usr/bin/env bash
# Builds everything and runs every test. Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_ARGS:-}
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
# Then the file readers under the fuzzer, unless asked not to.
if [ "${CORVANE_SKIP_FUZZ:-0}" != 1 ]; then
  FUZZ_GAME_DIR="$build/game" scripts/fuzz.sh
fi
