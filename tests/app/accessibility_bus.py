#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the real program through the desktop's accessibility bus, as a
screen reader does.

Starts, all inside one temporary folder: a private X server (Xvfb), a private
D-Bus session bus, the AT-SPI bus launcher (which starts the accessibility bus
and its registry), then the program with accessibility on. From outside it
reads the board's table size, starts a new game by keys (Ctrl+N, then Enter
for Yes) and reads the rack's letters. Everything it started is stopped and
the folder removed at the end.

Usage: accessibility_bus.py PROGRAM
Exit code 0 when every check passes, 1 on a failure, 77 when the bus or its
tools are not available (the reason is printed).
"""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
DEADLINE = 20.0  # seconds for each thing awaited
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class Skip(Exception):
    pass


class Failure(Exception):
    pass


def wait_for(what, probe, deadline=DEADLINE):
    """Polls probe() until it returns something true; fails after deadline."""
    end = time.monotonic() + deadline
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.1)


def become_subreaper():
    """Orphans of anything started here (daemons started by daemons) become
    children of this process, so that they can be found and stopped."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        PR_SET_CHILD_SUBREAPER = 36
        libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    except OSError:
        pass


def descendants(pid):
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def stop_everything(started):
    """Stops what was started, newest first, then any process left below this one."""
    for process in reversed(started):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    for pid in descendants(os.getpid()):
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    # Collect what was killed, so nothing remains as a zombie.
    while True:
        try:
            if os.waitpid(-1, os.WNOHANG) == (0, 0):
                break
        except ChildProcessError:
            break


def start_x(folder, started, env):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=open(os.path.join(folder, "xvfb.log"), "w"),
        env=env)
    started.append(xvfb)
    os.close(write_end)
    with os.fdopen(read_end) as display_pipe:
        number = display_pipe.readline().strip()
    if not number:
        raise Skip("Xvfb did not start")
    return ":" + number


def start_session_bus(folder, started, env):
    config = os.path.join(folder, "session.conf")
    with open(config, "w") as out:
        out.write(f"""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={folder}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
    bus = subprocess.Popen(["dbus-daemon", "--nofork", "--print-address=1", "--config-file=" + config],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
    started.append(bus)
    address = bus.stdout.readline().strip()
    if not address:
        raise Skip("the private D-Bus session bus did not start")
    return address


def session_has_a11y_bus(env):
    result = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
        env=env, capture_output=True, text=True, timeout=10)
    return result.returncode == 0 and "unix:" in result.stdout


def main():
    if len(sys.argv) != 2:
        print("usage: accessibility_bus.py PROGRAM", file=sys.stderr)
        return 2
    program = sys.argv[1]
    for tool in ("Xvfb", "dbus-daemon", "dbus-send", "xdotool"):
        if not shutil.which(tool):
            raise Skip(tool + " is not installed")
    if not os.access(LAUNCHER, os.X_OK):
        raise Skip(LAUNCHER + " is not installed (at-spi2-core)")

    become_subreaper()
    folder = tempfile.mkdtemp(prefix="tesselo-a11y-")
    started = []
    try:
        return run(program, folder, started)
    finally:
        stop_everything(started)
        shutil.rmtree(folder, ignore_errors=True)


def run(program, folder, started):
    runtime = os.path.join(folder, "run")
    os.mkdir(runtime, 0o700)
    # Everything any of these programs might write goes below the folder.
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": folder,
        "XDG_RUNTIME_DIR": runtime,
        "XDG_CONFIG_HOME": os.path.join(folder, "config"),
        "XDG_CACHE_HOME": os.path.join(folder, "cache"),
        "XDG_DATA_HOME": os.path.join(folder, "data"),
        "TMPDIR": folder,
        "GSETTINGS_BACKEND": "memory",
        "NO_AT_BRIDGE": "0",
        "LANG": "C.UTF-8",
    }
    env["DISPLAY"] = start_x(folder, started, env)
    env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(folder, started, env)

    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately", "--a11y=1", "--screen-reader=1"], env=env,
                                stdout=subprocess.DEVNULL, stderr=open(os.path.join(folder, "launcher.log"), "w"))
    started.append(launcher)
    try:
        wait_for("the AT-SPI bus", lambda: launcher.poll() is not None or session_has_a11y_bus(env))
    except Failure:
        raise Skip("the AT-SPI bus did not start")
    if launcher.poll() is not None or not session_has_a11y_bus(env):
        raise Skip("the AT-SPI bus launcher ended: " + open(os.path.join(folder, "launcher.log")).read().strip())

    # The client library finds the bus through the session bus on import.
    os.environ.update(env)
    try:
        import pyatspi
    except ImportError as error:
        raise Skip("python3-pyatspi is not installed: " + str(error))

    program_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       ASAN_OPTIONS="detect_leaks=0")
    game = subprocess.Popen([program], env=program_env, stdout=open(os.path.join(folder, "program.log"), "w"),
                            stderr=subprocess.STDOUT)
    started.append(game)

    def find_app():
        if game.poll() is not None:
            raise Failure("the program ended early:\n" + open(os.path.join(folder, "program.log")).read())
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == "tesselo":
                return app
        return None

    app = wait_for("the program on the accessibility bus", find_app)

    def find_table(name):
        def probe():
            found = pyatspi.findDescendant(
                app, lambda a: a is not None and a.getRole() == pyatspi.ROLE_TABLE and a.name == name)
            return found
        return wait_for(f"a table named \"{name}\"", probe)

    board = find_table("Board").queryTable()
    rack_accessible = find_table("Rack")
    rack = rack_accessible.queryTable()
    print(f"board: {board.nRows} rows x {board.nColumns} columns; rack: {rack.nRows} rows x {rack.nColumns} columns")
    failures = []
    if (board.nRows, board.nColumns) != (16, 16):
        failures.append("the board is not a 16 x 16 table")
    if (rack.nRows, rack.nColumns) != (6, 2):
        failures.append("the rack is not a table of 6 rows and 2 columns")

    def rack_names():
        rack_accessible.clearCache()
        return [[rack.getAccessibleAt(r, c).name for c in range(2)] for r in range(6)]

    before = rack_names()
    print("rack before a game:", before)
    if any(name != "empty" for row in before for name in row):
        failures.append("an untouched rack cell is not named \"empty\"")

    # A new game by keys: Ctrl+N asks "Are you sure?", Enter answers Yes. With
    # no window manager, the window is given the keyboard focus directly.
    xdotool(env, "search", "--sync", "--name", "^Tesselo V1.2$", "windowfocus", "--sync")
    wait_for("the main window to be active", lambda: pyatspi.findDescendant(
        app, lambda a: a is not None and a.getRole() == pyatspi.ROLE_FRAME
        and a.getState().contains(pyatspi.STATE_ACTIVE)))
    xdotool(env, "key", "ctrl+n")
    wait_for("the question \"Are you sure?\"", lambda: pyatspi.findDescendant(
        app, lambda a: a is not None and a.name == "Are you sure?"))
    xdotool(env, "key", "Return")

    def dealt():
        names = rack_names()
        return names if all(name != "empty" for row in names for name in row) else None

    after = wait_for("letters on the rack", dealt)
    print("rack after a new game:", after)
    for row in range(5):
        for column in range(2):
            if not re.fullmatch("[a-z]", after[row][column]):
                failures.append(f"rack cell row {row}, column {column} is named \"{after[row][column]}\", "
                                "not one lowercase letter")
    if after[5] != ["star", "star"]:
        failures.append("the rack's last row is not named \"star\", \"star\"")

    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


def xdotool(env, *arguments):
    result = subprocess.run(["xdotool", *arguments], env=env, capture_output=True, text=True, timeout=DEADLINE)
    if result.returncode != 0:
        raise Failure("xdotool " + " ".join(arguments) + " failed: " + result.stderr.strip())


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Skip as reason:
        print("SKIP:", reason)
        sys.exit(SKIP)
    except Failure as failure:
        print("FAIL:", failure)
        sys.exit(1)
