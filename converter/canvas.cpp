/*
 * Paints the stored pixmap over whatever lies behind it, and reports a mouse press before passing
 * it on to QWidget.
 */
#include "converter/canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace morvane {

Canvas::Canvas(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Canvas::setBackdrop(const QPixmap &picture) {
    backdrop_ = picture;
    // Only queues a repaint, so several changes in a row cost one.
    update();
}

void Canvas::paintEvent(QPaintEvent *) {
    if (backdrop_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, backdrop_);
}

void Canvas::mousePressEvent(QMouseEvent *event) {
    emit mouseDown(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

}  // namespace morvane
