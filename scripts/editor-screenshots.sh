#!/usr/bin/env bash
# Screenshots of the whole editor screen as a user meets it: the developer harness (the editor on
# the simulated unit) on a display of its own, after the patch list has been read, with each module
# tile clicked in turn, and its three windows (Load IR, settings, CTRL/EXP) each opened and closed
# with its close button, in English and Chinese, at scales 1.0 and 1.6.
#   editor-screenshots.sh [build folder]        (default: build)
# The pictures go to <build>/test-output/editor/<lang>-<scale>-<position>-<module>.png, cut to the
# editor's window; the windows' pictures (<lang>-<scale>-window-<name>.png) show the whole display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
harness=$build/bin/orvane-harness
out=$build/test-output/editor
[[ -x $harness ]] || { echo "screenshots: $harness is not built"; exit 1; }
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "screenshots: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done
mkdir -p "$out"
rm -f "$out"/*.png

work=$(mktemp -d)
cleanup() {
  if [[ -n ${app:-} ]]; then kill "$app" 2>/dev/null; wait "$app" 2>/dev/null || true; fi
  if [[ -n ${xvfb:-} ]]; then kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "screenshots: $*"
  [[ -n ${DISPLAY:-} ]] && import -window root "$out/failure.png" 2>/dev/null || true
  tail -n 20 "$work/harness.log" 2>/dev/null | cut -c1-200 || true
  exit 1
}

# Large enough for scale 1.6.
source "$root/scripts/xvfb-display.sh"
start_xvfb 1800x1100 "$work/xvfb.log" || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }

modules=(FX1 FX2 AMP NR CAB EQ FX3 DLY RVB) # the shipped first factory patch's chain order
# A home of its own, so harnesses run by others meanwhile never share its settings.
export ORVANE_HARNESS_HOME=$work/home
home=$ORVANE_HARNESS_HOME

shoot() { # language scale
  local lang=$1 scale=$2
  # Not a first start (no tips overlay), in the language and at the scale asked for.
  rm -rf "$home"
  mkdir -p "$home/.config/Orvane"
  cat >"$home/.config/Orvane/Orvane.settings" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<PROPERTIES>
  <VALUE name="License" val="126"/>
  <VALUE name="Language" val="$lang"/>
  <VALUE name="Rate" val="$scale"/>
</PROPERTIES>
EOF
  ORVANE_ALLOW_SECOND_INSTANCE=1 "$harness" >"$work/harness.log" 2>&1 &
  app=$!

  # The window moves to the top left once the editor screen is shown after the read.
  local window="" X=0 Y=0 WIDTH=0 HEIGHT=0 SCREEN=0
  for _ in $(seq 600); do
    kill -0 "$app" 2>/dev/null || fail "the harness ended early"
    window=$(xdotool search --onlyvisible --name "^Orvane Editor " 2>/dev/null | head -n 1 || true)
    if [[ -n $window ]]; then
      eval "$(xdotool getwindowgeometry --shell "$window")"
      [[ $X -eq 40 && $Y -eq 30 ]] && break
    fi
    sleep 0.1
  done
  [[ $X -eq 40 && $Y -eq 30 ]] || fail "no editor screen ($lang, $scale)"
  sleep 1 # the first frame after the read

  # The content's 1000 x 572 grid times the scale, below the 30-pixel title bar.
  at() { xdotool mousemove --sync $((X + $(awk "BEGIN { print int($1 * $scale) }"))) \
                                  $((Y + 30 + $(awk "BEGIN { print int($2 * $scale) }"))) "${@:3}"; }
  # The visible windows other than the editor's.
  others() { xdotool search --onlyvisible --name "." 2>/dev/null | grep -vx "$window" || true; }
  # Opens a window by a click on the screen, shoots the whole display, closes it with its close
  # button and waits until it is gone.
  dialog() { # what x y name
    local d="" DX DY DW DH
    # A click the busy program lost (it was still answering the last window's close) is made
    # again, as a user would; a second click on an open window's button only raises the window.
    for _ in $(seq 6); do # a minute: a sanitizer build on a loaded machine is slow, not wrong
      at "$2" "$3" click 1
      for _ in $(seq 100); do
        d=$(others | head -n 1)
        [[ -n $d ]] && break 2
        sleep 0.1
      done
    done
    [[ -n $d ]] || fail "no window \"$1\" ($lang, $scale)"
    settled "$d"
    import -window root "$out/$4.png"
    # A busy program can take the window's first paint for its placement: when the click finds
    # nothing to close, the user looks again and clicks where the close button is now.
    for _ in $(seq 6); do
      [[ -z $(others) ]] && return 0
      settled "$d"
      xdotool mousemove --sync $((DX + DWIDTH - 18)) $((DY + 15)) click 1
      for _ in $(seq 100); do
        [[ -z $(others) ]] && return 0
        sleep 0.1
      done
    done
    fail "the window \"$1\" did not close ($lang, $scale)"
  }
  # Waits until a window has kept its place and size for half a second; its geometry in DX DY
  # DWIDTH DHEIGHT.
  settled() { # window
    local before="" now=""
    for _ in $(seq 120); do
      now=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null || true)
      [[ -z $now || $now == "$before" ]] && break
      before=$now
      sleep 0.5
    done
    eval "$(sed 's/^/D/' <<<"$now")"
  }

  local previous=""
  for i in "${!modules[@]}"; do
    # The middle of tile i's picture, clear of its switch along the top.
    at $((261 + 83 * i)) 185 click 1
    sleep 0.6
    import -window root "$work/shot.png"
    local picture=$out/$lang-$scale-$i-${modules[$i]}.png
    convert "$work/shot.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$picture"
    # The click must have shown another module.
    if [[ -n ${previous:-} ]] && cmp -s <(convert "$previous" rgba:-) <(convert "$picture" rgba:-); then
      fail "the click on the ${modules[$i]} tile changed nothing ($lang, $scale)"
    fi
    previous=$picture
    # The cabinet page has the Load IR button over the effect list.
    if [[ ${modules[$i]} == CAB ]]; then dialog "Load IR" 330 303 "$lang-$scale-window-loadir"; fi
  done
  dialog "Settings" 236 43 "$lang-$scale-window-settings"
  dialog "CTRL/EXP" 497 96 "$lang-$scale-window-ctrlexp"

  kill "$app" 2>/dev/null; wait "$app" 2>/dev/null || true
  app=
}

for lang in en cn; do
  for scale in 1.0 1.6; do
    shoot "$lang" "$scale"
  done
done
echo "screenshots: $(ls "$out"/*.png | wc -l) pictures in $out"
