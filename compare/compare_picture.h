// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QWidget>
#include <optional>

#include "compare/comparison.h"
#include "engine/descriptive_bands.h"

class QPainter;
class QPalette;

namespace morvane {

// The colours of the picture, from the desktop's palette as the profile's
// are: text and an accent that read on the ground, mild tints for zones.
struct CompareColours {
    QColor background;
    QColor text;
    QColor faintText;
    QColor first;     // score A, or the first testing
    QColor second;    // score B, or the second testing
    QColor zone;      // every other descriptive range
    QColor critical;  // the span a difference must leave to be reliable

    static CompareColours FromPalette(const QPalette &palette);
    // Black on white, for paper and for pictures saved into documents.
    static CompareColours Paper();
};

// Both scores on one axis of the common metric, each with its confidence
// interval, over the descriptive ranges; the critical difference is the span
// around score B (or around the second score expected without change) that
// the other score must leave. Paths and text only: sharp at any scale.
class ComparePicture {
public:
    static constexpr QSizeF kSavedSize{760, 300};

    ComparePicture(const Comparison &comparison, const CompareColours &colours, const QFont &font,
                   BandSystem bands = BandSystem::aacn);
    void paint(QPainter &painter, const QRectF &area) const;

    // The lowest and highest value the axis shows.
    std::pair<double, double> axisRange() const;

private:
    const Comparison &comparison_;
    CompareColours colours_;
    QFont font_;
    QFont smallFont_;
    BandSystem bands_;
};

// The picture as a bitmap at the saved size times the scale, on paper colours.
QImage RenderComparePicture(const Comparison &comparison, qreal scale, BandSystem bands);

// The picture on screen, in the desktop's colours.
class CompareView : public QWidget {
    Q_OBJECT
public:
    explicit CompareView(QWidget *parent = nullptr);
    void setComparison(const std::optional<Comparison> &comparison, BandSystem bands,
                       const QString &description);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::optional<Comparison> comparison_;
    BandSystem bands_ = BandSystem::aacn;
};

}  // namespace morvane
