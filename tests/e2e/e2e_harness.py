"""Drives the real squarrel program on a private X server, the way a player would.

Each test gets its own Xvfb (so tests running side by side never share the
pointer or the keyboard focus), a temporary home with every XDG_* folder in it,
and a copy of the program folder to run from. Input goes through xdotool,
screenshots through ImageMagick's `import`; the pictures on screen are compared
with the JPEG files the program shows, decoded by ImageMagick.
"""

import ctypes
import ctypes.util
import os
import shutil
import signal
import subprocess
import tempfile
import time

SKIP = 77  # CTest's SKIP_RETURN_CODE for the tests that need a missing service

MAIN_SIZE = (575, 456)
QUESTION_SIZE = (341, 177)  # picture message dialog
TOP10_SIZE = (218, 279)
NEWGAME_SIZE = (281, 410)  # grown for the friend at this computer

# Client rectangles (left, top, width, height) of what the tests look at.
BOARD_RECT = (8, 48, 360, 360)
HINT_SWITCH_RECT = (403, 398, 66, 49)
SOUND_SWITCH_RECT = (480, 398, 66, 49)
ASK_PICTURE_RECT = (8, 5, 324, 136)  # inside the picture message dialog

LEFT, TOP, RIGHT, BOTTOM = 1, 2, 3, 4
# Box values and the sides they have drawn; 254 and 255 are taken boxes.
VALUE_SIDES = {
    0: set(), 1: {LEFT}, 2: {TOP}, 3: {RIGHT}, 4: {BOTTOM},
    5: {LEFT, TOP}, 6: {LEFT, RIGHT}, 7: {LEFT, BOTTOM}, 8: {TOP, RIGHT},
    9: {TOP, BOTTOM}, 10: {RIGHT, BOTTOM}, 11: {LEFT, TOP, RIGHT},
    12: {LEFT, RIGHT, BOTTOM}, 13: {TOP, RIGHT, BOTTOM}, 14: {LEFT, TOP, BOTTOM},
    254: {LEFT, TOP, RIGHT, BOTTOM}, 255: {LEFT, TOP, RIGHT, BOTTOM},
}
SIDES_VALUE = {frozenset(s): v for v, s in VALUE_SIDES.items() if v < 254}
# The direction cursor turns a quarter clockwise per right click.
CURSOR_ORDER = [LEFT, TOP, RIGHT, BOTTOM]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def log(*parts):
    print(*parts, flush=True)


# Waits end as soon as what they wait for is there; the limits are generous
# for sanitizer builds on a busy machine, and only bound a wait that would
# otherwise hang: a test never goes on as if the state had come.
TIMEOUT_SCALE = 2.0


def wait_for(probe, what, timeout=10, interval=0.02):
    """Polls probe() until it returns something true and returns that value;
    fails naming `what` (the state waited for) when it never does."""
    timeout *= TIMEOUT_SCALE
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.1f} s waiting for {what}")
        time.sleep(interval)


def wait_until(probe, timeout, what, interval=0.02):
    """wait_for with the limit first, as the older cases call it."""
    return wait_for(probe, what, timeout, interval)


def file_of_size(path, size):
    """The bytes of a file once it exists and holds `size` bytes, else None:
    a program writes a file after its dialog has gone from the screen."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return None
    return data if len(data) == size else None


# --- board model -----------------------------------------------------------------

def index(x, y):
    return x * 9 + y


def starting_frame():
    board = [0] * 81
    for i in range(1, 8):
        board[index(i, 0)] = 2
        board[index(0, i)] = 1
        board[index(8, i)] = 3
        board[index(i, 8)] = 4
    board[index(0, 0)], board[index(8, 0)] = 5, 8
    board[index(0, 8)], board[index(8, 8)] = 7, 10
    return board


def line_of(x, y, side):
    """The line a side of a box lies on, the same for both boxes that share it."""
    return {LEFT: ("v", x, y), RIGHT: ("v", x + 1, y),
            TOP: ("h", x, y), BOTTOM: ("h", x, y + 1)}[side]


def boxes_of(line):
    """(x, y, side) of the boxes on either side of a line, inside the board."""
    kind, a, b = line
    if kind == "v":
        pairs = [(a - 1, b, RIGHT), (a, b, LEFT)]
    else:
        pairs = [(a, b - 1, BOTTOM), (a, b, TOP)]
    return [(x, y, s) for x, y, s in pairs if 0 <= x < 9 and 0 <= y < 9]


ALL_LINES = {line_of(x, y, s) for x in range(9) for y in range(9) for s in CURSOR_ORDER}


def drawn_lines(board):
    lines = set()
    for x in range(9):
        for y in range(9):
            for side in VALUE_SIDES[board[index(x, y)]]:
                lines.add(line_of(x, y, side))
    return lines


def is_consistent(board):
    """Every shared line is drawn in both of its boxes or in neither."""
    for line in ALL_LINES:
        states = {side in VALUE_SIDES[board[index(x, y)]] for x, y, side in boxes_of(line)}
        if len(states) != 1:
            return False
    return True


def with_line(board, x, y, side, owner):
    """The board after a line, boxes it completes marked for owner (255 or 254)."""
    after = list(board)
    for bx, by, bside in boxes_of(line_of(x, y, side)):
        sides = set(VALUE_SIDES[after[index(bx, by)]]) | {bside}
        after[index(bx, by)] = owner if len(sides) == 4 else SIDES_VALUE[frozenset(sides)]
    return after


def choose_line(board):
    """A player's line: one that takes a box, else one that gives none away."""
    drawn = drawn_lines(board)
    free = sorted(ALL_LINES - drawn)
    check(free, "no line left to draw")

    def side_counts_after(line):
        return [len(VALUE_SIDES[board[index(x, y)]]) + 1 for x, y, _ in boxes_of(line)]

    for line in free:
        if 4 in side_counts_after(line):
            return line
    for line in free:
        if max(side_counts_after(line)) <= 2:
            return line
    return free[0]


def board_text(board):
    return "\n".join(" ".join(f"{board[index(x, y)]:3d}" for x in range(9)) for y in range(9))


def record_to_board(record):
    return [record[9 * y + x] for x in range(9) for y in range(9)]


def board_to_record(board, name=b"", tail=b""):
    cells = bytes(board[index(x, y)] for y in range(9) for x in range(9))
    return cells + name.ljust(10, b"\0")[:10] + tail.ljust(9, b"\0")[:9]


# --- pictures ---------------------------------------------------------------------

class Pictures:
    """The program's JPEG files decoded to raw RGB, cached."""

    def __init__(self, app_dir):
        self.app_dir = app_dir
        self.cache = {}
        self.convert = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else "convert"

    def rgb(self, name):
        if name not in self.cache:
            path = os.path.join(self.app_dir, "images", f"{name}.jpg")
            out = subprocess.run([self.convert, path, "-depth", "8", "rgb:-"],
                                 capture_output=True, check=True).stdout
            self.cache[name] = out
        return self.cache[name]

    def box_pictures(self):
        return {v: self.rgb(str(v)) for v in VALUE_SIDES}


class Shot:
    """A screenshot of one window as raw RGB."""

    def __init__(self, data, width, height):
        check(len(data) == width * height * 3, f"screenshot of {len(data)} bytes, not {width}x{height}")
        self.data, self.width, self.height = data, width, height

    def region(self, rect):
        left, top, width, height = rect
        rows = []
        for r in range(top, top + height):
            start = (r * self.width + left) * 3
            rows.append(self.data[start:start + width * 3])
        return b"".join(rows)


def difference(a, b, step=1):
    """Mean absolute difference per colour value, 0..255 (every step-th byte)."""
    check(len(a) == len(b), f"regions of {len(a)} and {len(b)} bytes")
    if a == b:
        return 0.0
    total = sum(abs(p - q) for p, q in zip(a[::step], b[::step]))
    return total / len(a[::step])


# Decoders may round a little differently; a wrong picture is far above this.
TOLERANCE = 6.0

# The flat colours the program paints over the box pictures: the marks of the
# opponent's last lines and the keyboard's box cursor (ui/widgets/board_overlay.h).
MARK_COLOUR = (255, 48, 200)
FRAME_COLOUR = (255, 160, 0)
SECOND_FRAME_COLOUR = (48, 240, 96)  # the frame while the second of two players moves
SHADE_COLOUR = (20, 8, 0)  # the rims of the frame and its arrow
HINT_COLOUR = (80, 80, 255)  # the coach's line, the hint or the better line: wedges
HINT_EDGE_COLOUR = (255, 255, 255)  # edging the wedges


def overlay_pixels(region):
    """Indexes of the pixels of an RGB region painted in an overlay colour."""
    painted = set()
    for i in range(0, len(region), 3):
        if tuple(region[i:i + 3]) in (MARK_COLOUR, FRAME_COLOUR, SECOND_FRAME_COLOUR, SHADE_COLOUR,
                                      HINT_COLOUR, HINT_EDGE_COLOUR):
            painted.add(i // 3)
    return painted


def masked_difference(region, picture, skip):
    """Mean absolute difference per colour value over the pixels not in skip."""
    total = count = 0
    for pixel in range(len(region) // 3):
        if pixel in skip:
            continue
        i = pixel * 3
        total += abs(region[i] - picture[i]) + abs(region[i + 1] - picture[i + 1]) + \
            abs(region[i + 2] - picture[i + 2])
        count += 3
    return total / count if count else 0.0


def looks_like(region, picture, tolerance=TOLERANCE):
    return difference(region, picture, step=3) <= tolerance


def cell_rect(x, y):
    return (BOARD_RECT[0] + 40 * x, BOARD_RECT[1] + 40 * y, 40, 40)


def read_board(shot, boxes):
    """The value of every box, by the picture it shows; None when a box shows
    none of the 17 box pictures (the start or help picture, a half-drawn board)."""
    by_bytes = {data: value for value, data in boxes.items()}
    board = [0] * 81
    for x in range(9):
        for y in range(9):
            region = shot.region(cell_rect(x, y))
            value = by_bytes.get(region)
            if value is None:
                # Not bit-exact: the nearest picture, if it is near enough.
                scores = sorted((difference(region, data, step=7), v) for v, data in boxes.items())
                if scores[0][0] > TOLERANCE:
                    # The overlay's marks cover part of the box: compare the rest.
                    skip = overlay_pixels(region)
                    if not skip:
                        return None
                    scores = sorted((masked_difference(region, data, skip), v) for v, data in boxes.items())
                    if scores[0][0] > TOLERANCE:
                        return None
                value = scores[0][1]
            board[index(x, y)] = value
    return board


def marked_lines(shot, colour=None):
    """The lines shown with the mark of the opponent's lines (or in `colour`),
    as line_of() names them."""
    colour = colour or MARK_COLOUR
    # The coach's mark points at its line from inside the box, the opponent's
    # lies over it.
    beside = 6 if colour == HINT_COLOUR else 0
    marked = set()
    for x in range(9):
        for y in range(9):
            for side, (dx, dy) in ((LEFT, (beside, 20)), (TOP, (20, beside)), (RIGHT, (39 - beside, 20)),
                                   (BOTTOM, (20, 39 - beside))):
                px, py = BOARD_RECT[0] + 40 * x + dx, BOARD_RECT[1] + 40 * y + dy
                if px >= shot.width or py >= shot.height:
                    continue
                if tuple(shot.region((px, py, 1, 1))) == colour:
                    marked.add(line_of(x, y, side))
    return marked


def framed_box(shot):
    """The box the keyboard's frame shows, or None."""
    for x in range(9):
        for y in range(9):
            px, py = BOARD_RECT[0] + 40 * x + 6, BOARD_RECT[1] + 40 * y + 20
            if tuple(shot.region((px, py, 1, 1))) == FRAME_COLOUR:
                return (x, y)
    return None


# --- X server and windows ---------------------------------------------------------

class Display:
    """A private Xvfb; -displayfd lets the server pick a free number."""

    def __init__(self):
        # A server can announce a number whose socket a dying server of the
        # same number then removes; take a server only once a client connects.
        for _ in range(3):
            self._start()
            if self._answers():
                return
            self.close()
        check(False, "no Xvfb accepted a client")

    def _start(self):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 15
        while not number.endswith(b"\n"):
            check(time.monotonic() < deadline, "Xvfb did not start")
            chunk = os.read(read_end, 16)
            check(chunk, "Xvfb exited before giving its display")
            number += chunk
        os.close(read_end)
        self.name = ":" + number.decode().strip()

    def _answers(self):
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and self.proc.poll() is None:
            probe = subprocess.run(["xdpyinfo", "-display", self.name],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if probe.returncode == 0 and os.path.exists("/tmp/.X11-unix/X" + self.name[1:]):
                return True
            time.sleep(0.05)
        return False

    def close(self):
        self.proc.terminate()
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


class World:
    """A temporary home, the program's folder copied into it, and a display."""

    def __init__(self, bin_dir, keep=False):
        self.root = tempfile.mkdtemp(prefix="squarrel-e2e-")
        self.keep = keep
        self.app_dir = os.path.join(self.root, "app")
        os.makedirs(self.app_dir)
        shutil.copy2(os.path.join(bin_dir, "squarrel"), self.app_dir)
        for folder in ("images", "sounds", "scenario", "modules"):
            shutil.copytree(os.path.join(bin_dir, folder), os.path.join(self.app_dir, folder))
        self.home = os.path.join(self.root, "home")
        self.display = Display()
        self.env = isolated_env(self.home, self.display.name)
        self.pictures = Pictures(self.app_dir)
        self.boxes = self.pictures.box_pictures()
        self.programs = []

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def close(self):
        for program in self.programs:
            program.stop()
        self.display.close()
        if not self.keep:
            shutil.rmtree(self.root, ignore_errors=True)


def isolated_env(home, display):
    env = dict(os.environ)
    runtime = os.path.join(home, "runtime")
    folders = {
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "XDG_STATE_HOME": os.path.join(home, ".local", "state"),
        "XDG_RUNTIME_DIR": runtime,
    }
    for path in folders.values():
        os.makedirs(path, exist_ok=True)
    os.chmod(runtime, 0o700)
    # The sound server of the caller (scripts/test.sh runs one with a null
    # sink), reached by its socket now that XDG_RUNTIME_DIR points elsewhere.
    caller_runtime = os.environ.get("XDG_RUNTIME_DIR", "")
    socket = os.path.join(caller_runtime, "pulse", "native")
    if "PULSE_SERVER" not in env and caller_runtime and os.path.exists(socket):
        env["PULSE_SERVER"] = "unix:" + socket
    env.update(folders)
    env["XDG_DATA_DIRS"] = os.path.join(home, ".local", "share") + ":/usr/share"
    env["XDG_CONFIG_DIRS"] = os.path.join(home, ".config")
    env["DISPLAY"] = display
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("SESSION_MANAGER", None)
    return env


def sound_server_reachable(env):
    server = env.get("PULSE_SERVER", "")
    return server.startswith("unix:") and os.path.exists(server[len("unix:"):])


class Grabber:
    """Screenshots straight from the X server (XGetImage through ctypes): the
    same pixels as ImageMagick's `import -window`, without starting a process
    for each of the hundreds of looks at the board a game takes."""

    class XImage(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)),
                    ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                    ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                    ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                    ("bits_per_pixel", ctypes.c_int)]

    @classmethod
    def open(cls, display):
        """A grabber, or False when libX11 cannot be used (then `import` is)."""
        try:
            return cls(display)
        except (OSError, Failure):
            return False

    def __init__(self, display):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XGetImage.restype = ctypes.POINTER(self.XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        # A window that closes under a grab is an X error; without a handler
        # of our own, Xlib would end this script.
        handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        self.on_error = handler_type(lambda display, event: 0)
        self.x11.XSetErrorHandler.argtypes = [handler_type]
        self.x11.XSetErrorHandler(self.on_error)
        self.display = self.x11.XOpenDisplay(display.encode())
        check(self.display, f"cannot open display {display}")

    def grab(self, window, width, height):
        z_pixmap, all_planes = 2, 0xFFFFFFFF
        image = self.x11.XGetImage(self.display, window, 0, 0, width, height, all_planes, z_pixmap)
        check(image, f"cannot read window {window}")
        try:
            info = image.contents
            check(info.bits_per_pixel == 32 and info.byte_order == 0,
                  "only 32-bit little-endian screens are read")
            raw = ctypes.string_at(info.data, info.bytes_per_line * height)
        finally:
            self.x11.XDestroyImage(image)
        pixels = b"".join(raw[r * info.bytes_per_line:r * info.bytes_per_line + width * 4]
                          for r in range(height))
        rgb = bytearray(width * height * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = pixels[2::4], pixels[1::4], pixels[0::4]
        return bytes(rgb)


class Window:
    def __init__(self, wid, x, y, width, height):
        self.id, self.x, self.y, self.width, self.height = wid, x, y, width, height

    @property
    def size(self):
        return (self.width, self.height)

    def __repr__(self):
        return f"window {self.id} {self.width}x{self.height}+{self.x}+{self.y}"


class Program:
    """One run of the program in a World."""

    def __init__(self, world, args=(), expect_window=True, program=None, wait_startup=True):
        self.world = world
        self.env = world.env
        # The start-up registers the file type, mimeapps.list among its files;
        # a fresh copy of that file tells that it has run (see wait_started).
        self.registration = os.path.join(self.env["XDG_CONFIG_HOME"], "mimeapps.list")
        if os.path.exists(self.registration):
            os.remove(self.registration)
        self.stderr_path = world.path(f"stderr-{time.monotonic_ns()}.txt")
        self.stderr = open(self.stderr_path, "wb")
        program = program or os.path.join(world.app_dir, "squarrel")
        world.programs.append(self)
        self.grabber = None
        self.geometry = {}
        self.main = None
        # Now and then, under a loaded CI machine, a fresh Xvfb turns away the
        # program's very first connection although it answers xdpyinfo; a
        # program that could not reach the display at all is started again.
        for attempt in range(3):
            self.proc = subprocess.Popen([program, *args],
                                         cwd=world.root, env=self.env,
                                         stdout=subprocess.DEVNULL, stderr=self.stderr)
            if not expect_window:
                return
            try:
                self.main = self.wait_window(MAIN_SIZE, "the main window", timeout=30)
                if wait_startup:
                    self.wait_started()
                return
            except Failure:
                self.stderr.flush()
                with open(self.stderr_path, "rb") as err:
                    refused = b"could not connect to display" in err.read()
                if not refused or attempt == 2:
                    raise
                log(f"the program could not reach {world.display.name}; starting it again")
                time.sleep(0.3)

    def wait_started(self):
        """Waits for the start-up that follows the first paint. It runs in one
        go on the program's only thread and writes mimeapps.list on its way, so
        every key or click sent after the file is there is handled after it."""
        def probe():
            self.check_running("the start-up")
            return os.path.exists(self.registration)
        wait_for(probe, "the start-up to register the file type (mimeapps.list)", timeout=30)

    def wait_input_handled(self):
        """Returns once the program has handled every key and click sent so far
        (on the main window alone): the top-ten table is opened with T and
        closed, and the program takes its input in the order it was sent.
        What those inputs should not have done can be checked afterwards, by
        waiting for the screen to show the state that should have stayed: the
        part of the window the table covered is painted again a little later,
        and shows no box picture meanwhile."""
        self.only_main()
        self.keys(self.main, "t")

        def probe():
            self.check_running("the top-ten table opened after the earlier input")
            for window in self.dialogs():
                if window.size != TOP10_SIZE:
                    self.save_shot_of_screen("unexpected-window")
                    raise Failure(f"unexpected window after the earlier input: {window}")
                return window
            return None
        self.close_dialog(wait_for(probe, "the top-ten table opened after the earlier input"))

    # --- X helpers ---
    def x(self, *args, check_rc=True):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env,
                                capture_output=True, text=True)
        if check_rc and result.returncode != 0:
            raise Failure(f"xdotool {' '.join(map(str, args))}: {result.stderr.strip()}")
        return result.stdout

    def windows(self):
        """The program's mapped windows (tool-tips left out)."""
        out = self.x("search", "--onlyvisible", "--pid", self.proc.pid, check_rc=False)
        found = []
        for wid in out.split():
            if wid not in self.geometry:
                info = dict(line.split("=", 1) for line in
                            self.x("getwindowgeometry", "--shell", wid, check_rc=False).split())
                if "WIDTH" not in info:
                    continue  # gone meanwhile
                kind = subprocess.run(["xprop", "-id", wid, "_NET_WM_WINDOW_TYPE"], env=self.env,
                                      capture_output=True, text=True).stdout
                self.geometry[wid] = (Window(wid, int(info["X"]), int(info["Y"]),
                                             int(info["WIDTH"]), int(info["HEIGHT"])),
                                      "TOOLTIP" in kind)
            window, tooltip = self.geometry[wid]
            if not tooltip:
                found.append(window)
        return found

    def tooltips(self):
        self.windows()
        out = self.x("search", "--onlyvisible", "--pid", self.proc.pid, check_rc=False).split()
        return [self.geometry[w][0] for w in out if w in self.geometry and self.geometry[w][1]]

    def dialogs(self):
        return [w for w in self.windows() if self.main is None or w.id != self.main.id]

    def wait_window(self, size, what, timeout=10):
        def probe():
            self.check_running(what)
            return next((w for w in self.windows() if w.size == size), None)
        return wait_until(probe, timeout, what)

    def wait_no_dialog(self, what, timeout=10):
        wait_until(lambda: not self.dialogs(), timeout, what)

    def only_main(self):
        extra = self.dialogs()
        if extra:
            self.save_shot_of_screen("unexpected-window")
        check(not extra, f"unexpected windows open: {extra}")

    def check_running(self, during):
        if self.proc.poll() is not None:
            raise Failure(f"the program ended ({self.proc.returncode}) while waiting for {during};"
                          f" stderr: {self.stderr_text()[-2000:]}")

    def stderr_text(self):
        self.stderr.flush()
        with open(self.stderr_path, "rb") as f:
            return f.read().decode(errors="replace")

    def keys(self, window, *keys):
        self.x("windowfocus", window.id)
        self.x("key", "--delay", "20", *keys)

    def type_text(self, window, text):
        self.x("windowfocus", window.id)
        self.x("type", "--delay", "10", text)

    def click(self, window, x, y, button=1):
        self.x("mousemove", "--window", window.id, x, y, "click", button)

    def hover(self, window, x, y):
        self.x("mousemove", "--window", window.id, x, y)

    def shot(self, window):
        if self.grabber is None:
            self.grabber = Grabber.open(self.env["DISPLAY"])
        if self.grabber:
            return Shot(self.grabber.grab(int(window.id), window.width, window.height),
                        window.width, window.height)
        data = subprocess.run(["import", "-window", window.id, "-depth", "8", "rgb:-"],
                              env=self.env, capture_output=True, check=True).stdout
        return Shot(data, window.width, window.height)

    def save_shot_of_screen(self, name):
        path = self.world.path(f"{name}.png")
        subprocess.run(["import", "-window", "root", path], env=self.env, capture_output=True)
        log(f"screenshot kept in {path}")

    # --- what a player sees ---
    def board(self):
        return read_board(self.shot(self.main), self.world.boxes)

    def region(self, rect, window=None):
        return self.shot(window or self.main).region(rect)

    def settled_region(self, rect, window=None, timeout=10):
        """A region once it has been painted: not one flat colour, and the
        same in two looks in a row."""
        last = [None]

        def probe():
            region = self.region(rect, window)
            painted = region != region[:3] * (len(region) // 3)
            if painted and region == last[0]:
                return region
            last[0] = region
            return None
        return wait_until(probe, timeout, "the window to be painted", interval=0.1)

    def settled_shot(self, window, what, unlike=None, timeout=10):
        """A screenshot of a window once it has been painted: not one flat
        colour, the same in two looks in a row, and (when given) not `unlike`."""
        last = [None]

        def probe():
            shot = self.shot(window)
            data = shot.data
            painted = data != data[:3] * (len(data) // 3)
            fresh = unlike is None or data != unlike.data
            if painted and fresh and last[0] == data:
                return shot
            last[0] = data
            return None
        return wait_for(probe, what, timeout, interval=0.1)

    def choose_file(self, path):
        """Types a full path into the open or save dialog and takes it with Enter.

        The name field's completer lists, in a pop-up that takes the Enter
        key, the names that begin with what is typed; it reads a folder in the
        background and can pop up whenever that read ends. A name typed within
        double quotes (the dialog's form for a list of names) begins with a
        quote that no name in the folder begins with: no pop-up can come, and
        Enter reaches the dialog whatever the timing. Returns once the dialog
        has closed; a saved file may still be on its way (see file_of_size)."""
        dialog = wait_for(lambda: next((w for w in self.dialogs() if w.width > 400), None),
                          "the file dialog")
        self.type_text(dialog, f'"{path}"')
        self.x("key", "Return")
        wait_for(lambda: all(w.id != dialog.id for w in self.windows()),
                 f"the file dialog to close with {path}")
        self.wait_no_dialog("no window but the main one after the file dialog")

    def shows(self, rect, picture, window=None):
        return looks_like(self.region(rect, window), self.world.pictures.rgb(picture))

    def answer_question(self, picture, key, size=QUESTION_SIZE):
        """Waits for the picture dialog, checks its picture, answers with a key."""
        dialog = self.wait_window(size, f"the dialog with {picture}")
        wait_until(lambda: self.shows(ASK_PICTURE_RECT, picture, dialog), 5,
                   f"the picture {picture} in the dialog")
        self.keys(dialog, key)
        wait_until(lambda: all(w.id != dialog.id for w in self.windows()), 5,
                   f"the dialog with {picture} to close")

    def announcement(self, candidates):
        """Waits for the picture dialog and tells which of the pictures it shows."""
        dialog = self.wait_window(QUESTION_SIZE, "an announcement")

        def probe():
            region = self.shot(dialog).region(ASK_PICTURE_RECT)
            for name in candidates:
                if looks_like(region, self.world.pictures.rgb(name)):
                    return name
            return None
        return dialog, wait_until(probe, 5, f"one of the pictures {candidates}")

    def close_dialog(self, dialog, key="Return"):
        self.keys(dialog, key)
        wait_until(lambda: all(w.id != dialog.id for w in self.windows()), 5, "the dialog to close")

    def wait_exit(self, timeout=20):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        if not self.stderr.closed:
            self.stderr.close()


def run_cases(cases, argv):
    """Command line: <bin dir> <case>... ; each case gets a fresh World."""
    import argparse
    parser = argparse.ArgumentParser()
    parser.add_argument("bin_dir")
    parser.add_argument("cases", nargs="+", choices=sorted(cases))
    parser.add_argument("--keep", action="store_true", help="keep the temporary folders")
    options = parser.parse_args(argv)
    status = 0
    for name in options.cases:
        world = World(options.bin_dir, keep=options.keep)
        started = time.monotonic()
        try:
            cases[name](world)
            log(f"PASS {name} ({time.monotonic() - started:.1f} s)")
        except SkipCase as skip:
            log(f"SKIP {name}: {skip}")
            status = status or SKIP
        except Failure as failure:
            log(f"FAIL {name}: {failure}")
            world.keep = True
            subprocess.run(["import", "-window", "root", world.path("failure.png")],
                           env=world.env, capture_output=True)
            log(f"temporary folder kept: {world.root} (failure.png: the screen at the failure)")
            status = 1
        finally:
            world.close()
    return status


class SkipCase(Exception):
    pass
