#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# fixture.sh setup STAMP command...
# fixture.sh require STAMP... -- command...
#
# ctest runs the tests that require a fixture even when the fixture's setup
# skipped, and they would fail on what the setup never made. So a setup that
# cannot run here prints "SKIP: reason" and exits 77; run through
# `setup`, that reason is kept in STAMP (removed first, so an earlier run's
# skip does not linger). A test run through `require` skips at once (77) with
# the reason of the first STAMP that exists, else runs the command.
# tesselo_fixture_setup and tesselo_fixture_test (cmake/Fixtures.cmake) wire
# this into ctest; a test that skips only some of its cases reads STAMP itself.
set -u

case "${1:-}" in
setup)
    stamp=$2
    shift 2
    mkdir -p "$(dirname "$stamp")" && rm -f "$stamp" || exit 1
    log=$(mktemp) || exit 1
    "$@" 2>&1 | tee "$log"
    status=${PIPESTATUS[0]}
    if [ "$status" -eq 77 ]; then
        # The reason: what the setup said after "SKIP:", else its last line.
        reason=$(sed -n 's/^SKIP:\s*//p' "$log" | paste -s -d ' ')
        [ -n "$reason" ] || reason=$(grep -v '^\s*$' "$log" | tail -n 1)
        printf '%s\n' "${reason:-it gave no reason}" >"$stamp"
    fi
    rm -f "$log"
    exit "$status"
    ;;
require)
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        if [ -f "$1" ]; then
            echo "SKIP: the fixture $(basename "$1" .skipped) skipped: $(cat "$1")"
            exit 77
        fi
        shift
    done
    [ $# -gt 1 ] || { echo "usage: $0 require STAMP... -- command..." >&2; exit 2; }
    shift
    exec "$@"
    ;;
*)
    echo "usage: $0 setup STAMP command... | require STAMP... -- command..." >&2
    exit 2
    ;;
esac
