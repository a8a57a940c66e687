#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages listed in tools/debian-packages.txt (or the list
# given, such as tools/bench-packages.txt) that are not installed yet. Does
# nothing, and needs no privileges, when all are present.
#
#   tools/install-deps.sh [LIST]
set -euo pipefail

list=${1:-"$(dirname "$0")/debian-packages.txt"}
missing=()
while read -r package; do
    [[ -z "$package" || "$package" == \#* ]] && continue
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done <"$list"

((${#missing[@]} == 0)) && exit 0

echo "Installing missing Debian packages: ${missing[*]}"
if ((EUID == 0)); then
    run=()
elif command -v sudo >/dev/null 2>&1; then
    run=(sudo)
else
    echo "Cannot install them: this needs root, and sudo is not available." >&2
    echo "Ask an administrator to run: apt-get install ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq
# Another apt-get (an unattended upgrade) may hold the lock for a while.
"${run[@]}" apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
