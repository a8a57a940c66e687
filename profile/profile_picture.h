// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "engine/profile.h"
#include "profile/profile_axes.h"
#include "ui/picture_colours.h"

class QPainter;
class QPalette;

namespace morvane {

// WCAG 2.1's least contrast for the parts of a graphic that carry its
// meaning (W3C, 2018, success criterion 1.4.11 "Non-text Contrast"); text
// takes kReadableContrast, 4.5:1 (criterion 1.4.3).
inline constexpr double kGraphicContrast = 3;

// The normal curve with the score marked and the area below it shaded, the
// descriptive bands as zones, the confidence interval as a bracket, and
// aligned axes in z, T, Wechsler IQ and percentile below. Everything is
// drawn as paths and text, so it stays sharp at any scale.
class ProfilePicture {
public:
    // The size pictures are saved at, in pixels at 1x.
    static constexpr QSizeF kSavedSize{760, 400};
    // The height of the bar along the top of the score's zone.
    static constexpr double kZoneBar = 4;

    // The test's name, when given, heads the score's label.
    ProfilePicture(const ScoreProfile &profile, const PictureColours &colours, const QFont &font,
                   const QString &testName = {});

    void paint(QPainter &painter, const QRectF &area) const;

    // What the picture shows, for a screen reader: "Score at z = +2.00, 97.7th
    // percentile, exceptionally high range".
    static QString Description(const ScoreProfile &profile);

    // The size of the range names and the interval's label for text of
    // `pixels`: two points smaller, as small as text may be in a window.
    static int SmallPixels(int pixels);

    // The zones of the ranges, from the lowest up, and where their names
    // stand, in a picture painted into `area`.
    QList<QRectF> zoneBoxes(const QRectF &area) const;
    QList<QRectF> zoneLabelBoxes(const QRectF &area) const;

private:
    struct Frame;
    Frame frameFor(const QRectF &area) const;
    void layOutZoneLabels(Frame &frame) const;
    void paintZones(QPainter &painter, const Frame &frame) const;
    void paintCurve(QPainter &painter, const Frame &frame) const;
    void paintScore(QPainter &painter, const Frame &frame) const;
    void paintInterval(QPainter &painter, const Frame &frame) const;
    void paintAxes(QPainter &painter, const Frame &frame) const;
    // The axes, the one with mean 100 named as the score is.
    QList<ProfileAxis> axes() const;

    const ScoreProfile &profile_;
    PictureColours colours_;
    QFont font_;
    QFont smallFont_;
    QString testName_;
};

}  // namespace morvane
