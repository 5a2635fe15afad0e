#!/usr/bin/env python3
"""The installed game: python3 e2e_install_test.py <build folder>

Installs to a temporary prefix, checks the tree and the desktop files with the
desktop's own validators, asks the MIME database what a .sqg file is, and
starts the program through its link in bin/ on a private X server.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import (  # noqa: E402
    HINT_SWITCH_RECT, SKIP, SOUND_SWITCH_RECT, Display, Failure, Pictures, Program, check,
    isolated_env, log, wait_until)

MIME_TYPE = "application/x-squarrel-game"
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def run(args, env=None, what=None):
    result = subprocess.run(args, env=env, capture_output=True, text=True)
    check(result.returncode == 0,
          f"{what or args[0]} failed ({result.returncode}):\n{result.stdout}{result.stderr}")
    return result.stdout + result.stderr


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    check(head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG file")
    return struct.unpack(">II", head[16:24])


def check_tree(prefix, bin_dir):
    app = os.path.join(prefix, "lib", "squarrel")
    program = os.path.join(app, "squarrel")
    check(os.access(program, os.X_OK), "lib/squarrel/squarrel is not an executable program")
    link = os.path.join(prefix, "bin", "squarrel")
    check(os.path.islink(link), "bin/squarrel is not a link")
    check(os.path.realpath(link) == os.path.realpath(program),
          f"bin/squarrel points to {os.readlink(link)}")
    check(not os.path.isabs(os.readlink(link)), "the bin link is absolute, so the tree cannot move")
    # The same data and modules the build runs with, and nothing left out.
    for folder in ("images", "sounds", "scenario", "modules"):
        built = sorted(os.listdir(os.path.join(bin_dir, folder)))
        installed = sorted(os.listdir(os.path.join(app, folder)))
        check(installed == built, f"{folder}/ installed {installed}, built {built}")
        for name in built:
            with open(os.path.join(bin_dir, folder, name), "rb") as a, \
                    open(os.path.join(app, folder, name), "rb") as b:
                check(a.read() == b.read(), f"{folder}/{name} differs from the build's")
    share = os.path.join(prefix, "share")
    for path in ("applications/squarrel.desktop", "mime/packages/squarrel-sqg.xml",
                 "metainfo/io.github.squarrel.Squarrel.metainfo.xml"):
        check(os.path.isfile(os.path.join(share, path)), f"share/{path} is missing")
    for size in ICON_SIZES:
        icon = os.path.join(share, "icons", "hicolor", f"{size}x{size}", "apps", "squarrel.png")
        check(os.path.isfile(icon), f"no {size}x{size} icon")
        check(png_size(icon) == (size, size), f"the {size}x{size} icon is {png_size(icon)}")
        # The same size for screens of twice the density: twice the pixels.
        sharp = os.path.join(share, "icons", "hicolor", f"{size}x{size}@2", "apps", "squarrel.png")
        check(os.path.isfile(sharp), f"no {size}x{size}@2 icon")
        check(png_size(sharp) == (2 * size, 2 * size),
              f"the {size}x{size}@2 icon is {png_size(sharp)}")


def check_staged_install(build, root, env):
    """A package build stages into DESTDIR; the bin link must still point
    into the same tree, not into the staging folder or the running system."""
    stage = os.path.join(root, "stage")
    run(["cmake", "--install", build, "--prefix", "/usr"], {**env, "DESTDIR": stage},
        "cmake --install with DESTDIR")
    link = os.path.join(stage, "usr", "bin", "squarrel")
    check(os.path.islink(link), "no bin/squarrel link in the staged tree")
    target = os.path.realpath(link)
    check(not os.path.isabs(os.readlink(link)) and target.startswith(stage + os.sep) and
          os.path.basename(os.path.dirname(target)) == "squarrel" and os.access(target, os.X_OK),
          f"the staged link points to {os.readlink(link)}")
    check(os.path.isfile(os.path.join(stage, "usr", "share", "applications", "squarrel.desktop")),
          "the staged tree has no desktop entry")


def check_desktop_files(prefix, env):
    share = os.path.join(prefix, "share")
    run(["desktop-file-validate", os.path.join(share, "applications", "squarrel.desktop")],
        env, "desktop-file-validate")
    with open(os.path.join(share, "applications", "squarrel.desktop")) as f:
        entry = f.read()
    check(f"MimeType={MIME_TYPE};" in entry, "the desktop entry does not open .sqg files")
    run(["appstreamcli", "validate", "--no-net",
         os.path.join(share, "metainfo", "io.github.squarrel.Squarrel.metainfo.xml")],
        env, "appstreamcli validate")


def mime_query_env(env):
    """xdg-mime through shared-mime-info: `mimetype` (its generic way), or gio
    as GNOME does. `file` alone would not read our MIME package."""
    query = dict(env)
    if shutil.which("mimetype"):
        query["XDG_CURRENT_DESKTOP"] = "X-Generic"
        return query
    if shutil.which("gio"):
        query["XDG_CURRENT_DESKTOP"] = "GNOME"
        return query
    return None


def check_mime(prefix, env, folder):
    mime = os.path.join(prefix, "share", "mime")
    run(["update-mime-database", mime], env, "update-mime-database")
    check(os.path.isfile(os.path.join(mime, "mime.cache")), "update-mime-database wrote no cache")
    query = mime_query_env(env)
    if query is None:
        return "neither mimetype (libfile-mimeinfo-perl) nor gio is installed"
    query["XDG_DATA_DIRS"] = os.path.join(prefix, "share")
    sample = os.path.join(folder, "x.sqg")
    with open(sample, "wb") as f:
        f.write(bytes(100))
    answer = run(["xdg-mime", "query", "filetype", sample], query, "xdg-mime").strip()
    check(answer == MIME_TYPE, f"xdg-mime says a .sqg file is {answer!r}")
    return None


class InstalledWorld:
    """What Program needs of a World, for a program that is already in place."""

    def __init__(self, root, app_dir, home):
        self.root, self.app_dir, self.home = root, app_dir, home
        self.display = Display()
        self.env = isolated_env(home, self.display.name)
        self.pictures = Pictures(app_dir)
        self.boxes = self.pictures.box_pictures()
        self.programs = []

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def close(self):
        for program in self.programs:
            program.stop()
        self.display.close()


def check_start(prefix, root):
    """Started through its link from another folder, the program finds its pictures."""
    world = InstalledWorld(root, os.path.join(prefix, "lib", "squarrel"), os.path.join(root, "home"))
    try:
        program = Program(world, program=os.path.join(prefix, "bin", "squarrel"))
        wait_until(lambda: program.shows(HINT_SWITCH_RECT, "hintson") and
                   program.shows(SOUND_SWITCH_RECT, "soundoff"), 10,
                   "the switch pictures read from the installed images/")
        program.keys(program.main, "x")
        program.answer_question("exitgame", "Return")
        check(program.wait_exit() == 0, "the installed program did not end cleanly")
    finally:
        world.close()


def main():
    build = os.path.abspath(sys.argv[1])
    root = tempfile.mkdtemp(prefix="squarrel-install-")
    keep = False
    try:
        prefix = os.path.join(root, "prefix")
        env = isolated_env(os.path.join(root, "home"), os.environ.get("DISPLAY", ":0"))
        run(["cmake", "--install", build, "--prefix", prefix], env, "cmake --install")
        check_tree(prefix, os.path.join(build, "bin"))
        check_staged_install(build, root, env)
        check_desktop_files(prefix, env)
        skipped = check_mime(prefix, env, root)
        check_start(prefix, root)
        if skipped:
            log(f"SKIP the xdg-mime query: {skipped}")
            return SKIP
        log("PASS install")
        return 0
    except Failure as failure:
        keep = True
        log(f"FAIL install: {failure}\ntemporary folder kept: {root}")
        return 1
    finally:
        if not keep:
            shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
