# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private Xvfb display and an outside view of the windows programs map on it.

Standard library only: Xlib is reached through ctypes. Used by the start-up
benchmark, the screenshot script and the packaging test that starts the
installed program. Without a window manager every top-level window is a child
of the root window, so watching the root's substructure sees each one mapped.
"""
import ctypes
import os
import select
import signal
import subprocess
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

    def __init__(self, width=1280, height=1024):
        self.size = (width, height)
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
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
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
