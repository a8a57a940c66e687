#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares Morvane's start-up with a bare Qt window of the same size and widget
# count: median time from exec to the first mapped window, and median peak
# resident memory, each with its ratio to the bare window.
#
# Usage: tools/bench-startup.sh [BUILD_DIR] [RUNS]   (defaults: build, 9)
#
# Both run on a private Xvfb with no window manager and an identical, minimal
# environment, so the desktop, the user's Qt settings and D-Bus services weigh
# the same (nothing) on both sides. Runs alternate so that drifting machine
# load falls on both alike.
set -euo pipefail

build=${1:-$(dirname "$0")/../build}
runs=${2:-9}
probe=$build/bin/startup_probe
app=$build/bin/morvane
baseline=$build/bin/startup_baseline

for program in "$probe" "$app" "$baseline"; do
    [[ -x "$program" ]] || { echo "Missing $program: build first (make build)." >&2; exit 1; }
done
((runs >= 7)) || { echo "Use at least 7 runs; a median of fewer is too jumpy." >&2; exit 1; }

runtime=$(mktemp -d)
xvfb=
cleanup() {
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

# High display numbers keep clear of desktops and of other benches; a number
# taken between the check and the start makes Xvfb exit, and the next is tried.
for ((display = 97; display < 120; display++)); do
    [[ -e /tmp/.X$display-lock ]] && continue
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for ((i = 0; i < 100; i++)); do
        xdpyinfo -display ":$display" >/dev/null 2>&1 && break 2
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    xvfb=
done
[[ -n "$xvfb" ]] || { echo "Could not start Xvfb." >&2; exit 1; }

measure() {
    env -i PATH=/usr/bin:/bin HOME="$HOME" LANG=C.UTF-8 DISPLAY=":$display" \
        QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" "$probe" "$1"
}

median() {
    printf '%s\n' "$@" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

# The first start of each fills the page cache and the font cache.
measure "$baseline" >/dev/null
measure "$app" >/dev/null

base_ms=() base_kib=() app_ms=() app_kib=()
for ((i = 0; i < runs; i++)); do
    out=$(measure "$baseline")
    read -r t _ m _ <<<"$out"
    base_ms+=("$t") base_kib+=("$m")
    out=$(measure "$app")
    read -r t _ m _ <<<"$out"
    app_ms+=("$t") app_kib+=("$m")
done

bt=$(median "${base_ms[@]}") bm=$(median "${base_kib[@]}")
at=$(median "${app_ms[@]}") am=$(median "${app_kib[@]}")
echo "Start-up on Xvfb (xcb), median of $runs runs each"
awk -v bt="$bt" -v bm="$bm" -v at="$at" -v am="$am" 'BEGIN {
    printf "%-18s %12s %14s\n", "", "first map", "peak RSS"
    printf "%-18s %9.1f ms %10.1f MiB\n", "startup_baseline", bt, bm / 1024
    printf "%-18s %9.1f ms %10.1f MiB\n", "Morvane", at, am / 1024
    printf "%-18s %12.2f %14.2f\n", "Morvane/baseline", at / bt, am / bm
}'
