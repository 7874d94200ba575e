#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# .ci/package-checks.sh RELEASE [ARCH]: the Debian package of this commit,
# checked as a sponsor would, in a fresh root of RELEASE (bookworm, trixie...)
# for ARCH (this machine's by default), by the checks of
# tests/packaging/check_package.py (which says what each one asks):
#   build        as a normal user, its tests included
#   lintian contents hardening build_flags nocheck reprotest
#   autopkgtest  each test as a normal user
#   piuparts     in a root of its own, made from a minimal one
# On a foreign ARCH the build (with its tests), contents and hardening run: in
# a root of ARCH where this machine runs ARCH's code itself (i386 on amd64),
# else cross-built in a root of this machine's architecture (dpkg-buildpackage
# -a ARCH, with the build's programs and tests under qemu-user), with
# build_flags too. TESSELO_PACKAGE_CHECKS names the checks to run after the
# build (all of them by default), e.g. TESSELO_PACKAGE_CHECKS="reprotest
# autopkgtest". Each check runs in a fresh root of .ci/debian-root.sh,
# which holds the build's, the checks' and the tests' packages, the build's
# folder being bound in at /build. Exits non-zero on the first failure.
# .ci/package-checks.sh --roots RELEASE [ARCH] only makes sure the roots the
# checks use are cached, and checks nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
TESSELO_ROOT=$(pwd)
source scripts/common.sh
ensure_packages "${TESSELO_CI_PACKAGES[@]}"
roots_only=no
[ "${1:-}" != --roots ] || { roots_only=yes; shift; }
release=${1:?usage: .ci/package-checks.sh [--roots] RELEASE [ARCH]}
arch=${2:-$(dpkg --print-architecture)}
native=$([ "$arch" = "$(dpkg --print-architecture)" ] && echo yes || echo no)
cross=no
[ "$native" = yes ] || arch-test -n "$arch" >/dev/null || cross=yes
mirror=http://deb.debian.org/debian
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-6}
# The normal user of .ci/debian-root.sh's roots.
builder=1000

# The root's packages: the build's, the checks' and the tests'.
mapfile -t packages < <(python3 - <<'EOF'
import re
def names(field, text):
    found = re.search(rf"^{field}:(.*?)(?=^\S|\Z)", text, re.M | re.S)
    for item in found.group(1).split(","):
        name = re.sub(r"\(.*?\)|<.*?>|\[.*?\]", "", item).strip()
        if name and not name.startswith("@"):
            yield {"debhelper-compat": "debhelper"}.get(name, name)
control = open("debian/control").read().split("\n\n")[0]
tests = open("debian/tests/control").read().split("\n\n")
wanted = set(names("Build-Depends", control))
for stanza in tests:
    wanted.update(n for n in names("Depends", stanza) if n != "tesselo")
print("\n".join(sorted(wanted)))
EOF
)
[ ${#packages[@]} -gt 0 ] || { echo "cannot read the packages from debian/control" >&2; exit 1; }
# What the checks run: tests/packaging/check_package.py, git (which copies the
# source) and hardening-check (devscripts).
checkers=(python3 git devscripts build-essential fakeroot passwd ca-certificates)
packages+=("${checkers[@]}")
[ "$native" = yes ] && packages+=(lintian blhc autopkgtest reprotest disorderfs faketime locales-all)
desktop_id=$(sed -n 's/^set(TESSELO_DESKTOP_ID \(.*\))$/\1/p' packaging/CMakeLists.txt)

work=$(mktemp -d /var/tmp/tesselo-package.XXXXXX)
# The PID of the .ci/debian-root.sh run while one runs: on SIGTERM it
# stops everything it started in its root and removes the root.
run_pid=
cleanup() {
    if [ -n "$run_pid" ]; then kill "$run_pid" 2>/dev/null || true; wait "$run_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# step name command...: runs a check, its output in a log that is shown in
# full (its last 200 lines) only when it fails, else what it found.
step() {
    local name=$1 start=$SECONDS
    shift
    case " ${TESSELO_PACKAGE_CHECKS:-$name} " in
        *" $name "*) ;;
        *) [ "$name" = root ] || [ "$name" = build ] || return 0 ;;
    esac
    local code=0
    "$@" >"$work/$name.log" 2>&1 || code=$?
    if [ "$code" -ne 0 ]; then
        tail -n 200 "$work/$name.log"
        echo "package check $name failed on $release $arch (exit status $code)"
        exit 1
    fi
    grep -v -e "^Running " -e "^ok$" -e "^I: " -e "^debian-root.sh" "$work/$name.log" | tail -n 5 || true
    echo "CI step \"package $release $arch: $name\" took $((SECONDS - start)) s"
}

# The root of the checks: the apt variant (the essential packages and apt)
# with the packages above, no more; a cross build's, with the Build-Depends
# for ARCH that apt gives it.
root=(--arch "$arch" --variant apt --only --with "$(IFS=,; echo "${packages[*]}")")
[ "$cross" = no ] || root=(--host-arch "$arch" --variant apt --only --with "$(IFS=,; echo "${checkers[*]},blhc")")

# tracked command...: runs command (.ci/debian-root.sh) so that the
# cleanup above stops it.
tracked() {
    "$@" &
    run_pid=$!
    local code=0
    wait "$run_pid" || code=$?
    run_pid=
    return "$code"
}

# check [--user] [debian-root.sh option...] NAME ARG...: runs the check NAME
# of tests/packaging/check_package.py on /build in a fresh copy of the root, as
# root, or as the normal user tester with --user.
check() {
    local options=()
    while [[ $1 == -* ]]; do options+=("$1"); shift; done
    tracked .ci/debian-root.sh "${root[@]}" "${options[@]}" --bind "$work/build:/build" \
        --env "DEB_BUILD_OPTIONS=parallel=$jobs" "$release" -- python3 tests/packaging/check_package.py "$1" /build "${@:2}"
}

make_root() {
    tracked .ci/debian-root.sh --prepare "${root[@]}" "$release"
}

piuparts_check() {
    # piuparts makes its own roots from a minimal one (minbase), which it
    # takes as a gzipped tarball; it runs in a root of its own release.
    tracked .ci/debian-root.sh --prepare --arch "$arch" --only "$release" >"$work/base"
    zstd -q -dc "$(tail -n 1 "$work/base")" | gzip -1 >"$work/build/base.tar.gz"
    local root=(--arch "$arch" --only --with piuparts,python3)
    check piuparts /build/base.tar.gz "$release" "$mirror"
}

mkdir "$work/build"
chown $builder:$builder "$work/build"
step root make_root
if [ "$roots_only" = yes ]; then
    # piuparts' minimal root too.
    [ "$native" = no ] || tracked .ci/debian-root.sh --prepare --arch "$arch" --only "$release" >/dev/null
    exit 0
fi
if [ "$cross" = yes ]; then
    step build check --user build /srv/tesselo -a "$arch" -Pcross -B
else
    step build check --user build /srv/tesselo
fi
step contents check contents "$desktop_id"
step hardening check hardening
[ "$cross" = no ] || step build_flags check build_flags
if [ "$native" = yes ]; then
    step lintian check --user lintian
    step build_flags check build_flags
    step nocheck check --user nocheck
    step reprotest check reprotest
    step autopkgtest check autopkgtest tester
    step piuparts piuparts_check
fi
