# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The one way checks start X and what runs beside it: a private Xvfb display
with an outside view of the windows programs map on it, and a private D-Bus
session with the AT-SPI accessibility bus on it.

Standard library only: Xlib is reached through ctypes. Used by the start-up
benchmark, the screenshot script, the packaging test that starts the installed
program and the tests that read the program through the accessibility bus.
Without a window manager every top-level window is a child of the root window,
so watching the root's substructure sees each one mapped.
"""
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import time
import zlib
from pathlib import Path

_MAP_NOTIFY = 19
_CLIENT_MESSAGE = 33
_SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
_Z_PIXMAP = 2
_ALL_PLANES = 0xFFFFFFFF


class _XAnyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("any", _XAnyEvent), ("client", _XClientMessageEvent),
                ("pad", ctypes.c_long * 24)]


class _XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int),
                ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong),
                ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormaps", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
                ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
                ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


def _xlib():
    lib = ctypes.CDLL("libX11.so.6")
    sig = {
        "XOpenDisplay": (ctypes.c_void_p, [ctypes.c_char_p]),
        "XCloseDisplay": (ctypes.c_int, [ctypes.c_void_p]),
        "XDefaultRootWindow": (ctypes.c_ulong, [ctypes.c_void_p]),
        "XSelectInput": (ctypes.c_int, [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]),
        "XConnectionNumber": (ctypes.c_int, [ctypes.c_void_p]),
        "XPending": (ctypes.c_int, [ctypes.c_void_p]),
        "XNextEvent": (ctypes.c_int, [ctypes.c_void_p, ctypes.POINTER(_XEvent)]),
        "XFlush": (ctypes.c_int, [ctypes.c_void_p]),
        "XSync": (ctypes.c_int, [ctypes.c_void_p, ctypes.c_int]),
        "XInternAtom": (ctypes.c_ulong, [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]),
        "XSendEvent": (ctypes.c_int, [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                      ctypes.c_long, ctypes.POINTER(_XEvent)]),
        "XFetchName": (ctypes.c_int, [ctypes.c_void_p, ctypes.c_ulong,
                                      ctypes.POINTER(ctypes.c_char_p)]),
        "XFree": (ctypes.c_int, [ctypes.c_void_p]),
        "XGetWindowAttributes": (ctypes.c_int, [ctypes.c_void_p, ctypes.c_ulong,
                                                ctypes.POINTER(_XWindowAttributes)]),
        "XGetImage": (ctypes.POINTER(_XImage),
                      [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                       ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]),
        "XDestroyImage": (ctypes.c_int, [ctypes.POINTER(_XImage)]),
        "XGetWindowProperty": (ctypes.c_int,
                               [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                ctypes.c_long, ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                ctypes.POINTER(ctypes.c_void_p)]),
    }
    for name, (restype, argtypes) in sig.items():
        fn = getattr(lib, name)
        fn.restype = restype
        fn.argtypes = argtypes
    return lib


class Display:
    """A private Xvfb server; `with Display() as d:` starts it and stops it."""

    def __init__(self, width=1280, height=1024, log=None):
        self.size = (width, height)
        self._log = log  # where Xvfb's messages go; none: discarded
        self.name = None
        self._server = None
        self._x = _xlib()
        self._dpy = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        width, height = self.size
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=open(self._log, "w") if self._log else subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                os.close(read_end)
                self._stop_server()
                raise RuntimeError("Xvfb did not start within 20 seconds")
            number += chunk
        os.close(read_end)
        self.name = ":" + number.decode().strip()
        self._dpy = self._x.XOpenDisplay(self.name.encode())
        if not self._dpy:
            self._stop_server()
            raise RuntimeError(f"cannot open display {self.name}")
        self._root = self._x.XDefaultRootWindow(self._dpy)
        self._x.XSelectInput(self._dpy, self._root, _SUBSTRUCTURE_NOTIFY_MASK)
        self._x.XSync(self._dpy, 0)
        return self

    def __exit__(self, *exc):
        if self._dpy:
            self._x.XCloseDisplay(self._dpy)
            self._dpy = None
        self._stop_server()

    def _stop_server(self):
        if self._server and self._server.poll() is None:
            self._server.terminate()
            try:
                self._server.wait(10)
            except subprocess.TimeoutExpired:
                self._server.kill()
                self._server.wait()

    def environment(self, **extra):
        """The environment for a program shown on this display."""
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)  # ctest asks for offscreen; these runs need X
        env["DISPLAY"] = self.name
        env.update(extra)
        return env

    def discard_events(self):
        while self._x.XPending(self._dpy):
            self._x.XNextEvent(self._dpy, ctypes.byref(_XEvent()))

    def wait_for_window(self, process, timeout):
        """Waits until a top-level window is mapped (menus and tooltips, which
        bypass the window manager, do not count). Returns (window, monotonic
        time it was seen), or None when the time runs out or the process ends."""
        event = _XEvent()
        fd = self._x.XConnectionNumber(self._dpy)
        deadline = time.monotonic() + timeout
        while True:
            while self._x.XPending(self._dpy):
                self._x.XNextEvent(self._dpy, ctypes.byref(event))
                if event.any.type == _MAP_NOTIFY and not event.any.override_redirect:
                    return event.any.window, time.monotonic()
            left = deadline - time.monotonic()
            if left <= 0 or process.poll() is not None:
                return None
            select.select([fd], [], [], min(left, 0.05))

    def title(self, window):
        name = ctypes.c_char_p()
        if not self._x.XFetchName(self._dpy, window, ctypes.byref(name)) or not name.value:
            return ""
        text = name.value.decode(errors="replace")
        self._x.XFree(name)
        return text

    def property_text(self, window, name):
        """A string property of the window (for example WM_CLASS), '' if unset."""
        atom = self._x.XInternAtom(self._dpy, name.encode(), 0)
        actual, fmt = ctypes.c_ulong(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        self._x.XGetWindowProperty(self._dpy, window, atom, 0, 1024, 0, 0,
                                   ctypes.byref(actual), ctypes.byref(fmt), ctypes.byref(count),
                                   ctypes.byref(after), ctypes.byref(data))
        if not data.value:
            return ""
        raw = ctypes.string_at(data.value, count.value) if fmt.value == 8 else b""
        self._x.XFree(data)
        return raw.decode(errors="replace")

    def geometry(self, window):
        attributes = _XWindowAttributes()
        self._x.XGetWindowAttributes(self._dpy, window, ctypes.byref(attributes))
        return attributes.x, attributes.y, attributes.width, attributes.height

    def close(self, window):
        """Asks the window to close, as a window manager's close box does."""
        protocols = self._x.XInternAtom(self._dpy, b"WM_PROTOCOLS", 0)
        delete = self._x.XInternAtom(self._dpy, b"WM_DELETE_WINDOW", 0)
        event = _XEvent()
        event.client.type = _CLIENT_MESSAGE
        event.client.window = window
        event.client.message_type = protocols
        event.client.format = 32
        event.client.data[0] = delete
        event.client.data[1] = 0  # CurrentTime
        self._x.XSendEvent(self._dpy, window, 0, 0, ctypes.byref(event))
        self._x.XFlush(self._dpy)

    def screenshot(self, window, path):
        """Writes the window's current contents to `path` as an RGB PNG."""
        _, _, width, height = self.geometry(window)
        image = self._x.XGetImage(self._dpy, window, 0, 0, width, height, _ALL_PLANES, _Z_PIXMAP)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            img = image.contents
            if img.bits_per_pixel != 32:
                raise RuntimeError(f"unexpected {img.bits_per_pixel} bits per pixel")
            raw = ctypes.string_at(img.data, img.bytes_per_line * height)
        finally:
            self._x.XDestroyImage(image)
        rows = bytearray()
        for y in range(height):
            line = raw[y * img.bytes_per_line:y * img.bytes_per_line + 4 * width]
            rgb = bytearray(3 * width)
            rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
            rows += b"\x00" + rgb
        _write_png(Path(path), width, height, bytes(rows))


def _write_png(path, width, height, filtered_rows):
    def chunk(kind, data):
        body = kind + data
        return len(data).to_bytes(4, "big") + body + zlib.crc32(body).to_bytes(4, "big")
    header = width.to_bytes(4, "big") + height.to_bytes(4, "big") + bytes([8, 2, 0, 0, 0])
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                     + chunk(b"IDAT", zlib.compress(filtered_rows, 9)) + chunk(b"IEND", b""))


def peak_rss_kib(pid):
    """The process's peak resident set (VmHWM) in KiB."""
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1])
    raise RuntimeError(f"no VmHWM for process {pid}")


def cpu_seconds(pid):
    """CPU time the process's threads have run so far, in seconds (from
    schedstat, in nanoseconds, unlike the 10 ms ticks of /proc/<pid>/stat)."""
    total = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            total += int((task / "schedstat").read_text().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that just ended
    return total / 1e9


def stop(process, timeout=5):
    """Ends a process started by the caller: waits, then terminates, then kills."""
    try:
        return process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.send_signal(signal.SIGTERM)
    try:
        return process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        return process.wait()


def end(process, timeout=5):
    """Ends a process started by the caller at once: terminates it, then kills
    it if it has not ended after timeout seconds."""
    if process.poll() is None:
        process.terminate()
    try:
        return process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        return process.wait()


class Unavailable(Exception):
    """What a check needs cannot start on this machine; the message says why."""


def become_subreaper():
    """Makes the orphans of anything this process starts (daemons started by
    daemons, such as the accessibility registry or a speech module) its
    children, so that stop_descendants can find and stop them by PID."""
    PR_SET_CHILD_SUBREAPER = 36
    try:
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    except (OSError, AttributeError):
        pass


def descendants(pid):
    """The PIDs of every process below pid, children first."""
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


def stop_descendants(timeout=5):
    """Stops every process still below this one, by PID: SIGTERM, then SIGKILL
    after the timeout; collects them all so none is left a zombie."""
    pids = descendants(os.getpid())
    for pid in pids:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline and descendants(os.getpid()):
        _reap()
        time.sleep(0.05)
    for pid in descendants(os.getpid()):
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    while _reap():
        pass


def _reap():
    """Collects one ended child; False when none is waiting or none is left."""
    try:
        return os.waitpid(-1, os.WNOHANG) != (0, 0)
    except ChildProcessError:
        return False


def wait_for(what, probe, timeout=20.0, interval=0.1):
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


class AccessibilityBus:
    """A private D-Bus session bus and, on it, the AT-SPI bus launcher, which
    starts the accessibility bus and its registry; their sockets and logs go
    into `folder`. `with AccessibilityBus(folder, env) as bus:` starts them and
    waits until the accessibility bus answers, raising Unavailable where it
    cannot start; bus.environment has DBUS_SESSION_BUS_ADDRESS set. Leaving
    the block stops the launcher and the session bus; the registry and the
    accessibility bus outlive their launcher, so a caller that made itself a
    subreaper stops them with stop_descendants()."""

    LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

    def __init__(self, folder, env):
        self.folder = Path(folder)
        self.environment = dict(env)
        self._started = []

    def __enter__(self):
        try:
            for tool in ("dbus-daemon", "dbus-send"):
                if not shutil.which(tool, path=self.environment.get("PATH")):
                    raise Unavailable(tool + " is not installed")
            if not os.access(self.LAUNCHER, os.X_OK):
                raise Unavailable(self.LAUNCHER + " is not installed (at-spi2-core)")
            self.environment["DBUS_SESSION_BUS_ADDRESS"] = self._start_session_bus()
            self._start_launcher()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        for process in reversed(self._started):
            end(process)
        self._started.clear()

    def _start_session_bus(self):
        config = self.folder / "session.conf"
        config.write_text(f"""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={self.folder}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
        bus = subprocess.Popen(["dbus-daemon", "--nofork", "--print-address=1", f"--config-file={config}"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                               env=self.environment)
        self._started.append(bus)
        address = bus.stdout.readline().strip()
        if not address:
            raise Unavailable("the private D-Bus session bus did not start")
        return address

    def _start_launcher(self):
        log = self.folder / "at-spi-launcher.log"
        launcher = subprocess.Popen([self.LAUNCHER, "--launch-immediately", "--a11y=1", "--screen-reader=1"],
                                    env=self.environment, stdout=subprocess.DEVNULL, stderr=open(log, "w"))
        self._started.append(launcher)
        try:
            wait_for("the AT-SPI bus", lambda: launcher.poll() is not None or self.answers())
        except TimeoutError:
            raise Unavailable("the AT-SPI bus did not start within 20 seconds") from None
        if launcher.poll() is not None or not self.answers():
            raise Unavailable("the AT-SPI bus launcher ended: " + log.read_text().strip())

    def answers(self):
        """True when the session bus gives the accessibility bus's address."""
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"],
            env=self.environment, capture_output=True, text=True, timeout=10)
        return result.returncode == 0 and "unix:" in result.stdout


def private_environment(folder, **extra):
    """An environment whose home, configuration, caches, runtime and temporary
    files are all below folder (made here), for programs started by a check."""
    folder = Path(folder)
    runtime = folder / "run"
    runtime.mkdir(mode=0o700, exist_ok=True)
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": str(folder),
        "XDG_RUNTIME_DIR": str(runtime),
        "XDG_CONFIG_HOME": str(folder / "config"),
        "XDG_CACHE_HOME": str(folder / "cache"),
        "XDG_DATA_HOME": str(folder / "data"),
        "TMPDIR": str(folder),
        "GSETTINGS_BACKEND": "memory",
        "LANG": "C.UTF-8",
    }
    env.update(extra)
    return env


def run(command):
    """Runs command with DISPLAY set to a private Xvfb, which it then stops,
    and returns the command's exit code; 77 (a skip to ctest) where no server
    starts. The rest of the environment is passed on as it is."""
    try:
        with Display() as display:
            env = dict(os.environ, DISPLAY=display.name)
            return subprocess.run(command, env=env).returncode
    except (OSError, RuntimeError) as error:
        print(f"SKIP: no private X server: {error}", flush=True)
        return 77


if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] != "run":
        sys.exit("usage: xsession.py run COMMAND [ARGUMENT...]")
    sys.exit(run(sys.argv[2:]))
