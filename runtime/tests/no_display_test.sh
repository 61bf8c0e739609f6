#!/bin/sh
# Started without a display, a program prints one line in its message language and fails.
# Usage: no_display_test.sh PROBE
probe=$1
status=0
for case in "en|No display is available: the program cannot open its window." \
            "it|Nessuno schermo disponibile: impossibile aprire la finestra del programma."; do
  lang=${case%%|*}
  expected=${case#*|}
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$probe" "$lang" 2>&1)
  code=$?
  if [ "$code" -eq 0 ] || [ "$out" != "$expected" ]; then
    echo "FAIL ($lang): exit $code, output:"; echo "$out"; status=1
  fi
done
[ $status -eq 0 ] && echo "2 passed, 0 failed"
exit $status
