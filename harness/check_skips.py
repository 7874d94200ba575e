#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists what a ctest run skipped, with the reasons, from its JUnit report
(ctest --output-junit): each case ctest reports as skipped (a check that
exited 77), and each Qt Test function that called QSKIP inside a case ctest
reports as passed (Qt Test prints "SKIP   : Class::function(row) reason"),
unless the same function and data row passed in another case of the run.

Usage: check_skips.py [--fail] [--not-built LIST] JUNIT_XML ALLOW_LIST

With --not-built, each test in LIST (the build folder's not-built-tests.txt,
"NAME reason" a line, written when the build is configured) counts as a
skip too: a test that was never built has lost its coverage as surely as one
that skipped.

Without --fail it only prints the skips and exits 0: outside CI a skip is a
test that cannot run on this machine, and says why. With --fail (CI, where
everything is installed and a skip is lost coverage) it exits 1 when any skip
is missing from ALLOW_LIST.

ALLOW_LIST holds one skip a line, "NAME reason" or "NAME::FUNCTION reason",
NAME being the ctest case; a line without a reason, blank lines and lines
starting with # are ignored.
"""

import re
import sys
from xml.etree import ElementTree

QT_SKIP = re.compile(r"^SKIP\s+:\s+(\w+::(\w+)\((.*?)\))\s*(.*)$")
QT_PASS = re.compile(r"^PASS\s+:\s+(\w+::\w+\(.*?\))")


def skips(junit):
    """(key, reason) for each skip in the report, key being NAME or
    NAME::FUNCTION. A Qt Test function (or data row) that skipped in one case
    and passed in another, as one run with a setting the other lacks, is no
    skip: it ran."""
    cases = list(ElementTree.parse(junit).getroot().iter("testcase"))
    passed = set()
    for case in cases:
        for line in (case.findtext("system-out") or "").splitlines():
            match = QT_PASS.match(line)
            if match:
                passed.add(match.group(1))
    found = []
    for case in cases:
        name = case.get("name")
        output = case.findtext("system-out") or ""
        skipped = case.find("skipped")
        if skipped is not None:
            said = [line for line in output.splitlines() if line.startswith("SKIP")]
            found.append((name, " ".join(said) or skipped.get("message", "")))
            continue
        for line in output.splitlines():
            match = QT_SKIP.match(line)
            if match:
                test, function, row, reason = match.groups()
                if test in passed:
                    continue
                found.append((f"{name}::{function}", f"{reason} ({row})" if row else reason))
    return found


def allowed(path):
    entries = {}
    try:
        lines = open(path, encoding="utf-8").read().splitlines()
    except FileNotFoundError:
        return entries
    for line in lines:
        key, _, reason = line.strip().partition(" ")
        if key and not key.startswith("#") and reason.strip():
            entries[key] = reason.strip()
    return entries


def not_built(path):
    """(name, "not built: reason") for each test the build left out."""
    found = []
    for line in open(path, encoding="utf-8").read().splitlines():
        name, _, reason = line.strip().partition(" ")
        if name:
            found.append((name, "not built: " + reason.strip()))
    return found


def main(arguments):
    fail = arguments[:1] == ["--fail"]
    if fail:
        arguments = arguments[1:]
    unbuilt = []
    if arguments[:1] == ["--not-built"] and len(arguments) > 1:
        unbuilt = not_built(arguments[1])
        arguments = arguments[2:]
    if len(arguments) != 2:
        sys.exit(__doc__)
    junit, allow_list = arguments
    allow = allowed(allow_list)
    unlisted = []
    for key, reason in unbuilt + skips(junit):
        if key in allow:
            print(f"Skipped (allowed: {allow[key]}): {key}: {reason}")
        else:
            print(f"Skipped: {key}: {reason}")
            unlisted.append(key)
    if fail and unlisted:
        print(f"FAIL: {len(unlisted)} skip(s) not in {allow_list}: {', '.join(unlisted)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
