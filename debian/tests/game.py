# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A game on the installed program, by keys alone: a new game, the rack's
first tile picked up and put down on the board at column 1, row 1, all the
words shifted down, then File > Save As. The saved file holds that game; a
fresh run opens it and saves it again under another name, byte for byte the
same file."""

from installed_game import Failure, Game, main

BOARD, RACK, BAG = 16, 6, 99
SAVED_BYTES = BOARD * BOARD + 2 * RACK + BAG + 4
# Both grids are stored column by column.
PUT_DOWN = 1 * BOARD + 1
SHIFTED = 1 * BOARD + 2


def check_saved_game(data):
    if len(data) != SAVED_BYTES:
        raise Failure(f"the saved game has {len(data)} bytes, not {SAVED_BYTES}")
    board = data[:BOARD * BOARD]
    rack = data[BOARD * BOARD:BOARD * BOARD + 2 * RACK]
    bag = data[BOARD * BOARD + 2 * RACK:-4]
    drawn = int.from_bytes(data[-4:], "little")
    tiles = [(i, chr(b)) for i, b in enumerate(board) if b != ord(" ")]
    if len(tiles) != 1 or tiles[0][0] != SHIFTED or not tiles[0][1].islower():
        raise Failure(f"the board should hold one letter at column 1, row 2 (put down at row 1, then "
                      f"shifted down); it holds {tiles}")
    if rack[0] != ord(" ") or rack[RACK - 1] != ord("*") or rack[2 * RACK - 1] != ord("*"):
        raise Failure(f"the rack should have its first slot empty and two stars: {rack!r}")
    letters = sorted(chr(b) for i, b in enumerate(rack) if i not in (0, RACK - 1, 2 * RACK - 1))
    if drawn != 10 or bag.count(b".") != 10:
        raise Failure(f"ten tiles should be drawn: the count is {drawn}, the bag {bag!r}")
    full = "aaaaaaaaabbccddddeeeeeeeeeeeeffggghhiiiiiijkllllmmnnnnnnooooooooppqrrrrrrrssssstttttttuuuuvvwwxyyz"
    taken = sorted(full[i] for i, b in enumerate(bag[:98]) if b == ord("."))
    if sorted(letters + [tiles[0][1]]) != taken:
        raise Failure(f"the letters on the rack and the board, {letters} and {tiles[0][1]}, are not "
                      f"those taken from the bag, {taken}")


def play_save_and_reopen(windows, home):
    first, second = home / "first.tsg", home / "second.tsg"
    with Game(windows, home / "first") as game:
        game.new_game()
        # The board has the focus; the rack is the third Tab stop from it,
        # and the board the second from the rack.
        windows.keys("Tab", "Tab", "Tab", "space", "Tab", "Tab", "Right", "Down", "Return", "ctrl+Down")
        game.save_as(first)
        game.close()
    saved = first.read_bytes()
    check_saved_game(saved)

    with Game(windows, home / "second") as game:
        game.open(first)
        game.save_as(second)
        game.close()
    again = second.read_bytes()
    if again != saved:
        raise Failure(f"the game opened again is not the game saved:\n{saved!r}\n{again!r}")


main(play_save_and_reopen)
