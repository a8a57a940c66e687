#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The .xlsx morvane-convert writes, read back by openpyxl (Debian's
# python3-openpyxl) as a spreadsheet user would see it: numbers as number
# cells, texts that look like numbers kept as text, held scores as their
# limit with the held scale named, a bold frozen header, columns wide enough
# for their names. Skipped (77) where openpyxl is not installed.
#
#   check_xlsx_output.sh MORVANE_CONVERT
set -uo pipefail
program=$1
python=/usr/bin/python3
"$python" -c 'import openpyxl' 2>/dev/null || { echo "openpyxl not installed: skipped"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'id,pupil name,wechsler\n007,Ada,100\n2,Ben,131.5\n3,Cleo,40\n4,Dan,n.v.\n' >"$scratch/class.csv"
"$program" -q --to z,percentile,range "$scratch/class.csv" -o "$scratch/class.xlsx"
status=$?
((status == 0)) || { echo "FAIL: exit status $status"; exit 1; }
"$python" - "$scratch/class.xlsx" <<'PYTHON'
import sys
import openpyxl

sheet = openpyxl.load_workbook(sys.argv[1]).active
rows = [[cell.value for cell in row] for row in sheet.iter_rows()]
expected = [
    ['id', 'pupil name', 'wechsler', 'z', 'percentile', 'range', 'message'],
    ['007', 'Ada', 100, 0, 50, 'average', None],
    [2, 'Ben', 131.5, 2.1, 98, 'exceptionally high', None],
    [3, 'Cleo', 40, -4, 1, 'exceptionally low', "Held at the scale's limit: percentile."],
    [4, 'Dan', 'n.v.', None, None, None, None],
]
failures = []
if rows != expected:
    failures.append(f'cells {rows}')
if not all(cell.font.b for cell in sheet[1]):
    failures.append('the header is not bold')
if sheet.freeze_panes != 'A2':
    failures.append(f'the frozen pane is {sheet.freeze_panes}')
if sheet.column_dimensions['B'].width < len('pupil name'):
    failures.append(f"column B is {sheet.column_dimensions['B'].width} wide")
for failure in failures:
    print('FAIL:', failure)
sys.exit(1 if failures else 0)
PYTHON
