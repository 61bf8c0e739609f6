#!/usr/bin/env bash
# packaging/inspect_installed.sh SRC ROOT: runs saluti-inspect as its package installs it into
# the scratch root ROOT on each of the four programs, in a mount namespace of its own where SRC,
# the source tree with every build in it, is an empty folder. Each run is on Qt's wayland
# platform under a headless weston, in a D-Bus session with the accessibility bus: the program's
# window and the inspector's, with the trace of the program's start, must show on the bus as a
# screen reader reads them (accessible_tree.py, copied into ROOT), in Italian or English as the
# locale says. Prints one "ok:" line per program.
set -euo pipefail

if [ -z "${SALUTI_SOURCE_HIDDEN:-}" ]; then
  hide=(unshare --mount --propagation private)
  [ "$(id -u)" -eq 0 ] || hide=(unshare --mount --map-root-user --propagation private)
  exec "${hide[@]}" env SALUTI_SOURCE_HIDDEN=1 bash -c \
    'mount -t tmpfs tmpfs "$1" && exec dbus-run-session -- "$2" "$1" "$3"' _ "$1" "$0" "$2"
fi

src=$1 root=$2
[ -z "$(ls -A "$src")" ] || { echo "FAIL: $src is still there" >&2; exit 1; }

runtime=$(mktemp -d)  # private XDG_RUNTIME_DIR (mode 0700), socket and logs
weston_pid=
cleanup() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
  weston --backend=headless-backend.so --shell=kiosk-shell.so --socket=saluti --no-config \
  --log="$runtime/weston.log" &
weston_pid=$!
for _ in $(seq 200); do [ -S "$runtime/saluti" ] && break; sleep 0.1; done
[ -S "$runtime/saluti" ] || { echo "FAIL: weston did not start" >&2; tail -n 20 "$runtime/weston.log" >&2; exit 1; }

failures=0
# PROGRAM, its window's title, the locale, and what the inspector's window and trace are called there.
while read -r program title locale inspector trace; do
  env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=saluti QT_QPA_PLATFORM=wayland \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORMTHEME= XDG_CURRENT_DESKTOP= LANGUAGE= LC_ALL= \
    LANG="$locale" timeout 90 "$root/usr/bin/saluti-inspect" "$program" >"$runtime/$program.log" 2>&1 &
  pid=$!
  expected=("frame: $title" "filler: $inspector $program" "tree: $trace" "table cell: Show Form1")
  seen=
  for _ in $(seq 30); do
    tree=$(/usr/bin/python3 "$root/accessible_tree.py" "${expected[@]}" 2>/dev/null) && { seen=1; break; }
    sleep 1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -n "$seen" ]; then
    echo "ok: the installed saluti-inspect runs $program ($locale): ${expected[*]}"
  else
    echo "FAIL: the installed saluti-inspect running $program ($locale) does not show all of: ${expected[*]}" >&2
    echo "$tree" >&2
    cat "$runtime/$program.log" >&2
    failures=$((failures + 1))
  fi
done <<'EOF'
greetwin SALUTI it_IT.UTF-8 Ispettore: Traccia
greetstyle SALUTI en_GB.UTF-8 Inspector: Trace
capitals PROVINCE it_IT.UTF-8 Ispettore: Traccia
greetbanner SALUTI en_GB.UTF-8 Inspector: Trace
EOF
[ "$failures" -eq 0 ]
