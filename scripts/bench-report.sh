#!/usr/bin/env bash
# Runs every benchmark of a build once, one after the other (nothing else of ours should run
# meanwhile), and writes their results with the machine they ran on to
# <build>/test-output/bench-report.md.
#   bench-report.sh [build folder]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
report=$build/test-output/bench-report.md
mkdir -p "$(dirname "$report")"
shopt -s nullglob
benches=("$build"/bin/bench_*)
[[ ${#benches[@]} -gt 0 ]] || { echo "bench-report: no benchmarks in $build/bin (build with ORVANE_BENCH=ON)"; exit 1; }

{
  echo "# Benchmark report"
  echo
  echo "- when: $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "- commit: $(git rev-parse --short HEAD 2>/dev/null || echo unknown)"
  echo "- machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load average $(cut -d' ' -f1-3 /proc/loadavg)"
  echo
  for bench in "${benches[@]}"; do
    name=$(basename "$bench")
    echo "## ${name#bench_}"
    echo
    echo '```'
    "$bench" --benchmark_counters_tabular=true 2>&1 | grep -v '^\*\*\*' || echo "($name failed: status $?)"
    echo '```'
    echo
  done
} >"$report"
echo "bench-report: wrote $report"
