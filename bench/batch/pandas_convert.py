#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The benchmark's pandas peer: the same seven columns as morvane-convert
--exact, with the same texts (two decimals and a sign for z, whole numbers
rounded half away from zero, '*' on a value held at its scale's limit).

    pandas_convert.py wechsler IN OUT
    pandas_convert.py raw IN OUT      (columns score, mean, sd)
"""
import sys

import numpy as np
import pandas as pd
from scipy.special import ndtr

# name, mean, sd, lowest, highest
LINEAR = [("z", 0, 1, -6.99, 6.99), ("t", 50, 10, 1, 99), ("wechsler", 100, 15, 1, 199),
          ("nce", 50, 21.06, 1, 99), ("ceeb", 500, 100, 200, 800), ("agct", 100, 20, 1, 199)]


def held(values, lowest, highest):
    clipped = np.clip(values, lowest, highest)
    return clipped, np.where(clipped != values, "*", "")


def whole_text(values, lowest, highest):
    clipped, mark = held(values, lowest, highest)
    rounded = (np.sign(clipped) * np.floor(np.abs(clipped) + 0.5)).astype(np.int64)
    return pd.Series(rounded).astype(str).str.cat(pd.Series(mark))


def z_text(values):
    clipped, mark = held(values, -6.99, 6.99)
    hundredths = np.floor(np.abs(clipped) * 100 + 0.5).astype(np.int64)
    sign = np.where((clipped < 0) & (hundredths != 0), "-", "+")
    whole = pd.Series(hundredths // 100).astype(str)
    tenths = pd.Series((hundredths // 10) % 10).astype(str)
    last = hundredths % 10
    second = pd.Series(np.where(last == 0, "", last.astype(str)))
    return pd.Series(sign).str.cat([whole, pd.Series(["."] * len(whole)), tenths, second, pd.Series(mark)])


def main():
    kind, source, target = sys.argv[1:4]
    frame = pd.read_csv(source)
    if kind == "wechsler":
        z = (frame["wechsler"].to_numpy(dtype=float) - 100) / 15
    else:
        z = (frame["score"].to_numpy() - frame["mean"].to_numpy()) / frame["sd"].to_numpy()
    out = {}
    for name, mean, sd, lowest, highest in LINEAR:
        out[name] = z_text(z) if name == "z" else whole_text(mean + sd * z, lowest, highest)
    out["percentile"] = whole_text(100 * ndtr(z), 1, 99)
    for name, column in out.items():
        frame["out_" + name] = column.to_numpy()
    frame.to_csv(target, index=False)


if __name__ == "__main__":
    main()
