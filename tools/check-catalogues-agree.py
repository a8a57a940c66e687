#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a text the windows and the commands share is translated two ways.

The engine's texts (the scales' names, the conversion's refusals, the file
problems) reach the windows through the Qt catalogues and the commands through
gettext's. Both carry the same context and English text; their translations
must be the same words, or the window and the command would name one thing
differently.

    check-catalogues-agree.py TRANSLATIONS_FOLDER
"""
import ast
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def qt_entries(path):
    entries = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if message.get("numerus") == "yes":
                continue
            entries[(name, message.findtext("source"))] = translation.text or ""
    return entries


def po_entries(path):
    """msgctxt/msgid -> msgstr of a .po file: entries end at a blank line, and
    a line that starts with a quote continues the keyword before it."""
    entries, current, key = {}, {}, None
    for line in Path(path).read_text(encoding="utf-8").splitlines() + [""]:
        line = line.strip()
        if not line:
            if current.get("msgctxt") and current.get("msgstr"):
                entries[(current["msgctxt"], current["msgid"])] = current["msgstr"]
            current, key = {}, None
        elif line.startswith('"') and key:
            current[key] += ast.literal_eval(line)
        elif line.split(" ", 1)[0] in ("msgctxt", "msgid", "msgstr"):
            key, rest = line.split(" ", 1)
            current[key] = ast.literal_eval(rest)
        else:
            key = None
    return entries


def main():
    folder = Path(sys.argv[1])
    failures = []
    for ts in sorted(folder.glob("morvane_*.ts")):
        language = ts.stem.split("_", 1)[1]
        po = folder / f"morvane-convert_{language}.po"
        if not po.exists():
            continue
        qt, gettext = qt_entries(ts), po_entries(po)
        for key in sorted(qt.keys() & gettext.keys()):
            if qt[key] != gettext[key]:
                failures.append(f"{language}: {key[0]} \"{key[1]}\": \"{qt[key]}\" in {ts.name}, "
                                f"\"{gettext[key]}\" in {po.name}")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
