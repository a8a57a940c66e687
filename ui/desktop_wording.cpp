// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop_wording.h"

#include <QCoreApplication>
#include <QLocale>

namespace morvane {

// Turns engine texts and numbers into what the windows show: texts go through Qt's translator,
// numbers get the locale's separator. LocalNumber uses the shared instance, so both ways of
// writing a number agree.
std::string DesktopWording::text(const MarkedText &marked) const { return Translated(marked).toStdString(); }

std::string DesktopWording::number(std::string_view plain) const {
    std::string text(plain);
    const char separator = decimalSeparator().toLatin1();
    // Replaces every point, so the input must have no grouping points; under a comma locale "0.95"
    // becomes "0,95".
    for (char &c : text)
        if (c == '.') c = separator;
    return text;
}

const DesktopWording &DesktopWording::instance() {
    static const DesktopWording wording;
    return wording;
}

QChar DesktopWording::decimalSeparator() {
    // Asked each time rather than kept, so that it follows QLocale::setDefault.
    return QLocale().decimalPoint() == QLatin1String(",") ? QLatin1Char(',') : QLatin1Char('.');
}

QString Translated(const MarkedText &marked) {
    return QCoreApplication::translate(marked.context, marked.english);
}

QString LocalNumber(std::string_view plain) {
    return QString::fromStdString(DesktopWording::instance().number(plain));
}

}  // namespace morvane
