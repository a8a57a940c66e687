#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A workbook of two sheets, made with Python's zipfile, asked for a third.
python3 - <<'PYTHON'
import sys, zipfile, io
parts = {
    'xl/workbook.xml': '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
                       'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>'
                       '<sheet name="Class 3a" sheetId="1" r:id="rId1"/><sheet name="Class 3b" sheetId="2" r:id="rId2"/>'
                       '</sheets></workbook>',
    'xl/_rels/workbook.xml.rels': '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                                  '<Relationship Id="rId1" Target="worksheets/sheet1.xml"/>'
                                  '<Relationship Id="rId2" Target="worksheets/sheet2.xml"/></Relationships>',
    'xl/worksheets/sheet1.xml': '<worksheet><sheetData/></worksheet>',
    'xl/worksheets/sheet2.xml': '<worksheet><sheetData/></worksheet>',
}
buffer = io.BytesIO()
with zipfile.ZipFile(buffer, 'w') as workbook:
    for name, text in parts.items():
        workbook.writestr(name, text)
sys.stdout.buffer.write(buffer.getvalue())
PYTHON
