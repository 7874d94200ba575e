#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The checks of the Debian package and of the installed files: ctest runs
some with the label `packaging` (packaging/CMakeLists.txt runs the plain
validators itself), .ci/package-checks.sh runs them all, each in a fresh
root of .ci/debian-root.sh, as a sponsor would:

  check_package.py changelog SOURCE VERSION
                                      the latest entry of debian/changelog is VERSION
  check_package.py build DEB SOURCE [OPTION...]
                                      dpkg-buildpackage -us -uc OPTION... builds the
                                      package from a copy of the files git knows of
                                      SOURCE in DEB/tesselo, its log in DEB/build.log;
                                      a build of the source (no -b, -B) takes the orig
                                      tarball of SOURCE's HEAD (release/orig-tarball.sh)
  check_package.py lintian DEB        lintian -EvIL +pedantic on the upload: any tag fails
  check_package.py contents DEB ID    the package holds exactly the expected files,
                                      which agree with each other, and its relations
  check_package.py hardening DEB      hardening-check passes on the packaged program
  check_package.py build_flags DEB    blhc passes the build log, and each compile line
                                      carries each of dpkg-buildflags' flags once
  check_package.py nocheck DEB        built again without its tests (nocheck option and
                                      profile), the package is the same, byte for byte
  check_package.py reprotest DEB      two builds varying the build path, time, locale,
                                      umask, file order, environment, home, time zone,
                                      host name, kernel and CPU count are the same
  check_package.py autopkgtest DEB USER
                                      debian/tests on the installed package, as USER
  check_package.py piuparts DEB BASE RELEASE MIRROR
                                      install, remove and purge in roots made from the
                                      minimal root BASE (a .tar.gz) of RELEASE
  check_package.py starts DEB ID STARTUP_X11
                                      the packaged program, unpacked, passes the test
                                      startup_x11 (run inside harness/session.py)
  check_package.py desktop_speaks BUILD ID LANGUAGES
                                      installed from BUILD, the desktop entry, read by
                                      GLib, gives each language's name, generic name and
                                      summary to a desktop in that language
                                      (LANGUAGES: "de fr pt_BR ...")
  check_package.py metainfo_speaks BUILD ID LANGUAGES
                                      the same of the metainfo, read by appstreamcli
                                      (its name and summary)

DEB is the folder of the package build, ID the desktop id. A check whose
tools are not installed, or that cannot run here, prints "SKIP: " and the
reason, and exits 77.
"""
import contextlib
import functools
import inspect
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
PROGRAM = "usr/games/tesselo"
# The print module, which the program loads the first time the player prints.
PRINT_MODULE = "usr/lib/{multiarch}/tesselo/libtesselo-print.so"
SKIP = 77


class Failure(Exception):
    pass


class Skip(Exception):
    pass


# Each check by its name on the command line: the function, and the programs it runs.
CHECKS = {}


def check(*tools):
    """Makes the function the check of its name, which needs the programs tools.
    Its parameters' annotations convert its command-line arguments."""
    def register(function):
        CHECKS[function.__name__] = (function, tools)
        return function
    return register


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


@check()
def changelog(source: Path, version: str):
    """The package's upstream version, before its Debian revision, is the project's."""
    with open(source / "debian/changelog", encoding="utf-8") as log:
        first = log.readline()
    entry = re.match(r"tesselo \(([^)]+)-[^-)]+\) ", first)
    if entry is None:
        raise Failure(f"debian/changelog does not start with an entry for tesselo: {first!r}")
    if entry.group(1) != version:
        raise Failure(f"debian/changelog's latest version is {entry.group(1)}, the project's "
                      f"(CMakeLists.txt) is {version}: add an entry with dch -v {version}-1")


def source_files(source):
    """The source tree's files as git knows them: tracked, and new ones not ignored."""
    listing = subprocess.run(["git", "-C", str(source), "ls-files", "-z", "--cached", "--others",
                              "--exclude-standard"], capture_output=True, check=True).stdout
    return sorted({name for name in listing.decode().split("\0") if name})


@check("git", "dpkg-buildpackage")
def build(deb: Path, source: Path, *options: str):
    """Builds the package in DEB from a copy of the source; it holds only files that git
    would hold, so nothing of a build folder in the source tree gets in."""
    deb.mkdir(parents=True, exist_ok=True)
    for earlier in deb.iterdir():  # DEB itself may be a mount point
        shutil.rmtree(earlier) if earlier.is_dir() and not earlier.is_symlink() else earlier.unlink()
    copy = deb / "tesselo"
    for name in source_files(source):
        origin = source / name
        if origin.is_file():  # tracked but deleted in the working tree: left out
            (copy / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(origin, copy / name)
    if not {"-b", "-B"} & set(options):
        run([str(source / "release/orig-tarball.sh"), "HEAD", str(deb)], check=True)
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    if "parallel=" not in env.get("DEB_BUILD_OPTIONS", ""):
        env["DEB_BUILD_OPTIONS"] = f"{env.get('DEB_BUILD_OPTIONS', '')} parallel={os.cpu_count() or 1}".strip()
    with open(deb / "build.log", "w") as log:
        result = subprocess.run(["dpkg-buildpackage", "-us", "-uc", *options], cwd=copy, env=env,
                                stdout=log, stderr=subprocess.STDOUT)
    output = (deb / "build.log").read_text(errors="replace")
    if result.returncode != 0:
        raise Failure(f"dpkg-buildpackage failed:\n{output[-12000:]}")
    print("".join(line + "\n" for line in output.splitlines() if re.search(r"tests passed|tests failed", line)), end="")
    package(deb)


def package(deb):
    packages = sorted(deb.glob("tesselo_*.deb"))
    if len(packages) != 1:
        raise Failure(f"{deb} holds {len(packages)} packages, not one")
    return packages[0]


def changes_file(deb):
    changes = sorted(deb.glob("tesselo_*.changes"))
    if len(changes) != 1:
        raise Failure(f"{deb} holds {len(changes)} .changes files, not one")
    return changes[0]


@check("lintian")
def lintian(deb: Path):
    # A lintian older than the policy the package follows (Debian 12's knows it
    # up to 4.6.2) warns of its Standards-Version: that one tag is not checked there.
    with open(deb / "tesselo/debian/control", encoding="utf-8") as control:
        standards = re.search(r"^Standards-Version: *(\S+)", control.read(), re.M).group(1)
    older = []
    releases = Path("/usr/share/lintian/data/debian-policy/releases.json")
    if releases.exists() and f'"{standards}"' not in releases.read_text():
        older = ["--suppress-tags=newer-standards-version"]
    result = run(["lintian", "-EvIL", "+pedantic", "--fail-on", "error,warning,info,pedantic,experimental",
                  *older, str(changes_file(deb))])
    tags = [line for line in result.stdout.splitlines() if re.match(r"[EWIPX]: ", line)]
    if result.returncode != 0 or tags:
        raise Failure(f"lintian:\n{result.stdout}{result.stderr}")


@check("blhc", "dpkg-buildflags")
def build_flags(deb: Path):
    log = deb / "build.log"
    result = run(["blhc", "--all", "--debian", str(log)])
    if result.returncode != 0:
        raise Failure(f"blhc:\n{result.stdout}{result.stderr}")
    # blhc asks for every flag; a flag given twice (by hand and by
    # dpkg-buildflags) is a flag that one architecture's compiler may refuse.
    host = re.search(r"host architecture (\S+)", log.read_text(errors="replace"))
    env = dict(os.environ, DEB_BUILD_MAINT_OPTIONS="hardening=+all", DEB_HOST_ARCH=host.group(1) if host else "")
    flags = set()
    for kind in ("CPPFLAGS", "CXXFLAGS"):
        flags.update(f for f in run(["dpkg-buildflags", "--get", kind], env=env, check=True).stdout.split()
                     if f.startswith(("-f", "-m")) and "prefix-map" not in f)
    compiles = [line.split() for line in log.read_text(errors="replace").splitlines()
                if re.search(r"[gc]\+\+ .* -c ", line)]
    if not compiles:
        raise Failure(f"{log} shows no compile line")
    twice = sorted({f for words in compiles for f in flags if words.count(f) > 1})
    if twice:
        raise Failure(f"compile lines carry {', '.join(twice)} more than once")
    print(f"{len(compiles)} compile lines carry each of {' '.join(sorted(flags))} once")


@check("dpkg-buildpackage")
def nocheck(deb: Path):
    with_tests = deb / "with-tests"
    with_tests.mkdir()
    debs = sorted(deb.glob("*.deb"))
    for built in debs:
        shutil.copy2(built, with_tests)
    env = dict(os.environ, DEB_BUILD_OPTIONS=f"{os.environ.get('DEB_BUILD_OPTIONS', '')} nocheck".strip())
    with open(deb / "build-nocheck.log", "w") as log:
        result = subprocess.run(["dpkg-buildpackage", "-us", "-uc", "-b", "-Pnocheck"], cwd=deb / "tesselo",
                                env=env, stdout=log, stderr=subprocess.STDOUT)
    output = (deb / "build-nocheck.log").read_text(errors="replace")
    if result.returncode != 0:
        raise Failure(f"dpkg-buildpackage -Pnocheck failed:\n{output[-12000:]}")
    if "tests passed" in output:
        raise Failure("the tests ran although nocheck was given")
    for built in debs:
        if (with_tests / built.name).read_bytes() != built.read_bytes():
            raise Failure(f"{built.name} differs without the tests")
    print("the .deb files are the same with and without the tests")


@check("reprotest")
def reprotest(deb: Path):
    # reprotest's user_group variation needs a second build user of its own;
    # the kernel variation (setarch) is kept, and the CPU count varies.
    jobs = os.cpu_count() or 1
    env = dict(os.environ, DEB_BUILD_OPTIONS=f"parallel={jobs} nocheck")
    result = run(["reprotest", f"--min-cpus={jobs}", "--vary=-user_group", f"--store-dir={deb / 'reprotest'}",
                  ".", "--", "null"], cwd=deb / "tesselo", env=env)
    if result.returncode != 0:
        raise Failure(f"reprotest:\n{result.stdout[-12000:]}{result.stderr[-6000:]}")
    print("".join(line + "\n" for line in result.stdout.splitlines() if "Reproduction successful" in line), end="")


@check("autopkgtest")
def autopkgtest(deb: Path, user: str):
    result = run(["autopkgtest", "--user", user, "-B", str(package(deb)), ".", "--", "null"], cwd=deb / "tesselo")
    if result.returncode != 0:
        raise Failure(f"autopkgtest (exit status {result.returncode}):\n"
                      f"{result.stdout[-12000:]}{result.stderr[-12000:]}")
    print("".join(line + "\n" for line in result.stdout.splitlines() if re.match(r"[a-z-]+ +PASS", line)), end="")


@check("piuparts")
def piuparts(deb: Path, base: Path, release: str, mirror: str):
    # The folder Debian 13's debconf leaves for its temporary files is no
    # package's leftover.
    result = run(["piuparts", f"--basetgz={base}", f"--distribution={release}", f"--mirror={mirror} main",
                  "--ignore=/var/cache/debconf/tmp.ci/", "--tmpdir=/var/tmp", str(package(deb))])
    if result.returncode != 0:
        raise Failure(f"piuparts:\n{result.stdout[-12000:]}{result.stderr[-6000:]}")
    print("".join(line + "\n" for line in result.stdout.splitlines() if "PASS: All tests" in line), end="")


def expected_files(desktop_id, readme, architecture):
    """Every file the package installs, relative to the root of the install;
    readme is the README it was built from, which debhelper compresses only
    when it is over 4 KiB."""
    hicolor = "usr/share/icons/hicolor"
    doc = "usr/share/doc/tesselo"
    files = {
        PROGRAM,
        print_module(architecture),
        f"usr/share/applications/{desktop_id}.desktop",
        f"usr/share/metainfo/{desktop_id}.metainfo.xml",
        f"{hicolor}/scalable/apps/{desktop_id}.svg",
        "usr/share/man/man6/tesselo.6.gz",
        f"{doc}/README.md.gz" if readme.stat().st_size > 4096 else f"{doc}/README.md",
        f"{doc}/changelog.Debian.gz",
        f"{doc}/copyright",
        "usr/share/lintian/overrides/tesselo",
    }
    files.update(f"{hicolor}/{n}x{n}/apps/{desktop_id}.png" for n in ICON_SIZES)
    return files


@functools.cache
def print_module(architecture):
    multiarch = run(["dpkg-architecture", "-a", architecture, "-qDEB_HOST_MULTIARCH"], check=True).stdout.strip()
    return PRINT_MODULE.format(multiarch=multiarch)


def files_under(root):
    return {str(p.relative_to(root)) for p in root.rglob("*") if not p.is_dir()}


def compare_files(actual, expected, where):
    missing, extra = sorted(expected - actual), sorted(actual - expected)
    if missing or extra:
        raise Failure(f"{where} differs from the expected files:\n"
                      + "".join(f"  missing    {f}\n" for f in missing)
                      + "".join(f"  unexpected {f}\n" for f in extra))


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
    # Debian's PATH holds /usr/games, where the game is installed.
    if entry.get("Exec", "").split(" ")[0] != Path(PROGRAM).name:
        raise Failure(f"the desktop entry runs {entry.get('Exec')!r}, not the installed {PROGRAM}")

    component = ElementTree.parse(root / f"usr/share/metainfo/{desktop_id}.metainfo.xml").getroot()
    if component.findtext("id") != desktop_id:
        raise Failure(f"the metainfo id is {component.findtext('id')!r}, not {desktop_id!r}")
    if component.findtext("launchable") != f"{desktop_id}.desktop":
        raise Failure(f"the metainfo launches {component.findtext('launchable')!r}")
    if component.findtext("provides/binary") != Path(PROGRAM).name:
        raise Failure(f"the metainfo provides {component.findtext('provides/binary')!r}")

    dynamic = run(["readelf", "--dynamic", str(root / PROGRAM)], check=True).stdout
    search = [line.strip() for line in dynamic.splitlines() if "RPATH" in line or "RUNPATH" in line]
    if search:
        raise Failure(f"the program carries its own library search path: {search}")
    if "libQt6PrintSupport" in dynamic:
        raise Failure("the program links Qt's print support, which it should load only to print")


def relation(deb_file, field):
    return run(["dpkg-deb", "-f", str(deb_file), field], check=True).stdout.strip()


def satisfied(dependency, architecture):
    """Whether an installed package meets one Depends term such as 'libc6 (>= 2.34)'
    of a package of architecture."""
    name, _, condition = dependency.strip().partition(" ")
    # A library of the package's architecture beside this machine's (a cross build's root) by its
    # qualified name.
    query = run(["dpkg-query", "-W", "-f", "${db:Status-Status} ${Version}", f"{name}:{architecture}"])
    if query.returncode != 0:
        query = run(["dpkg-query", "-W", "-f", "${db:Status-Status} ${Version}", name])
    status, _, version = query.stdout.partition(" ")
    if query.returncode != 0 or status != "installed":
        return False
    if not condition:
        return True
    operator, wanted = condition.strip("()").split()
    return subprocess.run(["dpkg", "--compare-versions", version, operator, wanted]).returncode == 0


def unpacked(deb_file, root):
    subprocess.run(["dpkg-deb", "-x", str(deb_file), str(root)], check=True)
    return root


@check("dpkg-deb", "dpkg-query", "dpkg", "dpkg-architecture", "readelf")
def contents(deb: Path, desktop_id: str):
    deb_file = package(deb)
    architecture = relation(deb_file, "Architecture")
    if relation(deb_file, "Section") != "games":
        raise Failure(f"the package's section is {relation(deb_file, 'Section')!r}, not games")
    depends, recommends = relation(deb_file, "Depends"), relation(deb_file, "Recommends")
    # The libraries come from the binary; what Qt loads at run time cannot.
    for needed in ("libc6", "libqt6widgets6", "libqt6gui6", "libqt6printsupport6"):
        if needed not in depends:
            raise Failure(f"the package does not depend on {needed}: Depends: {depends}")
    for wanted in ("fonts-liberation", "fonts-dejavu-core", "qt6-wayland", "qt6-translations-l10n"):
        if wanted not in depends + recommends:
            raise Failure(f"the package neither depends on nor recommends {wanted}")
    # The Han faces are large, and a Chinese desktop brings its own.
    if "fonts-noto-cjk" not in relation(deb_file, "Suggests") or "fonts-noto-cjk" in depends + recommends:
        raise Failure("the package should suggest fonts-noto-cjk, and neither depend on it nor recommend it")
    unmet = [d.strip() for d in depends.split(",")
             if not any(satisfied(term, architecture) for term in d.split("|"))]
    if unmet:
        raise Failure(f"this system does not satisfy the package's dependencies {unmet}")

    with tempfile.TemporaryDirectory() as work:
        root = unpacked(deb_file, Path(work))
        compare_files(files_under(root), expected_files(desktop_id, deb / "tesselo/README.md", architecture),
                      "the package")
        check_consistency(root, desktop_id)


def start_files_carry_cet():
    """Whether the C start files every program is linked with are marked for
    control-flow protection (IBT and SHSTK). Where they are not (Debian 12 and
    13), the linker marks no program, whatever its own code was compiled with."""
    start = run(["gcc", "-print-file-name=Scrt1.o"], check=True).stdout.strip()
    notes = run(["readelf", "--notes", start], check=True).stdout
    return "x86 feature: IBT, SHSTK" in notes


@check("dpkg", "dpkg-deb", "dpkg-architecture", "hardening-check", "objdump", "readelf", "gcc")
def hardening(deb: Path):
    architecture = relation(package(deb), "Architecture")
    module = print_module(architecture)
    known_options = run(["hardening-check", "--help"]).stdout
    with tempfile.TemporaryDirectory() as work:
        root = unpacked(package(deb), Path(work))
        options = []
        # Each processor's own control-flow marks, where dpkg-buildflags gives
        # them: IBT and SHSTK on amd64 (not on i386), BTI and PAC on arm64;
        # hardening-check (Debian 13's) asks for both everywhere.
        if architecture != "arm64" and "--nobranchprotection" in known_options:
            options.append("--nobranchprotection")
        if architecture != "amd64":
            options.append("--nocfprotection")
        elif not start_files_carry_cet():
            # Then the package's own code must still be compiled for it: its
            # indirect branch targets begin with ENDBR64.
            for binary in (PROGRAM, module):
                code = run(["objdump", "--disassemble", str(root / binary)], check=True).stdout
                if "endbr64" not in code:
                    raise Failure(f"{binary} was not compiled with -fcf-protection")
            options.append("--nocfprotection")
        for binary in (PROGRAM, module):
            result = run(["hardening-check", *options, str(root / binary)])
            if result.returncode != 0:
                raise Failure(f"hardening-check {' '.join(options)} {binary}:\n{result.stdout}{result.stderr}")


@check("dpkg-deb")
def starts(deb: Path, desktop_id: str, startup_x11: Path):
    with tempfile.TemporaryDirectory() as work:
        root = unpacked(package(deb), Path(work))
        entry = desktop_entry(root / f"usr/share/applications/{desktop_id}.desktop")
        result = subprocess.run([str(startup_x11), str(root / PROGRAM), str(Path(work) / "screenshot.png"),
                                 entry.get("StartupWMClass", "")])
        if result.returncode != 0:
            raise Failure(f"startup_x11 failed on the packaged program (exit code {result.returncode})")


# The catalogues, whose StoreListing texts the desktop entry and the metainfo carry.
CATALOGUES = Path(__file__).resolve().parents[2] / "translations"
STORE_CONTEXT = "StoreListing"
# Debian's own Python, which has GLib's introspection bindings.
SYSTEM_PYTHON = "/usr/bin/python3"
READ_DESKTOP_ENTRY = """
import sys, gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
entry = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
print(entry.get_name()); print(entry.get_generic_name()); print(entry.get_description())
print(";".join(entry.get_keywords()))
"""


def catalogue_texts(path, context):
    texts = {}
    for element in ElementTree.parse(path).getroot().iter("context"):
        if element.findtext("name") != context:
            continue
        for message in element.iter("message"):
            translation = message.find("translation")
            if translation is not None and not translation.get("type") and translation.text:
                texts[message.findtext("source")] = translation.text
    return texts


def locale_of(language):
    """The locale a desktop in language runs under: pt_BR as it is, de as de_DE."""
    return language if "_" in language else f"{language}_{language.upper()}"


def mount_namespace():
    """The unshare command that gives a private mount namespace here: root's own
    or, for a normal user, one in a user namespace. Skips where neither can be
    made (in a chroot whose / is not a mount point, or that forbids user
    namespaces)."""
    errors = []
    for command in (["unshare", "--mount", "--propagation", "private"],
                    ["unshare", "--user", "--map-root-user", "--mount", "--propagation", "private"]):
        result = run(command + ["true"])
        if result.returncode == 0:
            return command
        errors.append(result.stderr.strip())
    with open("/proc/self/mountinfo", encoding="utf-8") as mounts:
        if "/" not in (line.split()[4] for line in mounts):
            errors.insert(0, "/ is not a mount point, as in a chroot")
    raise Skip(f"no mount namespace here ({'; '.join(errors)})")


ENGLISH = {"name": "Tesselo", "generic": "Letter Tile Game",
           "summary": "Build a block of interlocking words from random letter tiles"}


@contextlib.contextmanager
def installed_in_languages(build, languages):
    """Installs build into a temporary folder, with the locale of each language
    made there (a machine need not have them). Yields the folder, the installed
    root and, for each language, its locale, the environment of a desktop in it
    and the name, generic name and summary its catalogue gives."""
    with tempfile.TemporaryDirectory() as work:
        work = Path(work)
        root = work / "root"
        result = run(["cmake", "--install", str(build), "--prefix", "/usr"], env=dict(os.environ, DESTDIR=str(root)))
        if result.returncode != 0:
            raise Failure(f"cmake --install failed:\n{result.stdout}{result.stderr}")
        locales = work / "locales"
        locales.mkdir()
        cases = []
        for language in languages.split():
            catalogue = CATALOGUES / f"tesselo_{language}.ts"
            texts = catalogue_texts(catalogue, STORE_CONTEXT)
            wanted = {key: texts.get(text) for key, text in ENGLISH.items()}
            if None in wanted.values() or wanted["summary"] == ENGLISH["summary"]:
                raise Failure(f"{catalogue} lacks the name or summary: {wanted}")
            locale = locale_of(language)
            result = run(["localedef", "-i", locale, "-f", "UTF-8", str(locales / f"{locale}.UTF-8")])
            if result.returncode != 0:
                raise Failure(f"localedef cannot make {locale}.UTF-8 (package locales):\n{result.stderr}")
            env = {k: v for k, v in os.environ.items() if not k.startswith(("LC_", "LANGUAGE"))}
            env.update(LANG=f"{locale}.UTF-8", LOCPATH=str(locales))
            # GLib takes an entry only when its program is on the PATH.
            env["PATH"] = os.pathsep.join([str(root / "usr/bin"), str(root / "usr/games"), env.get("PATH", "")])
            cases.append((locale, env, wanted))
        yield work, root, cases


@check("cmake", "localedef")
def desktop_speaks(build: Path, desktop_id: str, languages: str):
    with installed_in_languages(build, languages) as (_, root, cases):
        desktop = root / f"usr/share/applications/{desktop_id}.desktop"
        for locale, env, wanted in cases:
            result = run([SYSTEM_PYTHON, "-c", READ_DESKTOP_ENTRY, str(desktop)], env=env)
            if result.returncode != 0:
                raise Failure(f"GLib cannot read {desktop.name}:\n{result.stderr}")
            name, generic, comment, _ = result.stdout.split("\n", 3)
            if (name, generic, comment) != (wanted["name"], wanted["generic"], wanted["summary"]):
                raise Failure(f"under {locale} GLib reads the desktop entry as {result.stdout!r}, not {wanted}")


@check("cmake", "localedef", "appstreamcli", "unshare")
def metainfo_speaks(build: Path, desktop_id: str, languages: str):
    # appstreamcli reads only the system's metainfo folder: the one just
    # installed is bound there, in a mount namespace of its own.
    unshare = mount_namespace()
    script = ('mount --bind "$1" /usr/share/metainfo && '
              'exec appstreamcli get --details --no-cache --cachepath "$2" "$3"')
    with installed_in_languages(build, languages) as (work, root, cases):
        for locale, env, wanted in cases:
            cache = work / f"cache-{locale}"
            cache.mkdir()
            result = run(unshare + ["sh", "-c", script, "sh", str(root / "usr/share/metainfo"), str(cache), desktop_id],
                         env=env)
            if result.returncode != 0:
                raise Failure(f"appstreamcli get {desktop_id} failed:\n{result.stdout}{result.stderr}")
            # Its labels are in the language too ("Zusammenfassung: ..."); the values are compared.
            # A value too long for the label's line goes, wrapped, on indented lines under it.
            values = []
            for line in result.stdout.splitlines():
                if line.startswith("  ") and values:
                    values[-1] = f"{values[-1]} {line.strip()}".strip()
                else:
                    values.append(line.partition(": ")[2].strip())
            for key in ("name", "summary"):
                if wanted[key] not in values:
                    raise Failure(f"under {locale} appstreamcli does not give the {key} {wanted[key]!r}:\n"
                                  f"{result.stdout}")


def main():
    function, tools = CHECKS.get(sys.argv[1] if len(sys.argv) > 1 else "", (None, ()))
    parameters = list(inspect.signature(function).parameters.values()) if function else []
    rest = [p for p in parameters if p.kind == p.VAR_POSITIONAL]
    fixed = [p for p in parameters if p.kind != p.VAR_POSITIONAL]
    if function is None or len(sys.argv) < 2 + len(fixed) or (not rest and len(sys.argv) > 2 + len(fixed)):
        sys.exit(__doc__)
    try:
        missing = [tool for tool in tools if shutil.which(tool) is None]
        if missing:
            raise Skip(f"not installed: {', '.join(missing)}")
        values = sys.argv[2:]
        function(*(parameter.annotation(value) for parameter, value in zip(fixed, values)), *values[len(fixed):])
    except Skip as skip:
        print(f"SKIP: {skip}")
        return SKIP
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
