# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A game played through on Wayland from outside, by the compositor's
keyboard and pointer: the window shows whole on the output, Ctrl+N asks over
the window and Return deals; a tile is picked up from the rack by a click and
put down on the board by keys, the words are shifted left; Save As writes the 371-byte file of that
board; after another new game, Open brings the played board back, saved again
byte for byte; the close request ends the program with exit code 0.

    session.py --display wayland -- game_wayland.py PROGRAM VERSION
"""

import os
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "harness"))
from desktop_check import DEADLINE, Failure, main_window_name, run_check, session, wait_for  # noqa: E402

BOARD = 16
RACK_CELLS = 12
SAVED_BYTES = 371
CLIENT_HEIGHT = 648       # the client area's, at the bottom of the window below the menu bar
RACK_SLOT = (40, 152, 35)  # the rack's first slot in the client area: left, top and side


def inside(inner, outer):
    x, y, width, height = inner
    ox, oy, owidth, oheight = outer
    return ox <= x and oy <= y and x + width <= ox + owidth and y + height <= oy + oheight


def board_cell(saved, column, row):
    """The byte of a board square: the board is stored column by column."""
    return saved[column * BOARD + row]


def play(program, folder):
    log = folder / "program.log"
    with session.wayland_windows(os.environ) as windows:
        mutter = isinstance(windows, session.MutterWindows)
        with open(log, "w") as output:
            game = subprocess.Popen([program], cwd=folder, env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0",
                                                                    **(windows.client_environment() if mutter else {})),
                                    stdout=output, stderr=subprocess.STDOUT)
        if mutter:
            windows.watch_log(log)
        try:
            return played(windows, game, folder, mutter)
        except Failure:
            print("program output:", log.read_text(errors="replace")[-2000:])
            raise
        finally:
            session.end(game)


def played(windows, game, folder, mutter=False):
    title = main_window_name()
    main = windows.wait_for_window(game, DEADLINE, title)
    if main is None:
        raise Failure("the main window did not appear")
    main = windows.placed(main)
    screen = windows.output_rect()
    if not inside(main["rect"], screen):
        raise Failure(f"the window {main['rect']} is not whole on the output {screen}")
    print("window:", main["title"], main["rect"])

    def box(what):
        found = windows.wait_for_window(game, DEADLINE, "^Confirm$")
        if found is None:
            raise Failure(f"no question box for {what}")
        return found if mutter else windows.placed(found)

    def focused(window):
        # The keys typed next go where the focus is; mutter gives it a moment
        # after the window shows.
        wait_for(f"{window['title']} to have the focus",
                 lambda: any(w["focused"] and w["id"] == window["id"] for w in windows.windows()))

    def focused_main():
        try:
            wait_for("the main window to have the focus back",
                     lambda: any(w["focused"] and w["id"] == main["id"] for w in windows.windows()))
        except Failure as failure:
            raise Failure(f"{failure}; the windows: {windows.windows()}") from None

    def new_game():
        focused_main()
        windows.press("ctrl+n")
        question = box("New Game")
        # Wayland places the box: it is transient for the window, so the
        # compositor puts it over the window, not at the program's point.
        # mutter tells no one where (MutterWindows).
        if not mutter and not inside(question["rect"], main["rect"]):
            raise Failure(f"the question box {question['rect']} is not over the window {main['rect']}")
        focused(question)
        windows.press("Return")
        wait_for("the question box to close", lambda: all(w["title"] != "Confirm" for w in windows.windows()))

    def save_as(name):
        focused_main()
        path = folder / name
        # File > Save As (Alt+F, then its mnemonic), the file's name, Enter.
        # The dialog opens in the game's folder: typed as a whole path, a
        # name raced the dialog's completer, which under load filled in a
        # folder of /tmp while the rest was still being typed.
        # The names hold capitals, _ and :, which need Shift.
        windows.press("alt+f", "a")
        dialog = windows.wait_for_window(game, DEADLINE, "^Save")
        if dialog is None:
            raise Failure("Save As showed no dialog")
        focused(dialog)
        windows.type(name)
        windows.press("Return")
        wait_for(f"{name} to be written", lambda: path.exists() and path.stat().st_size == SAVED_BYTES)
        return path.read_bytes()

    def open_saved(path):
        focused_main()
        windows.press("ctrl+o")
        dialog = windows.wait_for_window(game, DEADLINE, "^Open")
        if dialog is None:
            raise Failure("Ctrl+O showed no dialog")
        focused(dialog)
        windows.type(path.name)
        windows.press("Return")
        wait_for("the open dialog to close", lambda: all(not w["title"].startswith("Open")
                                                         for w in windows.windows()))

    new_game()
    # A click on the rack's first slot picks its tile up and gives the rack
    # the focus. Two Tabs on reach the board, whose current square goes two
    # right and one down; Return puts the tile there; Ctrl+Left shifts it.
    left, top, side = RACK_SLOT
    windows.click(main, left + side // 2, main["rect"][3] - CLIENT_HEIGHT + top + side // 2)
    windows.press("Tab", "Tab", "Right", "Right", "Down", "Return", "ctrl+Left")
    saved = save_as("Played_1.tsg")
    tiles = [(column, row) for column in range(BOARD) for row in range(BOARD)
             if board_cell(saved, column, row) != ord(" ")]
    letter = chr(board_cell(saved, 1, 1))
    if tiles != [(1, 1)] or not (letter.islower() or letter == "*"):
        raise Failure(f"the board saved holds tiles at {tiles}, not the one played at (1, 1)")
    rack = saved[BOARD * BOARD:BOARD * BOARD + RACK_CELLS]
    if rack[0] != ord(" "):
        raise Failure(f"the rack's first slot still holds {chr(rack[0])!r} after the pick-up")
    print(f"saved {len(saved)} bytes: {letter!r} at column 1, row 1; rack {rack.decode('latin-1')!r}")

    new_game()
    open_saved(folder / "Played_1.tsg")
    if save_as("Reopened:2.tsg") != saved:
        raise Failure("the game opened again is not the one saved")
    print("opened again: the same 371 bytes")

    focused_main()
    windows.close(main)
    try:
        code = game.wait(DEADLINE)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end on its close request") from None
    if code != 0:
        raise Failure(f"the program ended with exit code {code}")
    print("closed: exit code 0")
    return 0


if __name__ == "__main__":
    compositor = {"mutter": ("mutter",), "kwin": ("kwin_wayland",)}
    parts = os.environ.get("TESSELO_SESSION", "").split()
    tools = next((tools for name, tools in compositor.items() if name in parts), ("swaymsg", "wayvnc", "grim"))
    sys.exit(run_check("game_wayland.py", "wayland", tools, play))
