// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/english_plurals.h"

namespace morvane {

QString EnglishPlurals::translate(const char *, const char *, const char *singular, int count) const {
    // An empty answer lets Qt go on to the source text, the plural.
    if (count != 1 || singular == nullptr || *singular == '\0') return {};
    return QString::fromUtf8(singular);
}

}  // namespace morvane
