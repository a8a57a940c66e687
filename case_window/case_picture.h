// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

#include "engine/case/case.h"
#include "engine/case/case_results.h"
#include "ui/picture_colours.h"

class QPainter;

namespace morvane {

// The battery on one common metric: each test a point with its interval,
// grouped by domain, the descriptive ranges as zones behind, and the
// person's own mean as a line. Drawn as paths and text, sharp at any scale.
class CasePicture {
public:
    // The width pictures are saved at, in pixels at 1x; the height follows
    // the number of rows.
    static constexpr qreal kSavedWidth = 760;

    CasePicture(const Case &theCase, const CaseResults &results, const PictureColours &colours,
                const QFont &font);

    qreal heightFor() const;
    void paint(QPainter &painter, const QRectF &area) const;

    // What the picture shows, for a screen reader and a saved SVG.
    QString description() const;

private:
    struct Row {
        QString name;
        double z = 0;
        std::optional<double> low, high;
        bool composite = false;
        bool header = false;  // a domain's name, not a score
    };

    qreal lineHeight() const;
    qreal labelWidth() const;

    QList<Row> rows_;
    std::optional<double> mean_;
    const CaseSettings &settings_;
    PictureColours colours_;
    QFont font_;
    QFont smallFont_;
};

// Writes the picture as PNG (at twice the size), SVG or PDF, by the file
// name's suffix, on paper colours: an empty text, or why it could not.
QString SaveCasePicture(const Case &theCase, const CaseResults &results, const QString &path);

// The picture as a bitmap on paper colours, `scale` times the saved size.
QImage RenderCasePicture(const Case &theCase, const CaseResults &results, qreal scale);

// The picture in the window, in the desktop's colours.
class CasePictureView : public QWidget {
    Q_OBJECT
public:
    explicit CasePictureView(QWidget *parent = nullptr);
    void showCase(const Case &theCase, const CaseResults &results);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<Case> case_;
    CaseResults results_;
};

}  // namespace morvane
