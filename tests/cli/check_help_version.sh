#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --help and --version as the GNU conventions have them: both exit 0 and
# write to standard output; the help starts with the usage line and ends with
# where to report bugs; the version line names the project's version.
#
#   check_help_version.sh MORVANE_CONVERT VERSION
set -euo pipefail
program=$1
version=$2

help=$("$program" --help) || { echo "--help exited with $?"; exit 1; }
[[ "$(head -n 1 <<<"$help")" == "Usage: morvane-convert [OPTION]... [FILE]" ]] ||
    { echo "--help does not start with the usage line"; exit 1; }
grep -q '^Report bugs to: ' <<<"$help" || { echo "--help has no bug-report line"; exit 1; }
for option in --from --column --mean --sd --mean-column --sd-column --to --exact --delimiter \
    --decimal-comma --missing --encoding --output --help --version; do
    grep -q -- "$option" <<<"$help" || { echo "--help does not mention $option"; exit 1; }
done

output=$("$program" --version) || { echo "--version exited with $?"; exit 1; }
[[ "$output" == "morvane-convert $version" ]] || { echo "--version said '$output'"; exit 1; }

# A help request wins over a bad option next to it; a bad option alone is 2.
"$program" --help --no-such-option >/dev/null || { echo "--help beside a bad option failed"; exit 1; }
status=0
"$program" --no-such-option >/dev/null 2>&1 || status=$?
((status == 2)) || { echo "a bad option gave exit status $status, not 2"; exit 1; }
echo "help and version as expected"
