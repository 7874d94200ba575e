#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The one way tests and benchmarks get a private desktop session.

    session.py [--display x11|wayland|none] [--compositor sway|mutter|kwin] [--screen WxH] [--bus]
               [--accessibility] [--screen-reader] -- COMMAND [ARGUMENT...]
    session.py press KEY...

runs COMMAND inside a session of its own, all in one new temporary folder:

  --display x11     a private X server: Xvfb on a display number it picks
                    itself (-displayfd), no TCP; the default
  --display wayland a private headless Wayland compositor (sway) with a seat
                    holding a virtual keyboard and pointer (see
                    WaylandCompositor), or with --compositor mutter a headless
                    mutter, GNOME's compositor, on the session's bus, driven
                    through its RemoteDesktop interface (MutterCompositor), or
                    with --compositor kwin KDE's KWin, likewise on the
                    session's bus (harness/kwin.py)
  --display none    no display server
  --bus             a private D-Bus session bus (dbus-run-session)
  --accessibility   --bus and, on it, the AT-SPI bus (at-spi-bus-launcher,
                    which starts the accessibility bus and its registry)
  --screen-reader   --accessibility, speech-dispatcher whose one output
                    module appends every text it is given to a file, and Orca
                    speaking through it (key echo off; on Wayland it gets the
                    compositor's Xwayland)

COMMAND sees DISPLAY (or WAYLAND_DISPLAY, SWAYSOCK and TESSELO_VNC, the
socket of wayvnc on the compositor; on mutter TESSELO_MUTTER_INPUT, the
socket of its keys, pointer and touch; on KWin TESSELO_KWIN_INPUT, the same,
and TESSELO_KWIN_LOG) and QT_QPA_PLATFORM for the display, the
bus's DBUS_SESSION_BUS_ADDRESS ("disabled:" without --bus, so nothing reaches a
session bus of the machine), HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME,
XDG_DATA_HOME and XDG_RUNTIME_DIR in the folder, TESSELO_SESSION (what was
started, as "x11 bus accessibility screen-reader") and, with
--screen-reader, TESSELO_SPOKEN (the file of what was said). The exit code
is COMMAND's; 77 (a skip to ctest), with the reason printed, where the
session cannot start. It runs in a PID namespace of its own (unshare), so
afterwards every process the session started, and whatever they started in
turn (the accessibility registry, the speech module), is stopped: SIGTERM,
then SIGKILL after a deadline, and the kernel ends whatever is left with the
namespace.

`session.py press KEY...`, run inside a Wayland session, presses keys
(xdotool's names: ctrl+n, Return, F1) in the focused window through the
session's wayvnc (TESSELO_VNC), mutter's input or KWin's.

Benchmarks use it from Python: `with Session(display="x11") as session:`
gives the same session to the processes they start with
session.environment, and X11Windows watches, finds, types into, closes and
photographs the windows on its display; WaylandWindows does the same on the
compositor's.
"""
import argparse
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
COMPOSITORS = ("sway", "mutter", "kwin")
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


def in_own_namespace(script=__file__):
    """Runs this command (the Python script script, this one unless given,
    with the same arguments) again as the first process of a PID namespace
    of its own, with a /proc of its own that shows only the session's processes
    (unshare; a normal user's gets a user namespace too, mapping them to
    themselves), unless it is one already. Every process the session starts,
    and whatever those start in turn (the accessibility registry, the speech
    module), lives in that namespace and ends with its first process: the
    kernel kills the rest when it ends, and unshare, stopped from outside
    (ctest's time limit, Ctrl+C), sends it SIGTERM (--kill-child). Returns
    only as the namespace's first process, or with the exit code of a skip
    where there can be no such namespace."""
    if os.getpid() == 1:
        return None
    if not shutil.which("unshare"):
        print("SKIP: unshare is not installed (util-linux)", flush=True)
        return SKIP
    user = [] if os.geteuid() == 0 else ["--user", "--map-current-user"]
    # Where no /proc can be mounted (a chroot, whose / is no mount point),
    # the namespace keeps the one it has.
    for proc in (["--mount-proc"], []):
        namespace = ["unshare", *user, "--pid", "--fork", *proc, "--kill-child=SIGTERM"]
        probe = subprocess.run([*namespace, "true"], capture_output=True, text=True, timeout=DEADLINE)
        if probe.returncode == 0:
            break
    else:
        print(f"SKIP: no PID namespace for the session here: {probe.stderr.strip()}", flush=True)
        return SKIP
    sys.stdout.flush()
    os.execvp(namespace[0], [*namespace, sys.executable, os.path.abspath(script), *sys.argv[1:]])


def _signal_all(number):
    """Sends number to every process of the namespace but its first."""
    try:
        os.kill(-1, number)
    except ProcessLookupError:  # there are none
        pass


def _stop_everything(timeout=DEADLINE):
    """As the first process of the session's PID namespace: SIGTERM to every
    other process in it, SIGKILL to those left after timeout, each one
    collected (orphans become this process's children)."""
    _signal_all(signal.SIGTERM)
    deadline = time.monotonic() + timeout
    while True:
        try:
            if os.waitpid(-1, os.WNOHANG)[0]:
                continue
        except ChildProcessError:
            return
        if time.monotonic() > deadline:
            _signal_all(signal.SIGKILL)
            deadline = float("inf")
        time.sleep(0.02)


def _tool(name, package):
    if not shutil.which(name):
        raise Unavailable(f"{name} is not installed ({package})")


class Session:
    """The session described at the top, for use from Python. On leaving the
    block, the processes it started itself are stopped; only the command line
    (main) also stops their orphans, being the first process of the PID
    namespace everything below lives in."""

    def __init__(self, display="x11", screen=(1280, 1024), bus=False, accessibility=False,
                 screen_reader=False, folder=None, compositor="sway"):
        if display not in DISPLAYS:
            raise ValueError(f"display {display!r} is not one of {DISPLAYS}")
        if compositor not in COMPOSITORS:
            raise ValueError(f"compositor {compositor!r} is not one of {COMPOSITORS}")
        self.compositor_name = compositor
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
                if self.compositor_name in ("mutter", "kwin"):
                    parts += [self.compositor_name, "bus"]
            if self.bus and self.environment["DBUS_SESSION_BUS_ADDRESS"] == "disabled:":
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

    def release_input(self):
        if hasattr(getattr(self, "compositor", None), "release_input"):
            self.compositor.release_input()

    def __exit__(self, *exc):
        self.release_input()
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
        if self.compositor_name == "mutter":
            self._start_bus()  # first: mutter serves its input on it
            self.compositor = MutterCompositor(self.folder, self.screen, self.environment, xwayland=self.screen_reader)
        elif self.compositor_name == "kwin":
            self._start_bus()  # first: KWin's scripting is on it
            self.compositor = _kwin().KWinCompositor(self.folder, self.screen, self.environment)
        else:
            self.compositor = WaylandCompositor(self.folder, self.screen, xwayland=self.screen_reader)
        self._started.extend(self.compositor.start())
        self.environment.update(self.compositor.client_environment())

    def _start_bus(self, log="dbus.log"):
        """Starts a private session bus; its address goes into the
        environment, and is returned."""
        _tool("dbus-run-session", "dbus-daemon")
        # dbus-run-session ends its bus when its command ends: here a shell
        # that says the bus's address, then waits for its input to close.
        shell = self._start(["dbus-run-session", "--", "sh", "-c",
                             'printf "%s\\n" "$DBUS_SESSION_BUS_ADDRESS"; read -r _'],
                            log, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        ready, _, _ = select.select([shell.stdout], [], [], DEADLINE)
        address = shell.stdout.readline().strip() if ready else ""
        if not address:
            raise Unavailable("the private D-Bus session bus did not start: " + self._log(log))
        if log == "dbus.log":
            self.environment["DBUS_SESSION_BUS_ADDRESS"] = address
        return address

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
        with status 0 -- ours, as often as not. So the bus is first asked
        who owns the name, which starts nothing (see docs/workarounds.md,
        "AT-SPI launcher race")."""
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
            # libao's null driver, chosen in the private home, is one (see
            # docs/workarounds.md, "speech-dispatcher's sound device").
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
        # on the machine (it looks for one by name; see docs/workarounds.md,
        # "One Orca per user"). As root it gets a PID namespace of its own,
        # where it is the only one.
        namespace = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child=SIGTERM"]
        if os.geteuid() == 0 and shutil.which("unshare") and subprocess.run(
                [*namespace, "true"], capture_output=True, timeout=DEADLINE).returncode == 0:
            command = [*namespace, *command]
        environment = self.environment
        if self.display == "wayland":
            # Orca 43 and 48 read and set the X keymap at start (xkbcomp
            # $DISPLAY: their own modifier key) and end without an X display;
            # a Wayland desktop gives them its compositor's Xwayland (see
            # docs/workarounds.md, "Orca needs an X display").
            environment = dict(environment, DISPLAY=self.compositor.x_display,
                               **self.compositor.x_authority())
        if self.compositor_name == "mutter" and self.display == "wayland":
            # Orca 48 hears the keys from mutter 48's keyboard monitor on the
            # session bus, and a press it takes after the program's answer to
            # it (on the accessibility bus) cuts off what it says: it gets a
            # session bus of its own, without mutter, and the accessibility
            # bus's address directly, as on sway (see docs/workarounds.md,
            # "Orca and mutter's keyboard monitor").
            reply = self._bus_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress") or ""
            found = re.search(r'string "([^"]+)"', reply)
            if not found:
                raise Unavailable("the AT-SPI bus gave no address")
            environment = dict(environment, DBUS_SESSION_BUS_ADDRESS=self._start_bus("orca-dbus.log"),
                               AT_SPI_BUS_ADDRESS=found.group(1))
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
    without a border. sway will not run as root ("sway refuses root" in
    docs/workarounds.md), so as root it runs as the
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
            # connected (see docs/workarounds.md, "wayvnc's virtual devices").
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

    def x_authority(self):
        return {}  # xhost lets the session's user in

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



class ProcessStarter:
    """Starts the processes of a compositor's session, each writing into a
    log of its own in folder, and waits for each to be ready: Unavailable,
    with the end of its log, where one ends or is not ready within
    DEADLINE. started lists them, first started first; leaving the with
    block by an exception ends them all, last started first."""

    def __init__(self, folder, environment):
        self.folder, self.environment, self.started = folder, environment, []

    def __enter__(self):
        return self

    def __exit__(self, kind, error, trace):
        if kind is not None:
            for process in reversed(self.started):
                end(process)
        return False

    def spawn(self, command, log, env=None):
        with open(self.folder / log, "w") as messages:
            process = subprocess.Popen(command, env=self.environment if env is None else env,
                                       stdin=subprocess.DEVNULL, stdout=messages, stderr=messages)
        self.started.append(process)
        return process

    def running(self, process, what, ready, log):
        try:
            wait_for(what, lambda: process.poll() is not None or ready())
        except TimeoutError:
            raise Unavailable(f"{what}: not within {DEADLINE:.0f} s: {_tail(self.folder / log)}") from None
        if process.poll() is not None:
            raise Unavailable(f"{what}: ended at start: {_tail(self.folder / log)}")


class MutterCompositor:
    """A private headless mutter, GNOME's compositor: one virtual monitor of
    the session's screen size, Xwayland only where asked for (x_display, as
    a GNOME desktop starts it for its X clients), serving on the session's
    own bus (which must be up first), with PipeWire beside it for its screen
    casts.
    It runs as the session's user, root too. mutter takes no virtual-keyboard
    clients: keys, pointer and touch go through its RemoteDesktop interface,
    held by MutterInput (a process of its own, listening on a socket in the
    runtime folder, TESSELO_MUTTER_INPUT), as GNOME's remote-desktop tools
    drive it."""

    def __init__(self, folder, screen, environment, xwayland=False):
        self.folder = Path(folder)
        self.screen = screen
        self.environment = environment  # the session's, with its bus
        self.xwayland = xwayland
        self.runtime = self.folder / "mutter"
        self.socket = self.runtime / "wayland-0"
        self.input = self.runtime / "input"
        self.x_display = None  # Xwayland's DISPLAY, with xwayland
        self._x_authority = None
        self._mutter = None
        self.helper = None

    def start(self):
        _tool("mutter", "mutter")
        _tool("pipewire", "pipewire-bin")
        self.runtime.mkdir(mode=0o700)
        # Its settings stay at their defaults (Alt+F4 closes, a new window is
        # focused) and out of the home, but for the monitors' fractional
        # scales, which a GNOME player turns on in Settings (mutter's
        # scale-monitor-framebuffer feature; at scale 1 nothing changes).
        settings = self.runtime / "config" / "glib-2.0" / "settings"
        settings.mkdir(parents=True)
        (settings / "keyfile").write_text("[org/gnome/mutter]\nexperimental-features=['scale-monitor-framebuffer']\n")
        environment = dict(self.environment, XDG_RUNTIME_DIR=str(self.runtime), GSETTINGS_BACKEND="keyfile",
                           XDG_CONFIG_HOME=str(self.runtime / "config"))
        with ProcessStarter(self.folder, environment) as starter:
            spawn, running = starter.spawn, starter.running
            pipewire = spawn(["pipewire"], "pipewire.log")
            running(pipewire, "PipeWire's socket", lambda: (self.runtime / "pipewire-0.lock").exists(), "pipewire.log")
            width, height = self.screen
            command = ["mutter", "--headless", "--wayland", "--virtual-monitor", f"{width}x{height}",
                       "--wayland-display", self.socket.name]
            x_environment = self.runtime / "x-environment"
            if self.xwayland:
                # mutter gives the command it starts (and ends with) the
                # DISPLAY of its Xwayland and the XAUTHORITY that lets its
                # user in; Xwayland itself starts at the first X client.
                _tool("Xwayland", "xwayland")
                # mutter 48 takes the X sockets' folder as it finds it (a
                # desktop's systemd-tmpfiles makes it at boot, mode 1777), and
                # starts no Xwayland where it is missing or, as sway's
                # Xwayland leaves it for its user, not writable by all (see
                # docs/workarounds.md, "mutter's X socket folder").
                sockets = Path("/tmp/.X11-unix")
                try:
                    sockets.mkdir()
                except FileExistsError:
                    pass
                if sockets.stat().st_uid == os.geteuid():
                    sockets.chmod(0o1777)
                command += ["--", "sh", "-c", 'printenv DISPLAY XAUTHORITY > "$0.new" && mv "$0.new" "$0" && '
                            "exec sleep infinity", str(x_environment)]
            else:
                command.insert(3, "--no-x11")
            mutter = self._mutter = spawn(command, "mutter.log")
            running(mutter, "mutter's socket", lambda: (self.runtime / "wayland-0.lock").exists(), "mutter.log")
            if self.xwayland:
                running(mutter, "mutter's Xwayland display", x_environment.exists, "mutter.log")
                self.x_display, self._x_authority = x_environment.read_text().split()
            helper = self.helper = spawn([_python_with_gi(), __file__, "mutter-input", str(self.input)],
                                         "mutter-input.log")
            running(helper, "mutter's remote desktop session", self.input.exists, "mutter-input.log")
            running(mutter, "a keyboard, a pointer and a touch screen on mutter's seat",
                    lambda: seat_capabilities(self.socket) == 7, "mutter.log")
        return starter.started

    def client_environment(self):
        return {"WAYLAND_DISPLAY": str(self.socket), "QT_QPA_PLATFORM": "wayland",
                "TESSELO_MUTTER_INPUT": str(self.input)}

    def x_authority(self):
        return {"XAUTHORITY": self._x_authority}

    def release_input(self):
        """Ends the remote desktop session, which must end before mutter
        does (docs/workarounds.md, "mutter's quit with a remote desktop")."""
        if self.helper:
            end(self.helper)
            self.helper = None

    # mutter 43 and 48 name the two X displays they take for Xwayland so.
    _X_DISPLAYS = re.compile(r"Using public X11 display :(\d+), \(using :(\d+) for managed services\)")

    def remove(self):
        """Removes the locks and sockets of the X displays mutter took for its
        Xwayland, once mutter has ended (the runtime folder is inside the
        session's): mutter leaves them behind when it is ended, and once 33
        are taken no later Xwayland finds a display (see docs/workarounds.md,
        "mutter's X displays left behind")."""
        mutter = self._mutter
        if mutter is None or mutter.poll() is None:
            return
        try:
            found = self._X_DISPLAYS.search((self.folder / "mutter.log").read_text(errors="replace"))
        except OSError:
            return
        for number in found.groups() if found else ():
            lock = Path(f"/tmp/.X{number}-lock")
            try:
                if int(lock.read_text().strip()) != mutter.pid:
                    continue  # not mutter's, or no longer
            except (OSError, ValueError):
                continue
            lock.unlink(missing_ok=True)
            Path(f"/tmp/.X11-unix/X{number}").unlink(missing_ok=True)
        self._mutter = None


def _python_with_gi():
    """An interpreter that has python3-gi: this one, else the system's."""
    try:
        import gi  # noqa: F401
        return sys.executable
    except ImportError:
        return "/usr/bin/python3"


class MutterInput:
    """mutter's RemoteDesktop session, with a ScreenCast stream of the
    monitor for absolute positions, held for the session's life: mutter ends
    a remote desktop session with the D-Bus connection that made it. Serves
    one line per request on a Unix socket: "key KEYSYM 1|0", "motion X Y",
    "button CODE 1|0", "touch down|motion SLOT X Y", "touch up SLOT" (X and
    Y in the monitor's logical pixels), "size" (its logical size), "scale
    [S]" (sets the monitor's scale through DisplayConfig; says the scale) and
    "frame PATH" (the monitor's next frame from the stream, in device pixels,
    written to PATH as a PPM; says its size); answers "ok" once mutter has
    taken it."""

    DESKTOP, CAST = "org.gnome.Mutter.RemoteDesktop", "org.gnome.Mutter.ScreenCast"
    CONFIG, CONFIG_PATH = "org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig"

    def __init__(self):
        from gi.repository import Gio, GLib
        self.GLib = GLib
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        wait_for("mutter's RemoteDesktop on the bus", lambda: self._owned(self.DESKTOP) and self._owned(self.CAST))
        # The stream's positions are the monitor's device pixels (its
        # logical ones times its scale), on mutter 43 and 48 alike.
        self.scale = 1.0
        self._open()

    def _open(self):
        """Opens the remote desktop session and its screen cast stream."""
        GLib = self.GLib
        (self.desktop,) = self._call(self.DESKTOP, "/org/gnome/Mutter/RemoteDesktop", self.DESKTOP, "CreateSession")
        (identity,) = self._call(self.DESKTOP, self.desktop, "org.freedesktop.DBus.Properties", "Get",
                                 ("(ss)", (self.DESKTOP + ".Session", "SessionId")))
        (cast,) = self._call(self.CAST, "/org/gnome/Mutter/ScreenCast", self.CAST, "CreateSession",
                             ("(a{sv})", ({"remote-desktop-session-id": GLib.Variant("s", identity)},)))
        (self.stream,) = self._call(self.CAST, cast, self.CAST + ".Session", "RecordMonitor", ("(sa{sv})", ("", {})))
        streams = []
        self.bus.signal_subscribe(self.CAST, self.CAST + ".Stream", "PipeWireStreamAdded", self.stream, None, 0,
                                  lambda *signal: streams.append(signal), None)
        self._call(self.DESKTOP, self.desktop, self.DESKTOP + ".Session", "Start")
        context = GLib.MainContext.default()
        wait_for("mutter's screen cast stream", lambda: context.iteration(False) and False or streams)
        self.node = streams[0][5][0]  # the stream's PipeWire node
        # A Shift, a move to the output's corner and a touch there, which no
        # window takes, come first: see docs/workarounds.md, "mutter's first
        # virtual event".
        self.handle(["key", "65505", "1"])
        self.handle(["key", "65505", "0"])
        self.handle(["motion", "0", "0"])
        self.handle(["touch", "down", "0", "0", "0"])
        self.handle(["touch", "up", "0"])

    def _owned(self, name):
        return self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "NameHasOwner", self.GLib.Variant("(s)", (name,)), None, 0, -1, None).unpack()[0]

    def _call(self, name, path, interface, method, arguments=None):
        parameters = self.GLib.Variant(*arguments) if arguments else None
        return self.bus.call_sync(name, path, interface, method, parameters, None, 0, int(DEADLINE * 1000),
                                  None).unpack()

    def _session(self, method, signature, *arguments):
        self._call(self.DESKTOP, self.desktop, self.DESKTOP + ".Session", method, (signature, arguments))

    def handle(self, words):
        kind = words[0]
        if kind == "key":
            self._session("NotifyKeyboardKeysym", "(ub)", int(words[1]), words[2] == "1")
        elif kind == "motion":
            self._session("NotifyPointerMotionAbsolute", "(sdd)", self.stream, float(words[1]) * self.scale,
                          float(words[2]) * self.scale)
        elif kind == "button":
            self._session("NotifyPointerButton", "(ib)", int(words[1]), words[2] == "1")
        elif words[:2] == ["touch", "up"]:
            self._session("NotifyTouchUp", "(u)", int(words[2]))
        elif kind == "touch":
            method = {"down": "NotifyTouchDown", "motion": "NotifyTouchMotion"}[words[1]]
            self._session(method, "(sudd)", self.stream, int(words[2]), float(words[3]) * self.scale,
                          float(words[4]) * self.scale)
        elif kind == "size":
            width, height = self._mode()[1:3]
            return f"{round(width / self.scale)} {round(height / self.scale)}"
        elif kind == "scale":
            if len(words) > 1:
                self._set_scale(float(words[1]))
            return f"{self.scale:g}"
        elif kind == "frame":
            return "{} {}".format(*self._frame(words[1]))
        else:
            raise ValueError(f"no such request: {' '.join(words)}")

    def _mode(self):
        """The serial of the monitors' state, the one monitor's width and
        height in device pixels, its connector and its current mode (id,
        width, height, refresh, preferred scale, supported scales,
        properties)."""
        serial, monitors = self._call(self.CONFIG, self.CONFIG_PATH, self.CONFIG, "GetCurrentState")[:2]
        (connector, *_), modes, _ = monitors[0]
        mode = next(mode for mode in modes if mode[6].get("is-current"))
        return serial, mode[1], mode[2], connector, mode

    def _set_scale(self, scale):
        """Gives the monitor the scale, for this run of mutter (method 1,
        temporary), where mutter offers it for the monitor's mode: mutter
        offers a scale only where the logical size stays at least 800x480,
        and fractional ones only with its scale-monitor-framebuffer
        feature."""
        serial, _, _, connector, mode = self._mode()
        offered = [each for each in mode[5] if abs(each - scale) < 0.01]
        if not offered:
            raise ValueError(f"mutter offers the scales {mode[5]} for its {mode[1]}x{mode[2]} monitor, not {scale:g}")
        # mutter closes a monitor's screen casts, and with them their remote
        # desktop session, when its logical monitor changes: the session
        # stops first and opens anew after (see docs/workarounds.md,
        # "mutter's screen casts and a new scale").
        self._call(self.DESKTOP, self.desktop, self.DESKTOP + ".Session", "Stop")
        self._call(self.CONFIG, self.CONFIG_PATH, self.CONFIG, "ApplyMonitorsConfig",
                   ("(uua(iiduba(ssa{sv}))a{sv})",
                    (serial, 1, [(0, 0, offered[0], 0, True, [(connector, mode[0], {})])], {})))
        self.scale = offered[0]
        self._open()

    def _frame(self, path):
        """The stream's next frame, written to path as a binary PPM; its
        width and height."""
        return screen_cast_frame(self.node, path)

    def stop(self, *signal_):
        """Stops the remote desktop session, then this process: see
        docs/workarounds.md, "mutter's quit with a remote desktop"."""
        self._call(self.DESKTOP, self.desktop, self.DESKTOP + ".Session", "Stop")
        sys.exit(0)

    def serve(self, path):
        signal.signal(signal.SIGTERM, self.stop)
        serve_lines(path, self.handle)



def serve_lines(path, handle):
    """Answers the requests of clients on the Unix socket path, one a line,
    with handle(words): "ok", "ok ANSWER", or "error WHY" where it raised.
    The socket is at path once it answers."""
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path + ".new")
    server.listen()
    os.rename(path + ".new", path)
    while True:
        connection, _ = server.accept()
        with connection, connection.makefile("rw") as lines:
            for line in lines:
                try:
                    answer = handle(line.split())
                    lines.write(f"ok {answer}\n" if answer else "ok\n")
                except Exception as error:  # the client is told, the session stays
                    lines.write(f"error {error}\n".replace("\n", " ").strip() + "\n")
                lines.flush()


def screen_cast_frame(node, path):
    """The next frame of the PipeWire stream node (one of mutter's screen
    casts), written to path as a binary PPM; returns its width and height.
    GStreamer's PipeWire source reads it, as a screen recorder would, and
    its converter makes it RGB."""
    import gi
    gi.require_version("Gst", "1.0")
    from gi.repository import Gst
    Gst.init(None)
    pipeline = Gst.parse_launch(f"pipewiresrc path={node} client-name=tesselo-frame always-copy=true ! "
                                "videoconvert ! video/x-raw,format=RGB ! appsink name=sink max-buffers=1 drop=true")
    # A desktop's session manager (WirePlumber) links a new stream to the
    # node it asks for; the session runs none, which would take up the
    # machine's sound devices, so the source's port is linked to the cast's
    # (the one output of the session's PipeWire) by pw-link, while the
    # source waits for it to start.
    def link():
        def ports(kind):
            return subprocess.run(["pw-link", kind], capture_output=True, text=True, timeout=DEADLINE).stdout.split()
        wanted = wait_for("the frame's PipeWire port", lambda: [each for each in ports("--input")
                                                                 if each.startswith("tesselo-frame:")])
        subprocess.run(["pw-link", ports("--output")[0], wanted[0]], capture_output=True, timeout=DEADLINE)
    linker = threading.Thread(target=link, daemon=True)
    linker.start()
    pipeline.set_state(Gst.State.PLAYING)
    try:
        sample = pipeline.get_by_name("sink").emit("try-pull-sample", int(DEADLINE * Gst.SECOND))
        if sample is None:
            sys.exit(f"no frame from the screen cast within {DEADLINE:.0f} s")
        caps = sample.get_caps().get_structure(0)
        width, height = caps.get_value("width"), caps.get_value("height")
        buffer = sample.get_buffer()
        data = buffer.extract_dup(0, buffer.get_size())
    finally:
        pipeline.set_state(Gst.State.NULL)
    stride = len(data) // height  # GStreamer pads each row to 4 bytes
    rows = b"".join(data[row * stride:row * stride + width * 3] for row in range(height))
    Path(path).write_bytes(b"P6 %d %d 255\n" % (width, height) + rows)
    return width, height


def seat_capabilities(path):
    """The capabilities of the compositor's first seat (wl_seat's bits:
    pointer 1, keyboard 2, touch 4), asked as a Wayland client of its own
    on the socket at path: the registry's globals, then the seat's
    capabilities event, each after a round trip (wl_display.sync)."""
    client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    client.settimeout(DEADLINE)
    client.connect(str(path))
    buffered = b""

    def send(target, opcode, payload):
        client.sendall(struct.pack("=II", target, (8 + len(payload)) << 16 | opcode) + payload)

    def string(text):
        data = text.encode() + b"\0"
        return struct.pack("=I", len(data)) + data + bytes(-len(data) % 4)

    def events_until_done(callback):
        nonlocal buffered
        send(1, 0, struct.pack("=I", callback))  # wl_display.sync
        while True:
            while len(buffered) < 8 or len(buffered) < struct.unpack_from("=II", buffered)[1] >> 16:
                chunk = client.recv(4096)
                if not chunk:
                    raise OSError("the compositor closed the connection")
                buffered += chunk
            target, word = struct.unpack_from("=II", buffered)
            size = word >> 16
            event, buffered = (target, word & 0xFFFF, buffered[8:size]), buffered[size:]
            if event[0] == callback:
                return
            yield event

    try:
        send(1, 1, struct.pack("=I", 2))  # wl_display.get_registry
        seat = None
        for target, opcode, payload in events_until_done(3):
            if target == 2 and opcode == 0:  # wl_registry.global
                name, length = struct.unpack_from("=II", payload)
                if seat is None and payload[8:8 + length - 1] == b"wl_seat":
                    seat = name
        if seat is None:
            return 0
        send(2, 0, struct.pack("=I", seat) + string("wl_seat") + struct.pack("=II", 1, 4))  # wl_registry.bind
        capabilities = 0
        for target, opcode, payload in events_until_done(5):
            if target == 4 and opcode == 0:  # wl_seat.capabilities
                capabilities = struct.unpack_from("=I", payload)[0]
        return capabilities
    finally:
        client.close()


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
    a segmentation fault as it next binds its keys (see
    docs/workarounds.md, "wtype's keymap and Orca")."""

    # wayvnc 0.9 makes the connection a keyboard of its own, whose first keys
    # are lost before the focused client has its keymap (see
    # docs/workarounds.md, "wayvnc's first keys").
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


class MutterKeyboard(VncKeyboard):
    """Keys, pointer and touch through the session's MutterInput
    (TESSELO_MUTTER_INPUT), on a connection of its own; keys by xdotool's
    names, as VncKeyboard (mutter holds Shift for a capital itself)."""

    def __init__(self, path):
        self._connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._connection.settimeout(DEADLINE)
        try:
            self._connection.connect(str(path))
        except OSError as error:
            self._connection.close()
            raise Unavailable(f"no connection to mutter's input: {error}") from None
        self._lines = self._connection.makefile("rw")

    def close(self):
        self._lines.close()
        self._connection.close()

    def request(self, *words):
        self._lines.write(" ".join(str(word) for word in words) + "\n")
        self._lines.flush()
        answer = self._lines.readline().strip()
        if answer.split()[:1] != ["ok"]:
            raise RuntimeError(f"mutter's input refused {' '.join(map(str, words))}: {answer or 'no answer'}")
        return answer[3:]

    # The unshifted key of each shifted sign on a US keyboard.
    SHIFTED = dict(zip('~!@#$%^&*()_+{}|:"<>?', "`1234567890-=[]\\;',./"))

    def type(self, text):
        """Types text, printable ASCII, pressing Shift itself for a capital
        or a shifted sign: see docs/workarounds.md, "mutter's shifted
        keysyms"."""
        for character in text:
            base = self.SHIFTED.get(character, character.lower() if character.isupper() else None)
            if base is None:
                self._chord([self._keysym("space" if character == " " else character)])
            else:
                self._chord([self.KEYSYMS["shift"], self._keysym(base)])

    def _chord(self, keysyms):
        for down, keysym in [(1, each) for each in keysyms] + [(0, each) for each in reversed(keysyms)]:
            self.request("key", keysym, down)
            time.sleep(0.012)


def _window(node):
    rect = node["rect"]
    return {"id": node["id"], "pid": node.get("pid"), "title": node.get("name") or "",
            "rect": (rect["x"], rect["y"], rect["width"], rect["height"]), "focused": node.get("focused", False)}


def _tail(path):
    return Path(path).read_text(errors="replace").strip()[-2000:]


class X11Windows:
    """The top-level windows of an X session, seen from outside with stock
    tools: mapped ones watched with xev; found by name, focused, typed into
    (through XTEST) and measured with xdotool; their titles read with xprop;
    listed, with their class and icon, and closed as a close box closes
    them, by the WM_DELETE_WINDOW message, which needs no window manager,
    through python3-xlib; and photographed with ImageMagick's import.
    Without a window manager, every top-level window is a child of the root
    window, so the root's substructure shows each one mapped, and a window
    takes the keys once it is given the focus. The one view of X windows
    from outside that the tests and benchmarks share."""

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
        """Asks the window to close as its close box does (see
        docs/workarounds.md, "xdotool's close request")."""
        from Xlib import X, protocol
        target = self._display.create_resource_object("window", window)
        protocols = self._display.intern_atom("WM_PROTOCOLS")
        delete = self._display.intern_atom("WM_DELETE_WINDOW")
        target.send_event(protocol.event.ClientMessage(window=target, client_type=protocols,
                                                       data=(32, [delete, X.CurrentTime, 0, 0, 0])))
        self._display.sync()

    def screenshot(self, window, path):
        """Writes the window's contents (the whole screen for "root") to
        path as a PNG."""
        _tool("import", "imagemagick")
        self._run("import", "-window", str(window), f"png:{path}")

    def shown(self):
        """Every viewable top-level window, in stacking order: dicts with
        id, title, popup (override-redirect: a menu or a list the program
        places itself) and rect (x, y, width, height on the screen)."""
        from Xlib import X, error
        found = []
        for child in self._display.screen().root.query_tree().children:
            try:
                attributes = child.get_attributes()
                if attributes.map_state != X.IsViewable:
                    continue
                geometry = child.get_geometry()
                found.append({"id": child.id, "title": self._title(child), "popup": bool(attributes.override_redirect),
                              "rect": (geometry.x, geometry.y, geometry.width, geometry.height)})
            except error.BadWindow:  # gone meanwhile
                continue
        return found

    def _title(self, window):
        name = window.get_full_property(self._display.intern_atom("_NET_WM_NAME"),
                                        self._display.intern_atom("UTF8_STRING"))
        if name and name.value:
            return name.value.decode("utf-8", errors="replace")
        name = window.get_wm_name()
        return name.decode("latin-1") if isinstance(name, bytes) else (name or "")

    def window_class(self, window):
        """The window's class, as docks match it to a desktop entry's
        StartupWMClass (the second name of WM_CLASS)."""
        names = self._display.create_resource_object("window", window).get_wm_class()
        return names[1] if names else ""

    def icon_sizes(self, window):
        """The sizes of the window's icon as a window manager reads them
        (_NET_WM_ICON: width, height, then their pixels, for each image), in
        the window's order."""
        from Xlib import Xatom
        icon = self._display.create_resource_object("window", window).get_full_property(
            self._display.intern_atom("_NET_WM_ICON"), Xatom.CARDINAL, sizehint=1 << 22)
        words, sizes, at = (list(icon.value) if icon else []), [], 0
        while at + 2 <= len(words):
            sizes.append((words[at], words[at + 1]))
            at += 2 + words[at] * words[at + 1]
        return sizes

    def screen_size(self):
        screen = self._display.screen()
        return screen.width_in_pixels, screen.height_in_pixels

    def pixel(self, x, y):
        """The colour (red, green, blue) the screen shows at x, y."""
        from Xlib import X
        data = self._display.screen().root.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF).data
        return data[2], data[1], data[0]

    def pointer_to(self, x, y):
        """Moves the pointer to x, y on the screen (through XTEST)."""
        self._run("xdotool", "mousemove", "--sync", str(x), str(y))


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


class SeatInputWindows:
    """What the windows of mutter and KWin share: clicks, taps and keys sent
    through the session's input process (self._input, a MutterKeyboard on
    its socket), at points of a window's area (window["rect"]), and
    waiting for a window by reading self.windows() every POLL seconds."""

    POLL = 0.05

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self._input.close()

    def wait_for_window(self, process, timeout, title=None):
        """The first window of process (titled to match the pattern title)
        with the time it was seen, or None where it ends or shows none."""
        def wanted():
            if process.poll() is not None:
                return None
            return next((window for window in self.windows() if window["pid"] == process.pid
                         and (title is None or re.search(title, window["title"]))), None)
        try:
            return dict(wait_for("a window", wanted, timeout, interval=self.POLL), mapped=time.monotonic())
        except TimeoutError:
            return None

    def click(self, window, x, y, button="button1"):
        left, top = window["rect"][:2]
        code = {"button1": 0x110, "button2": 0x112, "button3": 0x111}[button]  # evdev's BTN_LEFT, ...
        self._input.request("motion", left + x, top + y)
        self._input.request("button", code, 1)
        self._input.request("button", code, 0)

    def tap(self, window, x, y, hold=0.0):
        """A finger's tap at x, y in the window's area (held for hold seconds)."""
        left, top = window["rect"][:2]
        self._input.request("touch", "down", 0, left + x, top + y)
        time.sleep(hold)
        self._input.request("touch", "up", 0)

    def press(self, *names):
        self._input.press(*names)

    def type(self, text):
        self._input.type(text)


class MutterWindows(SeatInputWindows):
    """The windows of the session's mutter, with the methods of
    WaylandWindows. mutter lists its windows to no client, so they are read
    from the program's side: from the accessibility bus (each frame and
    dialog of the process, its title and size, active or not; the session
    needs --accessibility, the program the variables of client_environment)
    and, for where a window lies, from libwayland's protocol log of the
    program (WAYLAND_DEBUG, in the log given to watch): the pointer moved to
    a point of the output enters the surface under it at a point of the
    surface, and Qt draws the window's area below and inside the title bar
    and borders it draws itself (mutter draws none). Keys, pointer and touch
    go through the session's MutterInput, as do the monitor's scale and the
    frames of its screen cast that photograph a window; a window is closed
    by Alt+F4 and brought to the front by Alt+Escape, mutter's own keys."""

    # libwayland 1.21 names an object wl_pointer@3, 1.23 wl_pointer#3.
    _ENTER = re.compile(r"wl_pointer[@#]\d+\.enter\(\d+, wl_surface[@#](\d+), ([-\d.]+), ([-\d.]+)\)")
    _GEOMETRY = re.compile(r"-> xdg_surface[@#](\d+)\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)")
    _ROLE = re.compile(r"get_xdg_surface\(new id xdg_surface[@#](\d+), wl_surface[@#](\d+)\)")

    def __init__(self, environment):
        self.environment = environment
        try:
            import pyatspi
        except ImportError:
            raise Unavailable("python3-pyatspi is not installed") from None
        self._atspi = pyatspi
        self._input = MutterKeyboard(environment["TESSELO_MUTTER_INPUT"])
        self._log = None
        self._origins = {}  # a window's title: where its area's corner lies on the output
        self._surfaces = {}  # and its wl_surface in the program's protocol log

    @staticmethod
    def client_environment():
        """What a program started in the session needs for these windows to be seen."""
        return {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "WAYLAND_DEBUG": "client"}

    def _roles(self):
        return self._atspi.ROLE_FRAME, self._atspi.ROLE_DIALOG, self._atspi.ROLE_ALERT

    def watch_log(self, path):
        """The file the program writes its output to, the protocol log included."""
        self._log = Path(path)

    def windows(self):
        found = []
        for application in self._atspi.Registry.getDesktop(0):
            if application is None:
                continue
            try:
                pid = application.get_process_id()
                for window in application:
                    if window is None or window.getRole() not in self._roles():
                        continue
                    extents = window.queryComponent().getExtents(self._atspi.WINDOW_COORDS)
                    state = window.getState()
                    if not state.contains(self._atspi.STATE_SHOWING):
                        continue
                    x, y = self._origins.get(window.name, (0, 0))
                    found.append({"id": f"{pid}:{window.name}", "pid": pid, "title": window.name,
                                  "rect": (x, y, extents.width, extents.height),
                                  "focused": state.contains(self._atspi.STATE_ACTIVE)})
            except Exception:  # a window or program gone while it was read  # noqa: BLE001
                continue
        return found

    def discard_events(self):
        pass

    def placed(self, window, timeout=DEADLINE, over=None):
        """The window with the place of its area on the output, found by the
        pointer's entering it at the output's middle (mutter 48 centres a
        program's first window, and so does mutter 43 on an output it nearly
        fills), else at the first point of a coarse grid over the output from
        its top left (mutter 43 places it nearer that corner), or, for a box
        shown by the placed window over, at the first point over or beside
        that window where the pointer enters another surface."""
        if self._log is None:
            raise RuntimeError("MutterWindows.watch_log was not given the program's log")
        if over is None:
            width, height = self.output_rect()[2:]
            points = [(width // 2, height // 2)]
            points += [(x, y) for y in range(100, height, 200) for x in range(100, width, 200)]
        else:
            # mutter places a window transient for another like any new one
            # (Qt asks for no dialog): over it, else where it first fits
            # beside it, below or to its right.
            left, top, width, height = over["rect"]
            points = [(left + width // 2, y) for y in range(top, top + height, 8)]
            points += [(x, top + height + dy) for dy in (24, 48) for x in range(left, left + width, 24)]
            points += [(left + width + dx, y) for dx in (24, 48) for y in range(top - 30, top + height, 24)]
        below = over and self._surfaces[over["title"]]
        for point in points:
            found = self._probe(point, 0.3)
            if found and found[0][0] != below:
                return self._place(window, point, wait_for(f"the pointer to enter {window['title']}",
                                                           lambda: self._settled(point), timeout))
        raise RuntimeError(f"the pointer found {window['title']} nowhere")

    def _place(self, window, point, seen):
        (surface, x, y), (outer_width, outer_height) = seen
        inner_width, inner_height = window["rect"][2:]
        border = (outer_width - inner_width) // 2  # left, right and bottom alike; the title bar above
        left = point[0] - round(float(x)) + border
        top = point[1] - round(float(y)) + outer_height - inner_height - border
        self._origins[window["title"]] = (left, top)
        self._surfaces[window["title"]] = surface
        return dict(window, rect=(left, top, inner_width, inner_height))

    def _settled(self, point):
        """The surface entered at point and its window's outer size, once two
        probes a moment apart agree on whole pixels: while mutter's map
        animation grows a window into place, the point falls elsewhere, at
        fractions of a pixel."""
        first = self._probe(point)
        time.sleep(0.3)
        second = self._probe(point)
        if first and first == second and all(float(v).is_integer() for v in first[0][1:]):
            return first
        return None

    def _probe(self, point, timeout=1):
        """The pointer moved off every window and then to point: the surface
        it entered, where in it, and the outer size Qt last gave its window."""
        before = len(self._ENTER.findall(self._log.read_text(errors="replace")))
        self._input.request("motion", 0, 0)  # the output's corner, outside the window
        self._input.request("motion", *point)
        try:
            wait_for("the enter event", lambda: len(self._ENTER.findall(
                self._log.read_text(errors="replace"))) > before, timeout)
        except TimeoutError:
            return None
        text = self._log.read_text(errors="replace")
        entered = self._ENTER.findall(text)[-1]
        roles = [role for role, surface in self._ROLE.findall(text) if surface == entered[0]]
        sizes = [(int(width), int(height)) for role, width, height in self._GEOMETRY.findall(text)
                 if roles and role == roles[-1]]
        return (entered, sizes[-1]) if sizes else None

    def close(self, window):
        self.focus(window)
        self.press("alt+F4")

    def focus(self, window):
        def active():
            return any(each["focused"] and each["id"] == window["id"] for each in self.windows())
        for _ in range(4):
            if active():
                return
            self.press("alt+Escape")
            try:
                wait_for("the window to come to the front", active, 2)
                return
            except TimeoutError:
                pass
        raise RuntimeError(f"Alt+Escape did not bring {window['title']} to the front")

    def screenshot(self, window, path=None):
        """The window's part of the monitor as (width, height, RGB bytes), in
        its device pixels (its scale times the window's size), from a frame
        of the screen cast; also written to path as a PPM where given. The
        pointer goes to the output's corner first, off the window: the
        cast shows no pointer, but the program would show it hovering."""
        try:
            import gi
            gi.require_version("Gst", "1.0")
            from gi.repository import Gst
        except (ImportError, ValueError):
            raise Unavailable("GStreamer's Python binding is not installed (gir1.2-gstreamer-1.0)") from None
        Gst.init(None)
        for element, package in (("pipewiresrc", "gstreamer1.0-pipewire"),
                                 ("videoconvert", "gstreamer1.0-plugins-base")):
            if Gst.ElementFactory.find(element) is None:
                raise Unavailable(f"GStreamer's {element} is not installed ({package})")
        _tool("pw-link", "pipewire-bin")
        self._input.request("motion", 0, 0)
        scale = float(self._input.request("scale"))
        with tempfile.TemporaryDirectory(prefix="tesselo-frame-") as folder:
            frame = Path(folder) / "frame.ppm"
            self._input.request("frame", frame)
            magic, full_width, full_height, depth, pixels = frame.read_bytes().split(maxsplit=4)
        x, y, width, height = (round(n * scale) for n in window["rect"])
        full_width = int(full_width)
        rows = b"".join(pixels[((y + row) * full_width + x) * 3:((y + row) * full_width + x + width) * 3]
                        for row in range(height))
        if path:
            Path(path).write_bytes(b"P6 %d %d 255\n" % (width, height) + rows)
        return width, height, rows

    def output(self, *command):
        """Applies an output command of sway's to the one monitor: only
        "scale S", since the monitor keeps its one mode; raises RuntimeError
        where mutter does not take it."""
        if len(command) != 2 or command[0] != "scale":
            raise RuntimeError(f"mutter's monitor takes only a scale, not {' '.join(command)}")
        self._input.request("scale", command[1])

    def output_rect(self):
        width, height = self._input.request("size").split()
        return 0, 0, int(width), int(height)


def _kwin():
    """harness/kwin.py, which imports this module by its name."""
    sys.modules.setdefault("session", sys.modules[__name__])
    import kwin
    return kwin


def wayland_windows(environment):
    """The windows of the session's compositor: WaylandWindows on sway,
    MutterWindows on mutter, KWinWindows on KWin."""
    if "mutter" in environment.get("TESSELO_SESSION", "").split():
        return MutterWindows(environment)
    if "kwin" in environment.get("TESSELO_SESSION", "").split():
        return _kwin().KWinWindows(environment)
    return WaylandWindows(environment)


def main():
    if sys.argv[1:2] == ["mutter-input"]:
        MutterInput().serve(sys.argv[2])
        return 0
    if sys.argv[1:2] == ["press"]:
        # Inside a Wayland session: keys of a program that has no
        # WaylandWindows, through the session's wayvnc or mutter's input.
        try:
            if "TESSELO_MUTTER_INPUT" in os.environ:
                keyboard = MutterKeyboard(os.environ["TESSELO_MUTTER_INPUT"])
            elif "TESSELO_KWIN_INPUT" in os.environ:  # KWinInput takes MutterInput's requests
                keyboard = MutterKeyboard(os.environ["TESSELO_KWIN_INPUT"])
            else:
                keyboard = VncKeyboard(os.environ["TESSELO_VNC"])
        except (KeyError, Unavailable) as why:
            sys.exit(f"session.py press: no keyboard: {why}")
        try:
            keyboard.press(*sys.argv[2:])
        finally:
            keyboard.close()
        return 0
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0],
                                     usage="%(prog)s [OPTION...] -- COMMAND [ARGUMENT...]\n       %(prog)s press KEY...")
    parser.add_argument("--display", choices=DISPLAYS, default="x11")
    parser.add_argument("--compositor", choices=COMPOSITORS, default="sway")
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
    outside = in_own_namespace()
    if outside is not None:
        return outside
    # Stopped from outside (ctest's time limit, Ctrl+C): the session still ends.
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(128 + number))
    try:
        with Session(args.display, screen, args.bus, args.accessibility, args.screen_reader,
                     compositor=args.compositor) as session:
            print(f"session: {session.environment['TESSELO_SESSION'] or 'no display, no bus'} "
                  f"in {session.folder}", flush=True)
            try:
                return subprocess.run(command, env=session.environment).returncode
            finally:
                session.release_input()
                _stop_everything()
    except Unavailable as why:
        print(f"SKIP: {why}", flush=True)
        return SKIP
    finally:
        _stop_everything()


if __name__ == "__main__":
    sys.exit(main())
