#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An SPSS system file of a record type after "$FL3".
printf '$FL9@(#) IBM SPSS STATISTICS 64-bit Linux 99.0.0'
head -c 200 /dev/zero
