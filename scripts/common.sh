# Shared by ./run, ./test and .ci/run: install what is missing, then configure and build.
# Sourced, not run.

# Debian packages that building and running the program need.
TESSELO_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-liberation fonts-dejavu-core
)
# What the tests, benchmarks, fuzzing and packaging checks need on top.
TESSELO_TEST_PACKAGES=(
    xvfb xauth x11-utils libxcb1-dev libxcb-xtest0-dev
    poppler-utils cups cups-client cups-bsd printer-driver-cups-pdf
    clang libclang-rt-14-dev
    libbenchmark-dev valgrind
    desktop-file-utils appstream dpkg-dev file
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# ensure_packages pkg...: installs only the packages dpkg does not report as installed.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build dir [cmake args...]: incremental Ninja build in dir.
configure_and_build() {
    local dir=$1
    shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$TESSELO_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    else
        cmake "$dir" "$@" >/dev/null
    fi
    cmake --build "$dir"
}
