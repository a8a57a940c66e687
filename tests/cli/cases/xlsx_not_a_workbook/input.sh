#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A CSV file given as a workbook.
printf 'id,wechsler\n1,100\n'
