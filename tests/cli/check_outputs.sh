#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What -o and standard output do where a case folder cannot show it: devices,
# FIFOs, protected files, folders, kill -9, Ctrl+C, a full disk, stale unfinished
# files, permissions and links.
#
#   check_outputs.sh MORVANE_CONVERT
set -uo pipefail
program=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
failed=0
fail() {
    echo "FAIL $*"
    failed=$((failed + 1))
}

printf 'wechsler\n100\n130\n' >in.csv
"$program" in.csv >expected.csv || { echo "cannot convert the sample"; exit 1; }

# A device is written into, never replaced by a file.
"$program" in.csv -o /dev/null || fail "-o /dev/null exited $?"
[[ -c /dev/null ]] || fail "/dev/null is no longer a device"

# A FIFO, and a link to one, get the bytes; both stay what they were.
mkfifo pipe
ln -s pipe pipe-link
for target in pipe pipe-link; do
    cat pipe >from-pipe &
    reader=$!
    "$program" in.csv -o "$target" || fail "-o $target exited $?"
    wait $reader
    cmp -s from-pipe expected.csv || fail "-o $target: the reader did not get the converted file"
    [[ -p pipe ]] || fail "-o $target: the FIFO was replaced"
done
[[ -L pipe-link ]] || fail "-o through a link to a FIFO replaced the link"

# Each refusal: the options, the exit status, what standard error must say,
# and that nothing was read or left.
while IFS='|' read -r what setup target message; do
    rm -rf target-dir && mkdir target-dir && (cd target-dir && eval "$setup")
    # The folder's own time stamp shows a file made and removed again; its
    # parent's, which a minute's roll-over shows in ls -la, is none of ours.
    before=$(ls -lA --time-style=full-iso target-dir; stat -c %y target-dir)
    "$program" in.csv -o "target-dir/$target" >stdout 2>stderr
    status=$?
    ((status == 2)) || fail "$what: exit status $status, not 2"
    grep -qF -- "$message" stderr || fail "$what: standard error says '$(cat stderr)'"
    [[ "$(ls -lA --time-style=full-iso target-dir; stat -c %y target-dir)" == "$before" ]] ||
        fail "$what: the folder changed: $(ls target-dir)"
    [[ ! -s stdout ]] || fail "$what: wrote to standard output"
done <<'CASES'
write-protected file|printf 'keep\n' >out.csv; chmod 0444 out.csv|out.csv|cannot write 'target-dir/out.csv': the file is write-protected
write-protected through a link|printf 'keep\n' >real.csv; chmod 0444 real.csv; ln -s real.csv out.csv|out.csv|the file is write-protected
a folder|mkdir out|out|cannot write 'target-dir/out': it is a folder
a missing folder||missing/out.csv|cannot write 'target-dir/missing/out.csv': No such file or directory
CASES

# A folder is refused before the input is read: a FIFO nobody writes to
# would otherwise hold the run for ever.
mkfifo never-written
timeout 5 "$program" never-written -o . >/dev/null 2>stderr
status=$?
((status == 2)) || fail "-o . on a silent input: exit status $status (124 means it read first)"

# The replaced file keeps its permissions; a new one gets the umask's.
printf 'old\n' >kept.csv
chmod 0640 kept.csv
"$program" in.csv -o kept.csv || fail "-o kept.csv exited $?"
[[ "$(stat -c %a kept.csv)" == 640 ]] || fail "the replaced file's mode became $(stat -c %a kept.csv)"
cmp -s kept.csv expected.csv || fail "the replaced file does not hold the conversion"
(umask 027 && "$program" in.csv -o new.csv) || fail "-o new.csv exited $?"
[[ "$(stat -c %a new.csv)" == 640 ]] || fail "a new file under umask 027 has mode $(stat -c %a new.csv)"

# Through a link: the file it points to is replaced, with its mode, and the
# link stays a link; a link to a file not yet there makes that file.
printf 'old\n' >target.csv
chmod 0600 target.csv
ln -s target.csv link.csv
ln -s not-yet.csv dangling.csv
"$program" in.csv -o link.csv || fail "-o link.csv exited $?"
"$program" in.csv -o dangling.csv || fail "-o dangling.csv exited $?"
[[ -L link.csv && -L dangling.csv ]] || fail "a link was replaced by a file"
[[ "$(stat -c %a target.csv)" == 600 ]] || fail "the link's target's mode became $(stat -c %a target.csv)"
cmp -s target.csv expected.csv || fail "the link's target does not hold the conversion"
cmp -s not-yet.csv expected.csv || fail "the dangling link's target was not made"
# A relative link is read from its own folder, not from where the run
# started, and a chain of links is followed to its end; the file is made
# beside the target, so nothing is left in either folder.
mkdir -p links real
printf 'old\n' >real/out.csv
chmod 0640 real/out.csv
ln -s ../real/out.csv links/first.csv
ln -s first.csv links/chain.csv
"$program" in.csv -o links/chain.csv || fail "-o links/chain.csv exited $?"
[[ -L links/chain.csv && -L links/first.csv ]] || fail "a link in a chain was replaced by a file"
cmp -s real/out.csv expected.csv || fail "the end of the chain does not hold the conversion"
[[ "$(stat -c %a real/out.csv)" == 640 ]] || fail "the end of the chain's mode became $(stat -c %a real/out.csv)"
[[ "$(ls -A links | tr '\n' ' ')$(ls -A real)" == "chain.csv first.csv out.csv" ]] ||
    fail "links through folders left: $(ls -A links real)"

# kill -9 in the middle of a conversion leaves nothing beside the output.
mkdir killed
mkfifo killed/in
(printf 'wechsler\n' && seq 100000 | sed 's/.*/100/' && sleep 30) >killed/in &
writer=$!
"$program" killed/in -o killed/out.csv &
run=$!
sleep 1
kill -9 $run
wait $run 2>/dev/null
kill $writer 2>/dev/null
wait $writer 2>/dev/null
leftovers=$(ls killed | grep -v '^in$')
[[ -z "$leftovers" ]] || fail "kill -9 left: $leftovers"

# Ctrl+C (and a closed terminal, a polite kill) in the middle of a long
# conversion: the run stops as killed by that signal, nothing unfinished is
# left beside the output, and the file it was to replace is untouched, mode
# included. A background job in a script ignores SIGINT, as a shell started
# it; env gives the program the signals a terminal would.
for signal in INT TERM HUP; do
    rm -rf interrupted && mkdir interrupted
    mkfifo interrupted/in
    printf 'old\n' >interrupted/out.csv
    chmod 0604 interrupted/out.csv
    (printf 'wechsler\n' && seq 100000 | sed 's/.*/100/' && sleep 30) >interrupted/in &
    writer=$!
    env --default-signal=INT,TERM,HUP "$program" interrupted/in -o interrupted/out.csv &
    run=$!
    sleep 0.5
    kill -s "$signal" $run
    wait $run
    status=$?
    kill $writer 2>/dev/null
    wait $writer 2>/dev/null
    expected=$((128 + $(kill -l "$signal")))
    ((status == expected)) || fail "SIG$signal: exit status $status, not $expected"
    leftovers=$(ls interrupted | grep -v -e '^in$' -e '^out\.csv$')
    [[ -z "$leftovers" ]] || fail "SIG$signal left: $leftovers"
    [[ "$(cat interrupted/out.csv)" == old ]] || fail "SIG$signal changed the old file: $(head -c 80 interrupted/out.csv)"
    [[ "$(stat -c %a interrupted/out.csv)" == 604 ]] ||
        fail "SIG$signal: the old file's mode became $(stat -c %a interrupted/out.csv)"
done

# Started with SIGHUP ignored, as nohup starts it, the run survives a closed
# terminal: it finishes and puts the whole file in place.
rm -rf ignored && mkdir ignored
mkfifo ignored/in
(printf 'wechsler\n' && seq 100000 | sed 's/.*/100/' && sleep 1 && printf '130\n') >ignored/in &
writer=$!
env --ignore-signal=HUP "$program" ignored/in -o ignored/out.csv &
run=$!
sleep 0.5
kill -s HUP $run
wait $run
status=$?
wait $writer 2>/dev/null
((status == 0)) || fail "SIGHUP while ignored: exit status $status, not 0"
[[ "$(wc -l <ignored/out.csv)" == 100002 && "$(tail -n 1 ignored/out.csv)" == 130,* ]] ||
    fail "SIGHUP while ignored: the file has $(wc -l <ignored/out.csv) lines ending '$(tail -n 1 ignored/out.csv)'"
leftovers=$(ls ignored | grep -v -e '^in$' -e '^out\.csv$')
[[ -z "$leftovers" ]] || fail "SIGHUP while ignored left: $leftovers"

# An unfinished file that an earlier, killed run left is removed by the next
# run; one that a running conversion holds is not.
mkdir stale
printf 'half' >stale/out.csv.partial-Ab3dE9
printf 'busy' >stale/out.csv.partial-Zz9yY8
flock stale/out.csv.partial-Zz9yY8 sleep 30 &
holder=$!
sleep 0.3
"$program" in.csv -o stale/out.csv || fail "-o beside stale files exited $?"
[[ ! -e stale/out.csv.partial-Ab3dE9 ]] || fail "the stale unfinished file is still there"
[[ -e stale/out.csv.partial-Zz9yY8 ]] || fail "a file a running conversion holds was removed"
kill $holder 2>/dev/null

# A full disk: the message says so, and the old file stays whole.
if [[ -c /dev/full ]]; then
    "$program" --help >/dev/full 2>stderr
    status=$?
    ((status == 2)) || fail "--help >/dev/full: exit status $status"
    grep -qF "cannot write 'standard output': No space left on device" stderr ||
        fail "--help >/dev/full says '$(cat stderr)'"
    "$program" in.csv -o /dev/full 2>stderr
    ((status == 2)) || fail "-o /dev/full: exit status $status"
    grep -qF "cannot write '/dev/full': No space left on device" stderr ||
        fail "-o /dev/full says '$(cat stderr)'"
fi

# A fault after some rows: on standard output those rows are out already,
# and the message says so and points to -o; with -o nothing is written.
printf 'wechsler\n100\n\xff\n' >faulty.csv
"$program" --encoding utf-8 faulty.csv >stdout 2>stderr
status=$?
((status == 2)) || fail "a fault at line 3: exit status $status"
grep -qF 'rows before this fault are already on standard output; with -o FILE nothing is written' stderr ||
    fail "a fault at line 3 on standard output says '$(cat stderr)'"
"$program" --encoding utf-8 faulty.csv -o faulty-out.csv 2>stderr
[[ ! -e faulty-out.csv ]] || fail "-o wrote a file for an input with a fault"
! grep -qF 'already on standard output' stderr || fail "-o: the message speaks of standard output"

# Control characters in a cell reach standard error escaped.
printf 'wechsler\nab\033[31mc\rd\n' >controls.csv
"$program" controls.csv >/dev/null 2>stderr
grep -qF 'line 2: "ab\x1b[31mc\rd" is not a number.' stderr || fail "controls shown as: $(cat -A stderr)"
if grep -q $'\033' stderr || grep -q $'\r' stderr; then fail "a control character reached standard error"; fi

# Delimiters no file can be read back with are refused before anything is
# read: a letter or a digit would split the words and scores written.
for delimiter in x Z 7 '"' "'" ' ' $'\n' $'\r' $'\v' ab; do
    "$program" -d "$delimiter" in.csv >stdout 2>stderr
    status=$?
    shown=$(printf '%q' "$delimiter")
    ((status == 2)) || fail "-d $shown: exit status $status"
    grep -qF "the delimiter must be one character or 'tab', and not a letter" stderr ||
        fail "-d $shown says '$(cat stderr)'"
    [[ ! -s stdout ]] || fail "-d $shown wrote to standard output"
done
for delimiter in tab $'\t' '|' '-' '.' '*' '+'; do
    "$program" -d "$delimiter" -c 1 --from wechsler in.csv >/dev/null 2>stderr ||
        fail "-d $(printf '%q' "$delimiter") was refused: $(cat stderr)"
done

((failed == 0)) && echo "outputs as expected"
((failed == 0))
