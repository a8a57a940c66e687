#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a translation uses a term the glossary has replaced.

The glossary (resources/translations/glossary.md) lists replaced terms in
tables under headings that start with "### Replaced": | language | replaced |
by |. Only translations are read (the .ts files' <translation> elements and
the .po files' msgstr texts), and a term counts as a whole word.

    check-glossary.py GLOSSARY CATALOGUE...
"""
import html
import re
import sys
from pathlib import Path


def replaced_terms(glossary):
    terms = []
    in_table = False
    for line in Path(glossary).read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            in_table = line.startswith("### Replaced")
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if in_table and len(cells) == 3 and cells[0] not in ("language", "---"):
            terms.append(tuple(cells))
    return terms


def translations(path):
    text = Path(path).read_text(encoding="utf-8")
    if path.endswith(".ts"):
        for found in re.finditer(r"<translation[^>]*>(.*?)</translation>", text, re.S):
            yield html.unescape(found.group(1))
        return
    for entry in text.split("\n\n"):
        at = entry.find("msgstr")
        if at < 0:
            continue
        parts = re.findall(r'"((?:[^"\\]|\\.)*)"', entry[at:])
        yield "".join(parts).replace("\\n", "\n")


def language_of(path):
    return re.search(r"_([a-z]{2})\.(?:ts|po)$", path).group(1)


def main(glossary, *catalogues):
    terms = replaced_terms(glossary)
    if not terms:
        print(f"check-glossary: no replaced terms found in {glossary}", file=sys.stderr)
        return 1
    faults = 0
    for catalogue in catalogues:
        language = language_of(catalogue)
        for text in translations(catalogue):
            for term_language, old, new in terms:
                if term_language == language and re.search(rf"(?<!\w){re.escape(old)}(?!\w)", text):
                    print(f"check-glossary: {catalogue} says '{old}' where the glossary has '{new}': {text[:120]}",
                          file=sys.stderr)
                    faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
