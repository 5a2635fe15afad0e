"""What the installed package puts on the system, and that a purge takes it all away."""

import gzip
import os
import subprocess

from e2e_harness import check

MIME_TYPE = "application/x-squarrel-game"
MULTIARCH = subprocess.run(["dpkg-architecture", "-qDEB_HOST_MULTIARCH"],
                           capture_output=True, text=True).stdout.strip()
APP_DIR = f"/usr/lib/{MULTIARCH}/squarrel"
LINK = "/usr/games/squarrel"
DESKTOP_ENTRY = "/usr/share/applications/squarrel.desktop"
METAINFO = "/usr/share/metainfo/io.github.squarrel.Squarrel.metainfo.xml"
MIME_PACKAGE = "/usr/share/mime/packages/squarrel-sqg.xml"
MANUAL = "/usr/share/man/man6/squarrel.6.gz"
ICONS = [f"/usr/share/icons/hicolor/{s}x{s}{density}/apps/squarrel.png"
         for s in (16, 24, 32, 48, 64, 128, 256) for density in ("", "@2")] + \
    ["/usr/share/icons/hicolor/scalable/apps/squarrel.svg"]
# Written by the shared-mime-info and desktop-file-utils triggers, not by the package.
MIME_TYPE_FILE = "/usr/share/mime/application/x-squarrel-game.xml"
MIME_INFO_CACHE = "/usr/share/applications/mimeinfo.cache"

# Paths the package must list, and what each is for.
EXPECTED = [
    (LINK, "the link in the games folder"),
    (f"{APP_DIR}/squarrel", "the program"),
    (f"{APP_DIR}/modules/squarrel-sound.so", "the sound module"),
    (f"{APP_DIR}/modules/squarrel-net.so", "the network module"),
    (f"{APP_DIR}/images/0.jpg", "the box pictures"),
    (f"{APP_DIR}/images/0@2x.jpg", "the box pictures for screens of twice the density"),
    (f"{APP_DIR}/sounds/standard.wav", "the sounds"),
    (f"{APP_DIR}/scenario/middle-game.sqg", "the scenarios"),
    (f"{APP_DIR}/installed-for-all-users", "the mark that keeps even root's files out of /usr"),
    (DESKTOP_ENTRY, "the menu entry"),
    (METAINFO, "the AppStream metadata"),
    (MIME_PACKAGE, "the .sqg file type"),
    (MANUAL, "the manual page"),
    ("/usr/share/doc/squarrel/copyright", "the copyright file"),
] + [(icon, "an icon") for icon in ICONS]


def desktop_keys(path):
    keys = {}
    with open(path) as f:
        for line in f:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                keys.setdefault(key, value)
    return keys


def check_system_files(listed):
    for path, what in EXPECTED:
        check(path in listed, f"dpkg -L squarrel does not list {what} ({path})")
    missing = [p for p in listed if not os.path.lexists(p)]
    check(not missing, f"listed but not on disk: {missing}")

    check(os.readlink(LINK) and not os.path.isabs(os.readlink(LINK)),
          f"{LINK} is not a relative link")
    check(os.path.realpath(LINK) == f"{APP_DIR}/squarrel", f"{LINK} leads to {os.path.realpath(LINK)}")
    check(os.access(LINK, os.X_OK), f"{LINK} cannot be run")

    entry = desktop_keys(DESKTOP_ENTRY)
    check("Game" in entry.get("Categories", "").split(";"), f"the menu entry is not a game: {entry}")
    check(MIME_TYPE in entry.get("MimeType", "").split(";"), "the menu entry does not open .sqg files")

    with gzip.open(MANUAL, "rt") as f:
        manual = f.read()
    for word in (".TH SQUARREL 6", ".sqg", "sq.ini", "top10.dat", "XDG_CONFIG_HOME"):
        check(word in manual, f"the manual page does not mention {word}")

    # The triggers of shared-mime-info and desktop-file-utils have run.
    check(os.path.isfile(MIME_TYPE_FILE), f"the MIME database has no {MIME_TYPE_FILE}")
    with open(MIME_INFO_CACHE) as f:
        check(f"{MIME_TYPE}=squarrel.desktop" in f.read(),
              f"{MIME_INFO_CACHE} does not name squarrel.desktop for {MIME_TYPE}")


def owned_by_a_package(path):
    return subprocess.run(["dpkg-query", "-S", path], capture_output=True).returncode == 0


def check_removed(listed):
    """After the purge: no file of the list is left, a folder only where another
    package owns it, and the triggers have taken the file type away again."""
    left = [p for p in listed if os.path.lexists(p) and
            not (os.path.isdir(p) and not os.path.islink(p) and owned_by_a_package(p))]
    check(not left, f"left behind after the purge: {left}")
    check(not os.path.exists(APP_DIR), f"{APP_DIR} is still there")
    check(not os.path.exists(MIME_TYPE_FILE), f"{MIME_TYPE_FILE} is still in the MIME database")
    if os.path.exists(MIME_INFO_CACHE):
        with open(MIME_INFO_CACHE) as f:
            check("squarrel.desktop" not in f.read(), f"{MIME_INFO_CACHE} still names squarrel.desktop")
