#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every example command that --help, the manual page and the README print
# runs as printed, in a folder holding the files they name, and converts
# every row (exit status 0); an -o file must then exist. The norms the README's
# --norms example reads are built by morvane-norms from a small sample.
#
#   check_examples.sh MORVANE_CONVERT MANUAL_PAGE README MORVANE_NORMS
set -uo pipefail
program=$(realpath "$1")
manual=$2
readme=$3
norms_program=$(realpath "$4")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/bin"
ln -s "$program" "$scratch/bin/morvane-convert"

examples=()
from_help=$("$program" --help | sed -n '/^Examples:/,$p' | sed -n 's/^  \(morvane-convert .*\)/\1/p')
from_manual=$(sed -n '/^\.EX/,/^\.EE/p' "$manual" | grep '^morvane' | sed 's/\\-/-/g')
from_readme=$(sed -n 's/^    \(morvane-convert .*\)/\1/p' "$readme" | sed 's/ *#.*//')
for source in help manual readme; do
    var=from_$source
    [[ -n "${!var}" ]] || { echo "FAIL: no examples found in the $source"; exit 1; }
    while IFS= read -r command; do examples+=("$source|$command"); done <<<"${!var}"
done

failed=0
for entry in "${examples[@]}"; do
    source=${entry%%|*}
    command=${entry#*|}
    work="$scratch/run"
    rm -rf "$work"
    mkdir -p "$work"
    # The files the examples name, as their descriptions say they are.
    printf 'name,iq\nAda,100\nBen,131\n' >"$work/scores.csv"
    printf 'id,raw,mean,sd\n1,34,28,6\n2,61,50,10\n' >"$work/raw.csv"
    printf 'id,pr\n1,0.5\n2,99.9\n' >"$work/ranks.csv"
    {
        echo age,raw
        for age in 6.5 7.5 8.5 9.5 10.5 11.5 12.5; do for raw in $(seq 10 30); do echo "$age,$raw"; done; done
    } >"$work/sample.csv"
    "$norms_program" "$work/sample.csv" --score raw --age age --age-bands 6,7,8,9,10,11,12,13 \
        -o "$work/norms.csv" --norms-file "$work/reading.morvane-norms" 2>/dev/null
    printf 'age,raw\n7.2,15\n11.9,28\n' >"$work/new.csv"
    (cd "$work" && PATH="$scratch/bin:$PATH" bash -c "$command" >stdout 2>stderr)
    status=$?
    if ((status != 0)); then
        echo "FAIL ($source): '$command' exited with $status: $(head -c 300 "$work/stderr")"
        failed=$((failed + 1))
        continue
    fi
    if [[ "$command" =~ -o\ ([^ ]+) ]] && [[ ! -s "$work/${BASH_REMATCH[1]}" ]]; then
        echo "FAIL ($source): '$command' wrote no ${BASH_REMATCH[1]}"
        failed=$((failed + 1))
    fi
done
echo "${#examples[@]} examples run, $failed failed"
((failed == 0))
