#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares the seven scale columns of morvane-convert's output with a peer's:
how many texts differ, and by how much at most in units of the last digit
written (0.01 for z, 1 for the others), '*' aside.

    compare_outputs.py OURS PEER INPUT_COLUMNS
"""
import sys

import numpy as np
import pandas as pd

SCALES = ["z", "t", "wechsler", "nce", "ceeb", "agct", "percentile"]


def main():
    ours_path, peer_path, width = sys.argv[1], sys.argv[2], int(sys.argv[3])
    columns = list(range(width, width + len(SCALES)))
    ours = pd.read_csv(ours_path, usecols=columns, dtype=str, keep_default_na=False)
    peer = pd.read_csv(peer_path, usecols=columns, dtype=str, keep_default_na=False)
    if len(ours) != len(peer):
        print(f"  rows differ: {len(ours)} against {len(peer)}")
        sys.exit(1)
    worst = 0.0
    for position, name in enumerate(SCALES):
        mine, theirs = ours.iloc[:, position], peer.iloc[:, position]
        differ = mine != theirs
        unit = 0.01 if name == "z" else 1.0
        gap = 0.0
        if differ.any():
            a = pd.to_numeric(mine[differ].str.rstrip("*"), errors="coerce").to_numpy()
            b = pd.to_numeric(theirs[differ].str.rstrip("*"), errors="coerce").to_numpy()
            gap = float(np.nanmax(np.abs(a - b)) / unit) if len(a) else 0.0
        worst = max(worst, gap)
        print(f"  {name:<11} {int(differ.sum()):>9} of {len(mine)} texts differ, by at most {gap:.0f} in the last digit")
    sys.exit(0 if worst <= 1 else 1)


if __name__ == "__main__":
    main()
