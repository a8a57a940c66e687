#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs morvane-convert on every case in CASES_DIR and compares what a user
# gets with what the case expects. A case is a folder holding:
#   input.csv         the file to convert (or input.sh, which writes it to
#                     standard output, for inputs too large to keep)
#   args              the options, one a line (may be missing: none)
#   stdin             if present, the input goes to standard input, not as FILE
#   expected.csv      standard output, byte for byte
#   expected.status   the exit status
#   expected.stderr   if present, standard error, byte for byte
#   *.morvane-norms   if present, copied beside the input, for --norms
# Each case also runs with -o (unless its args have one): the file must then
# equal expected.csv after exit 0 or 1, and must not exist after exit 2, with
# no temporary left beside it.
#
#   run_cases.sh MORVANE_CONVERT CASES_DIR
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
    mkdir -p "$work"
    if [[ -f "$case_dir/input.sh" ]]; then
        bash "$case_dir/input.sh" >"$work/input.csv"
    else
        cp "$case_dir/input.csv" "$work/input.csv"
    fi
    for norms in "$case_dir"/*.morvane-norms; do
        [[ -f "$norms" ]] && cp "$norms" "$work/"
    done
    args=()
    [[ -f "$case_dir/args" ]] && mapfile -t args <"$case_dir/args"
    expected_status=$(<"$case_dir/expected.status")

    if [[ -f "$case_dir/stdin" ]]; then
        (cd "$work" && "$program" "${args[@]}" <input.csv >stdout 2>stderr)
    else
        (cd "$work" && "$program" "${args[@]}" input.csv >stdout 2>stderr)
    fi
    status=$?
    ok=1
    if [[ "$status" != "$expected_status" ]]; then
        fail "exit status $status, expected $expected_status; standard error: $(head -c 300 "$work/stderr")"
        continue
    fi
    if ! cmp -s "$work/stdout" "$case_dir/expected.csv"; then
        fail "standard output differs:"
        diff <(cat -A "$case_dir/expected.csv") <(cat -A "$work/stdout") | head -20
        continue
    fi
    if [[ -f "$case_dir/expected.stderr" ]] && ! cmp -s "$work/stderr" "$case_dir/expected.stderr"; then
        fail "standard error differs:"
        diff "$case_dir/expected.stderr" "$work/stderr" | head -20
        continue
    fi

    if [[ ! " ${args[*]} " =~ " -o " ]]; then
        rm -f "$work/stdout"
        mkdir -p "$work/out"
        if [[ -f "$case_dir/stdin" ]]; then
            (cd "$work" && "$program" "${args[@]}" -o out/result.csv <input.csv >/dev/null 2>&1)
        else
            (cd "$work" && "$program" "${args[@]}" -o out/result.csv input.csv >/dev/null 2>&1)
        fi
        if ((expected_status == 2)); then
            [[ -z "$(ls -A "$work/out")" ]] || { fail "-o left files after exit 2: $(ls "$work/out")"; ok=0; }
        elif ! cmp -s "$work/out/result.csv" "$case_dir/expected.csv"; then
            fail "-o file differs from standard output"
            ok=0
        elif [[ "$(ls -A "$work/out")" != "result.csv" ]]; then
            fail "-o left other files: $(ls "$work/out")"
            ok=0
        fi
        # Through a link, the file it points to is written and the link stays.
        if ((expected_status != 2)) && [[ ! -f "$case_dir/stdin" ]]; then
            mkdir -p "$work/linked"
            : >"$work/linked/target.csv"
            ln -s target.csv "$work/linked/link.csv"
            (cd "$work" && "$program" "${args[@]}" -o linked/link.csv input.csv >/dev/null 2>&1)
            if [[ ! -L "$work/linked/link.csv" ]] || ! cmp -s "$work/linked/target.csv" "$case_dir/expected.csv"; then
                fail "-o through a symbolic link replaced the link instead of writing its file"
                ok=0
            fi
        fi
    fi
    ((ok)) && passed=$((passed + 1))
done

echo "$passed passed, $failed failed"
((failed == 0))
