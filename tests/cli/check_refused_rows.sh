#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A refused row is named on standard error as the input's own program names
# it: a line of CSV and a sheet's row, an SPSS file's case, a Stata file's
# observation, in the user's language, by morvane-convert, morvane-compare
# and morvane-norms. The class file's names are no scores, so every row is
# refused; its Wechsler scores read as ages in one band, 100 to under 150,
# leave some rows without an age or outside the band.
#
#   check_refused_rows.sh MORVANE_CONVERT WRITE_TABLE_FIXTURE MORVANE_COMPARE MORVANE_NORMS
set -uo pipefail
program=$1
fixture=$2
declare -A commands=([convert]=$1 [compare]=$3 [norms]=$4)
declare -A options=(
    [convert]="-c name --from wechsler --to z"
    [compare]="--a name --b wechsler --from wechsler --reliability-a .9 --reliability-b .9"
    [norms]="--score id --age wechsler --age-bands 100,150"
)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
"$fixture" class.sav && "$fixture" class.dta || { echo "cannot write the class files"; exit 1; }
# The other formats hold the same rows, as the program writes them.
for kind in csv xlsx ods zsav; do
    "$program" -q -c wechsler --to z class.sav -o "class.$kind" || { echo "cannot write class.$kind"; exit 1; }
done

# French sets its colon and quotes off with no-break spaces.
nbsp=$'\u00a0'
# command | LANG | input (- for standard input) | more options | a line standard error must hold
cases=(
    'convert|C.UTF-8|class.csv||morvane-convert: line 2: "Anna" is not a number.'
    'convert|C.UTF-8|class.xlsx||morvane-convert: line 2: "Anna" is not a number.'
    'convert|C.UTF-8|class.ods||morvane-convert: line 2: "Anna" is not a number.'
    'convert|C.UTF-8|class.sav||morvane-convert: case 1: "Anna" is not a number.'
    'convert|C.UTF-8|class.zsav||morvane-convert: case 3: "Cleo" is not a number.'
    'convert|C.UTF-8|class.dta||morvane-convert: observation 1: "Anna" is not a number.'
    'convert|C.UTF-8|-|--format=dta|morvane-convert: observation 2: "Ben" is not a number.'
    'convert|C.UTF-8|-|--format=sav|morvane-convert: case 1: "Anna" is not a number.'
    'convert|de_DE.UTF-8|class.sav||morvane-convert: Fall 1: „Anna“ ist keine Zahl.'
    'convert|de_DE.UTF-8|class.dta||morvane-convert: Beobachtung 1: „Anna“ ist keine Zahl.'
    'convert|de_DE.UTF-8|class.xlsx||morvane-convert: Zeile 2: „Anna“ ist keine Zahl.'
    "convert|fr_FR.UTF-8|class.zsav||morvane-convert: observation 1$nbsp: «$nbsp""Anna$nbsp» n'est pas un nombre."
    "convert|fr_FR.UTF-8|class.dta||morvane-convert: observation 2$nbsp: «$nbsp""Ben$nbsp» n'est pas un nombre."
    'convert|es_ES.UTF-8|class.sav||morvane-convert: caso 1: «Anna» no es un número.'
    'convert|es_ES.UTF-8|class.dta||morvane-convert: observación 1: «Anna» no es un número.'
    'compare|C.UTF-8|class.csv||morvane-compare: line 4: "Cleo" is not a number.'
    'compare|C.UTF-8|class.xlsx||morvane-compare: line 2: "Anna" is not a number.'
    'compare|C.UTF-8|class.sav||morvane-compare: case 1: "Anna" is not a number.'
    'compare|C.UTF-8|class.dta||morvane-compare: observation 3: "Cleo" is not a number.'
    'compare|de_DE.UTF-8|class.zsav||morvane-compare: Fall 2: „Ben“ ist keine Zahl.'
    'norms|C.UTF-8|class.csv||morvane-norms: line 3: the age is empty'
    'norms|C.UTF-8|class.ods||morvane-norms: line 4: the age 160 is outside the age bands, 100 to under 150'
    'norms|C.UTF-8|class.sav||morvane-norms: case 2: the age is empty'
    'norms|C.UTF-8|class.dta||morvane-norms: observation 3: the age 160 is outside the age bands, 100 to under 150'
    'norms|de_DE.UTF-8|class.zsav||morvane-norms: Fall 3: das Alter 160 liegt außerhalb der Altersgruppen, 100 bis unter 150'
    'norms|es_ES.UTF-8|class.dta||morvane-norms: observación 2: la edad 70 está fuera de los tramos de edad, de 100 a menos de 150'
)
failed=0
for case in "${cases[@]}"; do
    IFS='|' read -r command lang input more line <<<"$case"
    read -ra words <<<"${options[$command]} $more"
    source=$input
    [[ "$input" == - ]] && source="class.${more#--format=}"
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$lang" \
        "${commands[$command]}" "${words[@]}" "$input" <"$source" >stdout 2>stderr
    status=$?
    if ((status != 1)); then
        echo "FAIL $command $lang $input $more: exit status $status, not 1: $(head -c 300 stderr)"
        failed=$((failed + 1))
    elif ! grep -qxF -- "$line" stderr; then
        echo "FAIL $command $lang $input $more: no line '$line':"
        cat stderr
        failed=$((failed + 1))
    fi
done
echo "$((${#cases[@]} - failed)) passed, $failed failed"
((failed == 0))
