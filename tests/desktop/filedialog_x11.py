#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real program on the session's X display through the XTEST
extension, as a player at the keyboard would: Ctrl+O, the whole path of an
existing saved game typed into the open dialog while its completion list is
up, Enter once; then Alt+F must open the File menu at once, with nothing but
the main window and that menu on the screen. The same through File > Save
As, once to a new name (the start of the saved game's name, so the list is
up) and once onto the saved game, where the overwrite question comes and
Escape (Cancel) leaves the file as it was. With no window manager on the
server, the check moves the keyboard focus as one would: to each window that
opens, and back to the main window when a dialog or box closes.

The program runs in a temporary folder, with the session's home, where the
file dialog's own settings land. It is stopped before the end.

Usage: filedialog_x11.py PROGRAM VERSION, inside harness/session.py --display x11.
"""
import os
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "harness"))
from desktop_check import Failure, Skip, main_window_title, run_check, session  # noqa: E402


def describe(windows):
    return ", ".join(f"\"{w['title']}\" {'popup' if w['popup'] else 'window'} at {w['rect'][0]},{w['rect'][1]} "
                     f"{w['rect'][2]}x{w['rect'][3]}" for w in windows) or "none"


class Player:
    """The keyboard and the view of the windows, with the program's process."""

    def __init__(self, windows, process):
        self.windows = windows
        self.process = process
        self.main_title = main_window_title()

    def wait_for(self, what, test, seconds=10):
        """The shown windows once test(shown) holds; fails with what, and what
        is shown, when it never does."""
        deadline = time.monotonic() + seconds
        while True:
            shown = self.windows.shown()
            if test(shown):
                return shown
            if self.process.poll() is not None:
                raise Failure("the program ended while waiting for " + what)
            if time.monotonic() > deadline:
                raise Failure(f"timed out waiting for {what}; shown: {describe(shown)}")
            time.sleep(0.05)

    def titled(self, title, seconds=10):
        """The one shown window titled title, once there is one."""
        shown = self.wait_for(f"the window \"{title}\"",
                              lambda windows: sum(w["title"] == title for w in windows) == 1, seconds)
        return next(w for w in shown if w["title"] == title)["id"]

    def completion_list(self, dialog):
        """The completion list: a popup besides the main window and the dialog."""
        self.wait_for(f"the completion list of \"{dialog}\"", lambda windows: len(windows) == 3
                      and sum(w["popup"] for w in windows) == 1
                      and sum(w["title"] in (self.main_title, dialog) for w in windows) == 2)

    def gone(self, title):
        self.wait_for(f"\"{title}\" to close", lambda windows: all(w["title"] != title for w in windows))

    def file_menu_opens_at_once(self, after):
        """Alt+F must open the File menu at once: a new popup, with nothing
        else on the screen besides the main window. Escape closes the menu
        again."""
        before = self.windows.shown()
        self.windows.keys("alt+f")
        known = {w["id"] for w in before}
        shown = self.wait_for(f"the File menu after {after} (shown before Alt+F: {describe(before)})",
                              lambda windows: sum(w["popup"] and w["id"] not in known for w in windows) == 1, 5)
        if len(shown) != 2:
            raise Failure(f"after {after} more than the main window and its menu are shown: {describe(shown)}")
        print(f"after {after}, Alt+F opened the File menu; shown: {describe(shown)}")
        self.windows.keys("Escape")
        self.wait_for("the File menu to close", lambda windows: len(windows) == 1)


def check(program, folder):
    try:
        windows = session.X11Windows(os.environ)
    except session.Unavailable as why:
        raise Skip(str(why)) from None
    work = folder / "work"
    work.mkdir()
    # Any bytes do: the program reads whatever the file holds.
    saved = work / "saved.tsg"
    saved_bytes = bytes(103)
    saved.write_bytes(saved_bytes)
    # Save As writes here, typed as "sav", the start of the name above.
    written = work / "sav.tsg"
    failures = []
    with windows, subprocess.Popen([str(Path(program).resolve())], cwd=work) as process:
        try:
            play(Player(windows, process), saved, written)
            try:
                if process.wait(10) != 0:
                    failures.append("the program did not end with exit code 0")
            except subprocess.TimeoutExpired:
                failures.append("the program did not end after its window was closed")
        except Failure as failure:
            failures.append(str(failure))
        finally:
            if process.poll() is None:
                process.kill()
    if saved.read_bytes() != saved_bytes:
        failures.append("the saved game changed although the overwrite question was cancelled")
    if failures:
        raise Failure("; ".join(failures))
    print("both dialogs closed completely; the window took keys at once")
    return 0


def play(player, saved, written):
    windows = player.windows
    main = player.titled(player.main_title, 30)
    # The screen's corner lies outside the centred window: no hint shows.
    windows.pointer_to(0, 0)
    windows.focus(main)

    windows.keys("ctrl+o")
    windows.focus(player.titled("Open"))
    windows.type(str(saved))
    player.completion_list("Open")
    windows.keys("Return")
    player.gone("Open")
    windows.focus(main)
    player.file_menu_opens_at_once("Open with Enter in the completion list")

    def save_as(typed):
        """File > Save As, a name typed with the list up, Enter once."""
        windows.keys("alt+f")
        player.wait_for("the File menu", lambda shown: len(shown) == 2)
        windows.keys("a")
        windows.focus(player.titled("Save As"))
        windows.type(typed)
        player.completion_list("Save As")
        windows.keys("Return")

    # The start of the saved game's name: the list offers it, and Enter saves
    # under the name as typed, with the extension added.
    save_as(str(written)[:-4])
    player.gone("Save As")
    windows.focus(main)
    player.file_menu_opens_at_once("Save As of a new name with Enter in the completion list")
    if not written.is_file():
        raise Failure(f"Save As did not write {written}")

    # Onto the existing file: the overwrite question comes, and Escape leaves
    # the file as it was.
    save_as(str(saved))
    question = player.wait_for("the overwrite question", lambda shown: any(w["title"] == "Confirm" for w in shown))
    if len(question) != 2:
        raise Failure(f"with the overwrite question up, more is shown: {describe(question)}")
    windows.focus(next(w["id"] for w in question if w["title"] == "Confirm"))
    windows.keys("Escape")
    player.gone("Confirm")
    windows.focus(main)
    player.file_menu_opens_at_once("Save As onto an existing file with Enter in the completion list")
    windows.close(main)


if __name__ == "__main__":
    sys.exit(run_check("filedialog_x11.py", "x11", [], check))
