#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The one way tests and benchmarks get a private desktop session.

    session.py [--display x11|wayland|none] [--screen WxH] [--bus] [--accessibility]
               [--screen-reader] -- COMMAND [ARGUMENT...]
    session.py press KEY...

runs COMMAND inside a session of its own, all in one new temporary folder:

  --display x11     a private X server: Xvfb on a display number it picks
                    itself (-displayfd), no TCP; the default
  --display wayland a private headless Wayland compositor (sway) with a seat
                    holding a virtual keyboard and pointer (see
                    WaylandCompositor)
  --display none    no display server
  --bus             a private D-Bus session bus (dbus-run-session)
  --accessibility   --bus and, on it, the AT-SPI bus (at-spi-bus-launcher,
                    which starts the accessibility bus and its registry)
  --screen-reader   --accessibility, speech-dispatcher whose one output
                    module appends every text it is given to a file, and Orca
                    speaking through it (key echo off)

COMMAND sees DISPLAY (or WAYLAND_DISPLAY, SWAYSOCK and TESSELO_VNC, the
socket of wayvnc on the compositor) and QT_QPA_PLATFORM for the display, the
bus's DBUS_SESSION_BUS_ADDRESS ("disabled:" without --bus, so nothing reaches a
session bus of the machine), HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME,
XDG_DATA_HOME and XDG_RUNTIME_DIR in the folder, TESSELO_SESSION (what was
started, as "x11 bus accessibility screen-reader") and, with
--screen-reader, TESSELO_SPOKEN (the file of what was said). The exit code
is COMMAND's; 77 (a skip to ctest), with the reason printed, where the
session cannot start. Afterwards every process the session started, and
whatever they started in turn (the accessibility registry, the speech
module), is stopped by PID: SIGTERM, then SIGKILL after a deadline.

`session.py press KEY...`, run inside a Wayland session, presses keys
(xdotool's names: ctrl+n, Return, F1) in the focused window through the
session's wayvnc (TESSELO_VNC).

Benchmarks use it from Python: `with Session(display="x11") as session:`
gives the same session to the processes they start with
session.environment, and X11Windows watches, finds, types into, closes and
photographs the windows on its display; WaylandWindows does the same on the
compositor's.
"""
import argparse
import ctypes
import json
import os
import pwd
import queue
import re
import select
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

SKIP = 77
DEADLINE = 20.0  # seconds for each part of the session to come up, and to stop
DISPLAYS = ("x11", "wayland", "none")
AT_SPI_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SPEECH_MODULE = "/usr/lib/speech-dispatcher-modules/sd_generic"


class Unavailable(Exception):
    """Part of the session cannot start here; the message says why."""


def private_home(folder, **extra):
    """The environment variables that put a program's home, configuration,
    caches, data and runtime files below folder (made here)."""
    folder = Path(folder)
    runtime = folder / "runtime"
    runtime.mkdir(mode=0o700, parents=True, exist_ok=True)
    env = {"HOME": str(folder), "XDG_CONFIG_HOME": str(folder / "config"),
           "XDG_CACHE_HOME": str(folder / "cache"), "XDG_DATA_HOME": str(folder / "data"),
           "XDG_RUNTIME_DIR": str(runtime)}
    env.update(extra)
    return env


def wait_for(what, probe, timeout=DEADLINE, interval=0.05):
    """Polls probe() until it returns something true and returns that; raises
    TimeoutError naming what after timeout seconds."""
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise TimeoutError("timed out waiting for " + what)
        time.sleep(interval)


def end(process, timeout=DEADLINE):
    """Ends a process at once: SIGTERM, then SIGKILL once timeout has passed;
    returns its exit status."""
    if process.poll() is None:
        process.terminate()
    try:
        return process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        return process.wait()


def _become_subreaper():
    """Makes the orphans of what this process starts (daemons started by
    daemons) its children, so that _stop_descendants finds them by PID."""
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def _descendants():
    """The PIDs of every process below this one."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    children.setdefault(int(stat.read().rsplit(")", 1)[1].split()[1]), []).append(int(entry))
            except OSError:
                pass
    found, todo = [], [os.getpid()]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def _signal_all(pids, number):
    for pid in pids:
        try:
            os.kill(pid, number)
        except ProcessLookupError:
            pass


def _reap():
    try:
        while os.waitpid(-1, os.WNOHANG)[0]:
            pass
    except ChildProcessError:
        pass


def _stop_descendants(timeout=DEADLINE):
    """SIGTERM to every process below this one, SIGKILL to those left after
    timeout, and every one collected."""
    _signal_all(_descendants(), signal.SIGTERM)
    deadline = time.monotonic() + timeout
    while _descendants() and time.monotonic() < deadline:
        _reap()
        time.sleep(0.05)
    _signal_all(_descendants(), signal.SIGKILL)
    while _descendants():
        _reap()
        time.sleep(0.01)


def _tool(name, package):
    if not shutil.which(name):
        raise Unavailable(f"{name} is not installed ({package})")


class Session:
    """The session described at the top, for use from Python. On leaving the
    block, the processes it started itself are stopped; only the command line
    (main) also stops their orphans, being the subreaper of everything below."""

    def __init__(self, display="x11", screen=(1280, 1024), bus=False, accessibility=False,
                 screen_reader=False, folder=None):
        if display not in DISPLAYS:
            raise ValueError(f"display {display!r} is not one of {DISPLAYS}")
        self.display = display
        self.screen = screen
        self.screen_reader = screen_reader
        self.accessibility = accessibility or screen_reader
        self.bus = bus or self.accessibility
        self._own_folder = folder is None
        self.folder = folder
        self._started = []
        self.environment = None

    def __enter__(self):
        if self._own_folder:
            self.folder = tempfile.mkdtemp(prefix="tesselo-session-")
        self.folder = Path(self.folder)
        self.environment = dict(os.environ)
        # ctest asks for offscreen; a program in this session uses its display.
        self.environment.pop("QT_QPA_PLATFORM", None)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER"):
            self.environment.pop(name, None)
        self.environment.update(private_home(self.folder / "home"), DBUS_SESSION_BUS_ADDRESS="disabled:")
        try:
            parts = []
            if self.display == "x11":
                self._start_x11()
                parts.append("x11")
            elif self.display == "wayland":
                self._start_wayland()
                parts.append("wayland")
            if self.bus:
                self._start_bus()
                parts.append("bus")
            if self.accessibility:
                self._start_accessibility()
                parts.append("accessibility")
            if self.screen_reader:
                self._start_screen_reader()
                parts.append("screen-reader")
            self.environment["TESSELO_SESSION"] = " ".join(parts)
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        for process in reversed(self._started):
            end(process)
        self._started.clear()
        if getattr(self, "compositor", None):
            self.compositor.remove()
        if self._own_folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    def _start(self, command, log, **options):
        with open(self.folder / log, "w") as messages:
            process = subprocess.Popen(command, env=options.pop("env", self.environment), stderr=messages,
                                       stdout=options.pop("stdout", messages), **options)
        self._started.append(process)
        return process

    def _log(self, name):
        return (self.folder / name).read_text(errors="replace").strip()[-2000:]

    def _start_x11(self):
        _tool("Xvfb", "xvfb")
        read_end, write_end = os.pipe()
        width, height = self.screen
        server = self._start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                              "-nolisten", "tcp", "-noreset"], "xvfb.log", pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + DEADLINE
        with os.fdopen(read_end, "rb", buffering=0) as reader:
            while not number.endswith(b"\n"):
                ready, _, _ = select.select([reader], [], [], max(0.0, deadline - time.monotonic()))
                chunk = reader.read(16) if ready else b""
                if not chunk:
                    server.poll()
                    raise Unavailable(f"Xvfb gave no display within {DEADLINE:.0f} s: {self._log('xvfb.log')}")
                number += chunk
        self.environment.update(DISPLAY=":" + number.decode().strip(), QT_QPA_PLATFORM="xcb")

    def _start_wayland(self):
        self.compositor = WaylandCompositor(self.folder, self.screen, xwayland=self.screen_reader)
        self._started.extend(self.compositor.start())
        self.environment.update(self.compositor.client_environment())

    def _start_bus(self):
        _tool("dbus-run-session", "dbus-daemon")
        # dbus-run-session ends its bus when its command ends: here a shell
        # that says the bus's address, then waits for its input to close.
        shell = self._start(["dbus-run-session", "--", "sh", "-c",
                             'printf "%s\\n" "$DBUS_SESSION_BUS_ADDRESS"; read -r _'],
                            "dbus.log", stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        ready, _, _ = select.select([shell.stdout], [], [], DEADLINE)
        address = shell.stdout.readline().strip() if ready else ""
        if not address:
            raise Unavailable("the private D-Bus session bus did not start: " + self._log("dbus.log"))
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = address

    def _bus_call(self, destination, path, method, *arguments):
        """The printed reply of a method call on the session bus, or None
        when the call fails or gets no reply within the deadline."""
        try:
            result = subprocess.run(["dbus-send", "--session", "--print-reply", f"--dest={destination}", path, method,
                                     *arguments], env=self.environment, capture_output=True, text=True,
                                    timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            return None
        return result.stdout if result.returncode == 0 else None

    def _accessibility_bus_ready(self, launcher):
        """Whether launcher owns org.a11y.Bus and has given the accessibility
        bus's address. The name is D-Bus activatable: a call to it while
        no one owns it makes the session bus start a second launcher, and
        of the two racing for the name the loser ends at once, quietly,
        with status 0 -- ours as often as not under load. So the bus is
        first asked who owns the name, which starts nothing."""
        owner = self._bus_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                               "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:org.a11y.Bus")
        if owner is None or owner.split()[-1] != str(launcher.pid):
            return False
        address = self._bus_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
        return address is not None and "unix:" in address

    def _start_accessibility(self):
        if not os.access(AT_SPI_LAUNCHER, os.X_OK):
            raise Unavailable(AT_SPI_LAUNCHER + " is not installed (at-spi2-core)")
        _tool("dbus-send", "dbus-bin")
        launcher = self._start([AT_SPI_LAUNCHER, "--launch-immediately", "--a11y=1", "--screen-reader=1"],
                               "at-spi.log")
        try:
            wait_for("the AT-SPI bus", lambda: launcher.poll() is not None or self._accessibility_bus_ready(launcher))
        except TimeoutError:
            raise Unavailable(f"the AT-SPI bus did not start within {DEADLINE:.0f} s: "
                              + (self._log("at-spi.log") or "(no output)")) from None
        if launcher.poll() is not None:
            raise Unavailable(f"the AT-SPI bus launcher ended with status {launcher.returncode}: "
                              + (self._log("at-spi.log") or "(no output)"))
        self.environment["NO_AT_BRIDGE"] = "0"

    def _start_screen_reader(self):
        _tool("speech-dispatcher", "speech-dispatcher")
        _tool("orca", "orca")
        if not os.access(SPEECH_MODULE, os.X_OK):
            raise Unavailable(SPEECH_MODULE + " is not installed (speech-dispatcher)")
        spoken = self.folder / "spoken.txt"
        spoken.touch()
        config = self.folder / "speechd"
        (config / "modules").mkdir(parents=True)
        (config / "modules" / "recorder.conf").write_text(
            f"GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> {spoken}\"\n"
            "GenericDelimiters \"\\n\"\n"
            "GenericMaxChunkLength 10000\n"
            "GenericLanguage \"en\" \"en\" \"utf-8\"\n"
            "AddVoice \"en\" \"MALE1\" \"recorder\"\n")
        (config / "speechd.conf").write_text(
            "LogLevel 3\n"
            f"LogDir \"{self.folder}\"\n"
            "AddModule \"recorder\" \"sd_generic\" \"recorder.conf\"\n"
            "DefaultModule recorder\n"
            "DefaultLanguage \"en\"\n"
            # The module opens a sound device even though it plays nothing:
            # libao's null driver, chosen in the private home, is one.
            "AudioOutputMethod \"libao\"\n")
        (Path(self.environment["HOME"]) / ".libao").write_text("default_driver=null\n")
        speech_socket = self.folder / "speechd.sock"
        speech = self._start(["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method",
                              "unix_socket", "--socket-path", str(speech_socket), "--config-dir", str(config),
                              "--log-dir", str(self.folder), "--pid-file", str(self.folder / "speechd.pid")],
                             "speechd.err", stdout=subprocess.DEVNULL)
        try:
            wait_for("speech-dispatcher's socket", lambda: speech.poll() is not None or speech_socket.exists())
        except TimeoutError:
            raise Unavailable(f"speech-dispatcher did not open its socket within {DEADLINE:.0f} s") from None
        if speech.poll() is not None:
            raise Unavailable("speech-dispatcher ended: " + self._log("speechd.err"))
        self.environment["SPEECHD_ADDRESS"] = f"unix_socket:{speech_socket}"

        prefs = self.folder / "orca-settings"
        prefs.mkdir()
        general = {"firstStart": False, "enableSpeech": True, "enableBraille": False,
                   "enableBrailleMonitor": False, "enableKeyEcho": False, "enableEchoByCharacter": False,
                   "enableEchoByWord": False, "enableEchoBySentence": False,
                   "speechServerFactory": "orca.speechdispatcherfactory", "speechServerInfo": None,
                   "enableSound": False, "startingProfile": ["Default", "default"],
                   "activeProfile": ["Default", "default"]}
        (prefs / "user-settings.conf").write_text(json.dumps(
            {"general": general, "pronunciations": {}, "keybindings": {},
             "profiles": {"default": {"profile": ["Default", "default"]}}}, indent=1))
        command = ["orca", "--user-prefs", str(prefs)]
        # Orca does not start while the same user runs another Orca anywhere
        # on the machine (it looks for one by name). As root it gets a PID
        # namespace of its own, where it is the only one.
        namespace = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child=SIGTERM"]
        if os.geteuid() == 0 and shutil.which("unshare") and subprocess.run(
                [*namespace, "true"], capture_output=True, timeout=DEADLINE).returncode == 0:
            command = [*namespace, *command]
        environment = self.environment
        if self.display == "wayland":
            # Orca 43 and 48 read and set the X keymap at start (xkbcomp
            # $DISPLAY: their own modifier key) and end without an X display;
            # a Wayland desktop gives them its compositor's Xwayland.
            environment = dict(environment, DISPLAY=self.compositor.x_display)
        orca = self._start(command, "orca.log", env=environment)
        try:
            wait_for("Orca to say it is on", lambda: orca.poll() is not None or spoken.stat().st_size)
        except TimeoutError:
            raise Unavailable(f"Orca said nothing within {DEADLINE:.0f} s of starting: "
                              + self._log("orca.log")) from None
        if orca.poll() is not None:
            raise Unavailable("Orca ended at start: " + self._log("orca.log"))
        self.environment["TESSELO_SPOKEN"] = str(spoken)


class WaylandCompositor:
    """A private headless sway: wlroots' headless backend with one output of
    the session's screen size, no input devices of the machine, software
    rendering, Xwayland only where asked for (x_display), every window floating at the size it asks for and
    without a border. sway will not run as root, so as root it runs as the
    user nobody (setpriv), in a runtime folder of its own below /tmp that
    nobody owns; its sockets stay reachable by root, and clients get their
    absolute paths (WAYLAND_DISPLAY, SWAYSOCK). Its seat gets a keyboard and
    a pointer from wayvnc, a VNC server that makes a virtual keyboard and
    pointer on the seat for its clients (listening on a socket in the
    runtime folder, so sessions never meet), with the session as a client
    all along: without a keyboard on the seat no window gets the keyboard
    focus, and only with a pointer there does a client get one. sway's own
    seat commands move the pointer and press its buttons
    (WaylandWindows.click); keys are pressed through the keyboard
    (VncKeyboard)."""

    USER = 65534  # nobody

    def __init__(self, folder, screen, xwayland=False):
        self.folder = Path(folder)
        self.screen = screen
        self.xwayland = xwayland
        self.runtime = None
        self.socket = self.ipc = None
        self.x_display = None  # Xwayland's DISPLAY, with xwayland
        self.viewer = None

    def start(self):
        """Starts sway and wayvnc; returns the processes, for the session to
        stop."""
        _tool("sway", "sway")
        _tool("wayvnc", "wayvnc")
        if self.xwayland:
            _tool("Xwayland", "xwayland")
            _tool("xhost", "x11-xserver-utils")
        as_root = os.geteuid() == 0
        if as_root:
            _tool("setpriv", "util-linux")
            self.runtime = Path(tempfile.mkdtemp(prefix="tesselo-wayland-", dir="/tmp"))
            os.chown(self.runtime, self.USER, self.USER)
        else:
            self.runtime = self.folder / "wayland"
            self.runtime.mkdir(mode=0o700)
        width, height = self.screen
        config = self.runtime / "config"
        # Xwayland's display, which sway gives the programs it starts, is
        # written where this one reads it, once xhost has let this user in:
        # Xwayland takes clients of its own user only.
        me = pwd.getpwuid(os.geteuid()).pw_name
        xwayland = (f"xwayland enable\nexec xhost +si:localuser:{me} && printenv DISPLAY > "
                    f"{self.runtime / 'x-display'}\n" if self.xwayland else "xwayland disable\n")
        config.write_text(f"output HEADLESS-1 resolution {width}x{height} position 0 0\n"
                          + xwayland +
                          "default_border none\n"
                          "default_floating_border none\n"
                          "for_window [app_id=\".*\"] floating enable\n"
                          "focus_on_window_activation focus\n")
        environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(self.runtime),
                       "XDG_RUNTIME_DIR": str(self.runtime), "WLR_BACKENDS": "headless",
                       "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
        command = ["sway", "--config", str(config)]
        if as_root:
            os.chown(config, self.USER, self.USER)
            command = ["setpriv", f"--reuid={self.USER}", f"--regid={self.USER}", "--clear-groups", *command]
        log = self.folder / "sway.log"
        with open(log, "w") as messages:
            sway = subprocess.Popen(command, env=environment, stdout=messages, stderr=messages,
                                    stdin=subprocess.DEVNULL)
        started = [sway]

        def sockets():
            if sway.poll() is not None:
                return True
            found = {path.name: path for path in self.runtime.iterdir()}
            display = [path for name, path in found.items() if re.fullmatch(r"wayland-\d+", name)]
            ipc = [path for name, path in found.items() if name.startswith("sway-ipc.")]
            if display and ipc and (self.runtime / (display[0].name + ".lock")).exists():
                self.socket, self.ipc = display[0], ipc[0]
                return True
            return False

        try:
            wait_for("sway's sockets", sockets)
        except TimeoutError:
            raise Unavailable(f"sway opened no socket within {DEADLINE:.0f} s: {_tail(log)}") from None
        if sway.poll() is not None:
            raise Unavailable(f"sway ended at start: {_tail(log)}")
        with open(self.folder / "wayvnc.log", "w") as messages:
            # Its control socket (wayvnc 0.9) goes into the runtime folder too.
            devices = subprocess.Popen(["wayvnc", "--max-fps=1", "--unix-socket", str(self.runtime / "vnc")],
                                       env={**os.environ, **self.client_environment(),
                                            "XDG_RUNTIME_DIR": str(self.runtime)}, stdin=subprocess.DEVNULL,
                                       stdout=messages, stderr=messages)
        started.append(devices)
        vnc = self.runtime / "vnc"
        try:
            wait_for("wayvnc's socket", lambda: devices.poll() is not None or vnc.exists())
        except TimeoutError:
            raise Unavailable(f"wayvnc opened no socket within {DEADLINE:.0f} s: "
                              + _tail(self.folder / "wayvnc.log")) from None
        if devices.poll() is None:
            # wayvnc 0.5 (Debian 12) makes its virtual keyboard and pointer as
            # it starts, 0.9 (Debian 13) a pair for each client while it is
            # connected.
            self.viewer = vnc_connect(vnc)
        wanted = self.KEYBOARD | self.POINTER
        try:
            wait_for("a keyboard and a pointer on sway's seat",
                     lambda: devices.poll() is not None or self.seat_has(wanted))
        except TimeoutError:
            raise Unavailable(f"wayvnc gave sway's seat no keyboard and pointer within {DEADLINE:.0f} s: "
                              + _tail(self.folder / "wayvnc.log")) from None
        if devices.poll() is not None:
            raise Unavailable("wayvnc ended instead of holding a keyboard and a pointer on sway's seat: "
                              + _tail(self.folder / "wayvnc.log"))
        if self.xwayland:
            # sway starts Xwayland when its first X client connects.
            x_display = self.runtime / "x-display"
            try:
                self.x_display = wait_for("sway's Xwayland display", lambda: x_display.exists()
                                          and x_display.read_text().strip())
            except TimeoutError:
                raise Unavailable(f"sway named no Xwayland display within {DEADLINE:.0f} s: {_tail(log)}") from None
        return started

    def client_environment(self):
        return {"WAYLAND_DISPLAY": str(self.socket), "SWAYSOCK": str(self.ipc), "QT_QPA_PLATFORM": "wayland",
                "TESSELO_VNC": str(self.runtime / "vnc")}

    def message(self, *arguments):
        """swaymsg's answer, parsed."""
        result = subprocess.run(["swaymsg", "--raw", *arguments], env={**os.environ, **self.client_environment()},
                                capture_output=True, text=True, timeout=DEADLINE)
        if result.returncode != 0:
            raise RuntimeError(f"swaymsg {' '.join(arguments)} failed: {result.stdout.strip()} {result.stderr.strip()}")
        return json.loads(result.stdout)

    POINTER, KEYBOARD = 1, 2  # wl_seat's capabilities

    def seat_has(self, capabilities):
        """Whether a seat has every one of capabilities (wl_seat's bits)."""
        return any(seat["capabilities"] & capabilities == capabilities for seat in self.message("-t", "get_seats"))

    def remove(self):
        """Closes the VNC connection and removes the runtime folder once sway
        has ended."""
        if self.viewer:
            self.viewer.close()
            self.viewer = None
        if self.runtime and self.runtime.parent != self.folder:
            shutil.rmtree(self.runtime, ignore_errors=True)
        self.runtime = None


def vnc_connect(path):
    """A connection to wayvnc's socket at path as a VNC client (RFB 3.8: the
    version, the security type None, a shared ClientInit) that asks for no
    picture; raises Unavailable, saying why, where there is none."""
    viewer = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    viewer.settimeout(DEADLINE)

    def read(count):
        data = b""
        while len(data) < count:
            chunk = viewer.recv(count - len(data))
            if not chunk:
                raise Unavailable("wayvnc closed the VNC connection")
            data += chunk
        return data

    try:
        viewer.connect(str(path))
        if not read(12).startswith(b"RFB 003."):
            raise Unavailable("wayvnc does not speak RFB 3")
        viewer.sendall(b"RFB 003.008\n")
        NONE = 1
        if NONE not in read(read(1)[0]):
            raise Unavailable("wayvnc asks its VNC clients for a password")
        viewer.sendall(bytes([NONE]))
        if read(4) != bytes(4):
            raise Unavailable("wayvnc refused the VNC connection")
        viewer.sendall(b"\x01")  # shared
        read(20)  # the screen's size and pixel format
        read(int.from_bytes(read(4), "big"))  # its name
    except OSError as error:
        viewer.close()
        raise Unavailable(f"no VNC connection to wayvnc: {error}") from None
    except Unavailable:
        viewer.close()
        raise
    return viewer


class VncKeyboard:
    """wayvnc's keyboard, pressed through a VNC connection of its own to the
    socket at path (RFB key events). Its keymap is one whole US keymap that
    stays; wtype would give each call a keyboard whose keymap holds only the
    keys it types, which Xwayland takes up too, and there Orca 48 ends with
    a segmentation fault as it next binds its keys
    (Atspi.Device.map_keysym_modifier)."""

    # wayvnc 0.9 makes the connection a keyboard of its own, whose first keys
    # are lost before the focused client has its keymap.
    KEYMAP_PAUSE_S = 0.6
    # The X keysyms of the keys known by xdotool's names, besides the
    # printable ASCII characters (their own codes).
    KEYSYMS = {"ctrl": 0xFFE3, "shift": 0xFFE1, "alt": 0xFFE9, "Return": 0xFF0D, "Tab": 0xFF09, "Escape": 0xFF1B,
               "space": 0x20, "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54,
               **{f"F{n}": 0xFFBD + n for n in range(1, 13)}}

    def __init__(self, path):
        self._viewer = vnc_connect(path)
        time.sleep(self.KEYMAP_PAUSE_S)

    def close(self):
        self._viewer.close()

    def press(self, *names):
        """Presses keys in turn, by xdotool's names (ctrl+n, Return, F1, a)."""
        for name in names:
            self._chord([self._keysym(part) for part in name.split("+")])

    def type(self, text):
        """Types text, printable ASCII, character by character (wayvnc
        holds Shift for a capital or a shifted sign itself)."""
        for character in text:
            self._chord([self._keysym("space" if character == " " else character)])

    def _keysym(self, name):
        if name in self.KEYSYMS:
            return self.KEYSYMS[name]
        if len(name) == 1 and " " < name <= "~":
            return ord(name)
        raise ValueError(f"no keysym known for the key {name!r}")

    def _chord(self, keysyms):
        KEY_EVENT = 4
        for down, keysym in [(1, each) for each in keysyms] + [(0, each) for each in reversed(keysyms)]:
            self._viewer.sendall(struct.pack(">BBxxI", KEY_EVENT, down, keysym))
            time.sleep(0.012)  # xdotool's pause between key events


def _window(node):
    rect = node["rect"]
    return {"id": node["id"], "pid": node.get("pid"), "title": node.get("name") or "",
            "rect": (rect["x"], rect["y"], rect["width"], rect["height"]), "focused": node.get("focused", False)}


def _tail(path):
    return Path(path).read_text(errors="replace").strip()[-2000:]


class X11Windows:
    """The top-level windows of an X session, seen from outside with stock
    tools: mapped ones watched with xev; found by name, focused, typed into
    and measured with xdotool; their titles read with xprop; closed as a
    close box closes them, by the WM_DELETE_WINDOW message, which needs no
    window manager, sent through python3-xlib; and photographed with
    ImageMagick's import. Without a window manager, every top-level window
    is a child of the root window, so the root's substructure shows each one
    mapped, and a window takes the keys once it is given the focus."""

    _MAPPED = re.compile(r"^\s*event 0x[0-9a-f]+, window (0x[0-9a-f]+), override (YES|NO)")

    def __init__(self, environment):
        self.environment = environment
        self._maps = queue.Queue()
        for name in ("xev", "xmessage", "xprop", "xdotool"):
            _tool(name, "x11-utils" if name != "xdotool" else "xdotool")
        try:
            from Xlib import X, display
        except ImportError:
            raise Unavailable("Python's X library is not installed (python3-xlib)") from None
        self._display = display.Display(environment["DISPLAY"])
        self._xev = subprocess.Popen(["xev", "-root", "-event", "substructure"], env=environment,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)
        threading.Thread(target=self._read_events, daemon=True).start()
        # xev says nothing once it listens, and misses what is mapped before:
        # it listens once the server counts the substructure events among
        # those selected on the root (no other client here selects them);
        # then a window mapped here shows that its events come through.
        root = self._display.screen().root

        def listening():
            if self._xev.poll() is not None:
                raise RuntimeError(f"xev ended (exit status {self._xev.returncode}) before listening")
            return root.get_attributes().all_event_masks & X.SubstructureNotifyMask
        try:
            wait_for("xev to listen on the root window", listening)
        except TimeoutError as timeout_error:
            raise RuntimeError(str(timeout_error)) from None
        probe = subprocess.Popen(["xmessage", "-geometry", "+0+0", "listening"], env=environment,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            if self.wait_for_window(probe, DEADLINE) is None:
                raise RuntimeError("xev saw no window mapped within its deadline")
        finally:
            end(probe)
        self.discard_events()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        end(self._xev)
        self._display.close()

    def _read_events(self):
        mapped = False
        for line in self._xev.stdout:
            if line.startswith("MapNotify event"):
                mapped = True
            elif mapped:
                mapped = False
                match = self._MAPPED.match(line)
                if match:
                    self._maps.put((int(match.group(1), 16), match.group(2) == "YES", time.monotonic()))
        self._maps.put(None)

    def discard_events(self):
        while not self._maps.empty():
            self._maps.get_nowait()

    def wait_for_window(self, process, timeout):
        """Waits until a top-level window is mapped (menus and tooltips,
        which bypass the window manager, do not count). Returns (window,
        monotonic time it was mapped), or None when the time runs out or the
        process ends first."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and process.poll() is None:
            try:
                seen = self._maps.get(timeout=0.05)
            except queue.Empty:
                continue
            if seen is None:
                return None
            window, override, when = seen
            if not override:
                return window, when
        return None

    def _run(self, *command):
        result = subprocess.run(command, env=self.environment, capture_output=True, text=True, timeout=DEADLINE)
        if result.returncode != 0:
            raise RuntimeError(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout

    def named(self, name):
        """The shown windows whose whole title is name."""
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(name)}$"],
                                env=self.environment, capture_output=True, text=True, timeout=DEADLINE)
        return [int(window) for window in result.stdout.split()]

    def wait_named(self, name, process, timeout=DEADLINE):
        """The one shown window titled name, once there is one; raises
        RuntimeError when the time runs out or process ends first."""
        def shown():
            if process.poll() is not None:
                raise RuntimeError(f"the program ended (exit status {process.returncode}) "
                                   f"while waiting for the window \"{name}\"")
            found = self.named(name)
            return found[0] if len(found) == 1 else None
        try:
            return wait_for(f"the window \"{name}\"", shown, timeout)
        except TimeoutError as timeout_error:
            raise RuntimeError(str(timeout_error)) from None

    def wait_gone(self, name, timeout=DEADLINE):
        try:
            wait_for(f"the window \"{name}\" to close", lambda: not self.named(name), timeout)
        except TimeoutError as timeout_error:
            raise RuntimeError(str(timeout_error)) from None

    def title(self, window):
        """The window's title (_NET_WM_NAME, in UTF-8)."""
        found = re.search(r'= "(.*)"$', self._run("xprop", "-id", str(window), "_NET_WM_NAME").strip())
        return found.group(1) if found else None

    def focus(self, window):
        self._run("xdotool", "windowfocus", "--sync", str(window))

    def keys(self, *keys):
        """Presses keys in turn on the focused window (xdotool's names:
        ctrl+n, Tab, Return)."""
        self._run("xdotool", "key", "--delay", "50", *keys)

    def type(self, text):
        self._run("xdotool", "type", "--delay", "20", text)

    def geometry(self, window):
        """x, y, width and height of the window."""
        values = dict(line.split("=", 1) for line in
                      self._run("xdotool", "getwindowgeometry", "--shell", str(window)).split())
        return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def close(self, window):
        from Xlib import X, protocol
        target = self._display.create_resource_object("window", window)
        protocols = self._display.intern_atom("WM_PROTOCOLS")
        delete = self._display.intern_atom("WM_DELETE_WINDOW")
        target.send_event(protocol.event.ClientMessage(window=target, client_type=protocols,
                                                       data=(32, [delete, X.CurrentTime, 0, 0, 0])))
        self._display.sync()

    def screenshot(self, window, path):
        """Writes the window's contents to path as a PNG."""
        _tool("import", "imagemagick")
        self._run("import", "-window", str(window), f"png:{path}")


class WaylandWindows:
    """The windows of the session's compositor (sway), seen from outside:
    watched as they are mapped (swaymsg's subscription to window events) and
    listed with their titles, process and place (swaymsg -t get_tree),
    closed as a close box closes them (swaymsg kill, which sends the
    window's close request), clicked with the seat's pointer (sway's seat
    commands), typed into through wayvnc's keyboard (VncKeyboard) and
    photographed with grim."""

    def __init__(self, environment):
        self.environment = environment
        for name, package in (("swaymsg", "sway"), ("grim", "grim")):
            _tool(name, package)
        self._events = queue.Queue()
        self._keyboard = None
        # Line-buffered (stdbuf): into a pipe swaymsg would hold its events.
        self._watch = subprocess.Popen(["stdbuf", "-oL", "swaymsg", "--raw", "--monitor", "-t", "subscribe",
                                        '["window"]'], env=environment, stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL, text=True, bufsize=1)
        threading.Thread(target=self._read_events, daemon=True).start()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        end(self._watch)
        if self._keyboard:
            self._keyboard.close()

    def _read_events(self):
        for line in self._watch.stdout:
            try:
                event = json.loads(line)
            except ValueError:
                continue
            if event.get("change") in ("new", "title") and event.get("container"):
                self._events.put((_window(event["container"]), time.monotonic()))
        self._events.put(None)

    def _run(self, *command):
        result = subprocess.run(command, env=self.environment, capture_output=True, text=True, timeout=DEADLINE)
        if result.returncode != 0:
            raise RuntimeError(f"{' '.join(command)} failed: {result.stdout.strip()} {result.stderr.strip()}")
        return result.stdout

    def windows(self):
        """Every window: dicts with id, pid, title, rect (x, y, width,
        height on the output, in its logical pixels) and focused."""
        found, todo = [], [json.loads(self._run("swaymsg", "--raw", "-t", "get_tree"))]
        while todo:
            node = todo.pop()
            todo.extend(node.get("nodes", []) + node.get("floating_nodes", []))
            if node.get("pid"):
                found.append(_window(node))
        return found

    def wait_for_window(self, process, timeout, title=None):
        """The first window of process (whose title matches title, a regular
        expression, where given), already shown or mapped within timeout
        seconds, with "mapped", the monotonic time it was seen; None when the
        time runs out or the process ends first."""
        def wanted(window):
            return window["pid"] == process.pid and (title is None or re.search(title, window["title"]))

        for window in self.windows():
            if wanted(window):
                return dict(window, mapped=time.monotonic())
        deadline = time.monotonic() + timeout
        listed = time.monotonic()
        while time.monotonic() < deadline and process.poll() is None:
            try:
                window, when = self._events.get(timeout=0.05)
            except queue.Empty:
                # Mapped before the subscription took: the list has it.
                if time.monotonic() - listed > 0.25:
                    listed = time.monotonic()
                    found = [window for window in self.windows() if wanted(window)]
                    if found:
                        return dict(found[0], mapped=listed)
                continue
            except TypeError:  # the watch ended
                return None
            if wanted(window):
                return dict(window, mapped=when)
        return None

    def discard_events(self):
        while not self._events.empty():
            self._events.get_nowait()

    def placed(self, window, timeout=DEADLINE):
        """The window as it is once the compositor has given it a size (just
        mapped, it has none yet)."""
        def now():
            return next((each for each in self.windows() if each["id"] == window["id"] and each["rect"][2]), None)
        return wait_for(f"window {window['id']} to be placed", now, timeout)

    def close(self, window):
        self._run("swaymsg", f"[con_id={window['id']}]", "kill")

    def focus(self, window):
        """Gives the window the keyboard focus, as the player's click does."""
        self._run("swaymsg", f"[con_id={window['id']}]", "focus")

    def move(self, window, x, y):
        """Moves the window's corner to x, y on the output, as the player can."""
        self._run("swaymsg", f"[con_id={window['id']}]", "move", "position", str(x), str(y))

    def click(self, window, x, y, button="button1"):
        """Clicks at x, y in the window (its logical pixels from its top left
        corner) with the seat's pointer, moved and pressed by sway's seat
        commands."""
        left, top = window["rect"][:2]
        self._run("swaymsg", "seat", "seat0", "cursor", "set", str(left + x), str(top + y))
        self._run("swaymsg", "seat", "seat0", "cursor", "press", button)
        self._run("swaymsg", "seat", "seat0", "cursor", "release", button)

    def _keys(self):
        if self._keyboard is None:
            self._keyboard = VncKeyboard(self.environment["TESSELO_VNC"])
        return self._keyboard

    def press(self, *names):
        """Presses keys in turn in the focused window (xdotool's names:
        ctrl+n, Return)."""
        self._keys().press(*names)

    def type(self, text):
        """Types text (printable ASCII) into the focused window."""
        self._keys().type(text)

    def screenshot(self, window, path=None):
        """The window's part of the output as (width, height, RGB bytes), in
        the output's own pixels (its scale times the window's size), read
        from grim's PPM; also written to path where given."""
        x, y, width, height = window["rect"]
        result = subprocess.run(["grim", "-t", "ppm", "-g", f"{x},{y} {width}x{height}", "-"], env=self.environment,
                                capture_output=True, timeout=DEADLINE)
        if result.returncode != 0:
            raise RuntimeError("grim failed: " + result.stderr.decode(errors="replace").strip())
        if path:
            Path(path).write_bytes(result.stdout)
        magic, width, height, depth, pixels = result.stdout.split(maxsplit=4)
        if magic != b"P6" or depth != b"255":
            raise RuntimeError("grim wrote no 8-bit PPM")
        return int(width), int(height), pixels

    def output_rect(self):
        """x, y, width and height of the one output, in its logical pixels."""
        rect = json.loads(self._run("swaymsg", "--raw", "-t", "get_outputs"))[0]["rect"]
        return rect["x"], rect["y"], rect["width"], rect["height"]

    def output(self, *command):
        """Applies an output command to the one output (for example
        scale 2); swaymsg's answer."""
        return self._run("swaymsg", "output", "HEADLESS-1", *command)


def main():
    if sys.argv[1:2] == ["press"]:
        # Inside a Wayland session: keys of a program that has no
        # WaylandWindows, through the session's wayvnc.
        try:
            keyboard = VncKeyboard(os.environ["TESSELO_VNC"])
        except (KeyError, Unavailable) as why:
            sys.exit(f"session.py press: no wayvnc keyboard: {why}")
        try:
            keyboard.press(*sys.argv[2:])
        finally:
            keyboard.close()
        return 0
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0],
                                     usage="%(prog)s [OPTION...] -- COMMAND [ARGUMENT...]\n       %(prog)s press KEY...")
    parser.add_argument("--display", choices=DISPLAYS, default="x11")
    parser.add_argument("--screen", default="1280x1024", metavar="WxH")
    parser.add_argument("--bus", action="store_true")
    parser.add_argument("--accessibility", action="store_true")
    parser.add_argument("--screen-reader", action="store_true")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command")
    screen = tuple(int(n) for n in args.screen.split("x"))
    # Stopped from outside (ctest's time limit, Ctrl+C): the session still ends.
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(128 + number))
    _become_subreaper()
    try:
        with Session(args.display, screen, args.bus, args.accessibility, args.screen_reader) as session:
            print(f"session: {session.environment['TESSELO_SESSION'] or 'no display, no bus'} "
                  f"in {session.folder}", flush=True)
            try:
                return subprocess.run(command, env=session.environment).returncode
            finally:
                _stop_descendants()
    except Unavailable as why:
        print(f"SKIP: {why}", flush=True)
        return SKIP
    finally:
        _stop_descendants()


if __name__ == "__main__":
    sys.exit(main())
