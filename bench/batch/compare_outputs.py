#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares the seven scale columns of morvane-convert's output with a peer's:
how many texts differ, and by how much at most in units of the last digit
written (0.01 for z, 1 for the others), '*' aside.

Where a linear scale's texts differ, the score is worked out again in exact
rational arithmetic from the decimal inputs (OURS's first INPUT_COLUMNS
columns: a Wechsler score, or a raw score, mean and SD) and rounded half
away from zero, as on paper, to say which of the two texts is right. Such
differences are ties: a peer working in binary floating point lands a hair
to either side of the half.

    compare_outputs.py OURS PEER INPUT_COLUMNS
"""
import sys
from fractions import Fraction

import numpy as np
import pandas as pd

SCALES = ["z", "t", "wechsler", "nce", "ceeb", "agct", "percentile"]
# Mean, SD, decimals and range of each linear scale; a score beyond the
# range is held at its end and marked '*'. The percentile is not linear, so
# its texts are only counted.
LINEAR = {"z": (0, 1, 2, Fraction("-6.99"), Fraction("6.99")), "t": (50, 10, 0, 1, 99),
          "wechsler": (100, 15, 0, 1, 199), "nce": (50, Fraction("21.06"), 0, 1, 99),
          "ceeb": (500, 100, 0, 200, 800), "agct": (100, 20, 0, 1, 199)}


def exact_z(inputs):
    if len(inputs) == 1:
        return (Fraction(inputs[0]) - 100) / 15
    score, mean, sd = (Fraction(v) for v in inputs)
    return (score - mean) / sd


def rounded(value, decimals):
    scaled = abs(value) * 10**decimals
    units = int(scaled + Fraction(1, 2))
    return Fraction(units if value >= 0 else -units, 10**decimals)


def verdict(name, rows, inputs, mine, theirs):
    """How many of the differing texts are exact on each side."""
    mean, sd, decimals, low, high = LINEAR[name]

    def reads(text):
        return Fraction(text.rstrip("*")), text.endswith("*")

    ours_right = peer_right = 0
    for row in rows:
        value = mean + sd * exact_z(inputs[row])
        truth = (low, True) if value < low else (high, True) if value > high else (rounded(value, decimals), False)
        ours_right += reads(mine[row]) == truth
        peer_right += reads(theirs[row]) == truth
    return f"; exact in {ours_right} of {len(rows)} ours, {peer_right} the peer's"


def main():
    ours_path, peer_path, width = sys.argv[1], sys.argv[2], int(sys.argv[3])
    columns = list(range(width, width + len(SCALES)))
    ours = pd.read_csv(ours_path, usecols=columns, dtype=str, keep_default_na=False)
    peer = pd.read_csv(peer_path, usecols=columns, dtype=str, keep_default_na=False)
    if len(ours) != len(peer):
        print(f"  rows differ: {len(ours)} against {len(peer)}")
        sys.exit(1)
    inputs = pd.read_csv(ours_path, usecols=list(range(width)), dtype=str, keep_default_na=False).to_numpy()
    worst = 0.0
    for position, name in enumerate(SCALES):
        mine, theirs = ours.iloc[:, position], peer.iloc[:, position]
        differ = mine != theirs
        unit = 0.01 if name == "z" else 1.0
        gap = 0.0
        checked = ""
        if differ.any():
            a = pd.to_numeric(mine[differ].str.rstrip("*"), errors="coerce").to_numpy()
            b = pd.to_numeric(theirs[differ].str.rstrip("*"), errors="coerce").to_numpy()
            gap = float(np.nanmax(np.abs(a - b)) / unit) if len(a) else 0.0
            if name in LINEAR:
                rows = np.flatnonzero(differ.to_numpy())
                checked = verdict(name, rows, inputs, mine.to_numpy(), theirs.to_numpy())
        worst = max(worst, gap)
        print(f"  {name:<11} {int(differ.sum()):>9} of {len(mine)} texts differ, "
              f"by at most {gap:.0f} in the last digit{checked}")
    sys.exit(0 if worst <= 1 else 1)


if __name__ == "__main__":
    main()
