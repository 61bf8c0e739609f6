#!/bin/sh
# Runs TEST on an X display of its own (Xvfb, 2560x1440, on a free display number) under the
# openbox window manager, which places, frames and focuses the windows as on a desktop; both are
# stopped at the end. Usage: under_window_manager.sh TEST [ARG...]
dir=$(mktemp -d)
pids=""
trap 'for p in $pids; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done; rm -rf "$dir"' EXIT

Xvfb -displayfd 3 -screen 0 2560x1440x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
pids="$!"
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
[ -s "$dir/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$dir/display")"
for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done

# wm_running: whether a window manager has said so on the root window.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# The window manager's configuration and state stay in the test's own folder.
for _ in 1 2 3; do
  XDG_CONFIG_HOME="$dir" XDG_CACHE_HOME="$dir" openbox >"$dir/openbox.log" 2>&1 &
  pids="$! $pids"
  for _ in $(seq 100); do wm_running && break; sleep 0.1; done
  wm_running && break
done
wm_running || { echo "FAIL: openbox did not start"; cat "$dir/openbox.log"; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
