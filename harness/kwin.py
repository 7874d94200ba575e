#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""KWin, KDE's compositor, as the session's Wayland compositor
(session.py --display wayland --compositor kwin).

    kwin.py input SOCKET     holds KWin's fake input device for the session,
                             serving its requests on the Unix socket SOCKET
    kwin.py activate TITLE   brings the window titled TITLE to the front

KWinCompositor starts it, KWinInput holds its seat's devices, KWinWindows
lists, focuses, moves, clicks into and closes its windows.
"""
import json
import os
import re
import shutil
import signal
import socket
import struct
import subprocess
import sys
from pathlib import Path

import session
from session import DEADLINE, Unavailable, end, wait_for

# What KWin's scripts print goes to its standard error, each line after "js: "
# (where another thread's message begins that line, after it).
_ANSWER = re.compile(r"js: tesselo-(\d+) (.*)$", re.MULTILINE)


class KWinCompositor:
    """A private KWin on its virtual backend: one output of the session's
    screen size, software rendering, no lock screen and no X11, serving on
    the session's own bus (which must be up first), where its scripting
    interface lists and moves the windows (KWinWindows). It runs as the
    session's user, root too. Debian installs kwin_wayland with a file
    capability (cap_sys_resource, for its real-time priority) that a
    container's bounding set can lack, and there the kernel refuses to run
    it at all: the session runs a copy, which has none (see
    docs/workarounds.md, "kwin_wayland's file capability"). Its seat's
    keyboard, pointer and touch screen come from KWin's fake input
    protocol, held by KWinInput (a process of its own, listening on a
    socket in the runtime folder, TESSELO_KWIN_INPUT)."""

    def __init__(self, folder, screen, environment):
        self.folder = Path(folder)
        self.screen = screen
        self.environment = environment  # the session's, with its bus
        self.runtime = self.folder / "kwin"
        self.socket = self.runtime / "wayland-0"
        self.input = self.runtime / "input"
        self.log = self.folder / "kwin.log"
        self.x_display = None
        self.helper = None

    def start(self):
        binary = shutil.which("kwin_wayland")
        if not binary:
            raise Unavailable("kwin_wayland is not installed (kwin-wayland)")
        self.runtime.mkdir(mode=0o700)
        copy = self.runtime / "kwin_wayland"  # its name tells KWin's own Qt platform plugin it is KWin
        shutil.copyfile(binary, copy)
        copy.chmod(0o700)
        width, height = self.screen
        environment = dict(self.environment, XDG_RUNTIME_DIR=str(self.runtime),
                           # The fake input is a privileged protocol in KWin 6, for programs
                           # installed to use it; the session's own helper is not.
                           KWIN_WAYLAND_NO_PERMISSION_CHECKS="1", QT_QPA_PLATFORM="wayland-org.kde.kwin.qpa",
                           # What its scripts print is a debug message of theirs.
                           QT_LOGGING_RULES="kwin_scripting.debug=true")
        for name in ("WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORMTHEME"):
            environment.pop(name, None)
        with session.ProcessStarter(self.folder, environment) as starter:
            spawn, running = starter.spawn, starter.running
            kwin = spawn([str(copy), "--virtual", "--no-lockscreen", "--width", str(width), "--height", str(height),
                          "--socket", self.socket.name], self.log.name, environment)
            running(kwin, "KWin's socket", lambda: (self.runtime / (self.socket.name + ".lock")).exists()
                    and self.socket.exists(), self.log.name)
            running(kwin, "KWin's scripting on the bus", lambda: _bus_call(self.environment, "isScriptLoaded",
                                                                            "string:none") is not None, self.log.name)
            helper = self.helper = spawn([sys.executable, __file__, "input", str(self.input)], "kwin-input.log",
                                         dict(self.environment, **self.client_environment()))
            running(helper, "KWin's fake input", self.input.exists, "kwin-input.log")
            running(kwin, "a keyboard, a pointer and a touch screen on KWin's seat",
                    lambda: session.seat_capabilities(self.socket) == 7, self.log.name)
        return starter.started

    def client_environment(self):
        return {"WAYLAND_DISPLAY": str(self.socket), "QT_QPA_PLATFORM": "wayland",
                "TESSELO_KWIN_INPUT": str(self.input), "TESSELO_KWIN_LOG": str(self.log)}

    def release_input(self):
        if self.helper:
            end(self.helper)
            self.helper = None

    def remove(self):
        pass  # the runtime folder is inside the session's


def _bus_call(environment, method, *arguments):
    """The printed reply of a method of KWin's scripting interface, or None."""
    try:
        result = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin", "/Scripting",
                                 "org.kde.kwin.Scripting." + method, *arguments], env=environment,
                                capture_output=True, text=True, timeout=DEADLINE)
    except subprocess.TimeoutExpired:
        return None
    return result.stdout if result.returncode == 0 else None


class KWinInput:
    """KWin's fake input device (org_kde_kwin_fake_input, version 4), on a
    Wayland connection of this process held for the session's life: KWin
    gives its seat the device's keyboard, pointer and touch screen while a
    client has the protocol bound. Serves MutterInput's requests, one line
    each, on a Unix socket: "key KEYSYM 1|0", "motion X Y", "button CODE
    1|0", "touch down|motion SLOT X Y", "touch up SLOT", "size"; answers
    "ok" once KWin has taken it (a round trip). The protocol presses keys by
    their evdev codes, read through KWin's keymap, US by default: KEYCODES
    gives the key of each keysym a test presses."""

    KEYCODES = {
        **{ord(c): code for row, first in (("1234567890-=", 2), ("qwertyuiop[]", 16), ("asdfghjkl;'`", 30),
                                           ("zxcvbnm,./", 44)) for code, c in enumerate(row, first)},
        ord(" "): 57, ord("\\"): 43, 0xFF0D: 28, 0xFF09: 15, 0xFF1B: 1, 0xFF08: 14, 0xFFFF: 111,
        0xFF51: 105, 0xFF52: 103, 0xFF53: 106, 0xFF54: 108, 0xFF50: 102, 0xFF57: 107,
        0xFFE3: 29, 0xFFE1: 42, 0xFFE9: 56, 0xFFEB: 125,
        **{0xFFBD + n: 58 + n for n in range(1, 11)}, 0xFFC8: 87, 0xFFC9: 88,
    }

    def __init__(self, path):
        self._client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._client.settimeout(DEADLINE)
        self._client.connect(str(path))
        self._buffered = b""
        self._next = 2
        registry = self._new()
        self._send(1, 1, struct.pack("=I", registry))  # wl_display.get_registry
        found = {}
        for target, opcode, payload in self._round_trip():
            if target == registry and opcode == 0:  # wl_registry.global
                name, length = struct.unpack_from("=II", payload)
                interface = payload[8:8 + length - 1].decode()
                found[interface] = (name, struct.unpack_from("=I", payload, 8 + length + (-length % 4))[0])
        if "org_kde_kwin_fake_input" not in found:
            raise Unavailable("KWin offers no fake input")
        name, version = found["org_kde_kwin_fake_input"]
        if version < 4:
            raise Unavailable(f"KWin's fake input is version {version}, without keys")
        self._device = self._new()
        self._send(registry, 0, struct.pack("=I", name) + self._string("org_kde_kwin_fake_input")
                   + struct.pack("=II", 4, self._device))  # wl_registry.bind
        self._send(self._device, 0, self._string("Tesselo's tests") + self._string("the tests' keyboard"))
        list(self._round_trip())

    def _new(self):
        self._next += 1
        return self._next - 1

    def _send(self, target, opcode, payload):
        self._client.sendall(struct.pack("=II", target, (8 + len(payload)) << 16 | opcode) + payload)

    @staticmethod
    def _string(text):
        data = text.encode() + b"\0"
        return struct.pack("=I", len(data)) + data + bytes(-len(data) % 4)

    @staticmethod
    def _fixed(value):
        return struct.pack("=i", round(float(value) * 256))

    def _round_trip(self):
        """The events until KWin has answered a wl_display.sync (after every
        request before it)."""
        callback = self._new()
        self._send(1, 0, struct.pack("=I", callback))
        while True:
            while len(self._buffered) < 8 or len(self._buffered) < struct.unpack_from("=II", self._buffered)[1] >> 16:
                chunk = self._client.recv(4096)
                if not chunk:
                    raise OSError("KWin closed the connection")
                self._buffered += chunk
            target, word = struct.unpack_from("=II", self._buffered)
            size = word >> 16
            event, self._buffered = (target, word & 0xFFFF, self._buffered[8:size]), self._buffered[size:]
            if event[0] == 1 and event[1] == 0:  # wl_display.error
                raise OSError(f"KWin: protocol error {event[2]!r}")
            if event[0] == callback:
                return
            yield event

    def handle(self, words):
        kind, device = words[0], self._device
        if kind == "key":
            keysym = int(words[1])
            if keysym not in self.KEYCODES and chr(keysym).lower() != chr(keysym):
                keysym = ord(chr(keysym).lower())
            if keysym not in self.KEYCODES:
                raise ValueError(f"no key known for the keysym {keysym:#x}")
            self._send(device, 10, struct.pack("=II", self.KEYCODES[keysym], int(words[2])))
        elif kind == "motion":
            self._send(device, 9, self._fixed(words[1]) + self._fixed(words[2]))
        elif kind == "button":
            self._send(device, 2, struct.pack("=II", int(words[1]), int(words[2])))
        elif words[:2] == ["touch", "up"]:
            self._send(device, 6, struct.pack("=I", int(words[2])))
            self._send(device, 8, b"")
        elif kind == "touch":
            opcode = {"down": 4, "motion": 5}[words[1]]
            self._send(device, opcode, struct.pack("=I", int(words[2])) + self._fixed(words[3]) + self._fixed(words[4]))
            self._send(device, 8, b"")
        else:
            raise ValueError(f"no such request: {' '.join(words)}")
        list(self._round_trip())
        return None

    def serve(self, path):
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
        session.serve_lines(path, self.handle)


class KWinWindows(session.SeatInputWindows):
    """The windows of the session's KWin, with the methods of WaylandWindows:
    listed, focused, moved and closed by scripts KWin runs (its scripting
    interface on the session's bus), each printing its answer as one line
    into KWin's log (TESSELO_KWIN_LOG); keys, pointer and touch through the
    session's KWinInput. KWin draws the title bar (Breeze's, which Debian's
    kwin-wayland only recommends: without it Qt draws its own, see
    scripts/common.sh); a window's rect is its area inside it, as on sway."""

    POLL = 0.1  # each look at the windows is a script KWin runs

    # KWin 5 names the list and the active window clientList and
    # activeClient, KWin 6 windowList and activeWindow; KWin 5 gives a
    # script no window's area inside its frame but its surface's, the same
    # where KWin draws the title bar.
    _PRELUDE = """
var windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
function described(w) {
    var area = w.clientGeometry || w.bufferGeometry;
    return {id: String(w.internalId), pid: w.pid, title: w.caption, focused: w.active,
            rect: [area.x, area.y, area.width, area.height]};
}
function found(id) {
    for (var i = 0; i < windows.length; i++)
        if (String(windows[i].internalId) == id)
            return windows[i];
    return null;
}
"""

    def __init__(self, environment):
        self.environment = environment
        self._log = Path(environment["TESSELO_KWIN_LOG"])
        self._input = session.MutterKeyboard(environment["TESSELO_KWIN_INPUT"])
        self._scripts = Path(environment["XDG_RUNTIME_DIR"]) / "kwin-scripts"
        self._scripts.mkdir(exist_ok=True)
        self._count = 0

    @staticmethod
    def client_environment():
        return {}

    def watch_log(self, path):
        pass

    def _script(self, body):
        """What the script's body, run after _PRELUDE, gives as answer(value)."""
        self._count += 1
        name = f"tesselo-{os.getpid()}-{self._count}"
        marker = f"{os.getpid()}{self._count:06d}"
        path = self._scripts / (name + ".js")
        path.write_text(self._PRELUDE + f"function answer(v) {{ print('tesselo-{marker} ' + JSON.stringify(v)); }}\n"
                        + body + "\n")
        try:
            if _bus_call(self.environment, "loadScript", f"string:{path}", f"string:{name}") is None:
                raise RuntimeError(f"KWin did not load the script {path}")
            _bus_call(self.environment, "start")

            def answered():
                log = self._log.read_text(errors="replace")
                for number, text in _ANSWER.findall(log):
                    if number == marker:
                        return [json.loads(text)]
                failed = re.search(f"^kwin_scripting: {re.escape(str(path))}:(.*)$", log, re.MULTILINE)
                if failed:
                    raise RuntimeError(f"KWin's script failed: {failed.group(1)}")
                return None
            return wait_for("KWin's script to answer", answered)[0]
        finally:
            _bus_call(self.environment, "unloadScript", f"string:{name}")
            path.unlink()

    def windows(self):
        found = self._script("var all = []; for (var i = 0; i < windows.length; i++)"
                             " if (windows[i].normalWindow || windows[i].dialog) all.push(described(windows[i]));"
                             " answer(all);")
        return [dict(window, rect=tuple(window["rect"])) for window in found]

    def discard_events(self):
        pass

    def placed(self, window, timeout=DEADLINE, over=None):
        def now():
            return next((each for each in self.windows() if each["id"] == window["id"] and each["rect"][2]), None)
        return wait_for(f"window {window['id']} to be placed", now, timeout)

    def _on(self, window, statement):
        return self._script(f"var w = found({json.dumps(window['id'])}); if (w) {{ {statement} }} answer(!!w);")

    def close(self, window):
        self._on(window, "w.closeWindow();")

    def focus(self, window):
        """Gives the window the keyboard focus, as the player's click does."""
        self._on(window, "if (workspace.windowList) workspace.activeWindow = w; else workspace.activeClient = w;")
        wait_for(f"{window['title']} to be active", lambda: any(
            each["focused"] for each in self.windows() if each["id"] == window["id"]))

    def move(self, window, x, y):
        """Moves the corner of the window's area to x, y on the output."""
        left, top = window["rect"][:2]
        self._on(window, f"var g = w.frameGeometry; w.frameGeometry = {{x: g.x + {x - left}, y: g.y + {y - top},"
                         " width: g.width, height: g.height};")

    def screenshot(self, window, path=None):
        raise Unavailable("no screenshots on KWin here")

    def output_rect(self):
        area = self._script("var a = workspace.clientArea(KWin.FullScreenArea, workspace.activeScreen, "
                            "workspace.currentDesktop); answer([a.x, a.y, a.width, a.height]);")
        return tuple(area)


def main():
    if sys.argv[1:2] == ["input"]:
        KWinInput(os.environ["WAYLAND_DISPLAY"]).serve(sys.argv[2])
        return 0
    if sys.argv[1:2] == ["activate"] and len(sys.argv) == 3:
        with KWinWindows(os.environ) as windows:
            matching = [window for window in windows.windows() if window["title"] == sys.argv[2]]
            if not matching:
                sys.exit(f"kwin.py activate: no window titled {sys.argv[2]!r}")
            windows.focus(matching[-1])
        return 0
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main())
