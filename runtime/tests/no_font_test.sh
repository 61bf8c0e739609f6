#!/bin/sh
# With a font configuration that finds no font, a program prints one line in its message language
# and fails; with the system's configuration it runs until it is stopped.
# Usage: no_font_test.sh PROBE
probe=$1
status=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat >"$dir/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><cachedir>$dir/cache</cachedir></fontconfig>
CONF
# A session's own runtime directory, as a desktop gives it: Qt warns on stderr without one.
mkdir -m 700 "$dir/runtime"
export XDG_RUNTIME_DIR="$dir/runtime"

for case in "en|No font is available: the program cannot show its texts." \
            "it|Nessun tipo di carattere disponibile: impossibile mostrare i testi del programma."; do
  lang=${case%%|*}
  expected=${case#*|}
  out=$(FONTCONFIG_FILE="$dir/fonts.conf" timeout 10 "$probe" "$lang" 2>&1)
  code=$?
  if [ "$code" -eq 0 ] || [ "$code" -eq 124 ] || [ "$out" != "$expected" ]; then
    echo "FAIL (no font, $lang): exit $code, output:"; echo "$out"; status=1
  fi
done

out=$(timeout 3 "$probe" en 2>&1)
code=$?
if [ "$code" -ne 124 ]; then
  echo "FAIL (the system's fonts): exit $code, output:"; echo "$out"; status=1
fi

[ $status -eq 0 ] && echo "3 passed, 0 failed"
exit $status
