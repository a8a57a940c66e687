// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <Qt>

class QWidget;

namespace morvane {

// The look the converter and about windows share. Their forms were drawn in
// pixels, so type is sized in pixels too, and scales with the screen like the
// rest of the form.
QFont PixelFont(int pixels, bool bold = false);

// The forms have a background of their own, white, rather than the desktop's
// window colour.
void UseFormBackground(QWidget *form);

// Dark blue, for the credit and rights lines.
QColor CreditColour();

void SetTextColour(QWidget *widget, const QColor &colour);

// A document window that cannot be resized: title, minimise and close buttons.
constexpr Qt::WindowFlags FixedDocumentWindowFlags() {
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
           Qt::WindowCloseButtonHint;
}

}  // namespace morvane
