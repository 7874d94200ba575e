# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The print module is installed where the installed program looks for it:
Ctrl+P loads it and shows its print dialog."""

from session import Failure, Game, main


def print_dialog_shows(home):
    with Game(home) as game:
        game.keys("ctrl+p")
        game.focus(game.wait_window("Print"))
        game.keys("Escape")
        game.wait_gone("Print")
        game.close()
        if "could not be loaded" in game.output():
            raise Failure(game.output())


main(print_dialog_shows)
