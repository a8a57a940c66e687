#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# morvane-norms in the user's language: --help and standard error follow
# LANG; the norm table stays English, byte for byte.
#
#   check_norms_languages.sh MORVANE_NORMS
set -uo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'grade,raw\n2,10\n2,x\n3,\n3,12\n' >"$scratch/sample.csv"

# LANG | arguments | stream | the line it must hold, a pattern
cases=(
    "de_DE.UTF-8|--help|stdout|^Aufruf: morvane-norms \[OPTION\]\.\.\. STICHPROBE --score=SPALTE$"
    "fr_FR.UTF-8|--help|stdout|^      --lower-is-better   classer à partir de la note brute la plus haute, pour$"
    "es_ES.UTF-8|--help|stdout|^ 1  baremos elaborados, pero se rechazaron algunas filas$"
    "de_DE.UTF-8|--score raw --group grade sample.csv --small-group 5|stderr|^morvane-norms: Gruppe 2: eine kleine Gruppe, n = 1 \(weniger als 5\)$"
    "fr_FR.UTF-8|--score raw --group grade sample.csv|stderr|^morvane-norms: ligne 3 : la note 'x' n'est pas un nombre$"
    "de_DE.UTF-8|--score raw --group grade sample.csv|stderr|^morvane-norms: Gruppe 2: Bodeneffekt, 100\.0 % haben den niedrigsten Wert 10$"
    "es_ES.UTF-8|--score raw --group grade sample.csv|stderr|^morvane-norms: grupo 3: efecto techo, el 100\.0 % tiene la puntuación más alta, 12$"
    "es_ES.UTF-8|--score raw --group grade sample.csv|stderr|^morvane-norms: fila sin puntuación, omitida: 1$"
    "fr_FR.UTF-8|--score raw --group grade sample.csv|stderr|^morvane-norms: lignes refusées \(1 sur 4\) :$"
    "fr_FR.UTF-8|--score raw --group grade sample.csv|stderr|^morvane-norms: ligne sans note, ignorée : 1$"
    "de_DE.UTF-8|--score nope sample.csv|stderr|^morvane-norms: sample.csv: Zeile 1: "
    "fr_FR.UTF-8|--method nope --score raw sample.csv|stderr|^Saisissez « morvane-norms --help » pour plus d'informations\.$"
    "it_IT.UTF-8|--help|stdout|^Usage: morvane-norms \[OPTION\]\.\.\. SAMPLE --score=COLUMN$"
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

(cd "$scratch" && env -u LC_ALL -u LANGUAGE LANG=C.UTF-8 "$program" -c raw -g grade sample.csv >english.csv 2>/dev/null)
for lang in de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8; do
    (cd "$scratch" && env -u LC_ALL -u LANGUAGE LANG="$lang" "$program" -c raw -g grade sample.csv >translated.csv 2>/dev/null)
    cmp -s "$scratch/english.csv" "$scratch/translated.csv" ||
        { echo "FAIL $lang: the norm table differs from the English one"; failed=$((failed + 1)); }
done

total=$((${#cases[@]} + 3))
echo "$((total - failed)) passed, $failed failed"
((failed == 0))
