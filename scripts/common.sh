# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by ./run, ./test and .ci/run: install what is missing, then configure and build.
# Sourced, not run.
# TESSELO_INSTALL=no installs nothing; neither is anything installed where dpkg
# or apt-get is missing. Then the build uses what is there, and what it cannot
# do without is named.

# Debian packages that building and running the program need.
TESSELO_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-liberation fonts-dejavu-core
    # the Han characters of the Chinese texts
    fonts-noto-cjk
    # translations: Qt's Linguist tools for CMake (lupdate, lrelease) and
    # Qt's own catalogues, which the program loads for the player's language
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
)
# What the tests, benchmarks, fuzzing and packaging checks need on top.
TESSELO_TEST_PACKAGES=(
    xvfb xauth x11-utils
    poppler-utils cups-daemon cups-client cups-filters
    # the sanitizer runtime of the release's default clang (unversioned names)
    clang libclang-rt-dev
    libbenchmark-dev valgrind
    # the Debian package: its build, lintian, hardening-check (devscripts),
    # the manual page and licence checks, and the desktop metadata validators
    desktop-file-utils appstream dpkg-dev file git
    # GLib's reader of desktop entries and the locales' sources, for
    # the translations of the desktop entry and the metainfo
    python3-gi locales
    build-essential debhelper lintian devscripts mandoc reuse
    # accessibility: Qt's platform headers for the in-process test, and the
    # bus, its client and a key sender for the test through the real bus
    qt6-base-private-dev at-spi2-core dbus-daemon dbus-bin python3-pyatspi xdotool
    # the windows seen from outside: the close request, and their pictures
    python3-xlib imagemagick
    # the screen reader and the speech server the Orca test listens through
    orca speech-dispatcher
    # the default voice, whose phonemes show how a letter in a sentence is said
    espeak-ng
    # contrast under GTK's dark theme
    qt6-gtk-platformtheme
    # the Wayland session: Qt's Wayland plugin, a headless compositor with a
    # seat, the holder of a keyboard and a pointer on the seat (which presses
    # the tests' keys), its screenshot tool, and the X server Orca needs
    # there with xhost to let the session's user in
    qt6-wayland sway wayvnc grim xwayland x11-xserver-utils
    # GNOME's compositor, headless, and the PipeWire its screen casts (the
    # frame of its absolute pointer and touch positions) need, and
    # GStreamer's PipeWire source, its converter and its Python binding,
    # which take a picture from such a cast
    mutter pipewire-bin gstreamer1.0-pipewire gstreamer1.0-plugins-base gir1.2-gstreamer-1.0
    # KDE's compositor, headless (its fake input holds the seat's devices),
    # with the title bars it draws, as on a KDE desktop: without them Qt
    # draws its own, and KWin 6 gives the size asked for the window's area
    # to the whole, title bar and all
    kwin-wayland kwin-style-breeze
)
# What .ci/run needs on top to build and enter a root of another Debian
# release (.ci/debian-root.sh): mmdebstrap builds it, bwrap runs in it.
TESSELO_CI_PACKAGES=(mmdebstrap bubblewrap debian-archive-keyring zstd)
# The Debian package's checks (.ci/package-checks.sh) run in such roots,
# made with their tools (lintian, blhc, reprotest, autopkgtest, piuparts);
# mmdebstrap makes roots of another architecture with these.
TESSELO_CI_PACKAGES+=(uidmap arch-test)
# The house style's checker (scripts/check-format.sh).
TESSELO_FORMAT_PACKAGES=(clang-format)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# What the tests run, by command: where one is missing, its tests skip and say so.
TESSELO_TEST_TOOLS=(
    Xvfb sway wayvnc grim mutter pipewire kwin_wayland Xwayland xhost xdotool pdftoppm cupsd orca speech-dispatcher python3
    desktop-file-validate appstreamcli mandoc reuse dpkg-buildpackage lintian hardening-check
)

# have tool: whether tool is an executable program on the PATH.
have() {
    local path
    path=$(command -v "$1") && [ -x "$path" ]
}

# installing: whether packages are installed (dpkg and apt-get present, and
# TESSELO_INSTALL is not "no").
installing() {
    [ "${TESSELO_INSTALL:-yes}" != no ] && have dpkg-query && have apt-get
}

# check_build_tools: stops, naming them, when build tools are missing (Qt's
# missing parts are named by CMake when it configures).
check_build_tools() {
    local missing=()
    local why
    have cmake || missing+=("cmake (3.25 or later)")
    if [ -n "${CXX:-}" ]; then
        have "${CXX%% *}" || missing+=("the C++ compiler CXX=$CXX")
    elif ! have c++ && ! have g++ && ! have clang++; then
        missing+=("a C++20 compiler (g++ or clang++)")
    fi
    have ninja || have make || missing+=("ninja or make")
    if [ "${TESSELO_INSTALL:-yes}" = no ]; then
        why="TESSELO_INSTALL=no"
    else
        why="no dpkg or apt-get here"
    fi
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing nothing ($why). Missing, to build:" >&2
        printf '  %s\n' "${missing[@]}" >&2
        exit 1
    fi
    echo "Installing nothing ($why): building with what is here."
}

# report_test_tools: names the test tools that are missing, whose tests skip.
report_test_tools() {
    local tool absent=()
    for tool in "${TESSELO_TEST_TOOLS[@]}"; do
        have "$tool" || absent+=("$tool")
    done
    [ ${#absent[@]} -eq 0 ] || echo "Not installed, so their tests skip: ${absent[*]}"
}

# ensure_packages pkg...: installs every package that dpkg does not report as
# "install ok installed" (a removed package whose configuration files remain
# counts as missing). Without installing, checks the build tools instead.
ensure_packages() {
    local missing=()
    local pkg
    if ! installing; then
        check_build_tools
        return 0
    fi
    for pkg in "$@"; do
        [ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)" = "install ok installed" ] || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get -o DPkg::Lock::Timeout=900 update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build preset dir [-DNAME=VALUE...] [--target target...]:
# configures dir with that preset of CMakePresets.json and the values given,
# then builds it incrementally (the targets given, else everything).
# CMAKE_BUILD_TYPE and TESSELO_WERROR, where the environment sets them,
# override the preset's and what the folder holds. Make builds where Ninja is
# missing and nothing is installed.
configure_and_build() {
    local preset=$1 dir=$2
    shift 2
    local options=()
    while [ $# -gt 0 ] && [ "$1" != --target ]; do
        options+=("$1")
        shift
    done
    [ -z "${CMAKE_BUILD_TYPE:-}" ] || options+=("-DCMAKE_BUILD_TYPE=$CMAKE_BUILD_TYPE")
    [ -z "${TESSELO_WERROR:-}" ] || options+=("-DTESSELO_WERROR=$TESSELO_WERROR")
    have ninja || installing || options+=(-G "Unix Makefiles")
    (cd "$TESSELO_ROOT" && cmake --preset "$preset" -B "$dir" "${options[@]}")
    CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)} cmake --build "$dir" "$@"
}
