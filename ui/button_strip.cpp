// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/button_strip.h"

#include <QBoxLayout>
#include <QPushButton>

namespace morvane {

// Lines up push buttons in one box layout and keeps them in the order added, so that they can be
// switched together. The strip owns the buttons, while their clicks are connected with the window
// as context, so no action runs once the window is destroyed.
ButtonStrip::ButtonStrip(QWidget *window, Qt::Orientation orientation)
    : QWidget(window),
      window_(window),
      layout_(new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight,
                             this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
}

QPushButton *ButtonStrip::add(const QString &text, const char *objectName,
                              const std::function<void()> &action) {
    auto *button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAutoDefault(false);
    // Connecting an empty std::function would throw std::bad_function_call on the first click.
    if (action) QObject::connect(button, &QPushButton::clicked, window_, action);
    layout_->addWidget(button);
    buttons_ << button;
    return button;
}

void ButtonStrip::addStretch() { layout_->addStretch(); }

void ButtonStrip::setButtonsEnabled(bool enabled) {
    for (QPushButton *button : buttons_) button->setEnabled(enabled);
}

}  // namespace morvane
