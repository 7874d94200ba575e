# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The print module is installed where the installed program looks for it:
Ctrl+P loads it and shows its print dialog."""

from session import Failure, Game, main


def print_dialog_shows(home):
    game = Game(home)
    try:
        game.keys("ctrl+p")
        game.focus(game.wait_window("Print"))
        game.keys("Escape")
        game.wait_gone("Print")
        code = game.close()
        if code != 0 or "could not be loaded" in game.output():
            raise Failure(f"exit code {code}:\n{game.output()}")
    finally:
        game.stop()


main(print_dialog_shows)
