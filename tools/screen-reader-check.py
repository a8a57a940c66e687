#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running Morvane through AT-SPI, as a screen reader does.

Prints the accessible tree of every window, then works the converter through
AT-SPI alone: types a Wechsler IQ into its field, presses Calculate and the
information icon, and prints the events a screen reader receives. Exits
non-zero, saying why, when something a screen reader needs is missing.
Run by tools/check-screen-reader.sh, which provides the desktop session.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

EXPECTED_RESULT = "Wechsler IQ 130: z +2.0, T 70, NCE 92, CEEB 700, AGCT 140, percentile 98"
problems = []


def actions_of(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(k) for k in range(action.nActions)]


def line_for(acc):
    text = f"{acc.getRoleName()} '{acc.name}'"
    if acc.description:
        text += f" described as '{acc.description}'"
    actions = actions_of(acc)
    if actions:
        text += f" [{', '.join(actions)}]"
    return text


def children(acc):
    return [child for child in (acc.getChildAtIndex(k) for k in range(acc.childCount)) if child]


def walk(acc, depth=0, seen=None):
    seen = [] if seen is None else seen
    print("  " * depth + line_for(acc))
    seen.append(acc)
    for child in children(acc):
        walk(child, depth + 1, seen)
    return seen


def find(everything, role, name):
    return next((acc for acc in everything if acc.getRole() == role and acc.name == name), None)


def wait_for_application(seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app and app.name == "Morvane" and any(
                    w.name == "Morvane" and w.getRole() == pyatspi.ROLE_FRAME for w in children(app)):
                return app
        time.sleep(0.25)
    sys.exit("screen-reader-check: no Morvane converter window appeared on the accessibility bus")


def check_tree(everything):
    for acc in everything:
        role = acc.getRole()
        if role in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU) and not acc.name:
            problems.append(f"a nameless {acc.getRoleName()} under '{acc.parent.name}'")
    wanted = [(pyatspi.ROLE_DIALOG, "About Morvane"), (pyatspi.ROLE_IMAGE, "Morvane"),
              (pyatspi.ROLE_PUSH_BUTTON, "Description"), (pyatspi.ROLE_SEPARATOR, "")]
    for role, name in wanted:
        if not find(everything, role, name):
            problems.append(f"no {pyatspi.Role(role).value_nick} named '{name}'")
    icon = find(everything, pyatspi.ROLE_PUSH_BUTTON, "Description")
    if icon and "Press" not in actions_of(icon):
        problems.append("the information icon has no Press action")


def main():
    app = wait_for_application()
    print("== What a screen reader finds")
    everything = walk(app)
    check_tree(everything)

    heard = []

    def on_event(event):
        source = event.source
        detail = ""
        if event.type.startswith("object:property-change:accessible-description"):
            detail = f" -> '{source.description}'"
        elif event.type.startswith("object:text-changed"):
            text = str(event.any_data)
            detail = f" '{text[:60]}…'" if len(text) > 60 else f" '{text}'"
        elif event.type.startswith("window:"):
            detail = f" '{event.any_data}'"
        heard.append((event.type, source, f"{event.type} on {source.getRoleName()} '{source.name}'{detail}"))

    for kind in ("object:property-change:accessible-description", "object:state-changed:focused",
                 "object:text-changed", "window:activate"):
        pyatspi.Registry.registerEventListener(on_event, kind)

    def calculate():
        field = find(everything, pyatspi.ROLE_TEXT, "Wechsler IQ")
        field.queryComponent().grabFocus()
        field.queryEditableText().setTextContents("130")
        find(everything, pyatspi.ROLE_PUSH_BUTTON, "Calculate").queryAction().doAction(0)
        GLib.timeout_add(1500, press_information_icon)
        return False

    def press_information_icon():
        print("== Events after typing 130 as the Wechsler IQ and pressing Calculate")
        for _, _, text in heard:
            print("  " + text)
        spoken = [source.description for kind, source, _ in heard
                  if kind.startswith("object:property-change:accessible-description")]
        if EXPECTED_RESULT not in spoken:
            problems.append(f"no description change carried the result; heard {spoken}")
        heard.clear()
        icon = find(everything, pyatspi.ROLE_PUSH_BUTTON, "Description")
        icon.queryAction().doAction(actions_of(icon).index("Press"))
        GLib.timeout_add(1500, finish)
        return False

    def finish():
        print("== Events after pressing the information icon")
        for _, _, text in heard:
            print("  " + text)
        if not any(kind.startswith("window:activate") and source.name == "Description"
                   for kind, source, _ in heard):
            problems.append("pressing the information icon did not bring the description window")
        # The window's focus is in a field hidden under the help text; what a
        # screen reader says on arriving must be the help text, not an empty field.
        focused = [source for kind, source, _ in heard
                   if kind.startswith("object:state-changed:focused") and source.getRole() == pyatspi.ROLE_TEXT
                   and source.getState().contains(pyatspi.STATE_FOCUSED)]
        if not focused or focused[-1].name != "Description" or not focused[-1].description.startswith("Morvane"):
            where = f"'{focused[-1].name}'" if focused else "nothing"
            problems.append(f"the description window's focus is {where}, not a text that speaks the help")
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(500, calculate)
    pyatspi.Registry.start()

    for problem in problems:
        print(f"screen-reader-check: {problem}", file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
