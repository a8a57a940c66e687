// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "engine/profile.h"

class QPainter;
class QPalette;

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

// The normal curve with the score marked and the area below it shaded, the
// descriptive bands as zones, the confidence interval as a bracket, and
// aligned axes in z, T, Wechsler IQ and percentile below. Everything is
// drawn as paths and text, so it stays sharp at any scale.
class ProfilePicture {
public:
    // The size pictures are saved at, in pixels at 1x.
    static constexpr QSizeF kSavedSize{760, 400};

    ProfilePicture(const ScoreProfile &profile, const PictureColours &colours, const QFont &font);

    void paint(QPainter &painter, const QRectF &area) const;

    // What the picture shows, for a screen reader: "Score at z = +2.00, 97.7th
    // percentile, exceptionally high range".
    static QString Description(const ScoreProfile &profile);

private:
    struct Frame;
    Frame frameFor(const QRectF &area) const;
    void paintZones(QPainter &painter, const Frame &frame) const;
    void paintCurve(QPainter &painter, const Frame &frame) const;
    void paintScore(QPainter &painter, const Frame &frame) const;
    void paintInterval(QPainter &painter, const Frame &frame) const;
    void paintAxes(QPainter &painter, const Frame &frame) const;

    const ScoreProfile &profile_;
    PictureColours colours_;
    QFont font_;
    QFont smallFont_;
};

}  // namespace morvane
