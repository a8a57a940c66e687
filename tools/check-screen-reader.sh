#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program on a private X server and D-Bus session with the
# accessibility bus running, and reads it through AT-SPI the way a screen
# reader does (tools/screen-reader-check.py): prints what is exposed, works
# the converter through AT-SPI alone, and fails when something is missing.
#
#   tools/check-screen-reader.sh [BUILD_DIR]   (default: build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
program=$build/bin/morvane
[[ -x "$program" ]] || { echo "Missing $program: build first (make build)." >&2; exit 1; }

if [[ "${MORVANE_SESSION:-}" != private ]]; then
    export MORVANE_SESSION=private
    # The session's D-Bus daemons talk about themselves on both streams.
    exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$build" \
        > >(grep -v 'SpiRegistry daemon') 2> >(grep -v -e 'dbus-daemon\[' -e 'SpiRegistry daemon' >&2)
fi

# Qt connects to the accessibility bus only if it runs when the program starts.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
/usr/bin/python3 "$root/tools/screen-reader-check.py"
