#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks of the desktop package, run by ctest with the label `packaging`.

  check_package.py tree BUILD ID    a staged `cmake --install` holds exactly the
                                    expected files, and they agree with each other
  check_package.py starts BUILD ID  the staged program shows its main window on
                                    Xvfb and ends cleanly when it is closed
  check_package.py deb BUILD ID     `cpack -G DEB` builds a package holding the same
                                    files, with dependencies found from the binary
                                    and met here, and whose program starts

BUILD is the CMake build folder, ID the desktop id.
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "scripts"))
import xsession  # noqa: E402

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
WINDOW_WAIT_SECONDS = 30
EXIT_WAIT_SECONDS = 10


class Failure(Exception):
    pass


def expected_files(desktop_id):
    """Every file the package installs, relative to the root of the install."""
    hicolor = "usr/share/icons/hicolor"
    files = {
        "usr/bin/tesselo",
        f"usr/share/applications/{desktop_id}.desktop",
        f"usr/share/metainfo/{desktop_id}.metainfo.xml",
        f"{hicolor}/scalable/apps/{desktop_id}.svg",
    }
    files.update(f"{hicolor}/{n}x{n}/apps/{desktop_id}.png" for n in ICON_SIZES)
    return files


def files_under(root):
    return {str(p.relative_to(root)) for p in root.rglob("*") if not p.is_dir()}


def compare_files(actual, expected, where):
    missing, extra = sorted(expected - actual), sorted(actual - expected)
    if missing or extra:
        raise Failure(f"{where} differs from the expected files:\n"
                      + "".join(f"  missing    {f}\n" for f in missing)
                      + "".join(f"  unexpected {f}\n" for f in extra))


def staged_install(build, dest):
    env = dict(os.environ, DESTDIR=str(dest))
    result = subprocess.run(["cmake", "--install", str(build), "--prefix", "/usr"],
                            env=env, capture_output=True, text=True)
    if result.returncode != 0:
        raise Failure(f"cmake --install failed:\n{result.stdout}{result.stderr}")


def png_size(path):
    data = path.read_bytes()[:24]
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise Failure(f"{path} is not a PNG image")
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def desktop_entry(path):
    entry = {}
    for line in path.read_text().splitlines():
        key, sep, value = line.partition("=")
        if sep and not line.startswith("#"):
            entry[key.strip()] = value.strip()
    return entry


def check_consistency(root, desktop_id):
    """The installed files refer to each other by the names they are installed under."""
    hicolor = root / "usr/share/icons/hicolor"
    for n in ICON_SIZES:
        size = png_size(hicolor / f"{n}x{n}/apps/{desktop_id}.png")
        if size != (n, n):
            raise Failure(f"the icon installed as {n}x{n} is {size[0]}x{size[1]}")
    svg = ElementTree.parse(hicolor / f"scalable/apps/{desktop_id}.svg").getroot()
    if not svg.tag.endswith("svg"):
        raise Failure("the scalable icon is not an SVG document")

    entry = desktop_entry(root / f"usr/share/applications/{desktop_id}.desktop")
    if entry.get("Icon") != desktop_id:
        raise Failure(f"the desktop entry names icon {entry.get('Icon')!r}, installed as {desktop_id!r}")
    program = root / "usr/bin" / entry.get("Exec", "").split(" ")[0]
    if not (program.is_file() and os.access(program, os.X_OK)):
        raise Failure(f"the desktop entry runs {entry.get('Exec')!r}, which is not installed")

    component = ElementTree.parse(root / f"usr/share/metainfo/{desktop_id}.metainfo.xml").getroot()
    if component.findtext("id") != desktop_id:
        raise Failure(f"the metainfo id is {component.findtext('id')!r}, not {desktop_id!r}")
    if component.findtext("launchable") != f"{desktop_id}.desktop":
        raise Failure(f"the metainfo launches {component.findtext('launchable')!r}")

    dynamic = subprocess.run(["readelf", "--dynamic", str(root / "usr/bin/tesselo")],
                             capture_output=True, text=True, check=True).stdout
    search = [line.strip() for line in dynamic.splitlines() if "RPATH" in line or "RUNPATH" in line]
    if search:
        raise Failure(f"the program carries its own library search path: {search}")

    # The program gives the desktop id to Qt at start-up, so desktops can match
    # its windows to the entry; the literal is in the binary as UTF-16 or UTF-8.
    binary = (root / "usr/bin/tesselo").read_bytes()
    if desktop_id.encode("utf-16-le") not in binary and desktop_id.encode() not in binary:
        raise Failure(f"the program does not set the desktop file name {desktop_id!r}")


def check_shows_window(program):
    with xsession.Display() as display, tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        process = subprocess.Popen([str(program)], env=display.environment(XDG_RUNTIME_DIR=runtime))
        try:
            seen = display.wait_for_window(process, WINDOW_WAIT_SECONDS)
            if seen is None:
                raise Failure(f"{program} showed no window within {WINDOW_WAIT_SECONDS} s "
                              f"(exit status {process.poll()})")
            title = display.title(seen[0])
            if not title.startswith("Tesselo"):
                raise Failure(f"the first window shown is {title!r}, not the game's")
            display.close(seen[0])
            status = xsession.stop(process, EXIT_WAIT_SECONDS)
        finally:
            xsession.stop(process, 0)
    if status != 0:
        raise Failure(f"{program} ended with status {status} after its window was closed")


def satisfied(dependency):
    """Whether an installed package meets one Depends term such as 'libc6 (>= 2.34)'."""
    name, _, condition = dependency.strip().partition(" ")
    query = subprocess.run(["dpkg-query", "-W", "-f", "${db:Status-Status} ${Version}", name],
                           capture_output=True, text=True)
    status, _, version = query.stdout.partition(" ")
    if query.returncode != 0 or status != "installed":
        return False
    if not condition:
        return True
    relation, wanted = condition.strip("()").split()
    return subprocess.run(["dpkg", "--compare-versions", version, relation, wanted]).returncode == 0


def tree(build, desktop_id):
    with tempfile.TemporaryDirectory() as dest:
        staged_install(build, dest)
        compare_files(files_under(Path(dest)), expected_files(desktop_id), "the staged install")
        check_consistency(Path(dest), desktop_id)


def starts(build, desktop_id):
    with tempfile.TemporaryDirectory() as dest:
        staged_install(build, dest)
        check_shows_window(Path(dest) / "usr/bin/tesselo")


def deb(build, desktop_id):
    with tempfile.TemporaryDirectory() as work:
        work = Path(work)
        result = subprocess.run(["cpack", "-G", "DEB", "--config", str(Path(build) / "CPackConfig.cmake"),
                                 "-B", str(work)], capture_output=True, text=True)
        packages = list(work.glob("*.deb"))
        if result.returncode != 0 or len(packages) != 1:
            raise Failure(f"cpack made {len(packages)} packages:\n{result.stdout}{result.stderr}")
        package = packages[0]

        listing = subprocess.run(["dpkg-deb", "--fsys-tarfile", str(package)], capture_output=True,
                                 check=True).stdout
        names = subprocess.run(["tar", "-t", "--exclude=*/"], input=listing, capture_output=True,
                               check=True).stdout.decode().split()
        compare_files({n.removeprefix("./") for n in names if not n.endswith("/")},
                      expected_files(desktop_id), "the package")

        depends = subprocess.run(["dpkg-deb", "-f", str(package), "Depends"], capture_output=True,
                                 text=True, check=True).stdout
        for needed in ("libc6", "libqt6widgets6", "libqt6gui6", "fonts-liberation"):
            if needed not in depends:
                raise Failure(f"the package does not depend on {needed}: Depends: {depends}")

        recommends = subprocess.run(["dpkg-deb", "-f", str(package), "Recommends"], capture_output=True,
                                    text=True, check=True).stdout
        if "qt6-translations-l10n" not in recommends:
            raise Failure(f"the package does not recommend Qt's catalogues: Recommends: {recommends}")

        unmet = [d.strip() for d in depends.split(",") if not any(map(satisfied, d.split("|")))]
        if unmet:
            raise Failure(f"this system does not satisfy the package's dependencies {unmet}")

        root = work / "root"
        subprocess.run(["dpkg-deb", "-x", str(package), str(root)], check=True)
        check_shows_window(root / "usr/bin/tesselo")


def main():
    commands = {"tree": tree, "starts": starts, "deb": deb}
    if len(sys.argv) != 4 or sys.argv[1] not in commands:
        sys.exit(__doc__)
    try:
        commands[sys.argv[1]](Path(sys.argv[2]), sys.argv[3])
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
