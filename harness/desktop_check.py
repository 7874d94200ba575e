# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the checks of the real program in a private desktop session share:
the life of a check (run inside harness/session.py, which starts the session
and stops it by PID; a temporary folder for the program's log), its exit
codes (0 passed, 1 failed, 77 skipped where something it needs cannot start,
with the reason printed), and the small helpers every such check uses.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import session

SKIP = 77
DEADLINE = session.DEADLINE  # seconds for each thing awaited


class Skip(Exception):
    """The check cannot run here; the message says why."""


class Failure(Exception):
    """The check failed; the message says how."""


def wait_for(what, probe, deadline=DEADLINE):
    """Polls probe() until it returns something true; fails after deadline."""
    try:
        return session.wait_for(what, probe, deadline)
    except TimeoutError as error:
        raise Failure(str(error)) from None


class Desktop:
    """The session's display, driven as a player's desktop lets these checks:
    the main window found, given the keyboard focus and typed into, through
    session.X11Windows on X11 and through the compositor on Wayland (its
    window list, its focus command and wayvnc's keyboard:
    session.WaylandWindows; on mutter session.MutterWindows). Keys are named
    as xdotool names them (ctrl+n, Return, space)."""

    def __init__(self):
        self.wayland = "wayland" in os.environ.get("TESSELO_SESSION", "").split()
        try:
            self.windows = (session.wayland_windows if self.wayland else session.X11Windows)(os.environ)
        except session.Unavailable as why:
            raise Skip(str(why)) from None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.windows.__exit__(*exc)

    def main_window(self):
        """The main window once it is shown, else None."""
        if self.wayland:
            return next((window for window in self.windows.windows()
                         if re.search(main_window_name(), window["title"])), None)
        return next((window["id"] for window in self.windows.shown()
                     if re.search(main_window_name(), window["title"])), None)

    def focus_main_window(self):
        """Gives the main window the keyboard focus once it is shown."""
        window = wait_for("the main window", self.main_window)
        self.windows.focus(window)
        if self.wayland:
            wait_for("the main window to have the focus", lambda: any(
                each["focused"] and each["id"] == window["id"] for each in self.windows.windows()))

    def keys(self, *names):
        """Presses the keys in turn in the focused window."""
        try:
            (self.windows.press if self.wayland else self.windows.keys)(*names)
        except (OSError, RuntimeError) as error:
            raise Failure(f"the keys {' '.join(names)} did not reach the window: {error}") from None


def main_window_title():
    """The main window's title: "Tesselo V" and the version the check was given."""
    return "Tesselo V" + sys.argv[2]


def main_window_name():
    """The main window's title as a pattern (re.search)."""
    return "^" + re.escape(main_window_title()) + "$"


def start_program(program, folder):
    """The program, started in the session, its output in folder/program.log."""
    log = folder / "program.log"
    with open(log, "w") as output:
        return subprocess.Popen([program], env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"),
                                stdout=output, stderr=subprocess.STDOUT), log


def run_check(name, needs, tools, body, arguments=()):
    """Runs `name PROGRAM VERSION ARGUMENT...` as a check in a session that
    has what needs names (as in TESSELO_SESSION), arguments naming the
    ARGUMENTs: skips unless every one of tools is installed, then calls
    body(program, folder, ARGUMENT...) with folder a new temporary folder,
    and returns the exit code for ctest."""
    try:
        if len(sys.argv) != 3 + len(arguments):
            print(f"usage: session.py ... -- {name} PROGRAM VERSION {' '.join(arguments)}", file=sys.stderr)
            return 2
        if needs not in os.environ.get("TESSELO_SESSION", "").split():
            raise Failure(f"not in a session with {needs}: run it through harness/session.py (ctest does)")
        for tool in tools:
            if not shutil.which(tool):
                raise Skip(tool + " is not installed")
        with tempfile.TemporaryDirectory(prefix="tesselo-check-") as folder:
            return body(sys.argv[1], Path(folder), *sys.argv[3:])
    except Skip as reason:
        print("SKIP:", reason)
        return SKIP
    except Failure as failure:
        print("FAIL:", failure)
        return 1
