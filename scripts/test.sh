#!/usr/bin/env bash
# Sets up the machine, checks the format of every tracked C++ file, builds everything and runs
# every test: the normal build, then the whole suite again under AddressSanitizer +
# UndefinedBehaviorSanitizer, the device-link tests under ThreadSanitizer, and every fuzz target
# over its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
export CTEST_PARALLEL_LEVEL=$jobs
export CCACHE_NOHASHDIR=1
configure() { cmake -S . -B "$1" -G Ninja "${@:2}" >/dev/null; }

echo "== format (clang-format 14, .clang-format)"
bash scripts/check-format.sh

echo "== build"
configure build
cmake --build build -j "$jobs"
echo "== tests"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 300

echo "== tests under AddressSanitizer + UndefinedBehaviorSanitizer"
configure build-asan -DORVANE_SANITIZE=address,undefined -DORVANE_BENCH=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 600

if [[ -d tests/device ]]; then
  echo "== device-link tests under ThreadSanitizer"
  configure build-tsan -DORVANE_SANITIZE=thread -DORVANE_BENCH=OFF
  cmake --build build-tsan -j "$jobs" --target tests_device
  TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/support/tsan.supp \
    ctest --test-dir build-tsan -j "$jobs" -L device --output-on-failure --timeout 600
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
