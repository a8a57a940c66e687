// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/score_field.h"

#include <QPainter>

namespace morvane {

void ScoreField::paintEvent(QPaintEvent *event) {
    QLineEdit::paintEvent(event);
    if (!hasFocus()) return;
    constexpr int kRingPixels = 2;
    QPainter painter(this);
    QPen ring(palette().color(QPalette::Active, QPalette::Highlight), kRingPixels);
    ring.setJoinStyle(Qt::MiterJoin);
    painter.setPen(ring);
    painter.drawRect(QRectF(rect()).adjusted(kRingPixels / 2.0, kRingPixels / 2.0, -kRingPixels / 2.0,
                                             -kRingPixels / 2.0));
}

}  // namespace morvane
