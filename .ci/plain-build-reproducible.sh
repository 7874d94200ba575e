#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# .ci/plain-build-reproducible.sh: two clones of the last commit, in
# folders of different names and depths, their files given different times,
# built by plain cmake (RelWithDebInfo, the program alone) without
# SOURCE_DATE_EPOCH, one after the other: the program and its print module
# must be the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d /var/tmp/tesselo-plain.XXXXXX)
trap 'rm -rf "$work"' EXIT
first=$work/a
second=$work/somewhere/else/b
git clone -q --no-local . "$first"
git clone -q --no-local . "$second"
# A checkout's file times are when it was made; make them differ by years.
find "$first" -path "$first/.git" -prune -o -exec touch -h -d '2001-02-03 04:05:06' {} +
for source in "$first" "$second"; do
    env -u SOURCE_DATE_EPOCH cmake -S "$source" -B "$source/build" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
    env -u SOURCE_DATE_EPOCH CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-6}" \
        cmake --build "$source/build" --target tesselo tesselo_print >/dev/null
done
status=0
for file in src/app/tesselo src/app/libtesselo-print.so; do
    if cmp "$first/build/$file" "$second/build/$file"; then
        echo "the same in both builds: $file"
    else
        status=1
    fi
done
exit $status
