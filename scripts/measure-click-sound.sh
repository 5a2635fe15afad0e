#!/usr/bin/env bash
# How long the first click sound takes to reach the sound server, with sounds
# on, in a fresh program each run (the sound module is loaded by that click).
#   scripts/measure-click-sound.sh [build folder] [runs]     (defaults: build, 7)
#
# A private Xvfb and a private PulseAudio with a null sink "nul". The program
# runs from a copy of <build>/bin with sq.ini saying Sound=1. After the window
# is up, a left click on the hints switch is sent through XTest; parec records
# the sink's monitor with a 5 ms fragment, and the time from the click to the
# first recorded fragment holding sound is the figure (it includes the
# monitor's own fragment, so it is an upper bound by a few milliseconds).
# The click waits until the null sink has no sound rendered ahead: an idle
# null sink with no stream asking for a latency renders up to 2 s ahead, and
# once parec asks for 5 ms that lead runs down only in real time (the sink
# rewinds no further than its new 5 ms), so a sound played meanwhile reaches
# the monitor only when the lead is gone. A real card's sink rewinds its
# whole buffer for a new stream and has no such lead.
# A second figure is when the server announced the new playback stream
# (pactl subscribe), the moment the sound reached the server at all. Each
# run has a sound server of its own, started fresh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-7}"
for tool in Xvfb pulseaudio parec pactl python3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh)" >&2; exit 1; }
done

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  XDG_RUNTIME_DIR="$work/runtime" pulseaudio --kill 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/runtime" "$work/home" "$work/app"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
unset PULSE_SERVER

exec 3>"$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 1 100); do [ -s "$work/displayfd" ] && break; sleep 0.05; done
export DISPLAY=":$(tr -d '\n' <"$work/displayfd")"

cp "$build/bin/squarrel" "$work/app/"
for folder in images sounds scenario modules; do cp -r "$build/bin/$folder" "$work/app/"; done

python3 - "$work" "$runs" <<'PYTHON'
import ctypes, ctypes.util, os, select, statistics, subprocess, sys, time

work, runs = sys.argv[1], int(sys.argv[2])
app = os.path.join(work, "app")
HINT_SWITCH = (403 + 30, 398 + 20)  # inside the main window

x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
dpy = x11.XOpenDisplay(os.environ["DISPLAY"].encode())
assert dpy


def window_origin():
    out = subprocess.run(["xdotool", "search", "--name", "^Squarrel$", "getwindowgeometry"],
                         capture_output=True, text=True).stdout
    for line in out.splitlines():
        if "Position:" in line:
            x, y = line.split()[1].split(",")
            return int(x), int(y)
    return None


def loud(chunk):
    samples = memoryview(chunk).cast("h") if len(chunk) % 2 == 0 else memoryview(chunk[:-1]).cast("h")
    return any(abs(s) > 500 for s in samples)


def sink_latency_ms():
    """The null sink's latency: how far ahead of the clock it has rendered."""
    out = subprocess.run(["pactl", "list", "sinks"], capture_output=True, text=True).stdout
    for line in out.splitlines():
        line = line.strip()
        if line.startswith("Latency:"):
            return int(line.split()[1]) / 1000
    return float("nan")


def wait_for_no_lead(limit_ms=10, seconds=5):
    """Waits until the null sink's lead from its idle 2 s latency has run out."""
    deadline = time.monotonic() + seconds
    latency = sink_latency_ms()
    while not latency < limit_ms and time.monotonic() < deadline:
        time.sleep(0.1)
        latency = sink_latency_ms()
    return latency


def fresh_sound_server():
    """A new server for each run: after a stream has played, the null sink
    keeps the larger latency that stream asked for, and later runs would
    measure the sink rather than the program."""
    subprocess.run(["pulseaudio", "--kill"], stderr=subprocess.DEVNULL)
    for _ in range(50):
        if subprocess.run(["pactl", "info"], capture_output=True).returncode != 0:
            break
        time.sleep(0.1)
    subprocess.run(["pulseaudio", "--daemonize=yes", "--exit-idle-time=-1", "-n",
                    "--load=module-null-sink sink_name=nul", "--load=module-native-protocol-unix"],
                   stderr=subprocess.DEVNULL, check=True)
    for _ in range(50):
        if subprocess.run(["pactl", "info"], capture_output=True).returncode == 0:
            return
        time.sleep(0.1)
    raise RuntimeError("the sound server did not start")


first_sound, stream_new, leads = [], [], []
silent = 0
for run in range(runs):
    fresh_sound_server()
    with open(os.path.join(app, "sq.ini"), "w") as f:
        f.write("[Options]\nHints=1\nSound=1\n")
    events = subprocess.Popen(["pactl", "subscribe"], stdout=subprocess.PIPE, text=True, bufsize=1)
    rec = subprocess.Popen(["parec", "-d", "nul.monitor", "--raw", "--format=s16le", "--rate=44100",
                            "--channels=2", "--latency-msec=5"], stdout=subprocess.PIPE, bufsize=0)
    game_log = open(os.path.join(work, "game.log"), "w+")
    game = subprocess.Popen([os.path.join(app, "squarrel")], stdout=subprocess.DEVNULL,
                            stderr=game_log)
    origin = None
    deadline = time.monotonic() + 20
    while origin is None and time.monotonic() < deadline:
        time.sleep(0.05)
        origin = window_origin()
    time.sleep(1.0)  # the start-up sequence is done
    lead = wait_for_no_lead()
    os.set_blocking(rec.stdout.fileno(), False)
    while True:  # what the monitor recorded so far
        try:
            if not rec.stdout.read(65536):
                break
        except BlockingIOError:
            break
    x, y = origin[0] + HINT_SWITCH[0], origin[1] + HINT_SWITCH[1]
    xtst.XTestFakeMotionEvent(dpy, -1, x, y, 0)
    x11.XSync(dpy, 0)
    time.sleep(0.2)
    xtst.XTestFakeButtonEvent(dpy, 1, 1, 0)
    xtst.XTestFakeButtonEvent(dpy, 1, 0, 0)
    x11.XFlush(dpy)
    clicked = time.monotonic()
    heard = announced = None
    os.set_blocking(events.stdout.fileno(), False)
    while time.monotonic() < clicked + 3 and heard is None:
        ready, _, _ = select.select([rec.stdout, events.stdout], [], [], 0.5)
        now = time.monotonic()
        if events.stdout in ready:
            try:
                for line in events.stdout:
                    if announced is None and "'new' on sink-input" in line:
                        announced = now
            except (BlockingIOError, TypeError):
                pass
        if rec.stdout in ready:
            try:
                chunk = rec.stdout.read(65536)
            except BlockingIOError:
                chunk = b""
            if chunk and loud(chunk):
                heard = now
    for p in (game, rec, events):
        p.terminate()
        p.wait()
    leads.append(lead)
    if heard is None or announced is None:
        silent += 1
        game_log.seek(0)
        print(f"run {run + 1}: no sound within 3 s of the click (stream on the server: "
              f"{'yes' if announced else 'no'}); the program printed:\n{game_log.read()[-2000:]}",
              flush=True)
        continue
    first_sound.append((heard - clicked) * 1000)
    stream_new.append((announced - clicked) * 1000)
    print(f"run {run + 1}: stream on the server {stream_new[-1]:.0f} ms, "
          f"first sound at the sink {first_sound[-1]:.0f} ms after the click "
          f"(sink latency before the click {lead:.1f} ms)", flush=True)

if first_sound:
    print(f"median: stream on the server {statistics.median(stream_new):.0f} ms, first sound at the sink "
          f"{statistics.median(first_sound):.0f} ms (range {min(first_sound):.0f}-{max(first_sound):.0f} ms); "
          f"sink latency before the click at most {max(leads):.1f} ms; "
          f"load average {os.getloadavg()[0]:.1f}")
if silent:
    print(f"{silent} of {runs} runs had no sound")
PYTHON
