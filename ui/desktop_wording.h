// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <string_view>

#include "engine/wording.h"

namespace morvane {

// The wording of the windows: the engine's texts through the translations
// installed at start-up, and numbers with the desktop's decimal separator.
// Only the two separators a score field reads are written: the comma where
// the desktop writes decimals with one, the point everywhere else.
class DesktopWording : public Wording {
public:
    std::string text(const MarkedText &marked) const override;
    std::string number(std::string_view plain) const override;

    // The one instance the windows share.
    static const DesktopWording &instance();
    // "," or ".", as the desktop's locale writes decimals when it is asked.
    static QChar decimalSeparator();
};

// An engine text in the desktop's language.
QString Translated(const MarkedText &marked);

// A number written with a decimal point, "0.95", as the desktop writes it.
QString LocalNumber(std::string_view plain);

}  // namespace morvane
