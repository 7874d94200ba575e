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
    xvfb xauth x11-utils libxcb1-dev libxcb-xtest0-dev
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
    # frame of its absolute pointer and touch positions) need
    mutter pipewire-bin
)
# What .ci/run needs on top to build and enter a root of another Debian
# release (scripts/debian-root.sh): mmdebstrap builds it, bwrap runs in it.
TESSELO_CI_PACKAGES=(mmdebstrap bubblewrap debian-archive-keyring zstd)
# The Debian package's checks (scripts/package-checks.sh) run in such roots,
# made with their tools (lintian, blhc, reprotest, autopkgtest, piuparts);
# mmdebstrap makes roots of another architecture with these.
TESSELO_CI_PACKAGES+=(uidmap arch-test)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# What the tests run, by command: where one is missing, its tests skip and say so.
TESSELO_TEST_TOOLS=(
    Xvfb sway wayvnc grim mutter pipewire Xwayland xhost xdotool pdftoppm cupsd orca speech-dispatcher python3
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

# The generator: Ninja, or Make where ninja is missing and nothing is installed.
tesselo_generator() {
    if have ninja || installing; then echo Ninja; else echo "Unix Makefiles"; fi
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
    # A build folder configured before these were present has not found them.
    TESSELO_PACKAGES_ADDED=1
}

# cache_value dir name: name's value in dir/CMakeCache.txt, empty when unset.
cache_value() {
    sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt" 2>/dev/null | head -n 1
}

# configure_build_dir dir [-DNAME=VALUE...]: makes dir a build folder with
# the values given. The generator, build type and warnings as errors are the
# environment's CMAKE_GENERATOR and CMAKE_BUILD_TYPE (CMake's own) and
# TESSELO_WERROR, where set; where not, a folder keeps the ones it was
# configured with, and a new one gets tesselo_generator's, RelWithDebInfo and
# OFF. So ./run and ./test share a folder without either undoing what the
# other configured. A folder configured earlier is reused only when
# its cache already holds every one of these values and no package was just
# installed; otherwise it is reconfigured, and started afresh when its
# generator or compiler differs.
# Callers give every option they depend on, ON or OFF, so a folder configured
# with other options never passes for theirs.
configure_build_dir() {
    local dir=$1
    shift
    local type=${CMAKE_BUILD_TYPE:-$(cache_value "$dir" CMAKE_BUILD_TYPE)}
    local werror=${TESSELO_WERROR:-$(cache_value "$dir" TESSELO_WERROR)}
    local wanted=("-DCMAKE_BUILD_TYPE=${type:-RelWithDebInfo}" "-DTESSELO_WERROR=${werror:-OFF}" "$@")
    local fresh=()
    local stale=0
    local arg name value
    local generator=${CMAKE_GENERATOR:-$(cache_value "$dir" CMAKE_GENERATOR)}
    [ -n "$generator" ] || generator=$(tesselo_generator)
    if [ -f "$dir/CMakeCache.txt" ] && [ "$(cache_value "$dir" CMAKE_GENERATOR)" != "$generator" ]; then
        fresh=(--fresh)
    elif [ ! -f "$dir/CMakeCache.txt" ] || { [ ! -f "$dir/build.ninja" ] && [ ! -f "$dir/Makefile" ]; } \
        || [ -n "${TESSELO_PACKAGES_ADDED:-}" ]; then
        stale=1
    else
        for arg in "${wanted[@]}"; do
            name=${arg#-D}
            value=${name#*=}
            name=${name%%=*}
            name=${name%%:*}
            if [ "$(cache_value "$dir" "$name")" != "$value" ]; then
                stale=1
                [ "$name" = CMAKE_CXX_COMPILER ] && fresh=(--fresh)
            fi
        done
    fi
    if [ ${#fresh[@]} -gt 0 ] || [ "$stale" -eq 1 ]; then
        cmake "${fresh[@]}" -S "$TESSELO_ROOT" -B "$dir" -G "$generator" "${wanted[@]}"
    fi
}

# build_config dir: the configuration dir builds: its build type, also with a
# multi-configuration generator (which builds each in a folder of its name).
build_config() {
    cache_value "$1" CMAKE_BUILD_TYPE
}

# config_folder dir: the folder of a target's output below its own folder:
# "" for a single-configuration generator, "<config>/" for a multi-configuration one.
config_folder() {
    case "$(cache_value "$1" CMAKE_GENERATOR)" in
    *Multi-Config*) echo "$(build_config "$1")/" ;;
    esac
}

# configure_and_build dir [-DNAME=VALUE...] [--target target...]:
# configure_build_dir, then an incremental build of the targets (everything
# unless given).
configure_and_build() {
    local dir=$1
    shift
    local options=()
    while [ $# -gt 0 ] && [ "$1" != --target ]; do
        options+=("$1")
        shift
    done
    configure_build_dir "$dir" "${options[@]}"
    CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)} \
        cmake --build "$dir" --config "$(build_config "$dir")" "$@"
}
