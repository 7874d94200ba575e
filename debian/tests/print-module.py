# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The print module is installed where the installed program looks for it:
Ctrl+P loads it and shows its print dialog."""

from installed_game import Failure, Game, main


def print_dialog_shows(windows, home):
    with Game(windows, home / "player") as game:
        game.dialog(["ctrl+p"], "Print", lambda: windows.keys("Escape"))
        game.close()
        if "could not be loaded" in game.output():
            raise Failure(game.output())


main(print_dialog_shows)
