# Sourced by the scripts that run the editor on a display of their own.
#   start_xvfb <width>x<height> <log file>
# starts Xvfb on a free display number far from :0 (which headless programs fall back to when
# DISPLAY is unset), waits for its socket, exports DISPLAY and leaves the server's process id in
# `xvfb`; returns 1, with `xvfb` and DISPLAY empty and the server's messages in the log, when none
# started (so a failure screenshot never shoots another display).
# The caller ends the server (kill "$xvfb") in its own cleanup.
start_xvfb() {
  local size=$1 log=$2 n
  xvfb=
  unset DISPLAY
  for n in $(shuf -i 200-899 -n 40); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp 2>"$log" &
    xvfb=$!
    for _ in $(seq 100); do
      [[ -e /tmp/.X11-unix/X$n ]] && break
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.05
    done
    if [[ -e /tmp/.X11-unix/X$n ]] && kill -0 "$xvfb" 2>/dev/null; then
      export DISPLAY=":$n"
      return 0
    fi
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null || true
    xvfb=
  done
  return 1
}
