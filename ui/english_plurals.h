// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>
#include <climits>
#include <cstdint>

namespace morvane {

// The English singular of the windows' counting texts. A text that counts is
// written tr("%n rows were left out.", "%n row was left out.", n): the source
// is the English plural and the comment its singular, which the translators
// see beside the numerus forms they write. Without a translation Qt would put
// the count into the plural alone ("1 rows"); this translator, installed
// before any language's, answers the singular for a count of one, while a
// language's own translation, asked first, keeps its forms.
class EnglishPlurals : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *source, const char *singular = nullptr,
                      int count = -1) const override;
    bool isEmpty() const override { return false; }
};

// The count Qt chooses a text's form by, which it takes as an int: a count
// past an int's range is many all the same. The text then shows the count
// through %1 rather than %n, whole.
constexpr int NumerusCount(std::uint64_t count) { return count > INT_MAX ? INT_MAX : int(count); }

}  // namespace morvane
