#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Excel saves a workbook with a password as an OLE compound file: its
# signature, then (here) nothing of use.
printf '\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1'
head -c 1024 /dev/zero
