#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the saved-game fuzzer with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (no recovery) in build-fuzz/, then runs it on a
# scratch copy of fuzz/corpus for 60 seconds (or the seconds given). Any report
# fails the run; the input that caused it is kept in build-fuzz/artifacts/.
set -euo pipefail
TESSELO_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$TESSELO_ROOT/scripts/common.sh"

seconds=${1:-60}
build_dir=${TESSELO_FUZZ_BUILD_DIR:-$TESSELO_ROOT/build-fuzz}
# The unversioned runtime package follows the release's default clang.
ensure_packages "${TESSELO_PACKAGES[@]}" clang libclang-rt-dev

command -v clang++ >/dev/null || { echo "clang++ is not installed" >&2; exit 1; }
configure_and_build fuzz "$build_dir" --target fuzz_savegame

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$TESSELO_ROOT/fuzz/corpus" "$scratch/corpus"
mkdir -p "$build_dir/artifacts"
"$build_dir/fuzz/fuzz_savegame" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build_dir/artifacts/" "$scratch/corpus"
