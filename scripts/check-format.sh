#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every tracked C++ file is in the house style of .clang-format:
# clang-format --dry-run -Werror names each line it would change and fails.
# It runs on the host release only (Debian 12's clang-format 14): another
# clang-format version formats some lines differently, so the style is
# checked with the one version it was applied with.
set -euo pipefail
TESSELO_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$TESSELO_ROOT/scripts/common.sh"

ensure_packages "${TESSELO_FORMAT_PACKAGES[@]}"
cd "$TESSELO_ROOT"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --style=file --dry-run -Werror
