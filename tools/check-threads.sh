#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the tsan preset (clang-14, thread sanitizer, no windows) and runs
# every test it has under it: the block pipeline's own tests, the engine and
# batch tests, and the command-line tools on their case tables, which convert
# with one worker per core. A data race fails the test that made it, with
# both stacks; tools/tsan.supp lists the few that stay inside system
# libraries. The windows' file conversion runs the same pipeline; they stay
# with the asan preset.
#
#   JOBS  parallel compiles and tests (default: the number of cores)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=${JOBS:-$(nproc)}
# The caller's options come last so that they win.
export TSAN_OPTIONS="suppressions=$root/tools/tsan.supp${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
cmake --preset tsan --log-level=WARNING
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs"
