// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QPalette;

namespace morvane {

// The contrast ratio of two colours as WCAG 2 measures it: 1 for equal
// luminance up to 21 for black on white.
double ContrastRatio(const QColor &first, const QColor &second);

// What WCAG level AA asks of text the size of the forms' captions and notes.
inline constexpr double kReadableContrast = 4.5;

// The colour itself if it reads on the ground, otherwise the nearest tint or
// shade of its hue that does: lighter on a dark ground, darker on a light one.
QColor ReadableOn(const QColor &ink, const QColor &ground);

// A desktop colour scheme with light type on a dark ground.
bool IsDarkPalette(const QPalette &palette);

// The colours the converter and about forms are drawn in. On a light desktop
// they are the forms' own: a white ground, black captions, a dark-blue credit
// line, a grey note and a box with a grey bevel. On a dark desktop the ground
// and captions are the desktop's, and the credit, note and bevel are tints of
// their light-scheme hues that read on that ground.
struct FormColours {
    QColor ground;
    QColor caption;
    QColor credit;
    QColor note;
    QColor bevelLight;
    QColor bevelDark;

    static FormColours For(const QPalette &desktop);
};

}  // namespace morvane
