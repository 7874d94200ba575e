# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A game played by touch alone, from outside, with the compositor's touch
screen (mutter's RemoteDesktop touch): a tap on New Game and on Yes in the
question box deals; a tap on the rack's first tile picks it up and a tap on
the board's square at column 2, row 1 puts it down; a tap on Get Tiles fills
the emptied slot, a tap on the left arrow shifts the tile to column 1; File
and Save As are tapped, the name and Enter typed (as a touch screen's own
keyboard types them). The file is the 371 bytes of that board.

    session.py --display wayland --compositor mutter --accessibility -- game_by_touch.py PROGRAM VERSION
"""

import os
import re
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "harness"))
from desktop_check import DEADLINE, Failure, Skip, main_window_name, run_check, session, wait_for  # noqa: E402

BOARD = 16
RACK_CELLS = 12
SAVED_BYTES = 371
FRAME, CELL = 2, 34  # a grid's sunken frame; a cell with its grid line
TAPS = []  # each tap sent: when, where
TOLD = re.compile(r"wl_touch|xdg_popup|get_popup|xdg_toplevel[@#]\d+\.configure|"
                  r"wl_keyboard[@#]\d+\.(enter|leave)")  # the protocol log's lines a failure shows


def play(program, folder):
    try:
        import pyatspi
    except ImportError as error:
        raise Skip("python3-pyatspi is not installed: " + str(error))
    log = folder / "program.log"
    with session.MutterWindows(os.environ) as windows:
        with open(log, "w") as output:
            game = subprocess.Popen([program], cwd=folder, stdout=output, stderr=subprocess.STDOUT,
                                    env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0", **windows.client_environment()))
        windows.watch_log(log)
        try:
            return played(pyatspi, windows, game, folder)
        except Failure:
            text = log.read_text(errors="replace").splitlines()
            print("program output:", "\n".join(line for line in text if not line.startswith("["))[-2000:])
            # What the program was told of each touch, popup and focus, beside the taps sent.
            print("taps sent:", "\n".join(TAPS))
            print("touch and popups in the program's protocol log:\n" + "\n".join(
                line for line in text if TOLD.search(line))[-6000:])
            raise
        finally:
            session.end(game)


def played(pyatspi, windows, game, folder):
    def application():
        return next((each for each in pyatspi.Registry.getDesktop(0)
                     if each is not None and each.get_process_id() == game.pid), None)

    def control(parent, name, roles=(pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TABLE, pyatspi.ROLE_MENU,
                                     pyatspi.ROLE_MENU_ITEM)):
        """The extents of the control named name, in its window's area."""
        def found():
            hit = pyatspi.findDescendant(parent(), lambda each: each is not None and each.name == name
                                         and each.getRole() in roles and each.getState().contains(
                                             pyatspi.STATE_SHOWING))
            return hit and hit.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        return wait_for(f"the control \"{name}\"", found)

    def tap(window, extents, x=None, y=None):
        point = (extents.x + (extents.width // 2 if x is None else x),
                 extents.y + (extents.height // 2 if y is None else y))
        # Stamped as libwayland stamps its log: the wall clock's microseconds modulo 2^32, in milliseconds.
        TAPS.append(f"[{time.time_ns() // 1000 % 2**32 / 1000:11.3f}] at {point} in {window['title']} at "
                    f"{window['rect']}")
        windows.tap(window, *point, hold=0.05)

    def frame(title):
        return lambda: next(each for each in application() if each is not None and each.name == title)

    main = windows.wait_for_window(game, DEADLINE, main_window_name())
    if main is None:
        raise Failure("the main window did not appear")
    main = windows.placed(main)
    window = frame(main["title"])

    def over_main(title):
        found = windows.wait_for_window(game, DEADLINE, title)
        if found is None:
            raise Failure(f"no window \"{title}\"")
        wait_for(f"{found['title']} to have the focus", lambda: any(
            each["focused"] and each["id"] == found["id"] for each in windows.windows()))
        return windows.placed(found, over=main)

    def cell(grid, column, row):
        """What the grid's accessible table names the cell."""
        table = pyatspi.findDescendant(window(), lambda each: each is not None and each.name == grid)
        table.clearCache()
        return table.queryTable().getAccessibleAt(row, column).name

    def rack_first():
        return cell("Rack", 0, 0)

    tap(main, control(window, "New Game"))
    box = over_main("^Confirm$")
    tap(box, control(frame("Confirm"), "Yes"))
    wait_for("the rack to be dealt", lambda: rack_first() not in ("empty", ""))
    dealt = rack_first()
    rack, board = control(window, "Rack"), control(window, "Board")
    tap(main, rack, FRAME + CELL // 2, FRAME + CELL // 2)
    wait_for("the tile to be in hand", lambda: rack_first() != dealt)
    emptied = rack_first()
    empty = cell("Board", 2, 1)
    tap(main, board, FRAME + 2 * CELL + CELL // 2, FRAME + CELL + CELL // 2)
    wait_for("the tile to be on the board", lambda: cell("Board", 2, 1) != empty)
    tap(main, control(window, "Get Tiles"))
    wait_for("the emptied slot to be filled", lambda: rack_first() != emptied)
    tap(main, control(window, "Move left"))
    wait_for("the tile to be shifted left", lambda: cell("Board", 2, 1) == empty)

    path = folder / "Touched_1.tsg"
    tap(main, control(window, "File"))
    tap(main, control(window, "Save As..."))
    dialog = windows.wait_for_window(game, DEADLINE, "^Save")
    if dialog is None:
        raise Failure("Save As showed no dialog")
    wait_for("the dialog to have the focus", lambda: any(
        each["focused"] and each["id"] == dialog["id"] for each in windows.windows()))
    # The name, and the Enter that ends it, as a touch screen's own keyboard types them.
    windows.type(path.name)
    windows.press("Return")
    wait_for(f"{path.name} to be written", lambda: path.exists() and path.stat().st_size == SAVED_BYTES)
    saved = path.read_bytes()
    tiles = [(column, row) for column in range(BOARD) for row in range(BOARD)
             if saved[column * BOARD + row] != ord(" ")]  # the board is stored column by column
    if tiles != [(1, 1)]:
        raise Failure(f"the board saved holds tiles at {tiles}, not the one tapped down and shifted to (1, 1)")
    first = chr(saved[BOARD * BOARD])
    if first == " ":
        raise Failure("Get Tiles did not fill the rack's emptied first slot")
    print(f"saved {len(saved)} bytes: {chr(saved[1 * BOARD + 1])!r} at column 1, row 1; the first slot refilled "
          f"with {first!r}")
    return 0


if __name__ == "__main__":
    sys.exit(run_check("game_by_touch.py", "mutter", ("mutter",), play))
