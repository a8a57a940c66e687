// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "tests/support/private_folders.h"
#include "ui/user_alerts.h"

namespace morvane::testing {

// Counts beeps and records messages instead of sounding and showing them, and
// closes any modal dialog that still appears, so that an unexpected dialog
// fails the test instead of hanging it.
class AlertRecorder {
public:
    int beeps = 0;
    QStringList messages;
    QStringList unexpectedDialogs;

    AlertRecorder() {
        SetBeepHandler([this] { ++beeps; });
        SetMessageHandler([this](QWidget *, const QString &text) { messages << text; });
        QObject::connect(&guard_, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                unexpectedDialogs << modal->windowTitle();
                modal->close();
            }
        });
        guard_.start(50);
    }

    ~AlertRecorder() {
        SetBeepHandler({});
        SetMessageHandler({});
    }

    AlertRecorder(const AlertRecorder &) = delete;
    AlertRecorder &operator=(const AlertRecorder &) = delete;

private:
    QTimer guard_;
};

// A modifier key pressed and released on its own, as a keyboard sends it; QTest
// has no way to type AltGr.
inline void PressModifierAlone(QWidget *widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// Presses one key in a widget. Besides printable characters: '\b' Backspace,
// '\x7f' Delete, '\t' Tab, '\r' Return, '\x1b' Escape, and '<' '>' '^' '$'
// for Left, Right, Home and End; a modifier alone: '⇧' Shift, '⌃' Ctrl,
// '⌥' Alt, '⌘' Meta, '⇮' AltGr; and '©' for the shortcut Ctrl+C.
inline void Press(QWidget *widget, QChar key) {
    switch (key.unicode()) {
        case u'⇧':
            return QTest::keyClick(widget, Qt::Key_Shift);
        case u'⌃':
            return QTest::keyClick(widget, Qt::Key_Control);
        case u'⌥':
            return QTest::keyClick(widget, Qt::Key_Alt);
        case u'⌘':
            return QTest::keyClick(widget, Qt::Key_Meta);
        case u'⇮':
            return PressModifierAlone(widget, Qt::Key_AltGr);
        case u'©':
            return QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
        case '\b':
            return QTest::keyClick(widget, Qt::Key_Backspace);
        case 0x7f:
            return QTest::keyClick(widget, Qt::Key_Delete);
        case '\t':
            return QTest::keyClick(widget, Qt::Key_Tab);
        case '\r':
            return QTest::keyClick(widget, Qt::Key_Return);
        case 0x1b:
            return QTest::keyClick(widget, Qt::Key_Escape);
        case '<':
            return QTest::keyClick(widget, Qt::Key_Left);
        case '>':
            return QTest::keyClick(widget, Qt::Key_Right);
        case '^':
            return QTest::keyClick(widget, Qt::Key_Home);
        case '$':
            return QTest::keyClick(widget, Qt::Key_End);
        default: {
            // Characters outside Latin-1 have no key of their own; send them as
            // text the way an input method would.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(key));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(key));
            if (key.unicode() < 0x80) return QTest::keyClick(widget, key.toLatin1());
            QApplication::sendEvent(widget, &press);
            QApplication::sendEvent(widget, &release);
        }
    }
}

// The offscreen platform warns on every window about size hints and raising,
// which it cannot do; nothing a test checks depends on them.
inline void QuietOffscreenWarnings() {
    static QtMessageHandler previous = nullptr;
    previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (text.startsWith(QLatin1String("This plugin does not support"))) return;
            previous(type, context, text);
        });
}

inline void Type(QWidget *widget, const QString &keys) {
    for (QChar key : keys) Press(widget, key);
}

}  // namespace morvane::testing
