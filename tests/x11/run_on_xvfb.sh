#!/bin/sh
# run_on_xvfb.sh COMMAND...: runs COMMAND on Qt's xcb platform on an Xvfb of its own (24 bits, a
# free display number, no window manager), stopped when COMMAND ends; exits with its status.
dir=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >"$dir/log" 2>&1 &
server=$!
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  sleep 0.1
done
if [ ! -s "$dir/display" ]; then
  echo "FAIL: Xvfb did not start"; cat "$dir/log"; exit 1
fi
DISPLAY=":$(cat "$dir/display")" QT_QPA_PLATFORM=xcb "$@"
