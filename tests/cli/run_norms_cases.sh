#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs morvane-norms on every case in CASES_DIR and compares what a user gets
# with what the case expects. A case is a folder holding:
#   input.csv         the sample (or input.sh, which writes it to standard
#                     output, for samples too large to keep)
#   args              the options, one a line (may be missing: none); the
#                     sample is given after them as input.csv when the case
#                     has one
#   expected.csv      standard output, byte for byte
#   expected.status   the exit status
#   expected.stderr   if present, standard error, byte for byte
#   expected.FILE     if present, the file FILE the options name, byte for byte
#                     (expected.summary.csv for --summary summary.csv)
# Each case with a sample also runs with -o (unless its args have one): the
# table must then be in that file after exit 0 or 1, and no file may be left
# after exit 2.
#
#   run_norms_cases.sh MORVANE_NORMS CASES_DIR
set -uo pipefail

program=$1
cases=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
passed=0
failed=0

fail() {
    echo "FAIL $name: $*"
    failed=$((failed + 1))
}

for case_dir in "$cases"/*/; do
    name=$(basename "$case_dir")
    work="$scratch/$name"
    mkdir -p "$work/run"
    args=()
    [[ -f "$case_dir/args" ]] && mapfile -t args <"$case_dir/args"
    sample=(input.csv)
    if [[ -f "$case_dir/input.sh" ]]; then
        bash "$case_dir/input.sh" >"$work/run/input.csv"
    elif [[ -f "$case_dir/input.csv" ]]; then
        cp "$case_dir/input.csv" "$work/run/input.csv"
    else
        sample=()
    fi
    expected_status=$(<"$case_dir/expected.status")

    (cd "$work/run" && "$program" "${args[@]}" "${sample[@]}" >../stdout 2>../stderr)
    status=$?
    if [[ "$status" != "$expected_status" ]]; then
        fail "exit status $status, expected $expected_status; standard error: $(head -c 300 "$work/stderr")"
        continue
    fi
    if ! cmp -s "$work/stdout" "$case_dir/expected.csv"; then
        fail "standard output differs:"
        diff "$case_dir/expected.csv" "$work/stdout" | head -20
        continue
    fi
    if [[ -f "$case_dir/expected.stderr" ]] && ! cmp -s "$work/stderr" "$case_dir/expected.stderr"; then
        fail "standard error differs:"
        diff "$case_dir/expected.stderr" "$work/stderr" | head -20
        continue
    fi
    ok=1
    for expected in "$case_dir"/expected.*; do
        file=${expected#"$case_dir"/expected.}
        [[ "$file" == csv || "$file" == status || "$file" == stderr ]] && continue
        if ! cmp -s "$work/run/$file" "$expected"; then
            fail "$file differs:"
            diff "$expected" "$work/run/$file" | head -20
            ok=0
        fi
    done
    ((ok)) || continue

    if [[ ! " ${args[*]} " =~ " -o " ]] && ((${#sample[@]} > 0)); then
        mkdir -p "$work/out"
        (cd "$work/run" && "$program" "${args[@]}" -o ../out/table.csv "${sample[@]}" >/dev/null 2>&1)
        if ((expected_status == 2)); then
            [[ -z "$(ls -A "$work/out")" ]] || { fail "-o left files after exit 2: $(ls "$work/out")"; continue; }
        elif ! cmp -s "$work/out/table.csv" "$case_dir/expected.csv"; then
            fail "-o file differs from standard output"
            continue
        elif [[ "$(ls -A "$work/out")" != "table.csv" ]]; then
            fail "-o left other files: $(ls "$work/out")"
            continue
        fi
    fi
    passed=$((passed + 1))
done

echo "$passed passed, $failed failed"
((failed == 0))
