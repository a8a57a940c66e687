// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace morvane {

// The system alert sound for a refused key.
void Beep();

// A modal message box titled "Morvane" with the text and an OK button; returns
// when the user has dismissed it.
void ShowMessage(QWidget *parent, const QString &text);

// Tests replace the two so that they can count beeps and read messages
// without a dialog blocking them. An empty function restores the default.
void SetBeepHandler(std::function<void()> handler);
void SetMessageHandler(std::function<void(QWidget *, const QString &)> handler);

}  // namespace morvane
