# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window at each output scale on Wayland, measured on the compositor's
screenshot: it shows whole, at the same size in the output's logical pixels
as at scale 1 (so no control is cut off or scrolled away), and the board's
grid lines are sharp: across the board's middle row and column, every line
is one solid colour across its whole width, which is its 2 pixels times the
scale. A window drawn at another scale and resampled by the compositor has
lines of blended colours.

    session.py --display wayland [--compositor mutter --accessibility] --screen WxH --
        scale_wayland.py PROGRAM VERSION SCALE...

The output keeps the session's size in device pixels at every scale, as a
monitor keeps its mode (mutter's virtual monitor has only the one), so its
logical size shrinks as the scale grows: the session's screen must hold the
window at the largest scale. Fractional scales need the compositor's
fractional-scale protocol and Qt 6.5 or later; a scale the compositor does
not take fails.
"""

import os
import subprocess
import sys
from pathlib import Path
import time

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "harness"))
from desktop_check import DEADLINE, Failure, Skip, main_window_name, run_check, session  # noqa: E402

BOARD = (216, 40, 548)  # the board's left, top and side in the client area
LINE = 2                # its grid lines' width, and their pitch
PITCH = 34


def grid_lines(pixels, stride, at, count):
    """The runs of colour along count pixels from index at (every stride
    bytes) that are not the cells' colour: (start, width, solid)."""
    colours = [pixels[at + i * stride:at + i * stride + 3] for i in range(count)]
    cell = max(set(colours), key=colours.count)
    runs, start = [], None
    for i, colour in enumerate(colours + [cell]):
        if colour != cell and start is None:
            start = i
        elif colour == cell and start is not None:
            runs.append((start, i - start, len(set(colours[start:i])) == 1))
            start = None
    return runs


def sharp(windows, main, folder, scale):
    """Fails unless the window's screenshot is its size times the scale with
    sharp grid lines; returns the screenshot's size."""
    x, y, w, h = main["rect"]
    shot_width, shot_height, pixels = windows.screenshot(main, folder / f"scale-{scale}.ppm")
    if (shot_width, shot_height) != (round(w * scale), round(h * scale)):
        raise Failure(f"at scale {scale} the screenshot is {shot_width}x{shot_height}, not the window's "
                      f"{w}x{h} times {scale}")
    # The client area is below the menu bar, at the bottom of the window.
    left, top, side = BOARD
    top += h - 648
    middle = round((top + side / 2 + 9) * scale)  # through the middle of row 8's cell, not a line
    inner = (round((left + 6) * scale), round((left + side - 6) * scale))
    row = grid_lines(pixels, 3, (middle * shot_width + inner[0]) * 3, inner[1] - inner[0])
    centre = round((left + side / 2 + 9) * scale)
    span = (round((top + 6) * scale), round((top + side - 6) * scale))
    column = grid_lines(pixels, 3 * shot_width, (span[0] * shot_width + centre) * 3, span[1] - span[0])
    expected = LINE * scale
    for name, runs in (("row", row), ("column", column)):
        widths = sorted({width for _, width, _ in runs})
        blended = [start for start, _, solid in runs if not solid]
        if len(runs) != 15 or widths != [expected] or blended:
            raise Failure(f"at scale {scale} the grid lines across the board's middle {name} are not 15 solid "
                          f"lines {expected} pixels wide: {len(runs)} lines, widths {widths}, "
                          f"{len(blended)} of blended colours")
    return shot_width, shot_height


def measure(windows, program, folder, scale, sizes, device):
    try:
        windows.output("scale", str(scale))
    except RuntimeError as why:
        raise Failure(f"the compositor did not take scale {scale}: {why}") from None
    logical = tuple(round(n / scale) for n in device)
    if windows.output_rect()[2:] != logical:
        raise Failure(f"at scale {scale} the output is {windows.output_rect()[2:]} logical pixels, not {logical}")
    # mutter's windows are read through the accessibility bus and the
    # program's protocol log (session.MutterWindows).
    mutter = isinstance(windows, session.MutterWindows)
    log = folder / "program.log"
    with open(log, "w") as output:
        game = subprocess.Popen([program], cwd=folder, env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0",
                                                                **(windows.client_environment() if mutter else {})),
                                stdout=output, stderr=subprocess.STDOUT)
    if mutter:
        windows.watch_log(log)
    try:
        main = windows.wait_for_window(game, DEADLINE, main_window_name())
        if main is None:
            raise Failure(f"at scale {scale} the window did not appear")
        main = windows.placed(main)
        # mutter lets no one but the player move a window (by dragging it),
        # and mutter 48 draws one whose corner falls on half a device pixel
        # unresampled.
        if scale != int(scale) and not mutter:
            # Centred, its corner may fall on half a device pixel, where the
            # compositor resamples it; the player's window goes to an even
            # logical point instead, a whole number of device pixels (see
            # docs/workarounds.md, "sway's half-pixel resampling").
            windows.move(main, 2 * (main["rect"][0] // 2), 2 * (main["rect"][1] // 2))
            main = windows.placed(main)
        x, y, w, h = main["rect"]
        if not (0 <= x and 0 <= y and x + w <= logical[0] and y + h <= logical[1]):
            raise Failure(f"at scale {scale} the window {main['rect']} is not whole on the output")
        sizes[scale] = (w, h)
        if sizes[scale] != sizes[min(sizes)]:
            raise Failure(f"at scale {scale} the window is {w}x{h}, at scale {min(sizes)} {sizes[min(sizes)]}")
        # Qt draws a new window's first frame at scale 1 and draws it again
        # once the compositor says which output it is on: the last frame counts.
        deadline = time.monotonic() + DEADLINE
        while True:
            try:
                shot_width, shot_height = sharp(windows, main, folder, scale)
                break
            except Failure:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.2)
        print(f"scale {scale}: window {w}x{h} at {x},{y}, screenshot {shot_width}x{shot_height}; "
              f"15 grid lines each way, each {LINE * scale} pixels of one colour")
        windows.close(main)
        game.wait(DEADLINE)
    finally:
        session.end(game)


def scales(texts):
    def body(program, folder):
        try:
            windows = session.wayland_windows(os.environ)
        except session.Unavailable as why:
            raise Skip(str(why)) from None
        with windows:
            sizes = {}
            device = windows.output_rect()[2:]  # at the session's start, scale 1
            try:
                for text in texts:
                    measure(windows, program, folder, float(text) if "." in text else int(text), sizes, device)
            except session.Unavailable as why:  # no screenshots here
                raise Skip(str(why)) from None
        return 0
    return body


if __name__ == "__main__":
    texts = sys.argv[3:]
    del sys.argv[3:]
    sys.exit(run_check("scale_wayland.py", "wayland", (), scales(texts)))
