#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the real program on the session's X display, waits for its main
window, saves a screenshot of the whole screen and closes the window the way
its close box does (WM_DELETE_WINDOW, which needs no window manager), then
checks that the program ended with exit code 0. On the way it checks the
window's size, place, class and the sizes of its icon. Prints what it found.

Usage: startup_x11.py PROGRAM VERSION SCREENSHOT.png WM_CLASS, inside
harness/session.py --display x11.
"""
import os
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "harness"))
from desktop_check import Failure, Skip, main_window_title, run_check, session  # noqa: E402

# The client area's bottom-left corner is bare window background.
TEAL = (0x00, 0x80, 0x80)
# The sizes a window manager draws the window's own icon in, and no larger
# (docks and launchers draw the icon theme's, found through the desktop entry).
DRAWN_ICON_SIZES = [(16, 16), (24, 24), (32, 32), (48, 48), (64, 64)]


def check(program, folder, screenshot, expected_class):
    try:
        windows = session.X11Windows(os.environ)
    except session.Unavailable as why:
        raise Skip(str(why)) from None
    title = main_window_title()
    with windows, subprocess.Popen([str(Path(program).resolve())], cwd=folder) as process:
        try:
            return look(windows, process, title, screenshot, expected_class)
        finally:
            if process.poll() is None:
                process.kill()


def look(windows, process, title, screenshot, expected_class):
    # Wait for the main window, then for its contents to be drawn; the icon
    # follows the window's first appearance (the program hands it over once
    # its event loop runs).
    window = shown = None
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline and process.poll() is None:
        shown = windows.shown()
        window = next((each for each in shown if each["title"] == title), None)
        if window:
            x, y, width, height = window["rect"]
            if windows.pixel(x + 2, y + height - 1 - 2) == TEAL and windows.icon_sizes(window["id"]):
                break
        time.sleep(0.1)
    if not window:
        raise Failure(f"no window titled \"{title}\" appeared")
    windows.screenshot("root", screenshot)

    x, y, width, height = window["rect"]
    screen_width, screen_height = windows.screen_size()
    print(f"window \"{title}\" at {x},{y}, client size {width} x {height}, on a {screen_width} x {screen_height} "
          f"screen; screenshot {screenshot}")
    failures = []
    for other in shown:
        print(f"shown window: \"{other['title']}\"")
        if other["title"] != title:
            failures.append("a window other than the main window is shown at start-up")
    if windows.pixel(x + 2, y + height - 1 - 2) != TEAL:
        failures.append("the client area is not drawn in teal")
    if width != 822 or height < 648:
        failures.append("the client area is not 822 pixels wide and at least 648 high")
    # Docks match the window to its desktop entry by the class.
    window_class = windows.window_class(window["id"])
    print(f"window class \"{window_class}\"")
    if window_class != expected_class:
        failures.append(f"the window's class is not the desktop entry's StartupWMClass \"{expected_class}\"")
    # Every size is sent before the window maps.
    icon_sizes = windows.icon_sizes(window["id"])
    print("window icon sizes:", " ".join(f"{w}x{h}" for w, h in icon_sizes))
    if icon_sizes != DRAWN_ICON_SIZES:
        failures.append("the window's icon does not come in exactly 16, 24, 32, 48 and 64 pixels")
    # Without a window manager there is no frame, so centring is exact.
    if abs(x - (screen_width - width) // 2) > 1 or abs(y - (screen_height - height) // 2) > 1:
        failures.append("the window is not centred on the screen")

    windows.close(window["id"])
    try:
        status = process.wait(10)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after its window was closed") from None
    if status != 0:
        failures.append("the program did not end with exit code 0")
    if failures:
        raise Failure("; ".join(failures))
    print("started, shown and closed with exit code 0")
    return 0


if __name__ == "__main__":
    sys.exit(run_check("startup_x11.py", "x11", [], check, ["SCREENSHOT.png", "WM_CLASS"]))
