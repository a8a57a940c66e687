// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace morvane {
namespace {

Shade ShadeFor(const QColor &background) {
    return qGray(background.rgb()) < 128 ? Shade::dark : Shade::light;
}

}  // namespace

Canvas::Canvas(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Canvas::setPicture(Picture picture) {
    picture_ = picture;
    update();
}

QPixmap Canvas::pixmapFor(qreal ratio) {
    QPixmap rendering = RenderingForRatio(*picture_, ShadeFor(palette().color(QPalette::Window)), ratio);
    // A light picture on a dark form still shows where to click; a gap does not.
    if (rendering.isNull()) rendering = RenderingForRatio(*picture_, Shade::light, ratio);
    if (rendering.isNull() || qFuzzyCompare(rendering.devicePixelRatio(), ratio)) return rendering;
    // At 125 % or 150 % the painter would resample the picture on every paint,
    // without smoothing, and jag its curves and letters. Scaling it once, with
    // area averaging, to the device pixels it covers lets the painter copy it
    // pixel for pixel.
    if (resampled_.sourceKey != rendering.cacheKey() || resampled_.ratio != ratio) {
        const QSize pixels = (QSizeF(PictureSize(*picture_)) * ratio).toSize();
        QPixmap pixmap = rendering.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(ratio);
        resampled_ = {rendering.cacheKey(), ratio, pixmap};
    }
    return resampled_.pixmap;
}

void Canvas::paintEvent(QPaintEvent *) {
    if (!picture_) return;
    QPainter painter(this);
    // The painter's scale rather than the screen's: it is the same on screen,
    // and grab() or render() into an image of another ratio then gets the
    // rendering that suits the image.
    const qreal ratio = painter.deviceTransform().m11();
    const QPixmap pixmap = pixmapFor(std::isfinite(ratio) && ratio > 0 ? ratio : 1.0);
    if (!pixmap.isNull()) painter.drawPixmap(0, 0, pixmap);
}

void Canvas::mousePressEvent(QMouseEvent *event) {
    emit mouseDown(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

}  // namespace morvane
