#!/usr/bin/env bash
# Screenshots of every screen and window as a user meets them, in English and Chinese at scales 1.0
# and 1.6: the developer harness (the editor on the simulated unit) on a display of its own, worked
# with real X input (xdotool), three starts per language and scale:
# - a ZR300 that answers a little late: the patch list's reading, the tips overlay of a new editor
#   version, each module tile clicked in turn, the Load IR, settings (every page) and CTRL/EXP (every
#   page) windows, the menus of the patch list and of the drum panel, the name dialogs of Save and
#   Rename, the export's menu, note and file chooser;
# - no unit plugged in: the disconnected screen and its notes window;
# - a unit in its update software: the connected screen, the two confirmations, the file chooser,
#   the update's progress and its closing notice.
#   editor-screenshots.sh [build folder]        (default: build)
# The pictures go to <build>/test-output/editor/<lang>-<scale>-<name>.png: the editor screen's ones
# (tiles "<position>-<module>", "tips") cut to the editor's window, the others show the whole display.
# It fails when a screen does not come, a window does not open or close, or a tile's click changes
# nothing.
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

cleanup() {
  if [[ -n ${app:-} ]]; then kill "$app" 2>/dev/null; wait "$app" 2>/dev/null || true; fi
  if [[ -n ${xvfb:-} ]]; then kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
fail() {
  echo "screenshots: $*"
  [[ -n ${DISPLAY:-} ]] && import -window root "$out/failure-$lang-$scale.png" 2>/dev/null || true
  tail -n 20 "$work/harness.log" 2>/dev/null | cut -c1-200 || true
  exit 1
}
source "$root/scripts/xvfb-display.sh"

modules=(FX1 FX2 AMP NR CAB EQ FX3 DLY RVB) # the shipped first factory patch's chain order
nudge_every=10
lang="" scale="" window="" X=0 Y=0 WIDTH=0 HEIGHT=0 SCREEN=0 baseline=""

# The framework reads X events into its own queue whenever it waits for the X server (a window
# destroyed, a frame painted), and takes them from there only when the next event arrives; a click
# that lands at such a moment waits for the pointer's next move, as a user's never waits for long.
# So every wait moves the pointer by a pixel and back now and then, and so does every shot (a
# repaint that waits so would show what is gone).
nudge() { xdotool mousemove_relative --sync 1 0 mousemove_relative --sync -- -1 0 2>/dev/null || true; }
# Waits up to a minute (a sanitizer build on a loaded machine is slow, not wrong) for a command to
# succeed.
wait_for() { # what command...
  local what=$1 i
  shift
  for i in $(seq 600); do
    "$@" && return 0
    ((i % nudge_every == 0)) && nudge
    kill -0 "$app" 2>/dev/null || fail "the harness ended while waiting for $what ($lang, $scale)"
    sleep 0.1
  done
  fail "no $what ($lang, $scale)"
}

# The content's 1000 x 572 grid times the scale, below the 30-pixel title bar of the editor's window.
at() { xdotool mousemove --sync $((X + $(awk "BEGIN { print int($1 * $scale) }"))) \
                                $((Y + 30 + $(awk "BEGIN { print int($2 * $scale) }"))) "${@:3}"; }
# In a window's content, whose grid is (x0 + x * scale, 30 + y0 + y * scale).
in_window() { # window x0 x y0 y xdotool-arguments...
  local WX WY WWIDTH WHEIGHT WSCREEN
  eval "$(xdotool getwindowgeometry --shell "$1" | sed 's/^/W/')"
  xdotool mousemove --sync $((WX + $2 + $(awk "BEGIN { print int($3 * $scale) }"))) \
                           $((WY + 30 + $4 + $(awk "BEGIN { print int($5 * $scale) }"))) "${@:6}"
}
# The visible windows that were not there when the screen came (the framework's file choosers and
# boxes have no name).
others() { xdotool search --onlyvisible --name "" 2>/dev/null | grep -vxF "$baseline" || true; }
new_window() { others | head -n 1; }
has_new_window() { [[ -n $(others) ]]; }
no_window() { [[ -z $(others) ]]; }
gone() { ! xdotool search --name "" 2>/dev/null | grep -qx "$1"; }
shot() { nudge; sleep 0.3; import -window root "$out/$lang-$scale-$1.png"; }
shot_of_editor() {
  nudge
  sleep 0.3
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$lang-$scale-$1.png"
}
# Waits for a new window after a click, shoots it, returns its id in `opened`.
opened=""
shoot_new_window() { # what name
  wait_for "window \"$1\"" has_new_window
  opened=$(new_window)
  shot "$2"
}
# Closes a window: with its close button (the frame's top right), or with a key over it; then waits
# until it is destroyed, not only hidden.
close_window() { # window [how [then]]: "then" a window follows, so the others are not awaited
  local d=$1 DX DY DWIDTH DHEIGHT DSCREEN
  settled "$d"
  if [[ ${2:-} == first-button || ${2:-} == only-button ]]; then
    # A box's buttons sit side by side, centred, 37 pixels above its bottom edge (not scaled).
    local offset=-30
    [[ $2 == only-button ]] && offset=0
    xdotool mousemove --sync $((DX + DWIDTH / 2 + offset)) $((DY + DHEIGHT - 37)) click 1
  elif [[ -n ${2:-} ]]; then
    xdotool mousemove --sync $((DX + DWIDTH / 2)) $((DY + DHEIGHT / 2)) key "$2"
  else
    xdotool mousemove --sync $((DX + DWIDTH - 18)) $((DY + 15)) click 1
  fi
  wait_for "end of window $d" gone "$d"
  [[ -n ${3:-} ]] || wait_for "end of every other window" no_window
}
# Waits until a window has kept its place and size for half a second (a busy program can take the
# window's first paint for its placement); its geometry in DX DY DWIDTH DHEIGHT.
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
# Clicks item i of a menu window of n items of one height.
in_menu_item() { # window i n
  local MX MY MWIDTH MHEIGHT MSCREEN
  eval "$(xdotool getwindowgeometry --shell "$1" | sed 's/^/M/')"
  xdotool mousemove --sync $((MX + MWIDTH / 2)) $((MY + MHEIGHT * (2 * $2 + 1) / (2 * $3))) click 1
}
# Opens a window by a click on the screen, shoots it and closes it.
dialog() { # what x y name
  at "$2" "$3" click 1
  shoot_new_window "$1" "$4"
  close_window "$opened"
}

# Starts the harness (arguments: its options) in the language and at the scale asked for, with a
# settings file of an earlier editor version, so a new version's tips overlay shows after the read.
start() {
  rm -rf "$home"
  mkdir -p "$home/.config/Orvane"
  cat >"$home/.config/Orvane/Orvane.settings" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<PROPERTIES>
  <VALUE name="License" val="125"/>
  <VALUE name="Rate" val="$scale"/>
</PROPERTIES>
EOF
  # Not the stored language: a new version takes the system's.
  local locale=en_US.UTF-8
  [[ $lang == cn ]] && locale=zh_CN.UTF-8
  LANGUAGE=$locale LC_ALL=C.UTF-8 ORVANE_ALLOW_SECOND_INSTANCE=1 "$harness" "$@" >"$work/harness.log" 2>&1 &
  app=$!
  editor_window() { window=$(xdotool search --onlyvisible --name "^Orvane Editor " 2>/dev/null | head -n 1); [[ -n $window ]]; }
  wait_for "editor window" editor_window
}
stop() {
  kill "$app" 2>/dev/null; wait "$app" 2>/dev/null || true
  app=
}
# The visible windows once a screen is up: the editor's and whatever the framework keeps mapped.
settle_on() { # what [x y]: waits for the editor's window (at x y when given) and notes the baseline
  local want=${2:-} wantY=${3:-}
  placed() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [[ -z $want || ($X -eq $want && $Y -eq $wantY) ]]
  }
  wait_for "$1" placed
  sleep 0.5 # the first frame of the screen
  baseline=$(xdotool search --onlyvisible --name "" 2>/dev/null || true)
}

# A ZR300: the read, the editor screen, its windows, menus and dialogs.
editor_run() {
  start --latency=1 "--state-file=$work/state.txt"
  reading() { xdotool search --onlyvisible --name "." 2>/dev/null | grep -vqx "$window"; }
  wait_for "reading window" reading
  sleep 1
  shot reading
  # The harness notes the editor screen once it is shown after the read (its window stays centred).
  wait_for "editor screen" grep -qs "editor shown" "$work/state.txt"
  settle_on "editor screen"
  shot_of_editor tips
  # The tips overlay's Skip button: 60 x 30, centred, 70 pixels above the bottom, not scaled.
  local cw=$(awk "BEGIN { print int(1000 * $scale) }") ch=$(awk "BEGIN { print int(572 * $scale) }")
  xdotool mousemove --sync $((X + cw / 2)) $((Y + 30 + ch - 55)) click 1

  local previous="" i
  for i in "${!modules[@]}"; do
    # The middle of tile i's picture, clear of its switch along the top.
    at $((261 + 83 * i)) 185 click 1
    local name=$i-${modules[$i]}
    # The click must show another module.
    changed() {
      shot_of_editor "$name"
      [[ -z $previous ]] || ! cmp -s <(convert "$previous" rgba:-) <(convert "$out/$lang-$scale-$name.png" rgba:-)
    }
    nudge_every=1 wait_for "change after a click on the ${modules[$i]} tile" changed
    previous=$out/$lang-$scale-$name.png
    # The cabinet page has the Load IR button over the effect list.
    if [[ ${modules[$i]} == CAB ]]; then dialog "Load IR" 330 303 window-loadir; fi
  done

  # The settings window and each of its pages (tabs at 13 + 51.5 s, 20 + (30 k + 15) s).
  at 236 43 click 1
  shoot_new_window "Settings" window-settings-0
  local settings=$opened k
  for k in 1 2 3 4 5; do
    in_window "$settings" 13 51 20 $((30 * k + 15)) click 1
    nudge
    shot "window-settings-$k"
  done
  close_window "$settings"

  # The CTRL/EXP window and each of its pages (tabs at 13 + 51.5 s, (20 + 30 k + 15) s).
  at 497 96 click 1
  shoot_new_window "CTRL/EXP" window-ctrlexp-0
  local ctrlexp=$opened
  for k in 1 2 3 4; do
    in_window "$ctrlexp" 13 51 0 $((35 + 30 * k)) click 1
    nudge
    shot "window-ctrlexp-$k"
  done
  close_window "$ctrlexp"

  # The patch list's menu (a right click on the second patch) and the drum panel's style menu.
  at 120 171 click 3
  shoot_new_window "patch menu" menu-patch
  close_window "$opened" Escape
  at 467 37 click 1
  shoot_new_window "drum style menu" menu-drum
  close_window "$opened" Escape

  # The name dialog of Save (a factory patch is saved into a user slot), closed unsaved.
  dialog "Save" 650 98 dialog-save
  # The export: its menu (this patch or every user patch), its note, its file chooser (no title
  # bar: Escape cancels it).
  at 805 98 click 1
  shoot_new_window "export menu" menu-export
  in_menu_item "$opened" 0 2
  wait_for "end of the export menu" gone "$opened"
  shoot_new_window "export note" question-export
  close_window "$opened" first-button then
  shoot_new_window "export chooser" chooser-export
  close_window "$opened" Escape
  # A user patch can be renamed.
  at 155 92 click 1
  at 120 150 click 1
  dialog "Rename" 565 98 dialog-rename
  stop
}

# No unit: the disconnected screen and its notes window (its "next" button, 370 x 50 at 315, 420).
unplugged_run() {
  start --unplugged
  settle_on "disconnected screen"
  shot disconnected
  at 500 445 click 1
  shoot_new_window "notes window" window-notes
  close_window "$opened"
  stop
}

# A unit in its update software: the connected screen, its update button (164 x 50 at 422, 450),
# the two questions (answered with their first button, "Continue"), the file chooser (the demo
# firmware is the first file of the harness's home), the progress and the closing notice.
update_run() {
  start --update-mode --latency=2
  settle_on "connected screen"
  shot connected
  at 504 475 click 1
  shoot_new_window "first question" question-update-1
  close_window "$opened" first-button then
  shoot_new_window "second question" question-update-2
  close_window "$opened" first-button then
  shoot_new_window "firmware chooser" chooser-firmware
  in_window "$opened" 100 0 64 0 click --repeat 2 --delay 100 1
  wait_for "end of the chooser" gone "$opened"
  shoot_new_window "update progress" progress-update
  local progress=$opened
  wait_for "end of the progress" gone "$progress"
  shoot_new_window "notice of the update's end" notice-update
  close_window "$opened" only-button
  stop
}

# Each language and scale on a display of its own (large enough for scale 1.6), all at once, with
# a home of its own, so harnesses run by others meanwhile never share its settings.
combo() { # language scale
  lang=$1 scale=$2
  work=$(mktemp -d)
  trap cleanup EXIT
  start_xvfb 1800x1100 "$work/xvfb.log" || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
  export ORVANE_HARNESS_HOME=$work/home
  home=$ORVANE_HARNESS_HOME
  editor_run
  unplugged_run
  update_run
}
logs=$(mktemp -d)
pids=()
for lang in en cn; do
  for scale in 1.0 1.6; do
    combo "$lang" "$scale" >"$logs/$lang-$scale.log" 2>&1 &
    pids+=("$!:$lang-$scale")
  done
done
failed=0
for entry in "${pids[@]}"; do
  wait "${entry%%:*}" || { failed=1; cat "$logs/${entry#*:}.log"; }
done
rm -rf "$logs"
((failed == 0)) || exit 1
echo "screenshots: $(ls "$out"/*.png | wc -l) pictures in $out"
