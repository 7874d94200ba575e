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
# On a foreign ARCH only the build (with its tests) runs. TESSELO_PACKAGE_CHECKS
# names the checks to run after the build (all of them by default), e.g.
# TESSELO_PACKAGE_CHECKS="reprotest autopkgtest". The roots come from
# mmdebstrap, cached in /var/cache/tesselo-ci by release, architecture, package
# list and week; each step runs in a copy of it under bwrap, whose mounts end
# with it, and is stopped with it. Exits non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
TESSELO_ROOT=$(pwd)
source scripts/common.sh
ensure_packages "${TESSELO_CI_PACKAGES[@]}"
release=${1:?usage: scripts/package-checks.sh RELEASE [ARCH]}
arch=${2:-$(dpkg --print-architecture)}
native=$([ "$arch" = "$(dpkg --print-architecture)" ] && echo yes || echo no)
mirror=http://deb.debian.org/debian
cache=/var/cache/tesselo-ci
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-6}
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
key=$(printf '%s\n' "$release" "$arch" "$(date -u +%G-%V)" "${packages[@]}" | sha256sum | cut -c1-16)
tarball=$cache/package-$release-$arch-$key.tar.zst

work=$(mktemp -d /var/tmp/tesselo-package.XXXXXX)
bwrap_pid=
cleanup() {
    if [ -n "$bwrap_pid" ]; then kill "$bwrap_pid" 2>/dev/null || true; wait "$bwrap_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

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

make_root() {
    [ -f "$tarball" ] && return 0
    mkdir -p "$cache"
    local IFS=,
    mmdebstrap --mode=unshare --variant=apt --architectures="$arch" --include="${packages[*]}" \
        --customize-hook="chroot \"\$1\" useradd -m -u $builder builder" \
        "$release" "$cache/partial-$key.tar.zst" "$mirror"
    # The roots of earlier weeks or package lists are not used again.
    rm -f "$cache/package-$release-$arch-"*.tar.zst
    mv "$cache/partial-$key.tar.zst" "$tarball"
}

# inroot command...: runs command as root in the root, /build being $work/build.
inroot() {
    bwrap --bind "$work/root" / --proc /proc --dev /dev --dev-bind-try /dev/fuse /dev/fuse \
        --perms 1777 --tmpfs /tmp --tmpfs /run --ro-bind /etc/resolv.conf /etc/resolv.conf \
        --bind "$work/build" /build --chdir /build/tesselo \
        --unshare-pid --unshare-ipc --unshare-uts --die-with-parent --cap-add ALL \
        --setenv PATH /usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        --setenv HOME /root --setenv LANG C.UTF-8 "$@" &
    bwrap_pid=$!
    local code=0
    wait "$bwrap_pid" || code=$?
    bwrap_pid=
    return "$code"
}

# asbuilder command...: the same as the normal user builder.
asbuilder() {
    inroot setpriv --reuid=$builder --regid=$builder --init-groups env HOME=/home/builder "$@"
}

unpack() {
    mkdir -p "$work/root" "$work/build"
    tar -C "$work/root" --zstd -xf "$tarball"
    # The source as released: this commit's files, with the orig tarball made
    # from the same commit.
    mkdir "$work/build/tesselo"
    git archive HEAD | tar -C "$work/build/tesselo" -x
    scripts/orig-tarball.sh HEAD "$work/build" >/dev/null
    chown -R $builder:$builder "$work/build"
}

build() {
    asbuilder env DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc \
        >"$work/build/build.log" 2>&1 || { cat "$work/build/build.log"; return 1; }
    grep -E "tests passed|tests failed" "$work/build/build.log"
    mkdir "$work/build/with-tests"
    cp "$work"/build/*.deb "$work/build/with-tests/"
}

nocheck() {
    asbuilder env DEB_BUILD_OPTIONS="parallel=$jobs nocheck" dpkg-buildpackage -us -uc -b -Pnocheck \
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
    local older=()
    # Debian 12's lintian knows the policy up to 4.6.2 and warns of any later
    # Standards-Version: that one tag is not checked where lintian is older
    # than the policy the package follows.
    local standards
    standards=$(sed -n 's/^Standards-Version: *//p' debian/control)
    grep -qF "\"$standards\"" "$work/root/usr/share/lintian/data/debian-policy/releases.json" \
        || older=(--suppress-tags newer-standards-version)
    asbuilder lintian -EvIL +pedantic --fail-on error,warning,info,pedantic,experimental "${older[@]}" \
        "../tesselo_$(dpkg-parsechangelog -S Version)_$arch.changes"
}

blhc_check() {
    inroot blhc --all --debian ../build.log
}

reprotest_check() {
    # reprotest's user_group variation needs a second build user of its own;
    # the kernel variation (setarch) is kept, and the CPU count varies.
    inroot env DEB_BUILD_OPTIONS="parallel=$jobs nocheck" reprotest --min-cpus="$jobs" \
        --vary=-user_group --store-dir=/build/reprotest . -- null
}

autopkgtest_check() {
    inroot autopkgtest --user builder -B "../tesselo_$(dpkg-parsechangelog -S Version)_$arch.deb" . -- null
}

piuparts_check() {
    local base=$cache/piuparts-$release-$arch-$(date -u +%G-%V).tar.gz
    if [ ! -f "$base" ]; then
        mmdebstrap --mode=unshare --variant=minbase --architectures="$arch" "$release" "$work/base.tar.gz" "$mirror"
        rm -f "$cache/piuparts-$release-$arch-"*.tar.gz
        mv "$work/base.tar.gz" "$base"
    fi
    # piuparts mounts /proc and others in its root: in a mount namespace of
    # its own, they end with it. Debian 12's piuparts does not know the folder
    # Debian 13's debconf leaves for its temporary files.
    unshare --mount --propagation private --fork --pid --mount-proc \
        piuparts --basetgz="$base" --distribution="$release" --mirror="$mirror main" \
            --ignore=/var/cache/debconf/tmp.ci/ \
            --tmpdir="$work" "$work/build/tesselo_$(dpkg-parsechangelog -S Version)_$arch.deb"
}

step root make_root
unpack
step build build
if [ "$native" = yes ]; then
    step lintian lintian_check
    step blhc blhc_check
    step nocheck nocheck
    step reprotest reprotest_check
    step autopkgtest autopkgtest_check
    step piuparts piuparts_check
fi
