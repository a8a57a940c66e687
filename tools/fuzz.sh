#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with the fuzz preset, replays their corpora in
# fuzz/corpus/, then fuzzes each target for a bounded time and reports how many
# inputs it ran. New inputs and crash files go to a scratch folder outside the
# repository; a crash makes the script fail and names the file to reproduce it:
#   <build>/bin/<target> <crash file>
#
#   FUZZ_SECONDS    seconds per target (default 60; 0 only builds and replays)
#   FUZZ_BUILD_DIR  build folder (default: build-fuzz, as in the preset)
#   FUZZ_WORK_DIR   scratch folder (default: a new one under /tmp); give the
#                   same one again to carry on from the inputs found last time
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-60}
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
if [[ ! "$seconds" =~ ^[0-9]+$ ]]; then
    echo "FUZZ_SECONDS must be a whole number of seconds, not '$seconds'" >&2
    exit 2
fi

# Longest input per target: 512 bytes hold a number text long enough to
# overflow a double (309 digits) or a form of ten ordinary ones; 384 bytes are
# 64 keys, a long typing run; 4096 bytes are enough CSV for the reader's
# limit (256 bytes at most there) to be met several times, and for a norms
# file of a few groups and rows.
# 4096 bytes of sheet XML are a few dozen cells and rows, and of a .sav
# file its header, a few variables and some cases.
targets=(fuzz_number_text fuzz_calculate fuzz_key_rules fuzz_csv_reader fuzz_norms_file fuzz_sheet_xml fuzz_sav_reader)
declare -A max_len=([fuzz_number_text]=512 [fuzz_calculate]=512 [fuzz_key_rules]=384 [fuzz_csv_reader]=4096
                    [fuzz_norms_file]=4096 [fuzz_sheet_xml]=4096 [fuzz_sav_reader]=4096)

cd "$root"
cmake --preset fuzz -B "$build" --log-level=WARNING
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" -L fuzz --output-on-failure

((seconds == 0)) && exit 0

work=${FUZZ_WORK_DIR:-$(mktemp -d /tmp/morvane-fuzz.XXXXXX)}
mkdir -p "$work"
echo "Fuzzing each target for $seconds s; new inputs, logs and crash files in $work"
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

failed=0
for target in "${targets[@]}"; do
    mkdir -p "$work/$target"
    log="$work/$target.log"
    extra=()
    # A key's code is a 32-bit number compared against a handful of values;
    # value profiling lets libFuzzer climb towards one it has not hit yet.
    [[ "$target" == fuzz_key_rules ]] && extra=(-use_value_profile=1)
    # New inputs land in the first folder given, so the repository's corpus is
    # only read.
    status=0
    "$build/bin/$target" -max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$work/$target-" "${extra[@]}" \
        "$work/$target" "$root/fuzz/corpus/$target" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    if ((status == 0)); then
        printf '%-18s %12s inputs executed\n' "$target" "${runs:-?}"
    else
        failed=1
        printf '%-18s FAILED after %s inputs (exit %d); log: %s\n' "$target" "${runs:-?}" "$status" "$log"
        grep -E '^(property broken|SUMMARY|==[0-9]+==ERROR)|runtime error|Test unit written' "$log" | sed 's/^/    /' || true
    fi
done
exit "$failed"
