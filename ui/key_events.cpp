// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/key_events.h"

#include <QKeyEvent>

#include "form/key_rules.h"

namespace morvane {

bool IsModifierAlone(const QKeyEvent &key) {
    switch (key.key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_Mode_switch:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
            return true;
        default:
            return false;
    }
}

char32_t KeyCode(const QKeyEvent &key) {
    switch (key.key()) {
        case Qt::Key_Backspace:
            return kBackspaceCode;
        case Qt::Key_Delete:
            return kDeleteCode;
        default:
            break;
    }
    // Ctrl and Meta combinations are shortcuts (copy, paste, undo); Ctrl with
    // Alt is AltGr on Windows and types a character.
    const auto modifiers = key.modifiers();
    const bool shortcut =
        (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier);
    const QString text = key.text();
    if (shortcut || text.isEmpty()) return 0;
    return text.toUcs4().value(0, 0);
}

}  // namespace morvane
