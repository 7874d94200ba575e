#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# debian-root.sh RELEASE [./test arguments...]
#   Runs ./test on this commit inside a fresh root of the Debian release
#   RELEASE (for example trixie), as on a new machine of that release.
# debian-root.sh --prepare RELEASE
#   Only builds the release's base root into the cache (if it is not there).
#
# The base root is a minimal Debian (debootstrap --variant=minbase from the
# Debian mirror) with the packages of scripts/common.sh. It is kept as a
# tarball in /var/cache/tesselo-ci/ (TESSELO_CI_CACHE) named by a hash of the
# release and the package lists, so a run reuses it until either changes.
# Each run unpacks it into a new folder under /var/tmp/tesselo-ci/
# (TESSELO_CI_WORK), clones this commit to /srv/tesselo in it (not under
# /root: the print filters run as the user lp) and runs ./test there.
#
# Whatever runs inside the root runs in a private mount and PID namespace:
# /proc, /sys, /dev and /dev/pts are mounted only there, and the mounts and
# every process started inside vanish with it, on success, failure, Ctrl+C or
# SIGTERM alike. A root is removed (rm -rf --one-file-system) only once
# /proc/mounts shows nothing under it and no process has its root there.
set -euo pipefail
TESSELO_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$TESSELO_ROOT/scripts/common.sh"

prepare_only=0
if [ "${1:-}" = --prepare ]; then
    prepare_only=1
    shift
fi
release=${1:?usage: $0 [--prepare] RELEASE [./test arguments...]}
shift
mirror=${TESSELO_DEBIAN_MIRROR:-http://deb.debian.org/debian}
cache_dir=${TESSELO_CI_CACHE:-/var/cache/tesselo-ci}
work_dir=${TESSELO_CI_WORK:-/var/tmp/tesselo-ci}

if [ "$(id -u)" -ne 0 ]; then
    echo "debian-root.sh: needs root (debootstrap, chroot, mount namespaces)" >&2
    exit 1
fi
ensure_packages "${TESSELO_CI_PACKAGES[@]}"
mkdir -p "$cache_dir" "$work_dir"

# Changing how the base root is made changes this, and so the cache's name.
recipe=2
packages=("${TESSELO_PACKAGES[@]}" "${TESSELO_TEST_PACKAGES[@]}")
key=$(printf '%s\n' "recipe $recipe" "release $release" "${packages[@]}" | sha256sum | cut -c1-16)
tarball=$cache_dir/$release-$key.tar.zst

# The folder being worked on (a base root being built or a run's root), its
# namespace's outer process, and whether the folder may be removed at the end.
current=
ns_pid=

# mounted_under dir: prints the mount points at or below dir.
mounted_under() {
    awk -v d="$1" '{ gsub(/\\040/, " ", $2); if ($2 == d || index($2, d "/") == 1) print $2 }' /proc/mounts
}

# processes_in dir: prints the PIDs of processes whose root is dir or below it.
processes_in() {
    local p r
    for p in /proc/[0-9]*; do
        r=$(readlink "$p/root" 2>/dev/null) || continue
        case $r in "$1" | "$1"/*) echo "${p#/proc/}" ;; esac
    done
}

# stop_namespace: ends the namespace of the running step, if any. Killing its
# outer process (unshare) kills its first process (--kill-child), and with
# that the kernel kills every other process of the PID namespace.
stop_namespace() {
    if [ -n "$ns_pid" ] && kill -0 "$ns_pid" 2>/dev/null; then
        kill -KILL "$ns_pid" 2>/dev/null || true
        wait "$ns_pid" 2>/dev/null || true
    fi
    ns_pid=
}

# remove_root dir: removes dir once nothing is mounted in it and no process
# lives in it; otherwise leaves it and says why.
remove_root() {
    local dir=$1 pids mounts
    [ -d "$dir" ] || return 0
    # A process killed with its namespace may take a moment to be reaped.
    for _ in $(seq 100); do
        pids=$(processes_in "$dir")
        [ -z "$pids" ] && break
        sleep 0.1
    done
    if [ -n "$pids" ]; then
        echo "debian-root.sh: stopping processes still inside $dir:" $pids >&2
        # shellcheck disable=SC2086
        kill -KILL $pids 2>/dev/null || true
        sleep 1
        pids=$(processes_in "$dir")
    fi
    mounts=$(mounted_under "$dir")
    if [ -n "$mounts" ] || [ -n "$pids" ]; then
        echo "debian-root.sh: NOT removing $dir: mounted: ${mounts:-none}; processes: ${pids:-none}" >&2
        return 1
    fi
    rm -rf --one-file-system "$dir"
}

cleanup() {
    local status=$?
    trap - EXIT INT TERM
    stop_namespace
    if [ -n "$current" ]; then
        remove_root "$current" || status=1
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'echo "debian-root.sh: interrupted" >&2; exit 130' INT
trap 'echo "debian-root.sh: terminated" >&2; exit 143' TERM

# in_namespace root command...: runs command as the first process of a new
# mount and PID namespace, with root's /proc, /sys and /dev (with /dev/pts and
# /dev/shm) mounted only there. The command runs with its root directory at
# root, in a clean environment. Waits for it and returns its status.
in_namespace() {
    local root=$1
    shift
    # The outer process ignores the signals while the command runs; the trap
    # of this script ends the namespace.
    unshare --mount --propagation private --pid --fork --kill-child --mount-proc \
        bash -c '
            set -e
            root=$1
            shift
            # The root a mount point of its own, as / is on a machine.
            mount --bind "$root" "$root"
            mount -t proc proc "$root/proc"
            mount --rbind /sys "$root/sys"
            mount --rbind /dev "$root/dev"
            set +e
            chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
                HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI:-}" TESSELO_WERROR="${TESSELO_WERROR:-}" \
                TESSELO_FAIL_ON_SKIP="${TESSELO_FAIL_ON_SKIP:-}" "$@"
            status=$?
            # Whatever the command left running is stopped here, by its PID.
            left=$(ps -e -o pid= | awk -v self=$$ "\$1 != 1 && \$1 != self" | tr "\n" " ")
            for pid in $left; do
                [ -d "/proc/$pid" ] || continue
                echo "debian-root.sh: left running inside: $(tr "\0" " " <"/proc/$pid/cmdline")" >&2
                kill -KILL "$pid" 2>/dev/null
            done
            exit $status
        ' in-namespace "$root" "$@" &
    ns_pid=$!
    local status=0
    wait "$ns_pid" || status=$?
    ns_pid=
    return "$status"
}

build_base() {
    current=$(mktemp -d "$work_dir/base-$release.XXXXXX")
    local root=$current/root
    echo "Building the $release base root (debootstrap, then ${#packages[@]} packages) ..."
    # debootstrap mounts /proc and /sys in the root itself: in a namespace of
    # its own those mounts vanish with it too.
    unshare --mount --propagation private --pid --fork --kill-child --mount-proc \
        debootstrap --variant=minbase "$release" "$root" "$mirror" &
    ns_pid=$!
    wait "$ns_pid"
    ns_pid=
    cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror $release main
deb $mirror $release-updates main
deb http://deb.debian.org/debian-security $release-security main
EOF
    # No daemon a package installs is started inside the root.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    in_namespace "$root" sh -c '
        set -e
        export DEBIAN_FRONTEND=noninteractive
        apt-get -q update
        apt-get -q -y upgrade
        apt-get -q -y install --no-install-recommends "$@"
        apt-get clean
        rm -rf /var/lib/apt/lists/*
    ' install "${packages[@]}"
    [ -z "$(mounted_under "$root")" ] || { echo "debian-root.sh: mounts left in $root" >&2; exit 1; }
    echo "Saving $tarball ..."
    tar -C "$root" --numeric-owner --xattrs --one-file-system -cf - . | zstd -q -T0 -3 >"$tarball.part"
    mv "$tarball.part" "$tarball"
    # Base roots made for other package lists are of no further use.
    find "$cache_dir" -maxdepth 1 -name "$release-*.tar.zst" ! -name "${tarball##*/}" -delete
    remove_root "$current"
    current=
}

[ -f "$tarball" ] || build_base
if [ "$prepare_only" -eq 1 ]; then
    echo "Base root: $tarball"
    exit 0
fi

commit=$(git -C "$TESSELO_ROOT" rev-parse HEAD)
current=$(mktemp -d "$work_dir/run-$release.XXXXXX")
root=$current/root
mkdir "$root"
echo "Unpacking the $release root into $root ..."
zstd -q -dc "$tarball" | tar -C "$root" --numeric-owner --xattrs -xpf -
cp /etc/resolv.conf "$root/etc/resolv.conf"
git clone --quiet --no-hardlinks "$TESSELO_ROOT" "$root/srv/tesselo"
git -C "$root/srv/tesselo" checkout --quiet --detach "$commit"
echo "Running ./test $* on $commit in Debian $release ($(cat "$root/etc/debian_version")) ..."
in_namespace "$root" bash -c 'cd /srv/tesselo && ./test "$@"' test "$@"
