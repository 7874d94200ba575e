#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/package-checks.sh RELEASE [ARCH]: the Debian package of this commit,
# checked as a sponsor would, in a fresh root of RELEASE (bookworm, trixie...)
# for ARCH (this machine's by default):
#   build      dpkg-buildpackage as a normal user, its tests included
#   lintian    -EvIL +pedantic on the upload: any tag fails
#   blhc       the build log passes every hardening flag: any report fails
#   nocheck    the same without the tests (nocheck option and profile): the
#              same .deb files, byte for byte
#   reprotest  two builds varying the build path, time, locale, umask, file
#              order, environment, home, time zone, host name and CPU count
#   autopkgtest  debian/tests on the installed package (virt server null,
#              inside the fresh root), each test as a normal user
#   piuparts   install, remove and purge in a minimal root
# On a foreign ARCH only the build (with its tests) runs: in a root of ARCH
# where this machine runs ARCH's code itself (i386 on amd64), else cross-built
# in a root of this machine's architecture (dpkg-buildpackage -a ARCH, with
# the build's programs and tests under qemu-user), its flags checked by blhc.
# TESSELO_PACKAGE_CHECKS
# names the checks to run after the build (all of them by default), e.g.
# TESSELO_PACKAGE_CHECKS="reprotest autopkgtest". Each step runs in a
# fresh root of scripts/debian-root.sh, which holds the build's, the checks'
# and the tests' packages, the source and its results being bound in at
# /build. Exits non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
TESSELO_ROOT=$(pwd)
source scripts/common.sh
ensure_packages "${TESSELO_CI_PACKAGES[@]}"
release=${1:?usage: scripts/package-checks.sh RELEASE [ARCH]}
arch=${2:-$(dpkg --print-architecture)}
native=$([ "$arch" = "$(dpkg --print-architecture)" ] && echo yes || echo no)
cross=no
[ "$native" = yes ] || arch-test -n "$arch" >/dev/null || cross=yes
mirror=http://deb.debian.org/debian
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-6}
# The normal user of scripts/debian-root.sh's roots.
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
packages+=(build-essential fakeroot passwd ca-certificates)
[ "$native" = yes ] && packages+=(lintian blhc autopkgtest reprotest disorderfs faketime locales-all)

work=$(mktemp -d /var/tmp/tesselo-package.XXXXXX)
# The PID of the scripts/debian-root.sh run while one runs: on SIGTERM it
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
# full (its last 200 lines) only when it fails.
step() {
    local name=$1 start=$SECONDS
    shift
    case " ${TESSELO_PACKAGE_CHECKS:-$name} " in
        *" $name "*) ;;
        *) [ "$name" = root ] || [ "$name" = build ] || return 0 ;;
    esac
    if ! "$@" >"$work/$name.log" 2>&1; then
        tail -n 200 "$work/$name.log"
        echo "package check $name failed on $release $arch"
        exit 1
    fi
    # What each check found, in its own words.
    grep -hE "tests passed|the same with and without|Reproduction successful|^[a-z-]+ +PASS|PASS: All tests" \
        "$work/$name.log" | sort -u || true
    echo "CI step \"package $release $arch: $name\" took $((SECONDS - start)) s"
}

# The root of the checks: the apt variant (the essential packages and apt)
# with the packages above, no more.
root=(--arch "$arch" --variant apt --only --with "$(IFS=,; echo "${packages[*]}")")
# A cross build's root: apt gives it the Build-Depends for ARCH.
[ "$cross" = no ] || root=(--host-arch "$arch" --variant apt --only --with build-essential,fakeroot,passwd,ca-certificates,blhc)

# tracked command...: runs command (scripts/debian-root.sh) so that the
# cleanup above stops it.
tracked() {
    "$@" &
    run_pid=$!
    local code=0
    wait "$run_pid" || code=$?
    run_pid=
    return "$code"
}

# inroot [debian-root.sh option...] -- command...: runs command in a fresh copy
# of the root, in /build/tesselo, /build being $work/build; as root, or as the
# normal user tester with --user.
inroot() {
    local options=()
    while [ "$1" != -- ]; do options+=("$1"); shift; done
    shift
    tracked scripts/debian-root.sh "${root[@]}" "${options[@]}" --bind "$work/build:/build" "$release" \
        -- env --chdir=/build/tesselo "$@"
}

make_root() {
    tracked scripts/debian-root.sh --prepare "${root[@]}" "$release"
}

unpack() {
    mkdir "$work/build"
    # The source as released: this commit's files, with the orig tarball made
    # from the same commit.
    mkdir "$work/build/tesselo"
    git archive HEAD | tar -C "$work/build/tesselo" -x
    scripts/orig-tarball.sh HEAD "$work/build" >/dev/null
    chown -R $builder:$builder "$work/build"
}

build() {
    local target=()
    [ "$cross" = no ] || target=(-a "$arch" -Pcross -B)
    inroot --user -- env DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc "${target[@]}" \
        >"$work/build/build.log" 2>&1 || { cat "$work/build/build.log"; return 1; }
    grep -E "tests passed|tests failed" "$work/build/build.log"
    mkdir "$work/build/with-tests"
    cp "$work"/build/*.deb "$work/build/with-tests/"
}

nocheck() {
    inroot --user -- env DEB_BUILD_OPTIONS="parallel=$jobs nocheck" dpkg-buildpackage -us -uc -b -Pnocheck \
        >"$work/build/build-nocheck.log" 2>&1 || { cat "$work/build/build-nocheck.log"; return 1; }
    if grep -q "tests passed" "$work/build/build-nocheck.log"; then
        echo "the tests ran although nocheck was given"; return 1
    fi
    local deb
    for deb in "$work"/build/with-tests/*.deb; do
        cmp "$deb" "$work/build/${deb##*/}" || { echo "${deb##*/} differs without the tests"; return 1; }
    done
    echo "the .deb files are the same with and without the tests"
}

lintian_check() {
    # Debian 12's lintian knows the policy up to 4.6.2 and warns of any later
    # Standards-Version: that one tag is not checked where lintian is older
    # than the policy the package follows.
    local standards
    standards=$(sed -n 's/^Standards-Version: *//p' debian/control)
    inroot --user -- sh -c 'older=
        grep -qF "\"$1\"" /usr/share/lintian/data/debian-policy/releases.json ||
            older=--suppress-tags=newer-standards-version
        exec lintian -EvIL +pedantic --fail-on error,warning,info,pedantic,experimental $older "$2"' \
        lintian "$standards" "../tesselo_$(dpkg-parsechangelog -S Version)_$arch.changes"
}

blhc_check() {
    inroot -- blhc --all --debian ../build.log
}

reprotest_check() {
    # reprotest's user_group variation needs a second build user of its own;
    # the kernel variation (setarch) is kept, and the CPU count varies.
    inroot -- env DEB_BUILD_OPTIONS="parallel=$jobs nocheck" reprotest --min-cpus="$jobs" \
        --vary=-user_group --store-dir=/build/reprotest . -- null
}

autopkgtest_check() {
    inroot -- autopkgtest --user tester -B "../tesselo_$(dpkg-parsechangelog -S Version)_$arch.deb" . -- null
}

piuparts_check() {
    # piuparts makes its own roots from a minimal one (minbase), which it
    # takes as a gzipped tarball; it runs in a root of its own release.
    tracked scripts/debian-root.sh --prepare --arch "$arch" --only "$release" >"$work/base"
    zstd -q -dc "$(tail -n 1 "$work/base")" | gzip -1 >"$work/build/base.tar.gz"
    local root=(--arch "$arch" --only --with piuparts)
    # The folder Debian 13's debconf leaves for its temporary files is no
    # package's leftover.
    inroot -- \
        piuparts --basetgz=/build/base.tar.gz --distribution="$release" --mirror="$mirror main" \
            --ignore=/var/cache/debconf/tmp.ci/ --tmpdir=/var/tmp \
            "/build/tesselo_$(dpkg-parsechangelog -S Version)_$arch.deb"
}

step root make_root
unpack
step build build
[ "$cross" = no ] || step blhc blhc_check
if [ "$native" = yes ]; then
    step lintian lintian_check
    step blhc blhc_check
    step nocheck nocheck
    step reprotest reprotest_check
    step autopkgtest autopkgtest_check
    step piuparts piuparts_check
fi
