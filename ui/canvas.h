// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>
#include <optional>

#include "ui/pictures.h"

namespace morvane {

// One of the program's pictures, drawn at its size from the top left corner,
// with a mouse-down event. Each paint picks the rendering that suits the
// device's pixel ratio and the shade of the canvas's own palette, so a palette
// or screen change shows the right one without rebuilding the window. When
// the dark renderings cannot be read the light ones stand in; a picture that
// cannot be read at all leaves it blank.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent = nullptr);

    void setPicture(Picture picture);

signals:
    void mouseDown(QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPixmap pixmapFor(qreal ratio);

    std::optional<Picture> picture_;
    // A rendering resampled for a fractional ratio, kept so that repaints at
    // the same ratio do not resample it again.
    struct Resampled {
        qint64 sourceKey = 0;
        qreal ratio = 0;
        QPixmap pixmap;
    } resampled_;
};

}  // namespace morvane
