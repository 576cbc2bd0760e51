#!/bin/sh
# Start-up time of the game: from starting the process to its icon being on
# screen in the tray, on a virtual X display with a tray host and a private
# session bus, over a number of runs. A first, untimed run uses up the
# first-run window opening, so the timed runs are ordinary launches.
#
#   bench/StartupTiming.sh [path/to/tarnwick] [runs]
#
# Needs Xvfb, trayer, xdotool and dbus-run-session (scripts/bootstrap
# installs them).
set -eu

if [ -z "${STARTUP_TIMING_INNER:-}" ]; then
  exe=$(readlink -f "${1:-build/tarnwick}")
  for tool in Xvfb trayer xdotool dbus-run-session; do
    command -v "$tool" >/dev/null 2>&1 || { echo "StartupTiming: $tool is missing (run scripts/bootstrap)" >&2; exit 1; }
  done
  [ -x "$exe" ] || { echo "StartupTiming: no game at $exe (run make build)" >&2; exit 1; }
  STARTUP_TIMING_INNER=1 exec dbus-run-session -- "$0" "$exe" "${2:-10}"
fi

exe=$1
runs=$2
work=$(mktemp -d)
trap 'kill "$tray" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
while [ ! -s "$work/display" ]; do sleep 0.05; done
DISPLAY=:$(cat "$work/display")
export DISPLAY
trayer --edge top --align right --widthtype pixel --width 100 --height 24 >/dev/null 2>&1 &
tray=$!
sleep 1

mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# One launch: prints the milliseconds until a window of the game is on screen
# (its tray icon: the only window an ordinary launch shows), then ends it
# after the given seconds.
launch() {
  start=$(now_ms)
  "$exe" 2>/dev/null &
  game=$!
  until xdotool search --onlyvisible --pid "$game" >/dev/null 2>&1; do
    if ! kill -0 "$game" 2>/dev/null; then echo "StartupTiming: the game ended early" >&2; exit 1; fi
    sleep 0.005
  done
  shown=$(now_ms)
  sleep "$1"
  kill -TERM "$game"
  wait "$game" || true
  echo $((shown - start))
}

launch 1.5 >/dev/null  # long enough for the first run's window opening
times=""
i=0
while [ "$i" -lt "$runs" ]; do
  times="$times $(launch 0)"
  i=$((i + 1))
done

sorted=$(printf '%s\n' $times | sort -n)
count=$(printf '%s\n' $sorted | wc -l)
min=$(printf '%s\n' $sorted | head -n 1)
max=$(printf '%s\n' $sorted | tail -n 1)
median=$(printf '%s\n' $sorted | sed -n "$(( (count + 1) / 2 ))p")
echo "start-up to tray icon shown, $count runs: min ${min} ms, median ${median} ms, max ${max} ms"
echo "runs (ms):$times"
