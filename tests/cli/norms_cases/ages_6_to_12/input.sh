# SPDX-License-Identifier: GPL-3.0-or-later
# 20,000 children aged 6 to 12 and 20 aged 13 with a reading score that grows
# with age, from the Park-Miller generator (every product is exact in awk's
# doubles): the same file on every machine.
awk 'function next_uniform() { state = (state * 16807) % 2147483647; return state / 2147483647 }
BEGIN {
    state = 20261213
    print "child,age,reading"
    for (i = 1; i <= 20020; i++) {
        age = i <= 20000 ? 6 + 7 * next_uniform() : 13 + next_uniform()
        # three uniforms, roughly normal, centred higher for older children,
        # held at 0 and at the test maximum of 32
        score = int(2 * (age - 6) - 3 + 10 * (next_uniform() + next_uniform() + next_uniform()))
        if (score < 0) score = 0
        if (score > 32) score = 32
        printf "%d,%.2f,%d\n", i, age, score
    }
    print "20021,,25"
    print "20022,5.9,12"
}'
