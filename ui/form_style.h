// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <Qt>
#include <functional>

#include "ui/form_colours.h"

class QWidget;

namespace morvane {

// The look the converter and about windows share. Their forms were drawn in
// pixels, so type is sized in pixels too, and scales with the screen like the
// rest of the form.
QFont PixelFont(int pixels, bool bold = false);

// The form colours for the desktop's current palette.
FormColours CurrentFormColours();

// Which of the form colours a label's type is drawn in.
enum class FormInk { caption, credit, note };

// Gives the form its own ground rather than the desktop's window colour, and
// keeps the ground and the type of every label given an ink below in step
// with the desktop's palette, also when it changes while the program runs.
void UseFormBackground(QWidget *form);

// Draws the label's type in the ink; the form it lies on keeps it current.
void SetFormInk(QWidget *label, FormInk ink);

// Calls `react` whenever the palette the widget inherits from the desktop
// changes: a switch to a dark scheme, a new style, a theme change.
void FollowPaletteChanges(QWidget *widget, std::function<void()> react);

// Dark blue on a light desktop, a light tint of it on a dark one.
QColor CreditColour();

void SetTextColour(QWidget *widget, const QColor &colour);

// A document window that cannot be resized: title, minimise and close buttons.
constexpr Qt::WindowFlags FixedDocumentWindowFlags() {
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
           Qt::WindowCloseButtonHint;
}

}  // namespace morvane
