#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keeps the translations in resources/translations complete. lupdate reads
# the texts of the sources into copies of the .ts files; the check fails when
# a copy differs from its file (a text was added, changed or removed in the
# code and the file does not have it yet), when a file has an unfinished,
# vanished or obsolete entry, or when a translation lacks a placeholder or
# the menu letter of its English text.
#
#   tools/check-translations.sh            check
#   tools/check-translations.sh --update   bring the files up to date, to translate what is new
#
# lupdate runs with the options resources/translations/CMakeLists.txt gives it.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=$(command -v lupdate || true)
[[ -x /usr/lib/qt6/bin/lupdate ]] && lupdate=/usr/lib/qt6/bin/lupdate
[[ -n "$lupdate" ]] || { echo "check-translations: lupdate not found (Debian: qt6-l10n-tools)" >&2; exit 1; }

folders=()
for folder in engine converter shell cli; do [[ -d "$folder" ]] && folders+=("$folder"); done
update() { # TS_FILE...
    "$lupdate" -silent -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=MarkText \
        -extensions cpp,h -I . "${folders[@]}" -ts "$@"
}

shopt -s nullglob
ts_files=(resources/translations/*.ts)
((${#ts_files[@]} > 0)) || { echo "check-translations: no .ts files in resources/translations" >&2; exit 1; }

if [[ "${1:-}" == "--update" ]]; then
    update "${ts_files[@]}"
    exit 0
fi

copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
status=0
for ts in "${ts_files[@]}"; do
    copy="$copies/$(basename "$ts")"
    cp "$ts" "$copy"
    update "$copy"
    if ! diff -u "$ts" "$copy" >"$copies/diff"; then
        echo "check-translations: $ts is out of date with the sources; run tools/check-translations.sh --update and translate:" >&2
        cat "$copies/diff" >&2
        status=1
    fi
done

python3 - "${ts_files[@]}" <<'PYTHON' || status=1
import re
import sys
import xml.etree.ElementTree as ElementTree

placeholder = re.compile(r"%(?:\d|n)")
mnemonic = re.compile(r"&(?!&)\w")
problems = []
for path in sys.argv[1:]:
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

if ((status == 0)); then
    echo "check-translations: ${#ts_files[@]} translations complete and up to date"
fi
exit $status
