#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# debian-root.sh [OPTION...] RELEASE [-- COMMAND [ARG...]]
#   Runs COMMAND (./test unless given) in /srv/tesselo, a fresh clone of this
#   commit, inside a fresh root of the Debian release RELEASE (for example
#   trixie), as root (or a normal user, --user), and exits with its status.
#
#   --prepare        only make sure the base root is cached; print its tarball
#   --arch ARCH      a root of another architecture (for example i386)
#   --host-arch ARCH a root that cross-builds the Debian package for ARCH: it
#                    holds crossbuild-essential-ARCH and debian/control's
#                    Build-Depends for ARCH (apt-get build-dep -a ARCH)
#   --with PKG,...   packages on top of the project's
#   --only           the root holds only the packages of --with (and those of
#                    the variant), not the project's
#   --variant NAME   mmdebstrap's variant of the base root (minbase unless
#                    given; apt: the essential packages and apt only)
#   --bind DIR[:IN]  binds the folder DIR of this machine, writable, at IN
#                    (DIR unless given) in the root: files to bring in or out
#   --env NAME=VALUE sets NAME in COMMAND's environment (repeatable)
#   --user           COMMAND runs as the normal user tester (uid 1000, home
#                    /home/tester), who owns /srv/tesselo
#
# The base root is made by mmdebstrap (minbase or --variant, from the Debian
# mirror apt is configured with here) with the packages of scripts/common.sh,
# and cached as a tarball in /var/cache/tesselo-ci/ (TESSELO_CI_CACHE) named
# by a hash of mmdebstrap's whole command line: the release, the architecture,
# the variant, the mirrors and the package list (with --host-arch, the
# Build-Depends too). Any change to them makes a new one.
#
# Each run unpacks the tarball into a new folder under /var/tmp/tesselo-ci/
# (TESSELO_CI_WORK) and runs COMMAND there through bwrap: /proc, /dev (with
# /dev/pts and a tmpfs /dev/shm), /tmp and /sys exist only in bwrap's private
# mount namespace, and bwrap is the first process of a PID namespace, so
# every process started inside ends when COMMAND does, or when this script
# is interrupted or killed (--die-with-parent). Nothing is ever mounted in
# the folder as this machine sees it, so removing it cannot reach /dev.
set -euo pipefail
TESSELO_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$TESSELO_ROOT/scripts/common.sh"
# A command that stops this script (set -e) says which it was.
trap 'echo "debian-root.sh: line $LINENO: $BASH_COMMAND: exit status $?" >&2' ERR

usage() {
    sed -n '4,23s/^# \{0,1\}//p' "$0" >&2
    exit 2
}

prepare_only=0
arch=$(dpkg --print-architecture)
host_arch=
extra=()
only=0
variant=minbase
binds=()
envs=()
as_user=0
while [ $# -gt 0 ]; do
    case $1 in
    --prepare) prepare_only=1 ;;
    --arch) arch=${2:?--arch needs an architecture}; shift ;;
    --host-arch) host_arch=${2:?--host-arch needs an architecture}; shift ;;
    --with) IFS=, read -r -a more <<<"${2:?--with needs packages}"; extra+=("${more[@]}"); shift ;;
    --only) only=1 ;;
    --variant) variant=${2:?--variant needs a variant}; shift ;;
    --bind) binds+=("${2:?--bind needs a folder}"); shift ;;
    --env) envs+=("${2:?--env needs NAME=VALUE}"); shift ;;
    --user) as_user=1 ;;
    -h | --help) usage ;;
    -*) echo "debian-root.sh: unknown option $1" >&2; usage ;;
    *) break ;;
    esac
    shift
done
release=${1:-}
[ -n "$release" ] || usage
shift
if [ $# -gt 0 ]; then
    [ "$1" = -- ] || usage
    shift
fi
[ $# -gt 0 ] || set -- ./test

if [ "$(id -u)" -ne 0 ]; then
    echo "debian-root.sh: needs root (mmdebstrap and bwrap make the root's files as root's)" >&2
    exit 1
fi
ensure_packages "${TESSELO_CI_PACKAGES[@]}"
cache_dir=${TESSELO_CI_CACHE:-/var/cache/tesselo-ci}
work_dir=${TESSELO_CI_WORK:-/var/tmp/tesselo-ci}
mkdir -p "$cache_dir" "$work_dir"

# debian_mirror SUITE: the first URI this machine's apt takes SUITE from
# (deb822 .sources files and one-line .list files alike).
debian_mirror() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        if [[ $file == *.sources ]]; then
            awk -v suite="$1" '
                /^[ \t]*$/ { if (uri != "" && found) { print uri; exit } uri = ""; found = 0; next }
                tolower($1) == "uris:" { uri = $2 }
                tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i == suite) found = 1 }
                END { if (uri != "" && found) print uri }' "$file"
        else
            awk -v suite="$1" '$1 == "deb" { sub(/^\[[^]]*\] */, "", $0); }
                $1 == "deb" { for (i = 2; i < NF; i++) if ($(i + 1) == suite && $i ~ /:\/\//) { print $i; exit } }' "$file"
        fi
    done | sed -n 1p # not head (see mounted_in)
}
host_release=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=${TESSELO_DEBIAN_MIRROR:-$(debian_mirror "$host_release")}
security=${TESSELO_DEBIAN_SECURITY:-$(debian_mirror "$host_release-security")}
mirror=${mirror:-http://deb.debian.org/debian}
security=${security:-http://deb.debian.org/debian-security}

packages=()
[ "$only" -eq 1 ] || packages=("${TESSELO_PACKAGES[@]}" "${TESSELO_TEST_PACKAGES[@]}")
packages+=("${extra[@]}")
# The normal user a command may run as.
user=tester uid=1000
architectures=$arch
[ -z "$host_arch" ] || { architectures+=,$host_arch; packages+=("crossbuild-essential-$host_arch"); }
options=(--mode=unshare --variant="$variant" --architectures="$architectures"
    "--customize-hook=chroot \"\$1\" useradd --create-home --uid $uid $user")
[ ${#packages[@]} -eq 0 ] || options+=("--include=$(printf '%s\n' "${packages[@]}" | sort -u | paste -sd, -)")
mirrors=("deb $mirror $release main" "deb $mirror $release-updates main" "deb $security $release-security main")
build_deps=
if [ -n "$host_arch" ]; then
    # apt resolves the Build-Depends for the host as a cross build needs them
    # (tools for this machine, libraries for ARCH).
    control=$TESSELO_ROOT/debian/control
    build_deps=$(sed -n '/^Build-Depends:/,/^[^ ]/p' "$control" | sha256sum | cut -c1-16)
    options+=("--customize-hook=mkdir -p \"\$1/tmp/build-deps/debian\""
        "--customize-hook=copy-in $control /tmp/build-deps/debian"
        "--customize-hook=chroot \"\$1\" apt-get build-dep --yes --host-architecture $host_arch --build-profiles cross /tmp/build-deps"
        "--customize-hook=rm -r \"\$1/tmp/build-deps\"")
fi
key=$(printf '%s\n' "${options[@]//$TESSELO_ROOT/}" "$release" "${mirrors[@]}" $build_deps | sha256sum | cut -c1-16)
name=$release-$arch${host_arch:+-for-$host_arch}-$key
tarball=$cache_dir/$name.tar.zst
# Written under another name, renamed once complete.
partial=$cache_dir/partial-$name.tar.zst

# mounted_in DIR: whether anything is mounted in DIR. The last command of a
# pipe here reads all its input (grep without -q, sed, not head): one that
# leaves early kills a writer still writing by SIGPIPE, which pipefail makes
# the pipe's status, now and then, so turning the answer, or ending this
# script (set -e) with no word said.
mounted_in() {
    findmnt --list --noheadings --output TARGET | grep -F "$1" >/dev/null
}

# The run's folder; the PID of mmdebstrap or bwrap while one runs, and the
# signal that stops it.
current=
child=
child_stop=
stop_child() {
    local sandbox_init=
    # bwrap writes the PID of the sandbox's first process: killing it makes
    # the kernel kill every process of its PID namespace, nested ones too,
    # and bwrap exits only once they are all gone.
    [ "$child_stop" != KILL ] || sandbox_init=$(sed -n 's/.*"child-pid": *\([0-9]*\).*/\1/p' "$current/info" 2>/dev/null)
    kill "-$child_stop" "${sandbox_init:-$child}" 2>/dev/null || true
    wait "$child" 2>/dev/null || true
}
cleanup() {
    local status=$?
    trap - EXIT INT TERM
    if [ -n "$child" ]; then
        stop_child
    fi
    rm -f "$partial"
    if [ -n "$current" ]; then
        if mounted_in "$current"; then
            echo "debian-root.sh: NOT removing $current: something is mounted in it" >&2
            status=1
        else
            rm -rf --one-file-system "$current"
        fi
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'echo "debian-root.sh: interrupted" >&2; exit 130' INT
trap 'echo "debian-root.sh: terminated" >&2; exit 143' TERM

if [ ! -f "$tarball" ]; then
    echo "Building the $release ($arch) base root with mmdebstrap (${#packages[@]} packages) into $tarball ..."
    # mmdebstrap works in its own mount and PID namespace (unshare mode) in a
    # temporary folder of its own, which it removes.
    # On SIGTERM it stops what runs inside and removes its folder itself.
    TMPDIR=$work_dir mmdebstrap "${options[@]}" "$release" "$partial" "${mirrors[@]}" &
    child=$! child_stop=TERM
    wait "$child"
    child=
    mv "$partial" "$tarball"
fi
touch "$tarball"
# Base roots not used for two weeks are of no further use.
find "$cache_dir" -maxdepth 1 -name '*.tar.zst' -mtime +14 -delete
if [ "$prepare_only" -eq 1 ]; then
    echo "$tarball"
    exit 0
fi

commit=$(git -C "$TESSELO_ROOT" rev-parse HEAD)
# Each run holds a lock on its folder while it lives; a folder whose lock is
# free was left by a run killed outright (SIGKILL), whose sandbox died with it.
# Runs look for those and make their own folders one at a time.
exec {sweep}>"$work_dir/lock"
flock "$sweep"
for stale in "$work_dir"/run-*/; do
    [ -f "$stale/lock" ] || continue
    if flock --nonblock "$stale/lock" true && ! mounted_in "${stale%/}"; then
        rm -rf --one-file-system "$stale"
    fi
done
current=$(mktemp -d "$work_dir/run-$release-$arch.XXXXXX")
exec {lock}>"$current/lock"
flock "$lock"
exec {sweep}>&-
root=$current/root
mkdir "$root"
# tar stops reading at the end-of-archive blocks, leaving the rest of the
# last record (zeros) unread: cat reads it (see mounted_in).
zstd -q -dc "$tarball" | { tar -C "$root" --numeric-owner -xpf -; cat >/dev/null; }
cp /etc/resolv.conf "$root/etc/resolv.conf"
# Not under /root: the print filters run as the user lp.
git clone --quiet --no-hardlinks "$TESSELO_ROOT" "$root/srv/tesselo"
git -C "$root/srv/tesselo" checkout --quiet --detach "$commit"
[ "$as_user" -eq 0 ] || chown -R "$uid:$uid" "$root/srv/tesselo"

# /dev/fuse for disorderfs (reprotest), where this machine has it. The device
# nodes of a root made inside this one work (piuparts unpacks its roots from a
# tarball that holds them); /dev itself is bwrap's, holding only the harmless
# ones. The machine's /proc, bound below /run, lets a normal user's
# namespaces inside mount a /proc of their own, as harness/session.py's do
# (see docs/workarounds.md, "bwrap's covered /proc").
sandbox=(bwrap --dev-bind "$root" / --proc /proc --dev /dev --dev-bind-try /dev/fuse /dev/fuse
    --perms 1777 --tmpfs /dev/shm --perms 1777 --tmpfs /tmp --tmpfs /run --ro-bind /sys /sys
    --bind /proc /run/host-proc
    --unshare-pid --unshare-ipc --unshare-uts --hostname "$release" --die-with-parent --cap-add ALL
    --chdir /srv/tesselo --clearenv
    --setenv PATH /usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
    --setenv LANG C.UTF-8 --setenv TERM dumb)
if [ "$as_user" -eq 1 ]; then
    sandbox+=(--setenv HOME "/home/$user" --setenv USER "$user")
    set -- setpriv --reuid="$uid" --regid="$uid" --init-groups -- "$@"
else
    sandbox+=(--setenv HOME /root)
fi
for name in CI TESSELO_WERROR TESSELO_FAIL_ON_SKIP CMAKE_BUILD_PARALLEL_LEVEL; do
    [ -z "${!name:-}" ] || sandbox+=(--setenv "$name" "${!name}")
done
for assignment in "${envs[@]}"; do
    sandbox+=(--setenv "${assignment%%=*}" "${assignment#*=}")
done
for bind in "${binds[@]}"; do
    sandbox+=(--bind "${bind%%:*}" "${bind#*:}")
done
echo "Running $* on $commit in Debian $release ($arch, $(cat "$root/etc/debian_version")) ..."
"${sandbox[@]}" --info-fd 3 -- "$@" 3>"$current/info" &
child=$! child_stop=KILL
status=0
wait "$child" || status=$?
child=
exit "$status"
