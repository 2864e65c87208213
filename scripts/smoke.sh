#!/usr/bin/env bash
# The smoke run of the built program with real X input: starts the developer harness (the editor on
# the simulated unit) on a display of its own, waits for the editor screen, works it with the
# mouse and keyboard through xdotool, closes it with its close button, and checks that the program
# ended cleanly and that the simulated unit received the edits.
#   smoke.sh [build folder]            (default: build)
# Screenshots of each stage go to <build>/test-output/smoke/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
harness=$PWD/$build/bin/orvane-harness
out=$PWD/$build/test-output/smoke
[[ -x $harness ]] || { echo "smoke: $harness is not built"; exit 1; }
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "smoke: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done
mkdir -p "$out"
rm -f "$out"/*.png

work=$(mktemp -d)
state=$work/state.txt
cleanup() {
  [[ -n ${app:-} ]] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  cp "$state" "$out/state.txt" 2>/dev/null || true
  echo "smoke: $*"
  [[ -n ${DISPLAY:-} ]] && import -window root "$out/failure.png" 2>/dev/null || true
  echo "-- state file:"; tail -n 3 "$state" 2>/dev/null || true
  echo "-- harness output (last lines):"; tail -n 30 "$work/harness.log" 2>/dev/null | cut -c1-200 || true
  exit 1
}
# Waits up to a minute (a loaded machine is slow, not wrong) for a condition given as a command.
wait_for() {
  local what=$1; shift
  for _ in $(seq 600); do "$@" && return 0; sleep 0.1; done
  fail "still waiting for $what"
}

source scripts/xvfb-display.sh
start_xvfb 1280x800 "$work/xvfb.log" || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }

# The harness's settings live under its own temporary home; start from a first run each time so
# the screen is the one a new user meets, with the tips overlay closed below.
rm -rf "${TMPDIR:-/tmp}/orvane-harness"
"$harness" "--state-file=$state" >"$work/harness.log" 2>&1 &
app=$!

wait_for "the editor screen" grep -qs "editor shown" "$state"
window=$(xdotool search --onlyvisible --name "Orvane Editor" | head -n 1)
[[ -n $window ]] || fail "no editor window"
eval "$(xdotool getwindowgeometry --shell "$window")" # X Y WIDTH HEIGHT
# The content's reference grid is 1000 x 572 below the 30-pixel title bar.
at() { xdotool mousemove --sync $((X + $1)) $((Y + 30 + $2)) "${@:3}"; }
sleep 0.5 # the first frame of the screen is painted after it is shown
import -window root "$out/1-editor.png"

# The tips overlay of a first start: its Skip button closes it.
at 500 514 click 1
sleep 0.3
import -window root "$out/2-tips-closed.png"

# The third tile of the module strip (tile i of the chain at 20 + 83 i, 3 in the strip at 210, 120;
# below its switch), then the wheel over the first knobs of its page (the page at 533, 291).
at 457 200 click 1
sleep 0.5
import -window root "$out/3-tile-clicked.png"
for x in 650 722; do at "$x" 378 click --repeat 3 --delay 50 4; done
sleep 0.5
import -window root "$out/4-knob-turned.png"

# Save (the header bar at 200, 78; its save button at 419, 3, 62 x 31): a factory patch asks for a
# name and a user slot in the name dialog, whose own Save button (at 478, 113 in its window) stores it.
at 650 96 click 1
dialog_shown() { xdotool search --onlyvisible --name '^Save$' >/dev/null; }
wait_for "the name dialog" dialog_shown
dialog=$(xdotool search --onlyvisible --name '^Save$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$dialog" | sed 's/^/DIALOG_/')"
sleep 0.5
import -window root "$out/5-save.png"
xdotool mousemove --sync $((DIALOG_X + 478)) $((DIALOG_Y + 113)) click 1
wait_for "the name dialog's end" bash -c "! xdotool search --onlyvisible --name '^Save\$' >/dev/null"
sleep 0.5
import -window root "$out/6-saved.png"

# The title bar's close button ends the program as the user ends it.
xdotool mousemove --sync $((X + WIDTH - 15)) $((Y + 15)) click 1
wait_for "the program's end" bash -c "! kill -0 $app 2>/dev/null"
status=0; wait "$app" || status=$?
app=
[[ $status -eq 0 ]] || fail "the harness ended with status $status"
grep -q "^exit$" "$state" || fail "the harness did not shut down cleanly (no exit line)"
# What the unit received: a parameter edit of the patch (0x1MM00002 / 0x2MM00002) and the save into
# the user slot the name dialog offered (0x20607).
grep -Eq '^received f021257f5a522d64(12|50)[12]00[1-9]0002' "$state" || fail "no parameter edit reached the unit"
grep -Eq '^received f021257f5a522d64(12|50)00020607' "$state" || fail "the save did not reach the unit"
echo "smoke: passed ($(grep -c '^received' "$state") data frames reached the unit)"
