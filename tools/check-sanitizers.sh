#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the asan preset (clang-14, address and undefined-behaviour sanitizers)
# and runs every test the preset has under it, engine and widget tests alike;
# among them the random-use test, whose run number the log shows for a replay
# (MORVANE_RANDOM_RUN).
# A sanitizer report fails the test that made it. Leaks are reported when each
# test program exits; tools/lsan.supp lists the few that belong to system
# libraries.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset asan --log-level=WARNING
cmake --build --preset asan -j "$(nproc)"

# The caller's options come last so that they win.
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
ctest --preset asan -j "$(nproc)"
