#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/orig-tarball.sh [REF [FOLDER]]: writes FOLDER/tesselo_<version>.orig.tar.gz
# (FOLDER is .. by default, where dpkg-source looks) from the release tag
# v<version> of debian/changelog's upstream version, or from REF, without
# debian/, which the Debian tarball brings. The bytes
# depend on the commit alone: git archive takes the files from git, each with
# the commit's time, and gzip -n leaves out the name and the time.
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
ref=${1:-v$upstream}
folder=${2:-..}
git rev-parse --verify --quiet "$ref^{commit}" >/dev/null \
    || { echo "No release tag $ref here: tag the release, or name a commit." >&2; exit 1; }
tarball=$folder/tesselo_$upstream.orig.tar.gz
git -c tar.umask=0022 archive --format=tar --prefix="tesselo-$upstream/" "$ref" -- . ":(exclude)debian" | gzip -9 -n >"$tarball"
echo "$tarball"
