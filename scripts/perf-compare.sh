#!/usr/bin/env bash
# Start-up time and peak memory of Squarrel, side by side with a bare Qt window
# of the same size (bench/bare_window, the floor) and Debian's KSquares, in one
# run on a private Xvfb, at screen scale 1 and 2 (QT_SCALE_FACTOR); then the
# click-to-repaint time of a move (bench/ui/bench_move_repaint). Prints Markdown
# tables (docs/performance.md).
#
#   scripts/perf-compare.sh [build folder] [runs]     (defaults: build, 7)
#
# PERF_KSQUARES=0 leaves KSquares out (and does not install it);
# PERF_SCALES="2" measures one scale only; PERF_CALLGRIND=0 skips the
# instruction counts; PERF_MOVE=0 skips the move.
#
# Start-up is the time from starting the process to the X server mapping its
# window (MapNotify, watched as an event, no polling delay); peak memory is the
# process's VmHWM once the window has been up for a second. Each figure is the
# median over the runs; in each round every program runs at every scale in
# turn, so a busy moment of the machine hits all of them alike. The load
# average is printed before and after; above 0.3 the machine was not idle, and
# only the ratios measured side by side are worth reading.
#
# The instruction counts (valgrind's callgrind, one run of each program and
# scale) do not depend on the load: from the exec to the request that maps the
# window, and from there to the first frame sent to the X server.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-7}"
export PATH="$PATH:/usr/games"  # where Debian puts ksquares

if [ "${PERF_KSQUARES:-1}" = 1 ] && ! command -v ksquares >/dev/null 2>&1; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "ksquares is missing; as root: apt-get install -y --no-install-recommends ksquares" >&2
    exit 1
  fi
  echo "Installing ksquares for the comparison..." >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -q --no-install-recommends ksquares >/dev/null ||
    { apt-get update -q >/dev/null && apt-get install -y -q --no-install-recommends ksquares >/dev/null; }
fi
for tool in Xvfb dbus-run-session python3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh)" >&2; exit 1; }
done

if [ "${PERF_CALLGRIND:-1}" = 1 ] && ! command -v valgrind >/dev/null; then
  echo "valgrind is missing: no instruction counts (PERF_CALLGRIND=0 to skip them)" >&2
  exit 1
fi

cmake --build "$build" --target squarrel bare_window bench_move_repaint squarrel_data >&2

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 1 100); do [ -s "$work/displayfd" ] && break; sleep 0.05; done
display=":$(tr -d '\n' <"$work/displayfd")"

# One D-Bus session for every run: KSquares needs one, and the others get the
# same surroundings.
dbus-run-session -- python3 - "$build" "$runs" "$work" "$display" "$root" <<'PYTHON'
import ctypes, ctypes.util, json, os, select, shutil, signal, statistics, subprocess, sys, tempfile, time

build, runs, work, display, root = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5]
bin_dir = os.path.join(build, "bin")

# --- watching the X server for the first mapped top-level window -------------
x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("rest", ctypes.c_byte * 256)]


x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(WindowAttributes)]
handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore_errors = handler_type(lambda d, e: 0)  # a window gone before we look at it
x11.XSetErrorHandler.argtypes = [handler_type]
x11.XSetErrorHandler(ignore_errors)

dpy = x11.XOpenDisplay(display.encode())
assert dpy, f"cannot open {display}"
SUBSTRUCTURE_NOTIFY, MAP_NOTIFY = 1 << 19, 19
x11.XSelectInput(dpy, x11.XDefaultRootWindow(dpy), SUBSTRUCTURE_NOTIFY)
x11.XFlush(dpy)
fd = x11.XConnectionNumber(dpy)
event = (ctypes.c_long * 24)()


def drain():
    while x11.XPending(dpy):
        x11.XNextEvent(dpy, event)


def wait_for_window(proc, timeout=60):
    """Seconds until a top-level window of at least 200x200 is mapped."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if proc.poll() is not None:
            raise RuntimeError(f"{proc.args[0]} ended ({proc.returncode}) before showing a window")
        while x11.XPending(dpy):
            x11.XNextEvent(dpy, event)
            if event[0] & 0xFFFFFFFF != MAP_NOTIFY:
                continue
            when = time.monotonic()
            attributes = WindowAttributes()
            if x11.XGetWindowAttributes(dpy, event[5], ctypes.byref(attributes)) and \
                    attributes.width >= 200 and attributes.height >= 200:
                return when, (attributes.width, attributes.height)
        select.select([fd], [], [], 0.05)
    raise RuntimeError(f"{proc.args[0]} showed no window")


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def isolated(name):
    home = os.path.join(work, "home-" + name)
    env = dict(os.environ)
    folders = {"HOME": home, "XDG_CONFIG_HOME": f"{home}/.config", "XDG_DATA_HOME": f"{home}/.local/share",
               "XDG_CACHE_HOME": f"{home}/.cache", "XDG_STATE_HOME": f"{home}/.local/state"}
    for path in folders.values():
        os.makedirs(path, exist_ok=True)
    env.update(folders)
    env["DISPLAY"] = display
    env["SQUARREL_REPORT_SHOWN"] = "1"
    for name_ in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "SESSION_MANAGER"):
        env.pop(name_, None)
    return env


# The game runs from a copy of its folder, where it writes sq.ini and top10.dat.
app = os.path.join(work, "squarrel")
os.makedirs(app)
shutil.copy2(os.path.join(bin_dir, "squarrel"), app)
for folder in ("images", "sounds", "scenario", "modules"):
    shutil.copytree(os.path.join(bin_dir, folder), os.path.join(app, folder))

programs = {
    "Squarrel": [os.path.join(app, "squarrel")],
    "bare Qt window": [os.path.join(bin_dir, "bare_window")],
}
if os.environ.get("PERF_KSQUARES", "1") == "1":
    programs["KSquares"] = [shutil.which("ksquares")]
scales = os.environ.get("PERF_SCALES", "1 2").split()


def load_now():
    return os.getloadavg()[0]


loads = [load_now()]
results = {(scale, name): {"start": [], "paint": [], "peak": [], "size": None}
           for scale in scales for name in programs}
for run in range(runs + 1):  # run 0 warms the caches and is not counted
    for scale in scales:
        for name, command in programs.items():
            env = isolated(name.split()[0].lower())
            env["QT_SCALE_FACTOR"] = scale
            drain()
            started_wall = time.time()
            started = time.monotonic()
            proc = subprocess.Popen(command, env=env, stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL, text=True)
            mapped, size = wait_for_window(proc)
            time.sleep(1.0)
            peak = peak_kib(proc.pid)
            proc.send_signal(signal.SIGTERM)
            try:
                out, _ = proc.communicate(timeout=10)
            except subprocess.TimeoutExpired:
                proc.kill()
                out, _ = proc.communicate()
            if run == 0:
                continue
            r = results[(scale, name)]
            r["start"].append((mapped - started) * 1000)
            r["peak"].append(peak / 1024)
            r["size"] = size
            shown = [line for line in (out or "").splitlines() if line.startswith("shown ")]
            if shown:
                r["paint"].append(int(shown[0].split()[1]) - started_wall * 1000)
    loads.append(load_now())


# --- instructions, which the load does not change -----------------------------
def instructions(command, scale):
    """Instructions from the exec to the map request and on to the first frame."""
    out_dir = tempfile.mkdtemp(dir=work)
    env = isolated("callgrind")
    env["QT_SCALE_FACTOR"] = scale
    drain()
    proc = subprocess.Popen(
        ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out_dir}/cg",
         "--dump-before=xcb_map_window", "--dump-before=xcb_shm_put_image*",
         "--dump-before=xcb_put_image*"] + command,
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for_window(proc, timeout=300)
        time.sleep(5.0)  # the first frame, at valgrind's pace
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=60)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    parts = []
    for index in range(1, 3):
        with open(f"{out_dir}/cg.{index}") as f:
            parts.append(next(int(line.split()[1]) for line in f if line.startswith("summary:")))
    return parts[0], parts[0] + parts[1]


counts = {}
if os.environ.get("PERF_CALLGRIND", "1") == "1":
    for scale in scales:
        for name in ("Squarrel", "bare Qt window"):
            counts[(scale, name)] = instructions(programs[name], scale)
    loads.append(load_now())

# --- the move: click to the end of the repaint --------------------------------
moves = []
if os.environ.get("PERF_MOVE", "1") == "1":
    bench = subprocess.run(
        [sys.executable, os.path.join(root, "tests", "e2e", "e2e_run_copy.py"), bin_dir,
         "bench_move_repaint", "--", "--benchmark_format=json", "--benchmark_min_time=2"],
        env={k: v for k, v in isolated("bench").items() if k != "SQUARREL_REPORT_SHOWN"},
        capture_output=True, text=True)
    try:
        for entry in json.loads(bench.stdout)["benchmarks"]:
            moves.append((entry["name"].split("/")[1], entry["real_time"], entry.get("median_ms"),
                          entry.get("handler_ms"), entry["iterations"]))
    except (ValueError, KeyError):
        print(bench.stdout[-2000:], bench.stderr[-2000:], file=sys.stderr)


def median(values):
    return statistics.median(values) if values else float("nan")


IDLE = 0.3
busiest = max(loads)
print(f"Runs: {runs} per program and scale (after one warm-up round), {os.cpu_count()} cores, "
      f"Xvfb {display}; load average (1 min) "
      + " -> ".join(f"{load:.2f}" for load in loads) + ".")
if busiest > IDLE:
    print(f"\n**The machine was not idle** (load average up to {busiest:.1f}, above {IDLE}): the "
          "times below are slowed by other work; read the ratios, which were measured side by "
          "side in the same rounds, not the milliseconds.")
else:
    print("\nThe machine was idle (load average at most 0.3) throughout.")
print()
print("| scale | program | window | start to mapped window, median (min-max) | first paint | peak memory (VmHWM), median |")
print("|---|---|---|---|---|---|")
for (scale, name), r in results.items():
    paint = f"{median(r['paint']):.0f} ms" if r["paint"] else "-"
    print(f"| {scale} | {name} | {r['size'][0]}x{r['size'][1]} | {median(r['start']):.0f} ms "
          f"({min(r['start']):.0f}-{max(r['start']):.0f}) | {paint} | {median(r['peak']):.1f} MiB |")
print()
print("| scale | start-up: Squarrel / bare window | first paint | peak memory | goal |")
print("|---|---|---|---|---|")
for scale in scales:
    game, bare = results[(scale, "Squarrel")], results[(scale, "bare Qt window")]
    paint = (f"{median(game['paint']) / median(bare['paint']):.2f}"
             if game["paint"] and bare["paint"] else "-")
    print(f"| {scale} | {median(game['start']) / median(bare['start']):.2f} | {paint} | "
          f"{median(game['peak']) / median(bare['peak']):.2f} | at most 1.30 |")
if "KSquares" in programs:
    for scale in scales:
        game, ksq = results[(scale, "Squarrel")], results[(scale, "KSquares")]
        print(f"\nScale {scale}: Squarrel's peak memory is "
              f"{median(game['peak']) / median(ksq['peak']) * 100:.1f} % of KSquares'.")
if counts:
    print()
    print("| scale | instructions (callgrind) | Squarrel | bare Qt window | ratio |")
    print("|---|---|---|---|---|")
    for scale in scales:
        game, bare = counts[(scale, "Squarrel")], counts[(scale, "bare Qt window")]
        print(f"| {scale} | exec to the map request | {game[0] / 1e6:.1f} M | {bare[0] / 1e6:.1f} M | "
              f"{game[0] / bare[0]:.2f} |")
        print(f"| {scale} | exec to the first frame sent | {game[1] / 1e6:.1f} M | {bare[1] / 1e6:.1f} M | "
              f"{game[1] / bare[1]:.2f} |")
if moves:
    print()
    print("| move (bench_move_repaint) | click to repainted cells, mean | median | of which the click handler | iterations |")
    print("|---|---|---|---|---|")
    for name, mean, med, handler, iterations in moves:
        print(f"| {name} | {mean:.2f} ms | {med:.2f} ms | {handler:.2f} ms | {iterations} |")
PYTHON
