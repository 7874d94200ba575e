#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the real program through the desktop's accessibility bus, as a
screen reader does.

Inside a session of harness/session.py with the accessibility bus, starts
the program with accessibility on. From outside it reads the board's table
size, starts a new game by keys (Ctrl+N, then Enter for Yes) and reads the
rack's letters. The same on X11 and on Wayland: the bus is D-Bus's, whatever
the display.

Usage: session.py [--display wayland] --accessibility -- accessibility_bus.py PROGRAM VERSION
Exit code 0 when every check passes, 1 on a failure, 77 when its tools are
not available (the reason is printed).
"""

import os
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "harness"))
from desktop_check import Desktop, Failure, Skip, run_check, session, start_program, wait_for  # noqa: E402


def play(program, folder):
    try:
        import pyatspi
    except ImportError as error:
        raise Skip("python3-pyatspi is not installed: " + str(error))

    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    with Desktop() as desktop:
        game, log = start_program(program, folder)
        try:
            return check(pyatspi, desktop, game, log)
        finally:
            session.end(game)


def check(pyatspi, desktop, game, log):
    def find_app():
        if game.poll() is not None:
            raise Failure("the program ended early:\n" + log.read_text())
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == "tesselo":
                return app
        return None

    app = wait_for("the program on the accessibility bus", find_app)

    def find_table(name):
        def probe():
            found = pyatspi.findDescendant(
                app, lambda a: a is not None and a.getRole() == pyatspi.ROLE_TABLE and a.name == name)
            return found
        return wait_for(f"a table named \"{name}\"", probe)

    board = find_table("Board").queryTable()
    rack_accessible = find_table("Rack")
    rack = rack_accessible.queryTable()
    print(f"board: {board.nRows} rows x {board.nColumns} columns; rack: {rack.nRows} rows x {rack.nColumns} columns")
    failures = []
    if (board.nRows, board.nColumns) != (16, 16):
        failures.append("the board is not a 16 x 16 table")
    if (rack.nRows, rack.nColumns) != (6, 2):
        failures.append("the rack is not a table of 6 rows and 2 columns")

    def rack_names():
        rack_accessible.clearCache()
        return [[rack.getAccessibleAt(r, c).name for c in range(2)] for r in range(6)]

    before = rack_names()
    print("rack before a game:", before)
    if any(name != "empty" for row in before for name in row):
        failures.append("an untouched rack cell is not named \"empty\"")

    # A new game by keys: Ctrl+N asks "Are you sure?", Enter answers Yes. The
    # window is given the keyboard focus directly (on X11 there is no window
    # manager to give it).
    desktop.focus_main_window()
    wait_for("the main window to be active", lambda: pyatspi.findDescendant(
        app, lambda a: a is not None and a.getRole() == pyatspi.ROLE_FRAME
        and a.getState().contains(pyatspi.STATE_ACTIVE)))
    desktop.keys("ctrl+n")
    wait_for("the question \"Are you sure?\"", lambda: pyatspi.findDescendant(
        app, lambda a: a is not None and a.name == "Are you sure?"))
    desktop.keys("Return")

    def dealt():
        names = rack_names()
        return names if all(name != "empty" for row in names for name in row) else None

    after = wait_for("letters on the rack", dealt)
    print("rack after a new game:", after)
    for row in range(5):
        for column in range(2):
            if not re.fullmatch("[a-z]", after[row][column]):
                failures.append(f"rack cell row {row}, column {column} is named \"{after[row][column]}\", "
                                "not one lowercase letter")
    if after[5] != ["star", "star"]:
        failures.append("the rack's last row is not named \"star\", \"star\"")

    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(run_check("accessibility_bus.py", "accessibility", (), play))
