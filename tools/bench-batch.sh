#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times morvane-convert on ten million rows against two peers that do the same
# work with ordinary data tools: Python pandas (read_csv, scipy's ndtr,
# to_csv) and R data.table (fread, pnorm, fwrite). Two inputs, made afresh
# with the same random numbers every run: one column of Wechsler IQ scores,
# and raw scores with each row's own mean and SD. Reports wall time, rows a
# second and peak memory for each, the ratio to the faster peer, and whether
# the outputs agree (the peers use exact normal functions, so they are held
# against morvane-convert --exact). Then morvane-compare on pairs of IQ scores,
# alone. Figures, not a test: `make bench-batch`.
#
#   tools/bench-batch.sh [BUILD_DIR]
#   BENCH_ROWS   rows per input (default 10000000)
#   BENCH_DIR    scratch folder for inputs and outputs (default: a new one in /tmp)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rows=${BENCH_ROWS:-10000000}
convert="$build/bin/morvane-convert"
compare="$build/bin/morvane-compare"
[[ -x "$convert" ]] || { echo "no $convert: build first (make build)" >&2; exit 2; }

# Debian's own interpreters, where its pandas and data.table packages are,
# whatever else is first on the PATH.
python=/usr/bin/python3
rscript=/usr/bin/Rscript

# The peers' packages are large and only this benchmark needs them, so they are
# not in tools/debian-packages.txt but in tools/bench-packages.txt, which make
# bench-batch installs.
missing=()
"$python" -c 'import pandas, scipy' 2>/dev/null || missing+=(python3-pandas python3-scipy)
"$rscript" -e 'library(data.table)' >/dev/null 2>&1 || missing+=(r-base-core r-cran-data.table)
[[ -x /usr/bin/time ]] || missing+=(time)
command -v bc >/dev/null || missing+=(bc)
if ((${#missing[@]} > 0)); then
    echo "The benchmark needs these Debian packages: ${missing[*]}" >&2
    echo "Install them with: tools/install-deps.sh tools/bench-packages.txt" >&2
    exit 2
fi

work=${BENCH_DIR:-$(mktemp -d /tmp/morvane-bench-batch.XXXXXX)}
mkdir -p "$work"
echo "Inputs and outputs in $work; $rows rows each; $(nproc) cores"
"$python" "$root/bench/batch/make_inputs.py" "$rows" "$work"

# Runs a command under /usr/bin/time and prints one row of the table; the
# wall time in seconds is left in $seconds and the processor time in $cpu
# for the ratios.
run() {
    local label=$1
    shift
    /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>"$work/stderr.txt" || {
        local status=$?
        # morvane-convert's and morvane-compare's 1 (some rows refused) is a finished run.
        if [[ ("$1" != "$convert" && "$1" != "$compare") || $status -ne 1 ]]; then
            echo "$label failed with status $status:" >&2
            cat "$work/stderr.txt" >&2
            exit 1
        fi
    }
    seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ {
        n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s }' "$work/time.txt")
    local rss_kb
    rss_kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
    # On a machine others share, the processor time is the steadier figure.
    cpu=$(awk -F': ' '/(User|System) time \(seconds\)/ {s += $2} END {print s}' "$work/time.txt")
    printf '  %-26s %8.2f s %12.0f rows/s %8.1f MB peak %8.2f s CPU\n' "$label" "$seconds" \
        "$(echo "$rows / $seconds" | bc -l)" "$(echo "$rss_kb / 1024" | bc -l)" "$cpu"
}

for input in wechsler raw; do
    if [[ $input == wechsler ]]; then
        options=(--from wechsler)
        width=1
    else
        options=(--column score --mean-column mean --sd-column sd)
        width=3
    fi
    echo
    echo "$input.csv ($(du -h "$work/$input.csv" | cut -f1))"
    run "morvane-convert" "$convert" "${options[@]}" "$work/$input.csv" -o "$work/$input.morvane.csv"
    ours=$seconds
    run "morvane-convert --exact" "$convert" --exact "${options[@]}" "$work/$input.csv" -o "$work/$input.exact.csv"
    exact=$seconds
    run "pandas" "$python" "$root/bench/batch/pandas_convert.py" "$input" "$work/$input.csv" "$work/$input.pandas.csv"
    pandas=$seconds
    run "R data.table" "$rscript" "$root/bench/batch/datatable_convert.R" "$input" "$work/$input.csv" "$work/$input.r.csv"
    r=$seconds
    faster=$(echo "if ($pandas < $r) $pandas else $r" | bc -l)
    printf '  faster peer / morvane-convert: %.1fx (classic), %.1fx (--exact)\n' \
        "$(echo "$faster / $ours" | bc -l)" "$(echo "$faster / $exact" | bc -l)"
    echo "  --exact against pandas:"
    "$python" "$root/bench/batch/compare_outputs.py" "$work/$input.exact.csv" "$work/$input.pandas.csv" "$width" || true
    echo "  --exact against R data.table:"
    "$python" "$root/bench/batch/compare_outputs.py" "$work/$input.exact.csv" "$work/$input.r.csv" "$width" || true
done

# morvane-compare on the same IQ scores, each paired with a second score up to
# 20 points away, drawn from a fixed random start: whole index scores, as in a file of
# verbal and nonverbal indexes. No peer.
echo
awk -F, 'BEGIN { srand(20240613) } NR == 1 { print "a,b"; next }
    { b = $1 + int((rand() - 0.5) * 40); print $1 "," (b < 40 ? 40 : b > 160 ? 160 : b) }' \
    "$work/wechsler.csv" >"$work/pairs.csv"
echo "pairs.csv ($(du -h "$work/pairs.csv" | cut -f1))"
difference=(--a a --b b --from wechsler --reliability-a .95 --reliability-b .92 --correlation .65)
run "morvane-compare" "$compare" "${difference[@]}" "$work/pairs.csv" -o "$work/pairs.compare.csv"
run "morvane-compare --n 50" "$compare" "${difference[@]}" --n 50 "$work/pairs.csv" -o "$work/pairs.n.csv"
run "morvane-compare --change srb" "$compare" --change --before a --after b --from wechsler --retest .9 \
    --method srb --mean1 100 --mean2 103 --n 60 "$work/pairs.csv" -o "$work/pairs.change.csv"

# Spreadsheets and statistics files: an id, a name and a Wechsler column,
# BENCH_TABLE_ROWS rows (default a million), written by morvane-convert
# itself, then converted back into the same format by it and by the peers
# that are installed (pandas with openpyxl, pandas read_spss with
# pyreadstat, R readxl/openxlsx and haven); a missing peer is named and
# skipped: Debian 12 has no pyreadstat, so pandas has no .sav there.
table_rows=${BENCH_TABLE_ROWS:-1000000}
awk -F, -v rows="$table_rows" 'NR == 1 { print "id,name,wechsler"; next } NR > rows + 1 { exit }
    { print NR - 1 ",pupil " (NR % 997) "," $1 }' "$work/wechsler.csv" >"$work/table.csv"
for format in xlsx sav; do
    "$convert" -q --to z "$work/table.csv" -o "$work/table.$format"
    echo
    echo "table.$format ($(du -h "$work/table.$format" | cut -f1), $table_rows rows)"
    saved_rows=$rows
    rows=$table_rows
    run "morvane-convert" "$convert" --column wechsler --from wechsler --to z,percentile \
        "$work/table.$format" -o "$work/table.morvane.$format"
    ours=$seconds
    ours_cpu=$cpu
    peers=()
    if [[ $format == xlsx ]]; then
        "$python" -c 'import pandas, scipy, openpyxl' 2>/dev/null && peers+=(pandas)
        "$rscript" -e 'library(readxl); library(openxlsx)' >/dev/null 2>&1 && peers+=(R)
    else
        if "$python" -c 'import pandas, scipy, pyreadstat' 2>/dev/null; then
            peers+=(pandas)
        else
            echo "  pandas: skipped, read_spss needs pyreadstat, which Debian 12 does not package"
        fi
        "$rscript" -e 'library(haven)' >/dev/null 2>&1 && peers+=(R)
    fi
    faster=
    faster_cpu=
    for peer in "${peers[@]}"; do
        if [[ $peer == pandas ]]; then
            run "pandas" "$python" "$root/bench/batch/pandas_table.py" "$work/table.$format" "$work/table.pandas.$format"
        else
            run "R" "$rscript" "$root/bench/batch/haven_table.R" "$work/table.$format" "$work/table.r.$format"
        fi
        if [[ -z "$faster" ]] || (($(echo "$seconds < $faster" | bc -l))); then faster=$seconds; fi
        if [[ -z "$faster_cpu" ]] || (($(echo "$cpu < $faster_cpu" | bc -l))); then faster_cpu=$cpu; fi
    done
    if [[ -n "$faster" ]]; then
        # Reading, converting and writing run at once on their own threads,
        # so the wall time is what a user waits, and the processor time what
        # the machine spends; the peers run on one thread.
        printf '  faster peer / morvane-convert: %.1fx wall time, %.1fx processor time\n' \
            "$(echo "$faster / $ours" | bc -l)" "$(echo "$faster_cpu / $ours_cpu" | bc -l)"
    else
        echo "  no peer installed for .$format (pandas with openpyxl or pyreadstat, R readxl/openxlsx or haven)"
    fi
    rows=$saved_rows
done
