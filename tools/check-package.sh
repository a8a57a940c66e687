#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package in BUILD_DIR (made by `make package`): its
# contents and declared dependencies, then installs it on this machine,
# starts the installed program, and removes the package again. Needs root
# (or sudo) and changes the system's package set while it runs, so it belongs
# on a CI machine or a scratch system.
#
#   tools/check-package.sh BUILD_DIR
set -euo pipefail

fail() {
    echo "check-package: $*" >&2
    exit 1
}

(($# == 1)) || fail "usage: $0 BUILD_DIR"
build_dir=$(cd "$1" && pwd) || fail "no build directory $1"

shopt -s nullglob
debs=("$build_dir"/morvane_*.deb)
((${#debs[@]} == 1)) ||
    fail "expected one morvane_*.deb in $build_dir, found ${#debs[@]}; run make package"
deb=${debs[0]}

# --- Contents ------------------------------------------------------------------
contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||')
required=(
    usr/bin/morvane
    usr/bin/morvane-convert
    usr/bin/morvane-compare
    usr/bin/morvane-case
    usr/bin/morvane-norms
    usr/share/man/man1/morvane.1.gz
    usr/share/man/man1/morvane-convert.1.gz
    usr/share/man/man1/morvane-compare.1.gz
    usr/share/man/man1/morvane-case.1.gz
    usr/share/man/man1/morvane-norms.1.gz
    usr/share/doc/morvane/copyright
    usr/share/applications/org.morvane.Morvane.desktop
    usr/share/metainfo/org.morvane.Morvane.metainfo.xml
)
# Every picture at 1x, 2x and 3x, for light and dark forms.
for picture in Morvanetitle MorvanetitleSm Info32 Icon64; do
    for shade in "" -dark; do
        for scale in "" @2x @3x; do
            required+=("usr/share/morvane/$picture$shade$scale.png")
        done
    done
done
for size in 16 24 32 48 64 128 256; do
    required+=("usr/share/icons/hicolor/${size}x${size}/apps/org.morvane.Morvane.png")
done
# Every language a catalogue is kept for.
for catalogue in "$(dirname "$0")"/../resources/translations/morvane_*.ts; do
    language=${catalogue##*/morvane_}
    language=${language%.ts}
    required+=("usr/share/morvane/translations/morvane_$language.qm")
    required+=("usr/share/locale/$language/LC_MESSAGES/morvane-convert.mo")
done
for path in "${required[@]}"; do
    grep -qxF "$path" <<<"$contents" || fail "$(basename "$deb") lacks $path"
done

# --- Documentation -------------------------------------------------------------
# Debian ships manual pages gzip-compressed and the copyright file in its
# machine-readable form; lintian flags either when it is not.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
version=$(dpkg-deb -f "$deb" Version)

manual=$unpacked/usr/share/man/man1/morvane.1.gz
gzip -t "$manual" 2>/dev/null || fail "$(basename "$manual") is not gzip-compressed"
zcat "$manual" | grep -q "^\.TH MORVANE 1 .*\"Morvane $version\"" ||
    fail "the manual page does not name morvane(1) and release $version"
warnings=$(zcat "$manual" | groff -man -Tutf8 -ww -z 2>&1) ||
    fail "groff cannot format the manual page"
[[ -z "$warnings" ]] || fail "groff warns about the manual page: $warnings"

copyright=$unpacked/usr/share/doc/morvane/copyright
[[ "$(head -n 1 "$copyright")" == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
    fail "the copyright file does not start with the machine-readable Format line"
grep -qx 'Files: \*' "$copyright" || fail "the copyright file has no Files: * paragraph"
grep -qE "^Copyright: [0-9]{4} " "$copyright" || fail "the copyright file names no year and holder"
# Every license a Files paragraph names needs a paragraph of its own text.
while read -r license; do
    grep -qxF "License: $license" <(awk 'BEGIN{RS=""} !/^Files:/' "$copyright") ||
        fail "the copyright file names license $license but does not give its text"
done < <(awk 'BEGIN{RS=""} /^Files:/' "$copyright" | sed -n 's/^License: //p' | sort -u)
for documentation in "usr/share/man/man1/morvane.1.gz" "usr/share/doc/morvane/copyright"; do
    mode=$(dpkg-deb -c "$deb" | awk -v path="./$documentation" '$6 == path {print $1}')
    [[ "$mode" == "-rw-r--r--" ]] || fail "$documentation has mode $mode instead of -rw-r--r--"
done
rm -rf "$unpacked"
trap - EXIT

# --- Dependencies --------------------------------------------------------------
# dpkg-shlibdeps fills these in; an empty or Qt-less list means it did not
# run, and the package would install on a system that cannot start it.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6; do
    grep -qE "(^|, )$library( |,|$)" <<<"$depends" ||
        fail "$(basename "$deb") does not depend on $library (Depends: ${depends:-none})"
done

# --- Install, start, remove ----------------------------------------------------
if ((EUID == 0)); then
    run=()
elif command -v sudo >/dev/null 2>&1; then
    run=(sudo)
else
    fail "installing the package needs root, and sudo is not available"
fi
# Removing it afterwards would take away a copy someone installed on purpose.
if [[ "$(dpkg-query -W -f='${Status}' morvane 2>/dev/null || true)" == "install ok installed" ]]; then
    fail "morvane is already installed here; remove it first (apt-get remove morvane)"
fi

export DEBIAN_FRONTEND=noninteractive
installed_files=(
    /usr/bin/morvane
    /usr/bin/morvane-convert
    /usr/bin/morvane-compare
    /usr/bin/morvane-case
    /usr/bin/morvane-norms
    /usr/share/man/man1/morvane.1.gz
    /usr/share/man/man1/morvane-convert.1.gz
    /usr/share/man/man1/morvane-compare.1.gz
    /usr/share/man/man1/morvane-case.1.gz
    /usr/share/man/man1/morvane-norms.1.gz
    /usr/share/doc/morvane/copyright
    /usr/share/applications/org.morvane.Morvane.desktop
    /usr/share/metainfo/org.morvane.Morvane.metainfo.xml
    /usr/share/morvane/Icon64.png
    /usr/share/morvane/Morvanetitle-dark@3x.png
    /usr/share/morvane/translations/morvane_de.qm
    /usr/share/icons/hicolor/64x64/apps/org.morvane.Morvane.png
)

"${run[@]}" apt-get install -y -qq "$deb" >/dev/null || fail "apt-get cannot install $deb"
# From here on, leave the system as it was found even when a check fails.
trap '"${run[@]}" apt-get purge -y -qq morvane >/dev/null 2>&1 || true' EXIT

for file in "${installed_files[@]}"; do
    [[ -f "$file" ]] || fail "installing the package did not create $file"
done
[[ -x /usr/bin/morvane ]] || fail "/usr/bin/morvane is not executable"
command -v morvane >/dev/null || fail "morvane is not found on the PATH"

# --version answers from a terminal without any display.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM morvane --version) ||
    fail "morvane --version failed without a display"
[[ "$answer" == "Morvane $version" ]] || fail "morvane --version printed '$answer', not 'Morvane $version'"
# The installed program finds its translations: --help in German.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES -u LANGUAGE \
    LANG=de_DE.UTF-8 morvane --help) || fail "LANG=de_DE.UTF-8 morvane --help failed"
grep -q "^Rechnet einen Testwert" <<<"$answer" || fail "the installed morvane --help is not in German: $answer"
if command -v man >/dev/null; then
    man -w morvane >/dev/null 2>&1 || fail "man does not find the manual page of morvane"
fi

# The program stays open until closed, so still running after a few seconds
# (timeout's 124) means it found its libraries and started.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/morvane >/dev/null 2>&1 || status=$?
((status == 124)) || fail "the installed /usr/bin/morvane stopped with status $status instead of running"

# The command-line converter runs from the package alone, and its manual page
# renders without warnings.
version=$(dpkg-deb -f "$deb" Version)
[[ "$(/usr/bin/morvane-convert --version)" == "morvane-convert $version" ]] ||
    fail "/usr/bin/morvane-convert --version does not say morvane-convert $version"
converted=$(printf 'wechsler\n130\n' | /usr/bin/morvane-convert --to percentile) ||
    fail "the installed morvane-convert could not convert a score"
[[ "$converted" == $'wechsler,percentile,message\n130,98,' ]] ||
    fail "the installed morvane-convert wrote '$converted'"
usage=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=fr_FR.UTF-8 /usr/bin/morvane-convert --help | sed -n 1p)
[[ "$usage" == "Utilisation : morvane-convert [OPTION]... [FICHIER]" ]] ||
    fail "the installed morvane-convert --help is not in French: $usage"
man_warnings=$(zcat /usr/share/man/man1/morvane-convert.1.gz | groff -ww -man -z 2>&1)
[[ -z "$man_warnings" ]] || fail "the manual page has warnings: $man_warnings"
# And the comparison command, with the check value of its manual page.
compared=$(printf 'a,b\n110,100\n' | /usr/bin/morvane-compare --a a --b b --from wechsler \
    --reliability-a .95 --reliability-b .92 --correlation .65) ||
    fail "the installed morvane-compare could not compare two scores"
[[ "$compared" == $'a,b,difference,se,critical,index,p,reliable,base_rate,message\n110,100,10.00,5.41,10.60,1.85,0.0645,no,42.6,' ]] ||
    fail "the installed morvane-compare wrote '$compared'"
man_warnings=$(zcat /usr/share/man/man1/morvane-compare.1.gz | groff -ww -man -z 2>&1)
[[ -z "$man_warnings" ]] || fail "the manual page of morvane-compare has warnings: $man_warnings"

"${run[@]}" apt-get purge -y -qq morvane >/dev/null || fail "apt-get cannot remove morvane"
trap - EXIT
for file in "${installed_files[@]}"; do
    [[ ! -e "$file" ]] || fail "removing the package left $file behind"
done
[[ ! -e /usr/share/morvane ]] || fail "removing the package left /usr/share/morvane behind"
[[ ! -e /usr/share/doc/morvane ]] || fail "removing the package left /usr/share/doc/morvane behind"

echo "check-package: $(basename "$deb") has its files, documentation and dependencies, installs, answers --version (and --help in German), starts and removes cleanly"
