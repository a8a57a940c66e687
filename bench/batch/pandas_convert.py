#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The benchmark's pandas peer: the same seven columns as morvane-convert
--exact, with the same texts (two decimals and a sign for z, whole numbers
rounded half away from zero, '*' on a value held at its scale's limit).

Every result lies in its scale's range, so its text is looked up in a table
of all the texts the scale can have, indexed by the rounded value and the
mark: one vectorised take per column instead of ten million string joins.

    pandas_convert.py wechsler IN OUT
    pandas_convert.py raw IN OUT      (columns score, mean, sd)
"""
import sys

import numpy as np
import pandas as pd
from scipy.special import ndtr

# name, mean, sd, lowest, highest, decimals
SCALES = [("z", 0, 1, -6.99, 6.99, 2), ("t", 50, 10, 1, 99, 0), ("wechsler", 100, 15, 1, 199, 0),
          ("nce", 50, 21.06, 1, 99, 0), ("ceeb", 500, 100, 200, 800, 0), ("agct", 100, 20, 1, 199, 0),
          ("percentile", None, None, 1, 99, 0)]


def text_of(units, decimals):
    """The window's text for a value of `units` hundredths (z) or units."""
    if decimals == 0:
        return str(units)
    sign = "-" if units < 0 else "+"
    whole, hundredths = divmod(abs(units), 100)
    tail = f"{hundredths // 10}" + (f"{hundredths % 10}" if hundredths % 10 else "")
    return f"{sign}{whole}.{tail}"


def column(values, lowest, highest, decimals):
    scale = 10 ** decimals
    clipped = np.clip(values, lowest, highest)
    held = clipped != values
    units = (np.sign(clipped) * np.floor(np.abs(clipped) * scale + 0.5)).astype(np.int64)
    low, high = round(lowest * scale), round(highest * scale)
    texts = [text_of(u, decimals) for u in range(low, high + 1)]
    table = np.array(texts + [t + "*" for t in texts], dtype=object)
    return table[(units - low) + held * len(texts)]


def main():
    kind, source, target = sys.argv[1:4]
    frame = pd.read_csv(source)
    if kind == "wechsler":
        z = (frame["wechsler"].to_numpy(dtype=float) - 100) / 15
    else:
        z = (frame["score"].to_numpy() - frame["mean"].to_numpy()) / frame["sd"].to_numpy()
    for name, mean, sd, lowest, highest, decimals in SCALES:
        values = 100 * ndtr(z) if mean is None else mean + sd * z
        frame["out_" + name] = column(values, lowest, highest, decimals)
    frame.to_csv(target, index=False)


if __name__ == "__main__":
    main()
