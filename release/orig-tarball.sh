#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# release/orig-tarball.sh [REF [FOLDER]]: writes FOLDER/tesselo_<version>.orig.tar.gz
# (FOLDER is .. by default, where dpkg-source looks) from the commit REF,
# without debian/, which the Debian tarball brings; <version> is the VERSION of
# project() in that commit's CMakeLists.txt. REF is the release tag
# v<version> of this checkout's version where the clone has it, else HEAD.
# The bytes depend on the commit alone: git archive takes the files from git,
# each with the commit's time, and gzip -n leaves out the name and the time.
set -euo pipefail
cd "$(dirname "$0")/.."
# project_version REF: the version of project() in REF's CMakeLists.txt.
project_version() {
    git show "$1:CMakeLists.txt" | sed -n 's/^project(Tesselo VERSION \([0-9.]*\).*/\1/p'
}
ref=${1:-}
if [ -z "$ref" ]; then
    ref=v$(project_version HEAD)
    git rev-parse --verify --quiet "$ref^{commit}" >/dev/null || ref=HEAD
fi
folder=${2:-..}
git rev-parse --verify --quiet "$ref^{commit}" >/dev/null || { echo "No commit $ref here." >&2; exit 1; }
upstream=$(project_version "$ref")
[ -n "$upstream" ] || { echo "$ref's CMakeLists.txt names no project version." >&2; exit 1; }
tarball=$folder/tesselo_$upstream.orig.tar.gz
git -c tar.umask=0022 archive --format=tar --prefix="tesselo-$upstream/" "$ref" -- . ":(exclude)debian" | gzip -9 -n >"$tarball"
echo "$tarball"
