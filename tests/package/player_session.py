"""The installed game in the hands of an ordinary user: started from its menu
entry, and opening a scenario with xdg-open, each on a private X server with
a fresh home. The user is `nobody`: root could write beside the program."""

import os
import pwd
import shlex
import shutil
import subprocess
import tempfile
import time

from e2e_harness import (
    HINT_SWITCH_RECT, MAIN_SIZE, SOUND_SWITCH_RECT, Display, Failure, Pictures, Program, check,
    isolated_env, log, read_board, record_to_board, wait_for)
from installed_system import APP_DIR, DESKTOP_ENTRY, MIME_TYPE, desktop_keys

USER = pwd.getpwnam("nobody")
AS_USER = ["/usr/bin/setpriv", f"--reuid={USER.pw_uid}", f"--regid={USER.pw_gid}",
           "--clear-groups", "--"]
# The PATH Debian's /etc/profile gives an ordinary user: /usr/games is on it.
USER_PATH = "/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games"


class UserWorld:
    """What Program needs of a World: a home owned by the user, a display, the
    installed program's pictures."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="squarrel-player-")
        os.chmod(self.root, 0o755)
        self.app_dir = APP_DIR
        self.home = os.path.join(self.root, "home")
        self.display = Display()
        env = isolated_env(self.home, self.display.name)
        for folder, _, _ in os.walk(self.home):
            os.chown(folder, USER.pw_uid, USER.pw_gid)
        # The caller's sound server is root's; sounds are off at the start anyway.
        env.pop("PULSE_SERVER", None)
        # xdg-open and xdg-mime the freedesktop way, through shared-mime-info.
        env.update(PATH=USER_PATH, USER=USER.pw_name, LOGNAME=USER.pw_name,
                   XDG_CURRENT_DESKTOP="X-Generic", XDG_DATA_DIRS="/usr/local/share:/usr/share")
        self.env = env
        self.pictures = Pictures(APP_DIR)
        self.boxes = self.pictures.box_pictures()
        self.programs = []

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def user_file(self, *parts):
        return os.path.join(self.home, *parts)

    def close(self, keep=False):
        for program in self.programs:
            program.stop()
        self.display.close()
        if not keep:
            shutil.rmtree(self.root, ignore_errors=True)


def desktop_command():
    """The menu entry's Exec line without its field codes (%f and the like)."""
    words = shlex.split(desktop_keys(DESKTOP_ENTRY)["Exec"])
    return [w for w in words if not (len(w) == 2 and w.startswith("%"))]


def user_run(world, *command):
    result = subprocess.run([*AS_USER, *command], env=world.env, cwd=world.root,
                            capture_output=True, text=True)
    check(result.returncode == 0, f"{' '.join(command)} failed:\n{result.stdout}{result.stderr}")
    return result.stdout.strip()


def check_window_name(program):
    found = program.x("search", "--onlyvisible", "--name", "^Squarrel$").split()
    check(program.main.id in found, f"no visible window named Squarrel (found {found})")


def leave(program):
    program.keys(program.main, "x")
    program.answer_question("exitgame", "Return")
    check(program.wait_exit() == 0, "the game did not end cleanly")


def check_user_registration(world):
    """The start registers .sqg for the user, naming the installed program."""
    entry = world.user_file(".local", "share", "applications", "squarrel.desktop")
    check(os.path.isfile(entry), "the start did not register the game for the user")
    program = shlex.split(desktop_keys(entry)["Exec"])[0]
    check(os.path.realpath(program) == f"{APP_DIR}/squarrel",
          f"the user's menu entry runs {program}")
    with open(world.user_file(".config", "mimeapps.list")) as f:
        check(f"{MIME_TYPE}=squarrel.desktop" in f.read(), "mimeapps.list does not name the game")
    owners = {os.stat(os.path.join(d, n)).st_uid
              for d, _, names in os.walk(world.home) for n in names}
    check(owners <= {USER.pw_uid}, f"files in the user's home owned by {owners}")


def check_app_dir_unchanged(listed):
    """The user's files never land beside the installed program."""
    extra = [os.path.join(d, n) for d, subdirs, names in os.walk(APP_DIR)
             for n in names + subdirs if os.path.join(d, n) not in listed]
    check(not extra, f"files beside the installed program that the package does not list: {extra}")


def play_from_menu(listed):
    """Starts the game as its menu entry does; returns the start screen."""
    world = UserWorld()
    keep = True
    try:
        command = desktop_command()
        check(command and "/" not in command[0], f"the menu entry runs {command}, not a name on PATH")
        program = Program(world, program=AS_USER[0], args=[*AS_USER[1:], *command])
        check_window_name(program)
        # The switch pictures come from the installed images/ folder.
        wait_for(lambda: program.shows(HINT_SWITCH_RECT, "hintson") and
                 program.shows(SOUND_SWITCH_RECT, "soundoff"),
                 "the switch pictures read from the installed images/")
        start = program.settled_shot(program.main, "the start screen")
        check(read_board(start, world.boxes) is None, "the start screen already shows a board")
        check_user_registration(world)
        leave(program)
        check_app_dir_unchanged(listed)
        keep = False
        return start
    finally:
        world.close(keep)


class Adopted:
    """The game under its launcher, used as Program uses a Popen: xdg-open
    waits for the program it started and ends with its status."""

    def __init__(self, pid, launcher):
        self.pid, self.launcher, self.returncode = pid, launcher, None

    def alive(self):
        try:
            with open(f"/proc/{self.pid}/stat") as f:
                return f.read().rsplit(")", 1)[1].split()[0] != "Z"
        except FileNotFoundError:
            return False

    def poll(self):
        if self.returncode is None and not self.alive():
            self.returncode = self.launcher.wait(10)
        return self.returncode

    def wait(self, timeout=None):
        deadline = time.monotonic() + (timeout or 3600)
        while self.poll() is None:
            if time.monotonic() > deadline:
                raise subprocess.TimeoutExpired("squarrel", timeout)
            time.sleep(0.05)
        return self.returncode

    def send_signal(self, sig):
        if self.alive():
            os.kill(self.pid, sig)

    def kill(self):
        self.send_signal(9)
        if self.launcher.poll() is None:
            self.launcher.kill()


def game_under(launcher_pid):
    """The installed program's process among the launcher's descendants."""
    parents = {}
    for name in os.listdir("/proc"):
        if name.isdigit():
            try:
                with open(f"/proc/{name}/stat") as f:
                    parents[int(name)] = int(f.read().rsplit(")", 1)[1].split()[1])
            except (FileNotFoundError, ProcessLookupError):
                pass
    for pid in parents:
        ancestor = parents.get(pid)
        while ancestor and ancestor != launcher_pid:
            ancestor = parents.get(ancestor)
        try:
            if ancestor and os.path.realpath(f"/proc/{pid}/exe") == f"{APP_DIR}/squarrel":
                return pid
        except OSError:
            pass
    return None


def launch_with_xdg_open(world, scenario):
    """xdg-open started as the user; returns the game it starts, with its
    main window up. Like Program, it starts again when a fresh Xvfb turned
    away the game's first connection (it does now and then under load)."""
    for attempt in range(3):
        program = Program(world, program=AS_USER[0], args=[*AS_USER[1:], "xdg-open", scenario],
                          expect_window=False)
        launcher = program.proc

        def started_game():
            if launcher.poll() is not None:
                raise Failure(f"xdg-open ended ({launcher.returncode}): {program.stderr_text()}")
            return game_under(launcher.pid)
        try:
            program.proc = Adopted(wait_for(started_game, "xdg-open to start the game", timeout=30),
                                   launcher)
            program.main = program.wait_window(MAIN_SIZE, "the main window", timeout=30)
            return program
        except Failure:
            refused = "could not connect to display" in program.stderr_text()
            program.stop()
            if not refused or attempt == 2:
                raise
            log(f"the game could not reach {world.display.name}; opening the file again")
            time.sleep(0.3)


def open_with_xdg_open(scenario, start_screen):
    """A fresh user (nothing registered yet) opens a scenario with xdg-open:
    the system-wide file type and menu entry start the game on its position."""
    world = UserWorld()
    keep = True
    try:
        check(user_run(world, "xdg-mime", "query", "filetype", scenario) == MIME_TYPE,
              f"xdg-mime does not know {scenario} as {MIME_TYPE}")
        check(user_run(world, "xdg-mime", "query", "default", MIME_TYPE) == "squarrel.desktop",
              f"squarrel.desktop is not the default for {MIME_TYPE}")
        program = launch_with_xdg_open(world, scenario)
        program.wait_started()
        check_window_name(program)
        with open(scenario, "rb") as f:
            expected = record_to_board(f.read())
        shown = wait_for(lambda: program.board(), "a board on screen")
        check(shown == expected, "the board on screen is not the scenario's")
        check(program.shot(program.main).data != start_screen.data,
              "the window looks as it does without a file")
        leave(program)
        keep = False
    finally:
        world.close(keep)
