#!/usr/bin/env bash
# run_on_weston.sh MODULE PROGRAM TITLE APP_ID STEP...: runs PROGRAM on Qt's wayland platform
# under a headless weston of its own, with the test seat MODULE (test_seat.c). It waits until
# the program's first window takes the focus, titled TITLE with app id APP_ID, then performs
# the steps in order:
#   key CODE...     presses a chord of evdev key codes on the seat and holds it until the next
#                   step (the keys still held are released after the last)
#   window N        waits until the program's N-th window takes the focus, titled TITLE, APP_ID
#   pause           waits a second for the program to answer what it cannot show the
#                   compositor: a menu asks for its grab with the serial of the key that opened it
#   close           asks every window to close
#   check CMD...    runs CMD (in the test's session, where the program runs) and fails unless
#                   it succeeds
# and passes when the program then ends by itself with exit status 0. After a window takes the
# focus the test pauses too: the program makes the window active only once it has applied the
# compositor's configuration, and keys before that go nowhere.
set -euo pipefail
module=$1 program=$2 title=$3 app_id=$4
shift 4

runtime=$(mktemp -d)  # private XDG_RUNTIME_DIR (mode 0700), socket and logs
weston_pid=
cleanup() {
  # A program still running loses its display with weston and ends; the timeout ends it anyway.
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  echo "--- focus log:" >&2; cat "$runtime/focus.log" >&2 || true
  echo "--- weston log:" >&2; tail -n 20 "$runtime/weston.log" >&2 || true
  exit 1
}
# wait_for SECONDS COMMAND...: polls COMMAND every tenth of a second.
wait_for() {
  local tenths=$(($1 * 10)); shift
  until "$@"; do
    tenths=$((tenths - 1))
    [ "$tenths" -gt 0 ] || return 1
    sleep 0.1
  done
}
focused() {  # focused N: window N has taken the focus, with the title and app id
  grep -q -x "focus window=$1 title=$title app_id=$app_id" "$runtime/focus.log"
}

mkfifo "$runtime/commands"
: >"$runtime/focus.log"
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
  GREET_SEAT_LOG="$runtime/focus.log" GREET_SEAT_COMMANDS="$runtime/commands" \
  weston --backend=headless-backend.so --shell=kiosk-shell.so --socket=greet-test --no-config \
  --modules="$module" --log="$runtime/weston.log" &
weston_pid=$!
wait_for 20 test -S "$runtime/greet-test" || fail "weston did not start"

(
  status=0
  env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=greet-test QT_QPA_PLATFORM=wayland \
    timeout 60 "$program" || status=$?
  echo "$status" >"$runtime/status"
) &
wait_for 20 focused 1 || fail "no window titled $title with app id $app_id took the focus"
sleep 1

for step in "$@" release; do
  case "$step" in
    window\ *)
      wait_for 20 focused "${step#window }" || fail "no window ${step#window }"
      sleep 1
      ;;
    pause) sleep 1 ;;
    check\ *) sh -c "${step#check }" || fail "${step#check }" ;;
    *) echo "$step" >"$runtime/commands" ;;
  esac
done

wait_for 20 test -s "$runtime/status" || fail "$program did not end"
status=$(cat "$runtime/status")
[ "$status" -eq 0 ] || fail "$program ended with exit status $status"
echo "PASS: $program on wayland"
