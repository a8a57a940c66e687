#!/usr/bin/env bash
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
    usr/bin/Morvane
    usr/bin/morvane-convert
    usr/share/man/man1/morvane-convert.1.gz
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
for path in "${required[@]}"; do
    grep -qxF "$path" <<<"$contents" || fail "$(basename "$deb") lacks $path"
done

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
    /usr/bin/Morvane
    /usr/bin/morvane-convert
    /usr/share/man/man1/morvane-convert.1.gz
    /usr/share/applications/org.morvane.Morvane.desktop
    /usr/share/metainfo/org.morvane.Morvane.metainfo.xml
    /usr/share/morvane/Icon64.png
    /usr/share/morvane/Morvanetitle-dark@3x.png
    /usr/share/icons/hicolor/64x64/apps/org.morvane.Morvane.png
)

"${run[@]}" apt-get install -y -qq "$deb" >/dev/null || fail "apt-get cannot install $deb"
# From here on, leave the system as it was found even when a check fails.
trap '"${run[@]}" apt-get purge -y -qq morvane >/dev/null 2>&1 || true' EXIT

for file in "${installed_files[@]}"; do
    [[ -f "$file" ]] || fail "installing the package did not create $file"
done
[[ -x /usr/bin/Morvane ]] || fail "/usr/bin/Morvane is not executable"

# The program stays open until closed, so still running after a few seconds
# (timeout's 124) means it found its libraries and started.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/Morvane >/dev/null 2>&1 || status=$?
((status == 124)) || fail "the installed /usr/bin/Morvane stopped with status $status instead of running"

# The command-line converter runs from the package alone, and its manual page
# renders without warnings.
version=$(dpkg-deb -f "$deb" Version)
[[ "$(/usr/bin/morvane-convert --version)" == "morvane-convert $version" ]] ||
    fail "/usr/bin/morvane-convert --version does not say morvane-convert $version"
converted=$(printf 'wechsler\n130\n' | /usr/bin/morvane-convert --to percentile) ||
    fail "the installed morvane-convert could not convert a score"
[[ "$converted" == $'wechsler,percentile,message\n130,98,' ]] ||
    fail "the installed morvane-convert wrote '$converted'"
man_warnings=$(zcat /usr/share/man/man1/morvane-convert.1.gz | groff -ww -man -z 2>&1)
[[ -z "$man_warnings" ]] || fail "the manual page has warnings: $man_warnings"

"${run[@]}" apt-get purge -y -qq morvane >/dev/null || fail "apt-get cannot remove morvane"
trap - EXIT
for file in "${installed_files[@]}"; do
    [[ ! -e "$file" ]] || fail "removing the package left $file behind"
done
[[ ! -e /usr/share/morvane ]] || fail "removing the package left /usr/share/morvane behind"

echo "check-package: $(basename "$deb") has its files and dependencies, installs, starts and removes cleanly"
