#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# morvane-compare's --help and --version as the GNU conventions have them,
# and a help that names every option the command takes.
#
#   check_compare_help.sh MORVANE_COMPARE VERSION
set -euo pipefail
program=$1
version=$2

help=$("$program" --help) || { echo "--help exited with $?"; exit 1; }
[[ "$(head -n 1 <<<"$help")" == "Usage: morvane-compare --a=COLUMN --b=COLUMN [OPTION]... [FILE]" ]] ||
    { echo "--help does not start with the usage line"; exit 1; }
grep -q '^Report bugs to: ' <<<"$help" || { echo "--help has no bug-report line"; exit 1; }
for option in --a --b --from --from-b --mean --sd --mean-b --sd-b --reliability-a --reliability-b \
    --correlation --n --change --before --after --retest --method --sd1 --sd2 --practice --mean1 --mean2 \
    --lower-is-better --level --one-tailed --metric --delimiter --decimal-comma --decimal-point --output \
    --quiet --help --version; do
    grep -q -- "$option" <<<"$help" || { echo "--help does not mention $option"; exit 1; }
done

output=$("$program" --version) || { echo "--version exited with $?"; exit 1; }
[[ "$output" == "morvane-compare $version" ]] || { echo "--version said '$output'"; exit 1; }

"$program" --help --no-such-option >/dev/null || { echo "--help beside a bad option failed"; exit 1; }
status=0
"$program" --no-such-option >/dev/null 2>&1 || status=$?
((status == 2)) || { echo "a bad option gave exit status $status, not 2"; exit 1; }
echo "help and version as expected"
