// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/form_style.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace morvane {

QFont PixelFont(int pixels, bool bold) {
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void UseFormBackground(QWidget *form) {
    form->setAutoFillBackground(true);
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, Qt::white);
    form->setPalette(palette);
}

QColor CreditColour() { return {0, 0, 128}; }

void SetTextColour(QWidget *widget, const QColor &colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace morvane
