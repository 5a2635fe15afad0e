#!/usr/bin/env python3
"""Runs a program of the build from a temporary copy of its folder:
python3 e2e_run_copy.py <bin dir> <program> [wrapper command...] [-- program arguments...]

The copy holds the program with images/, sounds/ and scenario/; HOME and
every XDG_* folder point inside the temporary folder, so nothing the program
writes (sq.ini, top10.dat, the file-type entries) reaches the build or the
real home. A wrapper (valgrind ...) is put in front of the copied program.
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import isolated_env  # noqa: E402


def main(argv):
    bin_dir, program, rest = argv[0], argv[1], argv[2:]
    split = rest.index("--") if "--" in rest else len(rest)
    wrapper, arguments = rest[:split], rest[split + 1:]
    root = tempfile.mkdtemp(prefix="squarrel-copy-")
    try:
        app = os.path.join(root, "app")
        os.makedirs(app)
        shutil.copy2(os.path.join(bin_dir, program), app)
        for folder in ("images", "sounds", "scenario", "modules"):
            shutil.copytree(os.path.join(bin_dir, folder), os.path.join(app, folder))
        env = isolated_env(os.path.join(root, "home"), os.environ.get("DISPLAY", ""))
        for name in ("QT_QPA_PLATFORM", "DISPLAY"):
            if name in os.environ:
                env[name] = os.environ[name]
            else:
                env.pop(name, None)
        command = [*wrapper, os.path.join(app, program), *arguments]
        return subprocess.run(command, env=env, cwd=root).returncode
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
