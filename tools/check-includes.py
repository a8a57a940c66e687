#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails on an include that points up or sideways between the program's folders.

Folders stack from the bottom: the engine (scores, files, statistics; no Qt),
the converter form's plain rules, the kit every window uses, the windows, and
the application that routes between them. The commands sit on the engine alone,
and a window may reuse their readers.
A folder may include its own headers and those of the folders below it; a
window may not include another window, which reaches it through the
application instead. Every top-level folder with a CMakeLists.txt that is not
named below is a window, so a new window needs no change here.
"""
import pathlib
import re
import subprocess
import sys

BELOW = {
    "engine": set(),
    "form": {"engine"},
    "cli": {"engine"},
    "ui": {"form", "engine"},
    "app": None,  # everything: it builds and links every window
}
NOT_CODE = {"tests", "bench", "fuzz", "resources", "tools", "cmake", "docs", "examples"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def main() -> int:
    root = pathlib.Path(__file__).resolve().parent.parent
    files = subprocess.run(["git", "ls-files", "*.cpp", "*.h"], cwd=root, check=True, capture_output=True,
                           text=True).stdout.split()
    folders = {path.split("/")[0] for path in files if "/" in path}
    windows = {f for f in folders if f not in BELOW and f not in NOT_CODE and (root / f / "CMakeLists.txt").exists()}
    allowed = dict(BELOW)
    for window in windows:
        # A window may reuse what a command reads and writes (the norms
        # dialog reads a sample as morvane-norms does); the commands never
        # include a window.
        allowed[window] = {"ui", "form", "engine", "cli"}
    failures = []
    for path in files:
        folder = path.split("/")[0]
        if folder not in allowed or allowed[folder] is None:
            continue
        text = (root / path).read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            target = match.group(1)
            if "/" not in target:
                continue  # a generated header beside the build, or a Qt moc file
            target_folder = target.split("/")[0]
            if target_folder == folder or target_folder in allowed[folder]:
                continue
            line = text.count("\n", 0, match.start()) + 1
            direction = "sideways" if target_folder in windows and folder in windows else "up"
            failures.append(f"{path}:{line}: includes {target}, which points {direction}")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
