#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keeps the translations in resources/translations complete: the windows'
# (Qt's .ts files) and morvane-convert's (GNU gettext's .po files). lupdate
# and xgettext read the texts of the sources into copies of the files; the
# check fails when a copy differs from its file (a text was added, changed or
# removed in the code and the file does not have it yet), when a file has an
# unfinished, fuzzy, vanished or obsolete entry, or when a translation lacks a
# placeholder or the menu letter of its English text, or when a translation
# uses a term that resources/translations/glossary.md lists as replaced.
#
#   tools/check-translations.sh            check
#   tools/check-translations.sh --update   bring the files up to date, to translate what is new
#
# lupdate runs with the options resources/translations/CMakeLists.txt gives
# it; xgettext collects the texts cli/cli_texts.h marks with CliText (CliPlural
# for a text that counts, with gettext's plural forms), and the batch
# library's and the comparison's MarkText texts, which the commands show on
# standard error. All of them are marked qt-format: their placeholders are
# %1, %2, ..., which msgfmt --check then finds missing from a translation.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=$(command -v lupdate || true)
[[ -x /usr/lib/qt6/bin/lupdate ]] && lupdate=/usr/lib/qt6/bin/lupdate
[[ -n "$lupdate" ]] || { echo "check-translations: lupdate not found (Debian: qt6-l10n-tools)" >&2; exit 1; }

# Every folder of the program's code: each top-level folder with its own
# CMakeLists.txt, less the ones that hold no product text.
folders=()
for list in */CMakeLists.txt; do
    folder=${list%/CMakeLists.txt}
    case $folder in tests | bench | fuzz | resources) continue ;; esac
    folders+=("$folder")
done
update() { # TS_FILE...
    "$lupdate" -silent -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=MarkText \
        -extensions cpp,h -I . "${folders[@]}" -ts "$@"
}

for tool in xgettext msgmerge msgfmt; do
    command -v "$tool" >/dev/null || { echo "check-translations: $tool not found (Debian: gettext)" >&2; exit 1; }
done
# The command's texts as a template: its own, and the engine's that it says
# on standard error: the batch library's problems with a file and messages
# for rows, and the conversion's refusals with the scales' names.
template() { # POT_FILE
    xgettext --from-code=UTF-8 --language=C++ --qt --keyword= --keyword=CliText --keyword=CliPlural:1,2 \
        --keyword=MarkText:1c,2 --flag=CliText:1:qt-format --flag=CliPlural:1:qt-format \
        --flag=CliPlural:2:qt-format --flag=MarkText:2:qt-format --no-location --package-name=morvane-convert --msgid-bugs-address=authors@morvane.invalid \
        --copyright-holder="the Morvane authors" -o "$1" cli/*.h cli/*.cpp engine/batch/*.h engine/batch/*.cpp \
        engine/conversion_text.h engine/score_scales.h engine/stats/stats_text.h engine/stats/stats_text.cpp
}
merge() { # PO_FILE POT_FILE OUTPUT
    msgmerge --quiet --no-location --no-fuzzy-matching -o "$3" "$1" "$2"
}

shopt -s nullglob
ts_files=(resources/translations/*.ts)
po_files=(resources/translations/*.po)
((${#ts_files[@]} > 0)) || { echo "check-translations: no .ts files in resources/translations" >&2; exit 1; }
((${#po_files[@]} > 0)) || { echo "check-translations: no .po files in resources/translations" >&2; exit 1; }

copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
template "$copies/morvane-convert.pot"

if [[ "${1:-}" == "--update" ]]; then
    update "${ts_files[@]}"
    for po in "${po_files[@]}"; do
        merge "$po" "$copies/morvane-convert.pot" "$copies/merged.po"
        cp "$copies/merged.po" "$po"
    done
    exit 0
fi

status=0
out_of_date() { # FILE DIFF
    echo "check-translations: $1 is out of date with the sources; run tools/check-translations.sh --update and translate:" >&2
    cat "$2" >&2
    status=1
}
for ts in "${ts_files[@]}"; do
    copy="$copies/$(basename "$ts")"
    cp "$ts" "$copy"
    update "$copy"
    diff -u "$ts" "$copy" >"$copies/diff" || out_of_date "$ts" "$copies/diff"
done
for po in "${po_files[@]}"; do
    merge "$po" "$copies/morvane-convert.pot" "$copies/merged.po"
    diff -u -I '^"POT-Creation-Date: ' "$po" "$copies/merged.po" >"$copies/diff" || out_of_date "$po" "$copies/diff"
    # msgfmt counts "N translated messages" and names any fuzzy or untranslated ones.
    counts=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1) || { echo "check-translations: $po: $counts" >&2; status=1; }
    [[ "$counts" =~ ^[0-9]+\ translated\ messages?\.$ ]] || { echo "check-translations: $po: $counts" >&2; status=1; }
    ! grep -q '^#~' "$po" || { echo "check-translations: $po has obsolete entries (#~)" >&2; status=1; }
done

python3 - "${ts_files[@]}" "${po_files[@]}" <<'PYTHON' || status=1
import re
import sys
import xml.etree.ElementTree as ElementTree

placeholder = re.compile(r"%(?:\d|n)")
mnemonic = re.compile(r"&(?!&)\w")
problems = []


def po_entries(path):
    """The (msgid, msgid_plural, [msgstr forms]) of a .po file, its header left out."""
    text = open(path, encoding="utf-8").read()
    joined = lambda part: "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', part or ""))
    for entry in text.split("\n\n"):
        found = re.search(r'^msgid ((?:".*"\n?)+)(?:msgid_plural ((?:".*"\n?)+))?((?:msgstr(?:\[\d\])? (?:".*"\n?)+)+)',
                          entry, re.M)
        if not found or not joined(found.group(1)):
            continue
        forms = [joined(form) for form in re.split(r'^msgstr(?:\[\d\])? ', found.group(3), flags=re.M)[1:]]
        yield joined(found.group(1)), joined(found.group(2)), forms


def numbers(text):
    return sorted(set(placeholder.findall(text)))


for path in (p for p in sys.argv[1:] if p.endswith(".po")):
    for msgid, plural, forms in po_entries(path):
        if plural and numbers(plural) != numbers(msgid):
            problems.append(f"{path}: {msgid[:60]!r}: the English plural's placeholders differ: {plural!r}")
        for msgstr in forms:
            if numbers(msgstr) != numbers(msgid):
                problems.append(f"{path}: {msgid[:60]!r}: the translation's placeholders differ: {msgstr!r}")
            if msgid.endswith("\\n") != msgstr.endswith("\\n"):
                problems.append(f"{path}: {msgid[:60]!r}: the translation's last line break differs")
        if "{}" in msgid:
            problems.append(f"{path}: {msgid[:60]!r}: a {{}} placeholder; number it %1, %2, ...")
for path in (p for p in sys.argv[1:] if p.endswith(".ts")):
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{path}: {name}: {source[:60]!r}"
            kind = translation.get("type") if translation is not None else "missing"
            if kind:
                problems.append(f"{where} is {kind}")
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")] or [translation.text or ""]
            for text in forms:
                if not text.strip():
                    problems.append(f"{where} has an empty translation")
                elif sorted(set(placeholder.findall(text))) != sorted(set(placeholder.findall(source))):
                    problems.append(f"{where}: the translation's placeholders differ: {text!r}")
                elif bool(mnemonic.search(source)) != bool(mnemonic.search(text)):
                    problems.append(f"{where}: the translation has no menu letter, or one too many: {text!r}")
for problem in problems:
    print(f"check-translations: {problem}", file=sys.stderr)
sys.exit(1 if problems else 0)
PYTHON

# Terms the glossary has replaced must not come back.
python3 tools/check-glossary.py resources/translations/glossary.md "${ts_files[@]}" "${po_files[@]}" || status=1
# A text the windows and the commands share reads the same in both.
python3 tools/check-catalogues-agree.py resources/translations || status=1

if ((status == 0)); then
    echo "check-translations: ${#ts_files[@]} window and ${#po_files[@]} command translations complete and up to date"
fi
exit $status
