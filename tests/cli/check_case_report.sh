#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# morvane-case as a user runs it: the example battery's report in text, CSV
# and HTML byte for byte, the -o file, and the messages and exit statuses for
# cases it cannot report on.
#
#   check_case_report.sh MORVANE_CASE EXAMPLES_DIR CASES_DIR
set -uo pipefail
program=$(realpath "$1")
examples=$(realpath "$2")
cases=$(realpath "$3")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$examples/battery.morvane" "$cases"/*.morvane "$scratch/"
failed=0
fail() {
    echo "FAIL $*"
    failed=$((failed + 1))
}

# arguments | exit status | the file standard output must equal ('-': empty) | a line standard error must hold
table=(
    "report battery.morvane|0|battery.txt|"
    "report battery.morvane --format text|0|battery.txt|"
    "report battery.morvane --format csv|0|battery.csv|"
    "report -f csv battery.morvane|0|battery.csv|"
    "report unreadable_row.morvane -f csv|1|unreadable_row.csv|^morvane-case: 1 of 2 rows have no results; the report says why$"
    "report unreadable_row.morvane|1|unreadable_row.txt|^morvane-case: 1 of 2 rows have no results; the report says why$"
    "report damaged.morvane|2|-|^morvane-case: damaged.morvane: the case file is damaged: it ends too early$"
    "report newer.morvane|2|-|^morvane-case: newer.morvane: the case was saved by a newer Morvane \(format version 2\); this version reads version 1$"
    "report no_score.morvane|2|-|^morvane-case: no_score.morvane: the case file is incomplete: test 2 has no \"score\"$"
    "report missing.morvane|2|-|^morvane-case: cannot read 'missing.morvane': No such file or directory$"
    "report battery.morvane --format html|0|battery.html|"
    "report unreadable_row.morvane -f html|1|unreadable_row.html|^morvane-case: 1 of 2 rows have no results; the report says why$"
    "report battery.morvane --format pdf|2|-|^morvane-case: unknown report format 'pdf' \(choose from text, csv, html\)$"
    "report|2|-|^morvane-case: report needs the case file to report on$"
    "|2|-|^morvane-case: which command\? The command is: report$"
    "print battery.morvane|2|-|^morvane-case: unknown command 'print' \(the command is: report\)$"
    "report battery.morvane -o nowhere/report.txt|2|-|^morvane-case: cannot write 'nowhere/report.txt': cannot create a temporary file: No such file or directory$"
    "--version|0|version.txt|"
)
echo "morvane-case ${MORVANE_VERSION:-3.0.0}" >"$scratch/version.txt"
for row in "${table[@]}"; do
    IFS='|' read -r arguments status expected pattern <<<"$row"
    read -ra words <<<"$arguments"
    (cd "$scratch" && "$program" "${words[@]}" >stdout 2>stderr)
    got=$?
    [[ $got == "$status" ]] || fail "'$arguments' exited with $got, not $status: $(head -n 3 "$scratch/stderr")"
    if [[ $expected == - ]]; then
        [[ ! -s $scratch/stdout ]] || fail "'$arguments' wrote to standard output"
    else
        reference="$cases/$expected"
        [[ -f $reference ]] || reference="$scratch/$expected"
        cmp -s "$reference" "$scratch/stdout" || { fail "'$arguments' printed other than $expected:"; diff "$reference" "$scratch/stdout" | head -n 10; }
    fi
    if [[ -n $pattern ]]; then
        grep -qE -- "$pattern" "$scratch/stderr" || fail "'$arguments' said: $(head -n 3 "$scratch/stderr")"
    else
        [[ ! -s $scratch/stderr ]] || fail "'$arguments' said: $(head -n 3 "$scratch/stderr")"
    fi
done

# -o writes the same report, readable by its owner only, and nothing on
# standard output; a failed report leaves an older file as it was.
(cd "$scratch" && "$program" report battery.morvane -f csv -o report.csv >stdout 2>stderr) || fail "-o exited with $?"
cmp -s "$cases/battery.csv" "$scratch/report.csv" || fail "the -o file differs from battery.csv"
[[ ! -s $scratch/stdout ]] || fail "-o also wrote to standard output"
[[ $(stat -c %a "$scratch/report.csv") == 600 ]] || fail "the new report is mode $(stat -c %a "$scratch/report.csv")"
(cd "$scratch" && "$program" report damaged.morvane -o report.csv 2>/dev/null)
cmp -s "$cases/battery.csv" "$scratch/report.csv" || fail "a failed report touched the older -o file"
[[ $(ls -A "$scratch" | grep -c '^\.report') == 0 ]] || fail "a temporary file was left beside report.csv"

help=$("$program" --help) || fail "--help exited with $?"
[[ "$(head -n 1 <<<"$help")" == "Usage: morvane-case report CASE [OPTION]..." ]] || fail "--help starts: $(head -n 1 <<<"$help")"
for option in --format --output --help --version "Report bugs to: "; do
    grep -q -- "$option" <<<"$help" || fail "--help does not mention $option"
done
"$program" report battery.morvane --help >/dev/null || fail "--help after the command failed"

# In the user's language on --help and standard error; the report the same
# bytes whatever the language.
languages=(
    "de_DE.UTF-8|--help|stdout|^Aufruf: morvane-case report FALL \[OPTION\]\.\.\.$"
    "fr_FR.UTF-8|report damaged.morvane|stderr|^morvane-case: damaged.morvane : le fichier de cas est endommagé : it ends too early$"
    "es_ES.UTF-8|report battery.morvane -f pdf|stderr|^morvane-case: formato de informe desconocido «pdf» \(elija entre text, csv, html\)$"
    "de_DE.UTF-8|report unreadable_row.morvane|stderr|^morvane-case: 1 von 2 Zeilen ohne Ergebnisse; der Bericht nennt den Grund$"
)
for row in "${languages[@]}"; do
    IFS='|' read -r lang arguments stream pattern <<<"$row"
    read -ra words <<<"$arguments"
    (cd "$scratch" && env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$lang" "$program" "${words[@]}" >stdout 2>stderr)
    grep -qE -- "$pattern" "$scratch/$stream" || fail "$lang '$arguments' gave: $(head -n 2 "$scratch/$stream")"
done
for lang in de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8; do
    (cd "$scratch" && env -u LC_ALL -u LANGUAGE LANG="$lang" "$program" report battery.morvane >translated.txt)
    cmp -s "$cases/battery.txt" "$scratch/translated.txt" || fail "$lang: the report differs from the English one"
done

echo "${#table[@]} runs, the -o, --help and language checks: $failed failed"
((failed == 0))
