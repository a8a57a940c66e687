// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>
#include <QStyle>

namespace morvane::testing {

// A dark scheme as desktops commonly set one up for Qt's Fusion style: light
// type on charcoal, blue selection.
inline QPalette DarkPalette() {
    const QColor charcoal(53, 53, 53), well(35, 35, 35), type(240, 240, 240), muted(128, 128, 128);
    const QColor blue(42, 130, 218);
    QPalette palette;
    palette.setColor(QPalette::Window, charcoal);
    palette.setColor(QPalette::WindowText, type);
    palette.setColor(QPalette::Base, well);
    palette.setColor(QPalette::AlternateBase, charcoal);
    palette.setColor(QPalette::ToolTipBase, well);
    palette.setColor(QPalette::ToolTipText, type);
    palette.setColor(QPalette::PlaceholderText, muted);
    palette.setColor(QPalette::Text, type);
    palette.setColor(QPalette::Button, charcoal);
    palette.setColor(QPalette::ButtonText, type);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Link, blue);
    palette.setColor(QPalette::Highlight, blue);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Light, charcoal.lighter(150));
    palette.setColor(QPalette::Midlight, charcoal.lighter(125));
    palette.setColor(QPalette::Mid, charcoal.darker(150));
    palette.setColor(QPalette::Dark, charcoal.darker(200));
    palette.setColor(QPalette::Shadow, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, muted);
    return palette;
}

enum class Scheme { light, dark };

// Switches the whole program, windows already open included, to the scheme.
// Open windows learn of it through a posted event, as from a desktop theme
// change, so the switch is complete only once the event queue has run.
inline void UseScheme(Scheme scheme) {
    QApplication::setPalette(scheme == Scheme::dark ? DarkPalette()
                                                    : QApplication::style()->standardPalette());
    QCoreApplication::processEvents();
}

}  // namespace morvane::testing
