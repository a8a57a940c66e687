# SPDX-License-Identifier: GPL-3.0-or-later
# A record of 2 MiB: past the 1 MiB limit, too big to keep in the repository.
printf 'z\n1\n'
head -c 2097152 /dev/zero | tr '\0' '7'
printf '\n2\n'
