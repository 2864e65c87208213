#!/usr/bin/env bash
# Runs every benchmark of a build once, one after the other (nothing else of ours should run
# meanwhile), and writes to <build>/test-output/bench-report.md the machine they ran on, the goals
# (each as its figure and its bound, from the benchmarks' own counters) and every benchmark's output.
# The benchmarks of what a user sees (start-up, clicks, frames) put the editor's window on a display
# of their own: Xvfb at 2560 x 1600, so the window fits at scale 2.0. Each benchmark's section says
# the machine's load average before it ran: the machine is shared, and a loaded one stretches times.
#   bench-report.sh [build folder]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=$build/test-output/bench
report=$build/test-output/bench-report.md
mkdir -p "$out"
shopt -s nullglob
benches=("$build"/bin/bench_*)
[[ ${#benches[@]} -gt 0 ]] || { echo "bench-report: no benchmarks in $build/bin (build with ORVANE_BENCH=ON)"; exit 1; }
needs_display=(LaunchBench EditorResponseBench)

source scripts/xvfb-display.sh
cleanup() { [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null; rm -f "$out/xvfb.log"; }
trap cleanup EXIT

# Runs one benchmark: its console output to <out>/<name>.txt, its figures to <out>/<name>.json.
run() {
  local bench=$1 name=${1##*/bench_}
  local display=
  [[ " ${needs_display[*]} " == *" $name "* ]] && display=yes
  rm -f "$out/$name.json"
  {
    echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
    if [[ -n $display ]]; then
      start_xvfb 2560x1600 "$out/xvfb.log" || { echo "($name: Xvfb did not start)"; cat "$out/xvfb.log"; return 0; }
    else
      export DISPLAY=:4095 # no server there: headless, as the tests are
    fi
    "$bench" --benchmark_counters_tabular=true --benchmark_out="$out/$name.json" --benchmark_out_format=json 2>&1 |
      grep -v '^\*\*\*' || echo "($name failed: status $?)"
    if [[ -n $display ]]; then kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; xvfb=; fi
  } >"$out/$name.txt"
}

# figure <benchmark> <row> <counter>: the counter of the first run whose name starts with <row>.
figure() {
  local json=$out/$1.json
  [[ -f $json ]] || { echo "-"; return; }
  awk -v row="$2" -v key="\"$3\":" '
    $1 == "\"name\":" { name = $2; gsub(/[",]/, "", name); next }
    index(name, row) == 1 && $1 == key { value = $2; sub(/,$/, "", value); found = 1; exit }
    END {
      if (!found) { print "-"; exit }
      value += 0
      if (value >= 100) printf "%.0f", value; else if (value >= 10) printf "%.1f", value; else printf "%.2f", value
    }' "$json"
}

# goal <text> <figure> <unit> [<bound>]: a line of the goals' table.
goal() {
  local text=$1 value=$2 unit=$3 bound=${4:-}
  local verdict=
  if [[ -n $bound && $value != - ]]; then
    verdict=$(awk -v v="$value" -v b="$bound" 'BEGIN { print (v <= b) ? "met" : "NOT met" }')
    bound="at most $bound $unit"
  fi
  echo "| $text | $value $unit | ${bound:--} | ${verdict:--} |"
}

for bench in "${benches[@]}"; do
  echo "bench-report: ${bench##*/}"
  run "$bench"
done

{
  echo "# Benchmark report"
  echo
  echo "- when: $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "- commit: $(git rev-parse --short HEAD 2>/dev/null || echo unknown)"
  echo "- machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load average now $(cut -d' ' -f1-3 /proc/loadavg)"
  echo
  echo "## Goals"
  echo
  echo "| what | figure | bound | |"
  echo "|---|---|---|---|"
  goal "patch-list click to the painted new patch, scale 1.0 (median)" "$(figure EditorResponseBench ClickToPainted/10 median_ms)" ms 16
  goal "patch-list click to the painted new patch, scale 2.0 (median)" "$(figure EditorResponseBench ClickToPainted/20 median_ms)" ms 33
  goal "the same after 8 s of idleness, scale 1.0 (median)" "$(figure EditorResponseBench ClickAfterIdle/10 median_ms)" ms 16
  goal "the same after 8 s of idleness, scale 2.0 (median)" "$(figure EditorResponseBench ClickAfterIdle/20 median_ms)" ms 33
  goal "one whole frame of the editor screen, scale 1.0 (median)" "$(figure EditorResponseBench EditorFrame/10 median_ms)" ms
  goal "one whole frame of the editor screen, scale 2.0 (median)" "$(figure EditorResponseBench EditorFrame/20 median_ms)" ms
  goal "start of a new process to its first painted frame (median)" "$(figure LaunchBench ColdStart first_frame_ms)" ms
  goal "start of a new process to the painted editor screen, the unit read at 0 ms (median)" "$(figure LaunchBench ColdStart editor_screen_ms)" ms
  goal "whole patch-list read, unit at 2 ms a message" "$(figure DownloadBench FullDownload/2 ratio_to_bound)" "x the round-trip bound"
  goal "upload of one patch, unit at 2 ms a message" "$(figure UploadBench OnePatchUpload/2 ratio_to_bound)" "x the round-trip bound"
  goal "upload of all 99 user patches, unit at 2 ms a message" "$(figure UploadBench AllUserPatchesUpload/2 ratio_to_bound)" "x the round-trip bound"
  goal "IR upload (295 packets), unit at 2 ms a message" "$(figure IRUploadBench IRUpload/2 ratio_to_bound)" "x the round-trip bound"
  echo
  for bench in "${benches[@]}"; do
    name=${bench##*/bench_}
    echo "## $name"
    echo
    echo '```'
    cat "$out/$name.txt"
    echo '```'
    echo
  done
} >"$report"
echo "bench-report: wrote $report"
