#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# morvane-convert in the user's language: its --help and what it writes on
# standard error follow LANG, as a user's terminal sets it, also where the
# system has not generated that locale; the file it writes stays English, for
# the scripts that read it.
#
#   check_languages.sh MORVANE_CONVERT
set -uo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'wechsler\n130\n300\nabc\n' >"$scratch/scores.csv"
printf 'wechsler\n1"30\n' >"$scratch/quoted.csv"
printf 'wechsler\n300\n' >"$scratch/one.csv"

# LANG | arguments | stream | the line it must hold, a pattern
cases=(
    "de_DE.UTF-8|--help|stdout|^Aufruf: morvane-convert \[OPTION\]\.\.\. \[DATEI\]$"
    "fr_FR.UTF-8|--help|stdout|^  -o, --output=FICHIER    écrire dans FICHIER au lieu de la sortie standard ;$"
    "es_ES.UTF-8|--help|stdout|^Informe de los errores a: authors@morvane.invalid$"
    "de_DE.UTF-8|--from nope scores.csv|stderr|^morvane-convert: unbekannte Skala 'nope' \(möglich sind z, t, wechsler, nce, ceeb, agct, percentile, pr, raw\)$"
    "fr_FR.UTF-8|--from nope scores.csv|stderr|^Saisissez « morvane-convert --help » pour plus d'informations\.$"
    "es_ES.UTF-8|scores.csv|stderr|^morvane-convert: 2 de 3 filas sin convertir; véase la columna message$"
    "es_ES.UTF-8|one.csv|stderr|^morvane-convert: 1 de 1 fila sin convertir; véase la columna message$"
    "fr_FR.UTF-8|scores.csv|stderr|^morvane-convert: lignes non converties : 2 sur 3 ; voir la colonne message$"
    "fr_FR.UTF-8|one.csv|stderr|^morvane-convert: ligne non convertie : 1 sur 1 ; voir la colonne message$"
    "de_DE.UTF-8|one.csv|stderr|^morvane-convert: 1 von 1 Zeile nicht umgerechnet; siehe die Spalte message$"
    "de_DE.UTF-8|--nope scores.csv|stderr|^morvane-convert: unbekannte Option '--nope'$"
    "es_ES.UTF-8|--to|stderr|^morvane-convert: la opción «--to» necesita un valor$"
    "de_DE.UTF-8|missing.csv|stderr|^morvane-convert: 'missing.csv' lässt sich nicht öffnen: "
    "de_DE.UTF-8|quoted.csv|stderr|^morvane-convert: quoted.csv: Zeile 2: ein Anführungszeichen in einem Feld, "
    "en_GB.UTF-8|scores.csv|stderr|^morvane-convert: 2 of 3 rows not converted; see the message column$"
    "en_GB.UTF-8|one.csv|stderr|^morvane-convert: 1 of 1 row not converted; see the message column$"
    "it_IT.UTF-8|--help|stdout|^Usage: morvane-convert \[OPTION\]\.\.\. \[FILE\]$"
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

# The same file, byte for byte, whatever the language.
(cd "$scratch" && env -u LC_ALL -u LANGUAGE LANG=C.UTF-8 "$program" scores.csv >english.csv 2>/dev/null)
for lang in de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8; do
    (cd "$scratch" && env -u LC_ALL -u LANGUAGE LANG="$lang" "$program" scores.csv >translated.csv 2>/dev/null)
    cmp -s "$scratch/english.csv" "$scratch/translated.csv" ||
        { echo "FAIL $lang: the converted file differs from the English one"; failed=$((failed + 1)); }
done

total=$((${#cases[@]} + 3))
echo "$((total - failed)) passed, $failed failed"
((failed == 0))
