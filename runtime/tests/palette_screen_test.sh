#!/bin/sh
# On an X display of 8-bit palette colours a program prints one line in its message language and
# fails; on a true-colour display it runs. Each display is an Xvfb of the test's own, on a free
# display number, stopped at the end.
# Usage: palette_screen_test.sh PROBE
probe=$1
status=0
dir=$(mktemp -d)
pids=""
trap 'for p in $pids; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done; rm -rf "$dir"' EXIT

# start_display DEPTH: starts an Xvfb of that depth and sets `display` to its number once ready.
start_display() {
  Xvfb -displayfd 3 -screen 0 640x480x"$1" -nolisten tcp 3>"$dir/display$1" >/dev/null 2>&1 &
  pids="$pids $!"
  for _ in $(seq 100); do
    [ -s "$dir/display$1" ] && { display=$(cat "$dir/display$1"); return; }
    sleep 0.1
  done
  echo "FAIL: Xvfb at depth $1 did not start"
  exit 1
}

# on DISPLAY LANG TIMEOUT: the probe's exit status and output on that display. An Xvfb says its
# number a moment before it takes connections: until then the probe reports a refused one.
on() {
  for _ in $(seq 50); do
    out=$(DISPLAY=":$1" QT_QPA_PLATFORM=xcb timeout "$3" "$probe" "$2" 2>&1)
    code=$?
    case $out in *"refused the connection"* | *"rifiutato il collegamento"*) sleep 0.1 ;; *) return ;; esac
  done
}

start_display 8
palette=$display
for case in "en|The screen has too few colours: the program needs a true-colour display." \
            "it|Lo schermo ha troppo pochi colori: il programma richiede uno schermo a colori reali."; do
  lang=${case%%|*}
  expected=${case#*|}
  on "$palette" "$lang" 10
  if [ "$code" -eq 0 ] || [ "$out" != "$expected" ]; then
    echo "FAIL (8 bits, $lang): exit $code, output:"; echo "$out"; status=1
  fi
done

# On 24 bits the program runs until it is stopped.
start_display 24
truecolour=$display
on "$truecolour" en 3
if [ "$code" -ne 124 ]; then
  echo "FAIL (24 bits): exit $code, output:"; echo "$out"; status=1
fi

[ $status -eq 0 ] && echo "3 passed, 0 failed"
exit $status
