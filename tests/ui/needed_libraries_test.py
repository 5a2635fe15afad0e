#!/usr/bin/env python3
"""The program starts without the sound and socket libraries; the modules
carry them. python3 needed_libraries_test.py <program> <sound module> <network module>

For each file: the libraries it names itself (readelf -d, NEEDED) and every
library the dynamic loader would map for it (ldd)."""

import re
import subprocess
import sys

SOUND = ["libQt6Multimedia", "libpulse", "libsndfile"]
SOCKETS = ["libQt6Network", "libgssapi", "libproxy"]


def needed(path):
    out = subprocess.run(["readelf", "-d", path], check=True, capture_output=True, text=True).stdout
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", out)


def mapped(path):
    out = subprocess.run(["ldd", path], check=True, capture_output=True, text=True).stdout
    return [line.split()[0] for line in out.splitlines() if line.strip()]


def main(program, sound_module, net_module):
    # (file, what it must name itself, what neither it nor its libraries may bring)
    cases = [
        (program, ["libQt6Widgets"], SOUND + SOCKETS),
        (sound_module, ["libQt6Multimedia"], []),  # Qt Multimedia itself needs Qt Network
        (net_module, ["libQt6Network"], SOUND),
    ]
    failures = []
    for path, wanted, banned in cases:
        own, loaded = needed(path), mapped(path)
        for name in wanted:
            if not any(lib.startswith(name) for lib in own):
                failures.append(f"{path} does not name {name}: {own}")
        for name in banned:
            for lib in own:
                if lib.startswith(name):
                    failures.append(f"{path} names {lib}")
            for lib in loaded:
                if lib.startswith(name) and lib not in own:
                    failures.append(f"{path} brings {lib} through its libraries")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
