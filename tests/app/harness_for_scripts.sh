#!/usr/bin/env bash
# The developer harness as a script drives it: at scale 1.6 on a 1600 x 1000 display of its own,
# its standard output into a pipe. Checks that the traffic dump of the read reaches the pipe while
# the harness runs (the read's last question is there once the editor screen shows),
# that the editor's window is centred with its close button on the screen, that a click on that
# button ends the harness cleanly, and that every data frame the unit received is in the dump.
#   harness_for_scripts.sh <harness> [folder for a failure's screenshot and output]
set -u
harness=$1 out=${2:-}

work=$(mktemp -d)
cleanup() {
  [[ -n ${app:-} ]] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  [[ -n ${reader:-} ]] && wait "$reader" 2>/dev/null
  [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "harness for scripts: $*"
  cat "$work/geometry.txt" 2>/dev/null
  if [[ -n $out ]]; then
    mkdir -p "$out"
    [[ -n ${DISPLAY:-} ]] && import -window root "$out/failure.png" 2>/dev/null
    cp "$work/dump.txt" "$out/dump.txt" 2>/dev/null
    cp "$work/state.txt" "$out/state.txt" 2>/dev/null
  fi
  echo "-- standard error:"; tail -n 20 "$work/stderr.txt" 2>/dev/null
  exit 1
}
# Waits up to two minutes (a loaded machine is slow, not wrong) for a condition given as a command.
wait_for() {
  local what=$1; shift
  for _ in $(seq 1200); do "$@" && return 0; sleep 0.1; done
  fail "still waiting for $what"
}

source "$(dirname "$0")/../../scripts/xvfb-display.sh"
start_xvfb 1600x1000 "$work/xvfb.log" || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }

# A fresh home at scale 1.6, the tips overlay already seen.
export ORVANE_HARNESS_HOME=$work/home
mkdir -p "$work/home/.config/Orvane"
cat >"$work/home/.config/Orvane/Orvane.settings" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<PROPERTIES>
  <VALUE name="License" val="126"/>
  <VALUE name="Language" val="en"/>
  <VALUE name="Rate" val="1.6"/>
</PROPERTIES>
EOF

mkfifo "$work/pipe"
cat "$work/pipe" >"$work/dump.txt" &
reader=$!
state=$work/state.txt
ORVANE_ALLOW_SECOND_INSTANCE=1 "$harness" "--state-file=$state" >"$work/pipe" 2>"$work/stderr.txt" &
app=$!

wait_for "the editor screen" grep -qs "editor shown" "$state"
# The read ends with the editor's question whether the link is in step (0x501), before the editor
# screen shows.
in_dump() { grep -q "$1" "$work/dump.txt"; }
wait_for "the read's last question in the dump while the harness runs" in_dump "6411 00000501"
kill -0 "$app" 2>/dev/null || fail "the harness ended early"

window=$(xdotool search --onlyvisible --name "^Orvane Editor " | head -n 1)
[[ -n $window ]] || fail "no editor window"
placed() {
  eval "$(xdotool getwindowgeometry --shell "$window")" # X Y WIDTH HEIGHT
  (( WIDTH >= 1600 && X == 800 - WIDTH / 2 && Y == 500 - HEIGHT / 2 ))
}
placed_or_say() { placed || { echo "window at $X, $Y, $WIDTH x $HEIGHT" >"$work/geometry.txt"; false; }; }
wait_for "the window centred at its scale-1.6 size" placed_or_say

# The close button at the title bar's right end, clear of the window's edge.
(( X + WIDTH - 15 < 1600 )) || fail "the close button is off the screen (window at $X, width $WIDTH)"
xdotool mousemove --sync $((X + WIDTH - 15)) $((Y + 15)) click 1
wait_for "the harness's end after its close button" bash -c "! kill -0 $app 2>/dev/null"
status=0; wait "$app" || status=$?
app=
[[ $status -eq 0 ]] || fail "the harness ended with status $status"
wait "$reader"; reader=
grep -q "^exit$" "$state" || fail "the harness did not shut down cleanly"

# Every data frame the unit received, as the dump prints a sent frame: header and command, address,
# payload, without F0 and F7.
missing=0
while read -r _ hex; do
  line="${hex:2:16} ${hex:18:8} ${hex:26:${#hex}-28}"
  grep -qF -- "$line" "$work/dump.txt" || { echo "not in the dump: $line"; missing=$((missing + 1)); }
done < <(grep '^received ' "$state")
(( missing == 0 )) || fail "$missing frames the unit received are missing from the dump"
exit 0
