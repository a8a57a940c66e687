#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every example command that --help, the manual page and the README print
# runs as printed, in a folder holding the files they name, and converts
# every row (exit status 0); an -o file must then exist. The norms the README's
# --norms example reads are built by morvane-norms from a small sample.
#
#   check_examples.sh MORVANE_CONVERT MANUAL_PAGE README MORVANE_NORMS
set -uo pipefail
program=$(realpath "$1")
manual=$2
readme=$3
norms_program=$(realpath "$4")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/bin"
ln -s "$program" "$scratch/bin/morvane-convert"

examples=()
# An example may go on over several lines, each but the last ending in a
# backslash (\e in the manual page).
joined() { sed -e ':a' -e '/\\$/{N;s/\\\n */ /;ba' -e '}'; }
from_help=$("$program" --help | sed -n '/^Examples:/,$p' | joined | sed -n 's/^  \(morvane-convert .*\)/\1/p')
from_manual=$(sed -n '/^\.EX/,/^\.EE/p' "$manual" | sed 's/\\e$/\\/' | joined | grep '^morvane' | sed 's/\\-/-/g')
from_readme=$(joined <"$readme" | sed -n 's/^    \(morvane-convert .*\)/\1/p' | sed 's/ *#.*//')
for source in help manual readme; do
    var=from_$source
    [[ -n "${!var}" ]] || { echo "FAIL: no examples found in the $source"; exit 1; }
    while IFS= read -r command; do examples+=("$source|$command"); done <<<"${!var}"
done

failed=0
for entry in "${examples[@]}"; do
    source=${entry%%|*}
    command=${entry#*|}
    work="$scratch/run"
    rm -rf "$work"
    mkdir -p "$work"
    # The files the examples name, as their descriptions say they are.
    printf 'name,iq,vci,psi\nAda,100,98,105\nBen,131,120,112\n' >"$work/scores.csv"
    printf 'id,raw,mean,sd\n1,34,28,6\n2,61,50,10\n' >"$work/raw.csv"
    printf 'id,pr\n1,0.5\n2,99.9\n' >"$work/ranks.csv"
    {
        echo age,raw
        for age in 6.5 7.5 8.5 9.5 10.5 11.5 12.5; do for raw in $(seq 10 30); do echo "$age,$raw"; done; done
    } >"$work/sample.csv"
    "$norms_program" "$work/sample.csv" --score raw --age age --age-bands 6,7,8,9,10,11,12,13 \
        -o "$work/norms.csv" --norms-file "$work/reading.morvane-norms" 2>/dev/null
    printf 'age,raw\n7.2,15\n11.9,28\n' >"$work/new.csv"
    # A workbook and an SPSS file as the command itself writes them, and a
    # LibreOffice sheet as its XML says.
    printf 'id,fsiq\n1,100\n2,131\n' >"$work/class.csv"
    "$program" -q --from wechsler --column fsiq --to z "$work/class.csv" -o "$work/class.xlsx"
    printf 'id,wechsler\n1,100\n2,131\n' >"$work/study.csv"
    "$program" -q --to z "$work/study.csv" -o "$work/study.sav"
    python3 - "$work/marks.ods" <<'PYTHON'
import sys, zipfile
cell = '<table:table-cell office:value-type="{0}" office:value="{1}"><text:p>{1}</text:p></table:table-cell>'
rows = [('string', 'id', 'string', 'wechsler'), ('float', '1', 'float', '100'), ('float', '2', 'float', '131')]
table = ''.join('<table:table-row>' + cell.format(a, b) + cell.format(c, d) + '</table:table-row>' for a, b, c, d in rows)
content = ('<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
           'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
           'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet>'
           '<table:table table:name="Notes"/><table:table table:name="Class 3b">' + table +
           '</table:table></office:spreadsheet></office:body></office:document-content>')
with zipfile.ZipFile(sys.argv[1], 'w') as ods:
    ods.writestr('mimetype', 'application/vnd.oasis.opendocument.spreadsheet')
    ods.writestr('content.xml', content)
PYTHON
    (cd "$work" && PATH="$scratch/bin:$PATH" bash -c "$command" </dev/null >stdout 2>stderr)
    status=$?
    if ((status != 0)); then
        echo "FAIL ($source): '$command' exited with $status: $(head -c 300 "$work/stderr")"
        failed=$((failed + 1))
        continue
    fi
    if [[ "$command" =~ -o\ ([^ ]+) ]] && [[ ! -s "$work/${BASH_REMATCH[1]}" ]]; then
        echo "FAIL ($source): '$command' wrote no ${BASH_REMATCH[1]}"
        failed=$((failed + 1))
    fi
done
echo "${#examples[@]} examples run, $failed failed"
((failed == 0))
