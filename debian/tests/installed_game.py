# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed game on a private X display of the source tree's session
harness (harness/session.py), driven as a player at the keyboard would,
through the harness's X11Windows. There is no window manager: each window
that should take the keys is given the focus directly."""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(SOURCE / "harness"))
import session  # noqa: E402

PROGRAM = "/usr/games/tesselo"
# The main window's title carries the project's version (project() in CMakeLists.txt).
TITLE = "Tesselo V" + re.search(r"^project\(Tesselo VERSION ([0-9.]+)", (SOURCE / "CMakeLists.txt").read_text(),
                                re.M).group(1)


class Failure(Exception):
    pass


class Game:
    """One run of the installed program, in a home folder of its own, in
    English whatever the machine's locale."""

    def __init__(self, windows, home):
        self.windows = windows
        environment = {key: value for key, value in windows.environment.items()
                       if not key.startswith(("LC_", "LANGUAGE"))}
        environment.update(session.private_home(home), LANG="C.UTF-8")
        self.log = tempfile.TemporaryFile(mode="w+")
        windows.discard_events()
        self.process = subprocess.Popen([PROGRAM], cwd=home, env=environment, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        seen = windows.wait_for_window(self.process, session.DEADLINE)
        if seen is None:
            self.stop()
            raise Failure(f"{PROGRAM} showed no window within {session.DEADLINE:.0f} s "
                          f"(exit status {self.process.returncode}):\n{self.output()}")
        self.window = seen[0]
        windows.focus(self.window)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.stop()

    def output(self):
        self.log.seek(0)
        return self.log.read()

    def dialog(self, keys, title, answer):
        """Opens the dialog titled title by keys, answers it by the keys
        answer, and gives the focus back to the main window once it is gone."""
        self.windows.keys(*keys)
        self.windows.focus(self.windows.wait_named(title, self.process))
        answer()
        self.windows.wait_gone(title)
        self.windows.focus(self.window)

    def new_game(self):
        self.dialog(["ctrl+n"], "Confirm", lambda: self.windows.keys("Return"))

    def file_dialog(self, keys, title, path):
        """A file command by keys, then the whole path typed and Enter."""
        def answer():
            self.windows.type(str(path))
            self.windows.keys("Return")
        self.dialog(keys, title, answer)

    def save_as(self, path):
        self.file_dialog(["alt+f", "a"], "Save As", path)

    def open(self, path):
        self.file_dialog(["ctrl+o"], "Open", path)

    def close(self):
        """Asks the window to close, as the desktop's close button does; the
        program must end with exit code 0."""
        self.windows.close(self.window)
        try:
            code = self.process.wait(timeout=session.DEADLINE)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {session.DEADLINE:.0f} s of being asked to") from None
        if code != 0:
            raise Failure(f"the program ended with exit code {code}:\n{self.output()}")

    def stop(self):
        session.end(self.process)


def main(test):
    """Runs test(windows, home) in a private X session with a temporary home
    folder; a Failure, or the session or a window not coming, fails the test."""
    try:
        with session.Session(display="x11") as desktop, session.X11Windows(desktop.environment) as windows:
            test(windows, desktop.folder)
    except (Failure, session.Unavailable, RuntimeError, subprocess.TimeoutExpired) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print("PASS")
