// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/user_alerts.h"

#include <QApplication>
#include <QMessageBox>

namespace morvane {
namespace {

// Sends beeps and warnings to a replaceable handler when one is set, otherwise to Qt's own beep
// and message box. Each handler lives in a function-local static that starts empty, and the
// setters overwrite it through the returned reference.
std::function<void()> &BeepHandler() {
    static std::function<void()> handler;
    return handler;
}

std::function<void(QWidget *, const QString &)> &MessageHandler() {
    static std::function<void(QWidget *, const QString &)> handler;
    return handler;
}

}  // namespace

void Beep() {
    if (BeepHandler())
        BeepHandler()();
    else
        QApplication::beep();
}

void ShowMessage(QWidget *parent, const QString &text) {
    if (MessageHandler()) {
        MessageHandler()(parent, text);
        return;
    }
    // exec runs a nested event loop, so timers and other events still arrive while the caller
    // waits.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Morvane"), text, QMessageBox::Ok, parent);
    box.exec();
}

void SetBeepHandler(std::function<void()> handler) { BeepHandler() = std::move(handler); }

void SetMessageHandler(std::function<void(QWidget *, const QString &)> handler) {
    MessageHandler() = std::move(handler);
}

}  // namespace morvane
