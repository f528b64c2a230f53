#!/usr/bin/env bash
# Builds the fuzz targets of the file readers with clang and libFuzzer in a
# build directory of their own, writes their seed corpora, and runs each
# target for a fixed number of inputs from a fixed seed. A target that finds
# a crash, a hang or a broken check fails the script; its log and the input
# are kept under the output folder.
#
#   FUZZ_BUILD_DIR  build directory (build-fuzz)
#   FUZZ_GAME_DIR   a built game folder whose data files join the seeds
#                   (build/game, when it exists)
#   FUZZ_OUT_DIR    corpora, logs and crash inputs (FUZZ_BUILD_DIR/fuzz-out)
#   FUZZ_JOBS       targets run at once (nproc)
#   FUZZ_SCALE      multiplies every run count (1)
# Extra arguments go to every fuzzer run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(realpath -m "${FUZZ_BUILD_DIR:-build-fuzz}")
out=$(realpath -m "${FUZZ_OUT_DIR:-$build/fuzz-out}")
jobs=${FUZZ_JOBS:-$(nproc)}
scale=${FUZZ_SCALE:-1}
game=${FUZZ_GAME_DIR:-$root/build/game}
[ -d "$game" ] && game=$(realpath "$game") || game=""

# Inputs per target, chosen so that all of them together take well under
# three minutes on eight cores; the time cap only guards a slow machine.
declare -A runs=(
  [scenario]=6000 [save_game]=3000 [databases]=6000 [theatre_maps]=4000 [settings]=8000
  [pcx]=20000 [shape_bank]=100000 [font]=40000 [ilbm]=40000 [gif]=40000 [sound_bank]=20000
)
time_cap=150

CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVANE_FUZZ=ON -DCORVANE_TESTS=OFF -DCORVANE_BENCHMARKS=OFF \
  -DCMAKE_PROJECT_INCLUDE="$root/cmake/Fuzz.cmake" -DCORVANE_FUZZ_GAME_DIR="$game"
cmake --build "$build" -j "$jobs" --target fuzz_all

rm -rf "$out"
mkdir -p "$out/corpus" "$out/logs" "$out/crashes"
# The readers' fatal exits end a run by design, leaving what the process
# would have released by ending: leaks are not looked for.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

run_target() {
  local name=$1 count=$2
  mkdir -p "$out/corpus/$name"
  if "$build/tests/fuzz/fuzz_$name" -runs="$count" -seed=1 -timeout=10 -rss_limit_mb=2048 \
      -max_total_time="$time_cap" -artifact_prefix="$out/crashes/$name-" -print_final_stats=1 $FUZZ_ARGS \
      "$out/corpus/$name" "$build/tests/fuzz/seeds/$name" >"$out/logs/$name.log" 2>&1; then
    echo "fuzz_$name: $count runs, nothing found"
  else
    echo "fuzz_$name: FAILED (log $out/logs/$name.log)"
    grep -E 'ERROR|SUMMARY|runtime error|fuzz check failed|Test unit written' "$out/logs/$name.log" | head -8
    return 1
  fi
}
export -f run_target
export build out time_cap
export FUZZ_ARGS="$*"

status=0
for name in "${!runs[@]}"; do
  echo "$name $((runs[$name] * scale))"
done | xargs -P "$jobs" -L 1 bash -c 'run_target "$@"' _ || status=1
exit $status
