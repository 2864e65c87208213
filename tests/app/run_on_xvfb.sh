#!/usr/bin/env bash
# Runs a program on a display of its own, takes a screenshot of the screen once it has settled
# (at least <seconds> after the start, then two shots a second apart alike, for at most a minute
# more: a loaded machine may take longer to read the unit), checks that the program is still
# running, then ends the program and the display.
#   run_on_xvfb.sh <program> <screenshot.png> <seconds> [program arguments...]
# A window manager is started when WINDOW_MANAGER names one that is installed.
set -u
program=$1 shot=$2 seconds=$3
shift 3

work=$(mktemp -d)
cleanup() {
  [[ -n ${app:-} ]] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  [[ -n ${wm:-} ]] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/../../scripts/xvfb-display.sh"
start_xvfb 1280x800 "$work/xvfb.log" || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 2; }

if [[ -n ${WINDOW_MANAGER:-} ]] && command -v "$WINDOW_MANAGER" >/dev/null; then
  "$WINDOW_MANAGER" >"$work/wm.log" 2>&1 &
  wm=$!
fi

# A home and a temporary folder of its own (the harness keeps its settings under the latter): the
# program starts as on a fresh machine, whatever ran before it or beside it.
mkdir -p "$work/home"
HOME="$work/home" TMPDIR="$work" "$program" "$@" >"$work/program.log" 2>&1 &
app=$!
sleep "$seconds"

if ! kill -0 "$app" 2>/dev/null; then
  wait "$app"; echo "the program ended early with status $?"
  tail -n 40 "$work/program.log"
  exit 1
fi
import -window root "$work/before.png" || { echo "no screenshot"; exit 3; }
for _ in $(seq 60); do
  sleep 1
  import -window root "$work/after.png" || { echo "no screenshot"; exit 3; }
  differing=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
  [[ $differing == 0 ]] && break
  mv "$work/after.png" "$work/before.png"
done
if ! kill -0 "$app" 2>/dev/null; then
  wait "$app"; echo "the program ended with status $? before its screen settled"
  tail -n 40 "$work/program.log"
  exit 1
fi
cp "$work/after.png" "$shot" 2>/dev/null || cp "$work/before.png" "$shot"
exit 0
