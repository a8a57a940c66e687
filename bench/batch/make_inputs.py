#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the benchmark's two inputs with the same random numbers every run:
wechsler.csv, one column of whole Wechsler IQ scores, and raw.csv, raw scores
with each row's own mean and SD.

    make_inputs.py ROWS FOLDER
"""
import sys

import numpy as np


def write_lines(path, header, columns):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(header + "\n")
        step = 1_000_000
        for start in range(0, len(columns[0]), step):
            parts = [c[start:start + step] for c in columns]
            out.write("\n".join(map(",".join, zip(*parts))))
            out.write("\n")


def main():
    rows, folder = int(sys.argv[1]), sys.argv[2]
    generator = np.random.default_rng(20240613)
    iq = np.clip(np.rint(generator.normal(100, 15, rows)), 40, 160).astype(np.int64)
    write_lines(f"{folder}/wechsler.csv", "wechsler", [iq.astype(str)])

    mean = np.round(generator.uniform(20, 80, rows), 1)
    sd = np.round(generator.uniform(2, 15, rows), 2)
    score = np.round(mean + sd * generator.normal(0, 1.2, rows), 1)
    write_lines(f"{folder}/raw.csv", "score,mean,sd", [score.astype(str), mean.astype(str), sd.astype(str)])


if __name__ == "__main__":
    main()
