#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real program by keys with the Orca screen reader listening, and
checks what Orca says after each key.

Inside a session of harness/session.py with the screen reader (Orca,
speaking through a speech-dispatcher that writes every text it is given to
the file TESSELO_SPOKEN), starts the program. Keys go to it through xdotool
on X11 and through the compositor's virtual keyboard on Wayland:
a new game, picking up from the rack, putting down on the board, shifting
the words, Get Tiles, the score key and How to Play.

Usage: session.py [--display wayland] --screen-reader -- orca_speech.py PROGRAM VERSION
Exit code 0 when every check passes, 1 on a failure, 77 when its tools are
not available (the reason is printed).
"""

import os
import re
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "harness"))
from desktop_check import DEADLINE, Desktop, Failure, Skip, run_check, session, start_program, wait_for  # noqa: E402

# What the program itself says, in English: its sentences after each play and
# the names of the grids, cells and headers. The one place they are written.
PROGRAM = {
    "question": r"Are you sure\?",
    "dealt": r"New game\. Dealt ([a-z], ){9}and [a-z]\. Tiles left: 88\.",
    "dealt letters": r"Dealt ((?:[a-z], ){8}[a-z]), and ([a-z])",
    "picked up": r"Picked up {letter}\.",
    "put": r"On the board, column 3, row 3, put down {letter}\.",
    "shifted": r"Moved all the words left\.",
    "get tiles": r"Get Tiles",
    "drew": r"Drew [a-z]\. Tiles left: 87\. Score: 0\.",
    "score": r"Score: 0\. Tiles left: 87\.",
    "board": r"Board",
    "rack": r"Rack",
    "column": r"\bcolumn {index}\b",
    "row": r"\brow {index}\b",
    "empty cell": "empty",
    "how to play": r"How to Play.*Build a block of interlocking words.*judge your own words",
    "how to play line": r"interlocking words",
}

# Orca's own wording, with the reason: what both versions say, then what each
# says differently. Debian 12 has Orca 43, Debian 13 Orca 48.
TABLE_NAMED = (r"{name}\. table with {rows} rows {columns} columns",
               "Orca names a table and its size when the focus enters it")
BOTH = {
    "board on entry": TABLE_NAMED,
    "rack on entry": TABLE_NAMED,
}
ORCA = {
    43: dict(BOTH, question=(PROGRAM["question"], "Orca 43 reads a message box's title, text and focused button")),
    # Orca 48 stops speaking at each key press, and handles the Ctrl press of
    # a quick Ctrl+N only once it has begun to read the box N opened: the
    # box's text is cut off in most runs.
    48: dict(BOTH, question=(r"Yes", "Orca 48 cuts off a box opened by a quick Ctrl+N at its text")),
}


def orca_version():
    """Orca's major version (43 on Debian 12, 48 on Debian 13)."""
    result = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "orca"], capture_output=True, text=True,
                            timeout=DEADLINE)
    match = re.match(r"(\d+)\.", result.stdout)
    if not match:
        raise Skip(f"the version of Orca is not known: {result.stdout or result.stderr}")
    version = int(match.group(1))
    return version if version in ORCA else max(ORCA)


class Speech:
    """What the session's screen reader said: one line per text its speech
    module was given, appended to TESSELO_SPOKEN."""

    def __init__(self):
        self.spoken = Path(os.environ["TESSELO_SPOKEN"])

    def wait_until_quiet(self, quiet=1.0, longest=10.0):
        """Returns once nothing new has been said for quiet seconds (or after
        longest seconds of talk)."""
        end = time.monotonic() + longest
        size = self.spoken.stat().st_size
        still_since = time.monotonic()
        while time.monotonic() < end and time.monotonic() - still_since < quiet:
            time.sleep(0.1)
            now = self.spoken.stat().st_size
            if now != size:
                size, still_since = now, time.monotonic()

    def lines(self):
        """What was said, one line per text the module was given, with runs
        of spaces made one (the module splits long texts at punctuation)."""
        return [" ".join(line.split()) for line in self.spoken.read_text(errors="replace").splitlines()]


def with_speech(program, folder):
    speech = Speech()
    print("Orca started:", speech.lines())
    with Desktop() as desktop:
        started = len(speech.lines())
        game, program_log = start_program(program, folder)
        try:
            result = play(speech, desktop, game, program_log, started)
        finally:
            session.end(game)
    # Qt holds each key until the screen reader has seen it, for 100 ms at
    # most; a key pressed while Orca is still busy presenting the last one
    # comes late and Qt says so. Counted, not failed: that wait is Qt's and
    # Orca's, and the key still arrives.
    late = program_log.read_text(errors="replace").count("keyEventError")
    print(f"key events Orca did not answer within Qt's 100 ms: {late}")
    return result


def play(speech, desktop, game, program_log, started):
    heard = []

    def unanswered():
        return program_log.read_text(errors="replace").count("keyEventError")

    def said_after(keys, pattern, what, action=None, since=None):
        """Sends keys, then waits until Orca has said something matching
        pattern; returns everything said since the keys (or since the line
        since, where given)."""
        # As a player would, each key waits until Orca has finished speaking.
        speech.wait_until_quiet()
        start = len(speech.lines()) if since is None else since
        errors = unanswered()
        if action:
            action()
        if keys:
            desktop.keys(*keys)
        expected = re.compile(pattern)

        def probe():
            if game.poll() is not None:
                raise Failure("the program ended")
            said = " ".join(speech.lines()[start:])
            return said if expected.search(said) else None

        try:
            said = wait_for(what, probe)
        except Failure:
            said = " ".join(speech.lines()[start:])
            raise Failure(f"after {' '.join(keys)}, Orca did not say {what}; it said: \"{said}\"") from None
        speech.wait_until_quiet()  # anything said in the same breath
        said = " ".join(speech.lines()[start:])
        heard.append((" ".join(keys), said))
        print(f"{' '.join(keys)}: \"{said}\"")
        if unanswered() > errors:
            print(f"  ({unanswered() - errors} key events got no answer through the accessibility bus)")
        return said

    def focus_window():
        # The window is given the keyboard focus directly (on X11 there is no
        # window manager to give it), when it appears and again when a box it
        # showed has closed.
        desktop.focus_main_window()

    wording = ORCA[orca_version()]

    def orca(key, **values):
        return wording[key][0].format(**values)

    board = dict(name=PROGRAM["board"], rows=16, columns=16)
    rack = dict(name=PROGRAM["rack"], rows=6, columns=2)

    def entered(keys, grid, what, action=None, since=None):
        """The focus comes into a grid: Orca names it once, then reads the
        current cell (the board is empty here, the rack's first slot holds a
        letter)."""
        key, cell = ("board on entry", PROGRAM["empty cell"]) if grid is board else ("rack on entry", r"[a-z]\.")
        named = orca(key, **grid)
        said = said_after(keys, named + r".*\b" + cell, what, action, since)
        if len(re.findall(named, said)) != 1:
            raise Failure(f"{what}: the grid was not named once: \"{said}\"")
        return said

    # On Wayland the compositor itself gives the window the focus as it shows
    # it, and gives it back as a box closes: Orca reads the board then, from
    # the program's start and from the Return that closed the box.
    def since(line):
        return line if desktop.wayland else None

    wait_for("the main window", desktop.main_window)
    entered([], board, "the board when the window takes the focus", focus_window, since(started))

    said_after(["ctrl+n"], orca("question"), "the question")
    closing = len(speech.lines())
    dealt = said_after(["Return"], PROGRAM["dealt"], "the letters dealt and 88 tiles left")
    letters = re.search(PROGRAM["dealt letters"], dealt)
    if not letters:
        raise Failure(f"the letters dealt were not read as a list: \"{dealt}\"")
    first = letters.group(1).split(", ")[0]
    entered([], board, "the board again when the window has the focus back", focus_window, since(closing))

    # The rack is the fourth Tab stop from the board; its current slot is the first.
    entered(["Tab", "Tab", "Tab"], rack, "the rack")
    said_after(["space"], PROGRAM["picked up"].format(letter=first), f"the letter picked up, {first}")
    # Tab from the rack reaches Get Tiles, then the board.
    entered(["Tab", "Tab"], board, "the board")
    # Within a row, one cell and its column ("column 2 column header. column 2
    # empty." at Orca's default verbosity), not the row.
    for column in (2, 3):
        said = said_after(["Right"], PROGRAM["column"].format(index=column), f"the cell and its column, {column}")
        if said.count(PROGRAM["empty cell"]) != 1:
            raise Failure(f"Right read more than the cell: \"{said}\"")
    # Into another row, one cell and its row ("row 2 row header. row 2.
    # empty."), not the whole row: the focus is the cell's content, not the
    # cell, for which Orca would read the row at its default settings.
    for key, row in (("Down", 2), ("Up", 1), ("Down", 2), ("Down", 3)):
        said = said_after([key], PROGRAM["row"].format(index=row), f"the cell and its row, {row}")
        if said.count(PROGRAM["empty cell"]) != 1:
            raise Failure(f"Up or Down read more than the cell: \"{said}\"")
    said_after(["Return"], PROGRAM["put"].format(letter=first), "where the letter went")
    said_after(["ctrl+Left"], PROGRAM["shifted"], "the words shifted")
    said_after(["Tab", "Tab", "Tab", "Tab"], PROGRAM["get tiles"], "the Get Tiles button")
    said_after(["space"], PROGRAM["drew"], "the letter drawn, the tiles left and the score")
    said_after(["ctrl+r"], PROGRAM["score"], "the score and the tiles left")
    # F1 opens How to Play: its heading and first paragraph are read as it opens.
    said_after(["F1"], PROGRAM["how to play"], "the How to Play heading and first paragraph")
    # Its text is read line by line as the caret moves.
    said_after(["Down"], PROGRAM["how to play line"], "the first paragraph's first line")

    print("\nWhat Orca said, key by key:")
    for keys, said in heard:
        print(f"  {keys or '(focus)'}: {said}")
    # The grid has no selection, only a current cell: nothing read in it is
    # "not selected".
    noisy = [f"{keys or '(focus)'}: {said}" for keys, said in heard if "not selected" in said]
    if noisy:
        raise Failure("Orca said \"not selected\": " + " | ".join(noisy))
    return 0


if __name__ == "__main__":
    sys.exit(run_check("orca_speech.py", "screen-reader", ("dpkg-query",), with_speech))
