#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The .ods morvane-convert writes, as another program reads it: the zip
# layout the OpenDocument format fixes (Python's zipfile), and the cells as
# pandas reads them through odfpy (Debian's python3-pandas and python3-odf),
# numbers as numbers and texts that look like numbers as text. The cells'
# check is skipped where pandas or odfpy is not installed.
#
#   check_ods_output.sh MORVANE_CONVERT
set -uo pipefail
program=$1
python=/usr/bin/python3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'id,pupil name,wechsler\n007,Ada,100\n2,Ben  Berg,131.5\n3,Cleo,40\n4,Dan,n.v.\n' >"$scratch/class.csv"
"$program" -q --to z,percentile,range "$scratch/class.csv" -o "$scratch/class.ods"
status=$?
((status == 0)) || { echo "FAIL: exit status $status"; exit 1; }
"$python" - "$scratch/class.ods" <<'PYTHON'
import sys
import zipfile

failures = []
with zipfile.ZipFile(sys.argv[1]) as archive:
    first = archive.infolist()[0]
    if first.filename != 'mimetype' or first.compress_type != zipfile.ZIP_STORED or first.extra:
        failures.append(f'first entry {first.filename}, compression {first.compress_type}, extra {first.extra!r}')
    if archive.read('mimetype') != b'application/vnd.oasis.opendocument.spreadsheet':
        failures.append(f"mimetype {archive.read('mimetype')!r}")
    if archive.testzip() is not None:
        failures.append(f'damaged entry {archive.testzip()}')
    names = set(archive.namelist())
    for part in ('META-INF/manifest.xml', 'content.xml'):
        if part not in names:
            failures.append(f'no {part}')

try:
    import odf  # noqa: F401
    import pandas
except ImportError:
    print('pandas or odfpy not installed: cells not checked')
else:
    frame = pandas.read_excel(sys.argv[1], engine='odf', dtype=object, keep_default_na=False, na_values=[])
    rows = [list(frame.columns)] + [[None if cell == '' else cell for cell in row] for row in frame.values.tolist()]
    expected = [
        ['id', 'pupil name', 'wechsler', 'z', 'percentile', 'range', 'message'],
        ['007', 'Ada', 100, 0, 50, 'average', None],
        [2, 'Ben  Berg', 131.5, 2.1, 98, 'exceptionally high', None],
        [3, 'Cleo', 40, -4, 1, 'exceptionally low', "Held at the scale's limit: percentile."],
        [4, 'Dan', 'n.v.', None, None, None, None],
    ]
    if rows != expected:
        failures.append(f'cells {rows}')
for failure in failures:
    print('FAIL:', failure)
sys.exit(1 if failures else 0)
PYTHON
