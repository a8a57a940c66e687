#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The spreadsheet and statistics-file peer: pandas reads the file
(read_excel with openpyxl, or read_spss), adds the z and percentile columns
from the Wechsler scores, and writes the same format (to_excel with
openpyxl; .sav through pyreadstat, which read_spss needs too).

    pandas_table.py IN OUT
"""
import sys

import pandas as pd
from scipy.special import ndtr


def main():
    source, target = sys.argv[1], sys.argv[2]
    frame = pd.read_excel(source, engine="openpyxl") if source.endswith(".xlsx") else pd.read_spss(source)
    z = (frame["wechsler"] - 100) / 15
    frame["z_2"] = z.round(2)
    frame["percentile_2"] = (ndtr(z) * 100).round().clip(1, 99)
    if target.endswith(".xlsx"):
        frame.to_excel(target, index=False, engine="openpyxl")
    else:
        import pyreadstat
        pyreadstat.write_sav(frame, target)


if __name__ == "__main__":
    main()
