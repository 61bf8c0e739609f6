#!/bin/sh
# A program that cannot open its window prints one line in its message language saying what
# failed, and exits with a failure: no display, a display platform there is none of (named on the
# command line or in the environment), a display that refuses the connection.
# Usage: start_failure_test.sh PROBE
probe=$1
status=0
passed=0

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

[ $status -eq 0 ] && echo "$passed passed, 0 failed"
exit $status
