#!/usr/bin/env bash
# Time from start to the main window shown, and peak memory, under Xvfb.
#   scripts/measure-start.sh [build folder] [runs]
# The program runs from a copy of <build>/bin with HOME and XDG_* in a
# temporary folder; it prints "shown <ms since epoch>" at its first paint
# when SQUARREL_REPORT_SHOWN is set.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
runs="${2:-5}"

work="$(mktemp -d)"
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/bin" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$build/bin/squarrel" "$work/bin/"
cp -r "$build/bin/images" "$build/bin/sounds" "$build/bin/scenario" "$build/bin/modules" "$work/bin/"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_STATE_HOME="$work/home/.local/state"
export XDG_RUNTIME_DIR="$work/runtime"

for n in $(seq 140 180); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

times=()
peaks=()
for i in $(seq 1 "$runs"); do
  out="$work/out.$i"
  : >"$out"
  start=$(date +%s%3N)
  SQUARREL_REPORT_SHOWN=1 /usr/bin/time -v -o "$work/time.$i" "$work/bin/squarrel" >"$out" 2>/dev/null &
  timer=$!
  for _ in $(seq 1 200); do grep -q '^shown' "$out" && break; sleep 0.02; done
  shown=$(awk '/^shown/ {print $2; exit}' "$out")
  sleep 0.5  # let the start-up sequence finish before reading the peak
  pkill -TERM -P "$timer" 2>/dev/null || true
  wait "$timer" 2>/dev/null || true
  if [ -z "$shown" ]; then echo "run $i: the window was not shown" >&2; exit 1; fi
  times+=($((shown - start)))
  peaks+=("$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.$i")")
done

sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start to window shown (ms): ${times[*]}  median ${sorted[$((runs / 2))]}"
echo "peak resident memory (KiB): ${peaks[*]}"
