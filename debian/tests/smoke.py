# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed game shows its window with its title, and ends with exit
code 0 when the window is asked to close."""

from installed_game import TITLE, Failure, Game, main


def shows_window_and_closes(windows, home):
    with Game(windows, home / "player") as game:
        title = windows.title(game.window)
        if title != TITLE:
            raise Failure(f"the window is titled {title!r}, not {TITLE!r}")
        game.close()


main(shows_window_and_closes)
