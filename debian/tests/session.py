# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed game on the X server that xvfb-run started (DISPLAY), driven
as a player at the keyboard would, with xdotool. There is no window manager:
each window that should take the keys is given the focus directly.
Every wait has a deadline; everything started here is stopped at the end."""

import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from Xlib import X, display, protocol

PROGRAM = "/usr/games/tesselo"
TITLE = "Tesselo V1.2"


class Failure(Exception):
    pass


def xdotool(*args, timeout=30):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=timeout)


def windows_named(name):
    """The visible windows whose whole name is name."""
    result = xdotool("search", "--onlyvisible", "--name", f"^{re.escape(name)}$")
    return [int(w) for w in result.stdout.split()]


def wait_for(what, test, seconds=30):
    deadline = time.monotonic() + seconds
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


class Game:
    """One run of the installed program, in a home folder of its own."""

    def __init__(self, home):
        self.home = Path(home)
        self.home.mkdir(mode=0o700, exist_ok=True)
        for folder in ("config", "cache", "runtime"):
            (self.home / folder).mkdir(mode=0o700, exist_ok=True)
        env = {k: v for k, v in os.environ.items() if not k.startswith(("LC_", "LANGUAGE"))}
        env.update(HOME=str(self.home), XDG_CONFIG_HOME=str(self.home / "config"),
                   XDG_CACHE_HOME=str(self.home / "cache"), XDG_RUNTIME_DIR=str(self.home / "runtime"),
                   LANG="C.UTF-8", QT_QPA_PLATFORM="xcb")
        self.log = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen([PROGRAM], cwd=self.home, env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        self.x = display.Display()
        try:
            self.window = self.wait_window(TITLE)
        except BaseException:
            self.stop()
            raise

    def output(self):
        self.log.seek(0)
        return self.log.read()

    def wait_window(self, name):
        def shown():
            if self.process.poll() is not None:
                raise Failure(f"the program ended (exit code {self.process.returncode}) while waiting "
                              f"for the window \"{name}\":\n{self.output()}")
            found = windows_named(name)
            return found[0] if len(found) == 1 else None
        window = wait_for(f"the window \"{name}\"", shown)
        self.focus(window)
        return window

    def wait_gone(self, name):
        wait_for(f"the window \"{name}\" to close", lambda: not windows_named(name))

    def focus(self, window):
        result = xdotool("windowfocus", "--sync", str(window))
        if result.returncode != 0:
            raise Failure(f"xdotool cannot focus window {window}: {result.stderr}")

    def keys(self, *keys):
        result = xdotool("key", "--delay", "50", *keys)
        if result.returncode != 0:
            raise Failure(f"xdotool key {' '.join(keys)}: {result.stderr}")

    def type(self, text):
        result = xdotool("type", "--delay", "20", text)
        if result.returncode != 0:
            raise Failure(f"xdotool type: {result.stderr}")

    def title(self):
        result = subprocess.run(["xprop", "-id", str(self.window), "_NET_WM_NAME"],
                                capture_output=True, text=True, timeout=30)
        found = re.search(r'= "(.*)"$', result.stdout.strip())
        return found.group(1) if found else result.stdout

    def new_game(self):
        self.keys("ctrl+n")
        self.focus(self.wait_window("Confirm"))
        self.keys("Return")
        self.wait_gone("Confirm")
        self.focus(self.window)

    def file_dialog(self, keys, title, path):
        """A file command by keys, then the whole path typed and Enter."""
        self.keys(*keys)
        self.focus(self.wait_window(title))
        self.type(str(path))
        self.keys("Return")
        self.wait_gone(title)
        self.focus(self.window)

    def save_as(self, path):
        self.file_dialog(["alt+f", "a"], "Save As", path)

    def open(self, path):
        self.file_dialog(["ctrl+o"], "Open", path)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.stop()

    def close(self):
        """Asks the window to close, as the desktop's close button does
        (WM_DELETE_WINDOW); the program must end with exit code 0."""
        window = self.x.create_resource_object("window", self.window)
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        self.x.flush()
        try:
            code = self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within 30 s of being asked to") from None
        if code != 0:
            raise Failure(f"the program ended with exit code {code}:\n{self.output()}")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.x.close()


def main(test):
    """Runs test(home) in a temporary home folder; any Failure fails the test."""
    with tempfile.TemporaryDirectory() as home:
        try:
            test(Path(home))
        except (Failure, subprocess.TimeoutExpired) as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            sys.exit(1)
    print("PASS")
