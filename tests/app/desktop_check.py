# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the checks of the real program on a private desktop share: the life of
a check (a temporary folder holding a private Xvfb, D-Bus session bus and
AT-SPI bus, all stopped by PID and removed at the end), its exit codes (0
passed, 1 failed, 77 skipped where something it needs cannot start, with the
reason printed), and the small helpers every such check uses.
"""

import contextlib
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
import xsession  # noqa: E402

SKIP = 77
DEADLINE = 20.0  # seconds for each thing awaited


class Skip(Exception):
    """The check cannot run here; the message says why."""


class Failure(Exception):
    """The check failed; the message says how."""


def wait_for(what, probe, deadline=DEADLINE):
    """Polls probe() until it returns something true; fails after deadline."""
    try:
        return xsession.wait_for(what, probe, deadline)
    except TimeoutError as error:
        raise Failure(str(error)) from None


def xdotool(env, *arguments):
    result = subprocess.run(["xdotool", *arguments], env=env, capture_output=True, text=True, timeout=DEADLINE)
    if result.returncode != 0:
        raise Failure("xdotool " + " ".join(arguments) + " failed: " + result.stderr.strip())


def _on_private_desktop(body, program, folder):
    env = xsession.private_environment(folder, NO_AT_BRIDGE="0")
    with contextlib.ExitStack() as stack:
        try:
            display = stack.enter_context(xsession.Display(log=folder / "xvfb.log"))
        except RuntimeError as error:
            raise Skip(f"Xvfb did not start: {error}") from None
        env["DISPLAY"] = display.name
        bus = stack.enter_context(xsession.AccessibilityBus(folder, env))
        return body(program, folder, bus.environment)


def main_window_name():
    """The main window's title as an xdotool --name pattern: "Tesselo V" and the
    version the check was given."""
    return "^" + re.escape("Tesselo V" + sys.argv[2]) + "$"


def run_check(name, tools, body):
    """Runs `name PROGRAM VERSION` as a check: skips unless every one of tools is
    installed, then calls body(program, folder, env) with env the environment
    of a private Xvfb, session bus and AT-SPI bus in a new temporary folder,
    and returns the exit code for ctest."""
    try:
        if len(sys.argv) != 3:
            print(f"usage: {name} PROGRAM VERSION", file=sys.stderr)
            return 2
        for tool in ("Xvfb", *tools):
            if not shutil.which(tool):
                raise Skip(tool + " is not installed")
        xsession.become_subreaper()
        folder = Path(tempfile.mkdtemp(prefix="tesselo-check-"))
        try:
            return _on_private_desktop(body, sys.argv[1], folder)
        except xsession.Unavailable as reason:
            raise Skip(str(reason)) from None
        finally:
            xsession.stop_descendants()
            shutil.rmtree(folder, ignore_errors=True)
    except Skip as reason:
        print("SKIP:", reason)
        return SKIP
    except Failure as failure:
        print("FAIL:", failure)
        return 1
