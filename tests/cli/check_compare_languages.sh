#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# morvane-compare in the user's language: --help and standard error follow
# LANG; the file it writes stays English, for the scripts that read it.
#
#   check_compare_languages.sh MORVANE_COMPARE
set -uo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'a,b\n110,100\n300,100\nabc,100\n' >"$scratch/scores.csv"
printf 'a\n110\n' >"$scratch/one_column.csv"
compare=(--a a --b b --from wechsler --reliability-a .95 --reliability-b .92 --correlation .65)

# LANG | arguments | stream | the line it must hold, a pattern
cases=(
    "de_DE.UTF-8|--help|stdout|^Aufruf: morvane-compare --a=SPALTE --b=SPALTE \[OPTION\]\.\.\. \[DATEI\]$"
    "fr_FR.UTF-8|--help|stdout|^      --retest=R          la corrélation test-retest$"
    "es_ES.UTF-8|--help|stdout|^Informe de los errores a: authors@morvane.invalid$"
    "de_DE.UTF-8|${compare[*]} scores.csv|stderr|^morvane-compare: Zeile 3: Wert A: "
    "fr_FR.UTF-8|--a a --b b --from wechsler --reliability-a .95 --reliability-b .92 --correlation .94 scores.csv|stderr|^morvane-compare: La corrélation des deux tests ne peut dépasser la moyenne géométrique de leurs fidélités, 0\.935\.$"
    "es_ES.UTF-8|${compare[*]} scores.csv|stderr|^morvane-compare: 2 de 3 filas sin comparar; véase la columna message$"
    "fr_FR.UTF-8|${compare[*]} scores.csv|stderr|^morvane-compare: lignes non comparées : 2 sur 3 ; voir la colonne message$"
    "fr_FR.UTF-8|--a 1 --b 2 --from wechsler --reliability-a .95 --reliability-b .92 one_column.csv|stderr|^morvane-compare: one_column.csv.+: ligne 1 : pas de colonne 2 : l'en-tête a 1 colonne$"
    "de_DE.UTF-8|--a 1 --b 3 --from wechsler --reliability-a .95 --reliability-b .92 scores.csv|stderr|^morvane-compare: scores.csv: Zeile 1: keine Spalte 3: Die Kopfzeile hat 2 Spalten$"
    "de_DE.UTF-8|--a a --b b --from nope --reliability-a .95 --reliability-b .92 scores.csv|stderr|^morvane-compare: unbekannte Skala 'nope' \(möglich sind z, t, wechsler, nce, ceeb, agct, percentile, pr, raw\)$"
    "es_ES.UTF-8|--change --before a --after b --from wechsler --retest .9 --method nope scores.csv|stderr|^morvane-compare: método desconocido «nope» "
    "it_IT.UTF-8|--help|stdout|^Usage: morvane-compare --a=COLUMN --b=COLUMN \[OPTION\]\.\.\. \[FILE\]$"
)
failed=0
for case in "${cases[@]}"; do
    IFS='|' read -r lang arguments stream pattern <<<"$case"
    read -ra words <<<"$arguments"
    (cd "$scratch" && env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$lang" "$program" "${words[@]}" \
        >stdout 2>stderr)
    if ! grep -qE -- "$pattern" "$scratch/$stream"; then
        echo "FAIL $lang $arguments: no line of $stream matches $pattern:"
        head -n 5 "$scratch/$stream"
        failed=$((failed + 1))
    fi
done

(cd "$scratch" && env -u LC_ALL -u LANGUAGE LANG=C.UTF-8 "$program" "${compare[@]}" scores.csv >english.csv 2>/dev/null)
for lang in de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8; do
    (cd "$scratch" && env -u LC_ALL -u LANGUAGE LANG="$lang" "$program" "${compare[@]}" scores.csv \
        >translated.csv 2>/dev/null)
    cmp -s "$scratch/english.csv" "$scratch/translated.csv" ||
        { echo "FAIL $lang: the compared file differs from the English one"; failed=$((failed + 1)); }
done

total=$((${#cases[@]} + 3))
echo "$((total - failed)) passed, $failed failed"
((failed == 0))
