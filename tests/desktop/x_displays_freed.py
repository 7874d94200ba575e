#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A mutter session with Xwayland (the screen reader's) frees the X displays
mutter took for it: once harness/session.py has ended, no lock or socket of
either display made during the session is left in /tmp (see
docs/workarounds.md, "mutter's X displays left behind"). One made after the
session ended is a later server's.

Usage: x_displays_freed.py SESSION...   (SESSION: the command of session.py)
Inside the session it is run again as `x_displays_freed.py --inside`, and
prints the two displays mutter's log names.
Exit code 0 when the displays are free, 1 when one is left behind, 77 when
mutter's session cannot run here (the reason is printed).
"""

import re
import subprocess
import sys
import time
from pathlib import Path

SKIP = 77
# As harness/session.py reads them (MutterCompositor).
DISPLAYS = re.compile(r"Using public X11 display :(\d+), \(using :(\d+) for managed services\)")


def inside():
    """Prints the displays of the session's mutter, whose log its output is."""
    for process in Path("/proc").iterdir():
        try:
            if (process / "comm").read_text().strip() == "mutter":
                found = DISPLAYS.search(Path((process / "fd" / "1").readlink()).read_text(errors="replace"))
                print("displays", *found.groups() if found else (), flush=True)
                return 0
        except (OSError, ValueError):
            continue
    print("no mutter in the session", flush=True)
    return 1


def main(command):
    started = time.time()
    result = subprocess.run([*command, "--display", "wayland", "--compositor", "mutter", "--screen-reader", "--",
                             sys.executable, __file__, "--inside"], capture_output=True, text=True, timeout=100)
    ended = time.time()
    if result.returncode == SKIP:
        print(result.stdout.strip(), flush=True)
        return SKIP
    found = re.search(r"^displays (\d+) (\d+)$", result.stdout, re.MULTILINE)
    if result.returncode != 0 or not found:
        print(f"FAIL: the session said (status {result.returncode}):\n{result.stdout}{result.stderr}", flush=True)
        return 1
    print(f"mutter's X displays :{found[1]} and :{found[2]}", flush=True)
    left = []
    for number in found.groups():
        for path in (Path(f"/tmp/.X{number}-lock"), Path(f"/tmp/.X11-unix/X{number}")):
            try:
                if started <= path.lstat().st_mtime < ended:
                    left.append(path)
            except FileNotFoundError:
                pass
    for path in left:
        print(f"FAIL: left behind: {path}", flush=True)
    return 1 if left else 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--inside"]:
        sys.exit(inside())
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1:]))
