// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QKeyEvent;

namespace morvane {

// True for a press of Shift, Ctrl, Alt, Meta, AltGr or a lock key on its own:
// it types nothing and edits nothing, so it is no key to the form's rules.
bool IsModifierAlone(const QKeyEvent &key);

// The key as a character code: Backspace 8, Delete 127, control and navigation
// keys and shortcuts below 32, printable characters themselves.
char32_t KeyCode(const QKeyEvent &key);

}  // namespace morvane
