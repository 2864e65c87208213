#!/usr/bin/env bash
# Sets up the machine, checks the format of every tracked C++ file, builds everything and runs
# every test: the normal build and a smoke run of the built editor under Xvfb with real X input,
# then the whole suite again under AddressSanitizer + UndefinedBehaviorSanitizer, the device-link
# and IR-load tests under ThreadSanitizer, and every fuzz target over its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
export CTEST_PARALLEL_LEVEL=$jobs
export CCACHE_NOHASHDIR=1
configure() { cmake -S . -B "$1" -G Ninja "${@:2}" >/dev/null; }

# Every test executable of a build, run whole in its own order and shuffled, besides ctest's one
# process per case: a case that leaves state behind for another fails here. Two fixed seeds and one
# drawn per run, all printed; ORVANE_SHUFFLE_SEEDS="n ..." replays chosen ones.
shuffle_seeds=${ORVANE_SHUFFLE_SEEDS:-"1 2 $((RANDOM % 99999 + 1))"}
run_whole_and_shuffled() {
  local logs
  logs=$(mktemp -d)
  echo "   seeds: $shuffle_seeds"
  for area in tests/*/; do
    area=$(basename "$area")
    [[ $area =~ ^(support|fixtures|golden)$ ]] && continue
    program=$1/bin/tests_$area
    [[ -x $program ]] || continue # an area without sources has no executable
    echo "$program -"
    for seed in $shuffle_seeds; do echo "$program $seed"; done
  done | xargs -P "$jobs" -L 1 bash -c '
    program=$0 seed=$1 log='"$logs"'/$(basename "$0")-$1.log
    arguments=(); [[ $seed != - ]] && arguments=(--gtest_shuffle "--gtest_random_seed=$seed")
    "$program" "${arguments[@]}" >"$log" 2>&1 || { echo "FAILED: $program ${arguments[*]}"; tail -n 40 "$log"; exit 1; }'
  rm -rf "$logs" # kept when a run failed
}

echo "== format (clang-format 14, .clang-format)"
bash scripts/check-format.sh

echo "== build"
configure build
cmake --build build -j "$jobs"
echo "== tests"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 300
echo "== every test executable whole and shuffled"
run_whole_and_shuffled build
echo "== smoke run of the built editor under Xvfb with real X input"
bash scripts/smoke.sh build

echo "== tests under AddressSanitizer + UndefinedBehaviorSanitizer"
configure build-asan -DORVANE_SANITIZE=address,undefined -DORVANE_BENCH=OFF
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 600
echo "== every test executable whole and shuffled under AddressSanitizer + UndefinedBehaviorSanitizer"
run_whole_and_shuffled build-asan
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

if [[ -d tests/device ]]; then
  echo "== device-link and IR-load tests under ThreadSanitizer"
  configure build-tsan -DORVANE_SANITIZE=thread -DORVANE_BENCH=OFF
  cmake --build build-tsan -j "$jobs" --target tests_device tests_irload
  TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/support/tsan.supp \
    ctest --test-dir build-tsan -j "$jobs" -L '^(device|irload)$' --output-on-failure --timeout 600
fi

if compgen -G "fuzz/*.cpp" >/dev/null; then
  echo "== fuzz targets over their seed corpora"
  CC=clang CXX=clang++ configure build-fuzz -DORVANE_FUZZ=ON -DORVANE_TESTS=OFF -DORVANE_BENCH=OFF \
    -DORVANE_SANITIZE=address,undefined
  cmake --build build-fuzz -j "$jobs"
  for src in fuzz/*.cpp; do
    name=$(basename "$src" .cpp)
    corpus=fuzz/corpus/$name
    mkdir -p "$corpus"
    ASAN_OPTIONS=detect_leaks=0 "build-fuzz/bin/fuzz_$name" -runs=0 "$corpus"
    log=$(mktemp)
    ASAN_OPTIONS=detect_leaks=0 "build-fuzz/bin/fuzz_$name" -max_total_time=20 -rss_limit_mb=2048 \
      -artifact_prefix=build-fuzz/ "$(mktemp -d)" "$corpus" >"$log" 2>&1 ||
      { grep -v '^INFO\|^#' "$log" | tail -40; echo "fuzz_$name found a fault"; exit 1; }
  done
fi
echo "== all tests passed"
