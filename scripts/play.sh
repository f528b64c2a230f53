#!/usr/bin/env bash
# Builds the game folder and starts the game in it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_TESTS=OFF -DCORVANE_BENCHMARKS=OFF
cmake --build build -j "$(nproc)"
cd build/game && exec ./corvane "$@"
