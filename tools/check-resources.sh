#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the resource files that no compiler of this build reads: the Windows
# resource script and its icon, the Linux desktop entry and AppStream
# metadata, the manual page and the Debian copyright file. Each goes through
# the tool that will consume or judge it, so a mistake shows here rather than
# on a Windows build machine or in a software centre. Exits non-zero, saying
# what is wrong, at the first failure.
#
#   tools/check-resources.sh BUILD_RESOURCES_DIR
#
# The version and year in the .rc, the metadata, the manual page and the
# copyright file are filled in by CMake, so those are read from the build's
# resources folder.
set -euo pipefail
resources="$(cd "$(dirname "$0")/../resources" && pwd)"

fail() {
    echo "check-resources: $*" >&2
    exit 1
}

(($# == 1)) || fail "usage: $0 BUILD_RESOURCES_DIR"
configured=$(cd "$1" && pwd) || fail "no folder $1"

for tool in x86_64-w64-mingw32-windres cpp icotool desktop-file-validate appstreamcli groff; do
    command -v "$tool" >/dev/null || fail "$tool is missing; run tools/install-deps.sh"
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# --- Windows resource script -------------------------------------------------
# The host preprocessor stands in for the MinGW compiler driver, which this
# machine does not have; the script needs no Windows headers.
rc="$configured/morvane.rc"
x86_64-w64-mingw32-windres --preprocessor=cpp --preprocessor-arg=-DRC_INVOKED \
    --input-format=rc --output-format=res "$rc" "$tmp/morvane.res" 2>"$tmp/windres.log" ||
    fail "windres cannot compile $rc: $(cat "$tmp/windres.log")"
# Without the UTF-8 code page windres reads the copyright sign as two
# Windows-1252 characters, "Â©", and does not complain. Look for ", © " and a
# digit of the year in the output, where strings are UTF-16LE.
LC_ALL=C grep -qaP ',\x00 \x00\xa9\x00 \x00[0-9]\x00' "$tmp/morvane.res" ||
    fail "the copyright sign in $rc does not come out as U+00A9"

# --- Windows icon ------------------------------------------------------------
ico="$resources/morvane.ico"
expected="48x48x8 32x32x8 16x16x8 256x256x32 48x48x32 32x32x32 16x16x32"
listed=$(icotool -l "$ico" | sed -E 's/.*--width=([0-9]+) --height=([0-9]+) --bit-depth=([0-9]+).*/\1x\2x\3/' | tr '\n' ' ')
[[ "${listed% }" == "$expected" ]] ||
    fail "$ico holds '${listed% }', expected '$expected' (width x height x bits)"

# icotool lists PNG-compressed entries like bitmaps, so read the directory:
# every image must start with a 40-byte BITMAPINFOHEADER, not a PNG signature.
read_le() { # offset size -> unsigned little-endian integer
    od -An -tu"$2" -j "$1" -N "$2" --endian=little "$ico" | tr -d ' '
}
count=$(read_le 4 2)
for ((i = 0; i < count; i++)); do
    offset=$(read_le $((6 + 16 * i + 12)) 4)
    header=$(read_le "$offset" 4)
    [[ "$header" == 40 ]] || fail "image $((i + 1)) of $ico is not an uncompressed bitmap"
done

# --- Linux desktop entry and AppStream metadata ------------------------------
desktop="$resources/linux/org.morvane.Morvane.desktop"
desktop-file-validate "$desktop" >"$tmp/desktop.log" 2>&1 ||
    fail "desktop-file-validate rejects $desktop: $(cat "$tmp/desktop.log")"
metainfo="$configured/org.morvane.Morvane.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.log" 2>&1 ||
    fail "appstreamcli rejects $metainfo: $(cat "$tmp/appstream.log")"

# --- Manual page and copyright file -------------------------------------------
manual="$configured/man/morvane.1"
warnings=$(groff -man -Tutf8 -ww -z "$manual" 2>&1) || fail "groff cannot format $manual"
[[ -z "$warnings" ]] || fail "groff warns about $manual: $warnings"
[[ "$(head -n 1 "$configured/copyright")" == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
    fail "$configured/copyright does not start with the machine-readable Format line"

echo "check-resources: Windows resources, icon, desktop entry, metadata, manual page and copyright are good"
