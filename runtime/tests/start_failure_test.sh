#!/bin/sh
# A program that cannot open its window prints one line in its message language saying what
# failed, and exits with a failure: no display, a display platform there is none of (named on the
# command line or in the environment), a display that refuses the connection (no server there, or
# one that lets in only the clients with its cookie).
# Usage: start_failure_test.sh PROBE
probe=$1
status=0
passed=0

dir=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; }; rm -rf "$dir"' EXIT

# A display number no X server has here: no socket and no lock.
free=200
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

# check NAME EXPECTED COMMAND...: COMMAND must fail and print exactly EXPECTED.
check() {
  name=$1 expected=$2
  shift 2
  out=$("$@" 2>&1)
  code=$?
  if [ "$code" -eq 0 ] || [ "$out" != "$expected" ]; then
    echo "FAIL ($name): exit $code, output:"; echo "$out"; status=1
  else
    passed=$((passed + 1))
  fi
}

nodisplay="env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb"
check "no display, en" "No display is available: the program cannot open its window." \
  $nodisplay "$probe" en
check "no display, it" "Nessuno schermo disponibile: impossibile aprire la finestra del programma." \
  $nodisplay "$probe" it
check "unknown platform in the environment, en" \
  'No display platform named "nosuch" is available: the program cannot open its window.' \
  env QT_QPA_PLATFORM=nosuch "$probe" en
check "unknown platform on the command line, over the environment's, it" \
  'Nessuna piattaforma grafica di nome "nosuch" disponibile: impossibile aprire la finestra del programma.' \
  env QT_QPA_PLATFORM=offscreen "$probe" it -platform nosuch
check "display with no server, en" \
  "The display \":$free\" refused the connection: the program cannot open its window." \
  env -u WAYLAND_DISPLAY DISPLAY=":$free" QT_QPA_PLATFORM=xcb "$probe" en
check "display with no server, it" \
  "Lo schermo \":$free\" ha rifiutato il collegamento: impossibile aprire la finestra del programma." \
  env -u WAYLAND_DISPLAY DISPLAY=":$free" QT_QPA_PLATFORM=xcb "$probe" it

# An X server that lets in only the clients with its cookie, written as an Xauthority entry for
# any host and display: family 0xffff, no address, no number, the name, the 16 bytes.
{
  printf '\377\377\000\000\000\000\000\022MIT-MAGIC-COOKIE-1\000\020'
  printf 'a7c3e91f05d2b846'
} >"$dir/cookie"
Xvfb -displayfd 3 -auth "$dir/cookie" -screen 0 640x480x24 -nolisten tcp 3>"$dir/display" \
  >/dev/null 2>&1 &
xvfb=$!
# Ready once a client with the cookie gets in: the probe then runs until it is stopped.
ready=""
for _ in $(seq 50); do
  if [ -s "$dir/display" ]; then
    DISPLAY=":$(cat "$dir/display")" XAUTHORITY="$dir/cookie" QT_QPA_PLATFORM=xcb \
      timeout 1 "$probe" en >/dev/null 2>&1
    [ $? -eq 124 ] && { ready=1; break; }
  fi
  sleep 0.1
done
if [ -z "$ready" ]; then
  echo "FAIL: the Xvfb with a cookie did not let its own client in"; status=1
else
  guarded=$(cat "$dir/display")
  check "display refusing a client without its cookie, en" \
    "The display \":$guarded\" refused the connection: the program cannot open its window." \
    env -u WAYLAND_DISPLAY DISPLAY=":$guarded" XAUTHORITY=/dev/null QT_QPA_PLATFORM=xcb "$probe" en
  check "display refusing a client without its cookie, it" \
    "Lo schermo \":$guarded\" ha rifiutato il collegamento: impossibile aprire la finestra del programma." \
    env -u WAYLAND_DISPLAY DISPLAY=":$guarded" XAUTHORITY=/dev/null QT_QPA_PLATFORM=xcb "$probe" it
fi

[ $status -eq 0 ] && echo "$passed passed, 0 failed"
exit $status
