#!/usr/bin/env python3
"""The Debian package as a player gets it: python3 tests/package/package_test.py

Builds the package (scripts/build-deb.sh), lints it, installs it with apt-get,
checks what it put on the system, starts the game from its menu entry and
opens a scenario with xdg-open as an ordinary user on a private X server,
then purges it and checks that nothing of it is left. Needs root (it installs
a package); otherwise it says why and exits 77. The package is purged on
every way out, so the machine is left as it was found.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from e2e_harness import SKIP, Failure, check, log  # noqa: E402
from installed_system import (  # noqa: E402
    APP_DIR, DESKTOP_ENTRY, METAINFO, check_removed, check_system_files)
from player_session import play_from_menu, open_with_xdg_open  # noqa: E402


def run(args, what, **kwargs):
    result = subprocess.run(args, capture_output=True, text=True, **kwargs)
    check(result.returncode == 0,
          f"{what} failed ({result.returncode}):\n{result.stdout}{result.stderr}")
    return result.stdout


def installed():
    result = subprocess.run(["dpkg-query", "-W", "-f=${Status}", "squarrel"],
                            capture_output=True, text=True)
    return "installed" in result.stdout or "config-files" in result.stdout


def build(out):
    """The .deb file the build left in `out`."""
    log("building the package (scripts/build-deb.sh)")
    result = subprocess.run([os.path.join(ROOT, "scripts", "build-deb.sh"), out],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    with open(os.path.join(out, "build.log"), "w") as f:
        f.write(result.stdout)
    check(result.returncode == 0, f"the package build failed:\n{result.stdout[-4000:]}")
    debs = [n for n in os.listdir(out) if n.startswith("squarrel_") and n.endswith(".deb")]
    check(len(debs) == 1, f"expected one squarrel_*.deb, found {debs}")
    return debs[0]


def lint(out, deb):
    """lintian with every tag shown: an error or a warning fails, the rest is logged."""
    result = subprocess.run(["lintian", "--display-info", "--pedantic", "--tag-display-limit", "0", deb],
                            cwd=out, capture_output=True, text=True)
    tags = [line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:", "I:", "P:")]
    bad = [line for line in tags if line[:2] in ("E:", "W:")]
    check(not bad, "lintian errors or warnings:\n" + "\n".join(bad))
    check(result.returncode == 0, f"lintian failed ({result.returncode}):\n{result.stderr}")
    # One line per tag: a tag on every picture would bury the rest.
    counts = {}
    for line in tags:
        tag = " ".join(line.split()[:3])
        counts[tag] = counts.get(tag, 0) + 1
    for tag, count in counts.items():
        log(f"  lintian {tag}" + (f" ({count} files)" if count > 1 else ""))


def install(out, deb):
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    run(["apt-get", "install", "-y", "-q", f"./{deb}"], "apt-get install", cwd=out, env=env)
    check(installed(), "dpkg does not list squarrel as installed after apt-get install")


def check_depends():
    """What the program loads on its own is named: the modules' libraries reach
    the Depends line only when dh_shlibdeps has read the modules."""
    depends = run(["dpkg-query", "-W", "-f=${Depends}", "squarrel"], "dpkg-query")
    log(f"  Depends: {depends}")
    named = {item.strip().split(" ")[0] for item in depends.split(",")}
    for package, why in (("libqt6multimedia6", "the sound module"),
                         ("libqt6network6", "the network module"),
                         ("libqt6widgets6", "the program"),
                         ("shared-mime-info", "the .sqg file type"),
                         ("desktop-file-utils", "the menu entry's MIME cache")):
        check(package in named, f"Depends lacks {package}, needed by {why}: {depends}")


def validate():
    run(["desktop-file-validate", DESKTOP_ENTRY], "desktop-file-validate")
    run(["appstreamcli", "validate", "--no-net", METAINFO], "appstreamcli validate")


def purge():
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    run(["apt-get", "purge", "-y", "-q", "squarrel"], "apt-get purge", env=env)
    check(not installed(), "squarrel is still known to dpkg after the purge")


def main():
    if os.geteuid() != 0:
        log("SKIP package: installing a package needs root")
        return SKIP
    if installed():
        log("SKIP package: squarrel is already installed here; left alone")
        return SKIP
    # A stopped run still purges the package: SIGTERM goes through the finally below.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    out = tempfile.mkdtemp(prefix="squarrel-deb-")
    keep = False
    started = time.monotonic()
    try:
        deb = build(out)
        built = time.monotonic()
        log(f"built {deb} in {built - started:.0f} s")
        lint(out, deb)
        install(out, deb)
        listed = [p for p in run(["dpkg", "-L", "squarrel"], "dpkg -L").splitlines() if p != "/."]
        check_system_files(listed)
        check_depends()
        validate()
        start_screen = play_from_menu(listed)
        open_with_xdg_open(os.path.join(APP_DIR, "scenario", "middle-game.sqg"), start_screen)
        purge()
        check_removed(listed)
        log(f"PASS package (build {built - started:.0f} s, "
            f"the rest {time.monotonic() - built:.0f} s)")
        return 0
    except Failure as failure:
        keep = True
        log(f"FAIL package: {failure}\ntemporary folder kept: {out}")
        return 1
    finally:
        if installed():
            subprocess.run(["apt-get", "purge", "-y", "-q", "squarrel"],
                           env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not keep:
            shutil.rmtree(out, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
