// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPointF>
#include <QWidget>

namespace morvane::testing {

// What a widget shows on a screen with `ratio` device pixels to the logical
// pixel, on a transparent ground so that only its own drawing counts.
inline QImage RenderAt(QWidget *widget, qreal ratio) {
    QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget->render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// A picture file as a canvas at `ratio` should show it, pixel for pixel.
inline QImage FileImage(const QString &path, qreal ratio) {
    QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    return image;
}

// The smallest rectangle, in device pixels, holding every pixel at least as
// opaque as `minimumAlpha`; empty when nothing was drawn.
inline QRect InkBox(const QImage &image, int minimumAlpha = 1) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= minimumAlpha) box |= QRect(x, y, 1, 1);
    return box;
}

// How much is drawn, in fully opaque logical pixels, and where its middle
// lies in logical coordinates; unlike a bounding box, neither moves when
// scaling blurs the edges or fades a gradient.
struct Ink {
    qreal area = 0;
    QPointF centre;
};

inline Ink InkOf(const QImage &image) {
    qreal weight = 0;
    QPointF sum;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const qreal alpha = qAlpha(image.pixel(x, y)) / 255.0;
            weight += alpha;
            sum += alpha * QPointF(x + 0.5, y + 0.5);
        }
    const qreal ratio = image.devicePixelRatio();
    if (weight == 0) return {};
    return {weight / (ratio * ratio), sum / weight / ratio};
}

inline void SetBackground(QWidget *widget, const QColor &colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

}  // namespace morvane::testing
