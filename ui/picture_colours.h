// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

namespace morvane {

// The colours of the picture, taken from a palette so that it reads on light
// and dark schemes alike.
struct PictureColours {
    QColor background;
    QColor text;
    QColor faintText;
    QColor curve;
    QColor area;       // below the score
    QColor score;      // the score's line and label
    QColor zone;       // every other band
    QColor scoreZone;  // the band the score is in
    QColor interval;

    static PictureColours FromPalette(const QPalette &palette);
    // Black on white, for paper and for pictures saved into documents.
    static PictureColours Paper();
};

// A colour with the alpha given, and one a share of the way from one colour
// to another.
QColor WithAlpha(QColor colour, int alpha);
QColor Mixed(const QColor &from, const QColor &to, double share);

}  // namespace morvane
