// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/marked_text.h"

namespace morvane {

// How the engine's texts come out for the person who reads them: in which
// language, and with which decimal separator. The engine writes English with
// a decimal point unless it is handed another wording; the windows hand it
// one that translates through Qt's catalogues and writes the desktop's
// separator, while morvane-convert keeps English for the files it writes.
class Wording {
public:
    virtual ~Wording() = default;

    // The text in the reader's language.
    virtual std::string text(const MarkedText &marked) const;

    // A number written with a decimal point ("-6.99", "+1.33", "99*") as the
    // reader writes numbers.
    virtual std::string number(std::string_view plain) const;

    // The text with its placeholders %1, %2, ... filled in, wherever the
    // translation puts them.
    std::string compose(const MarkedText &pattern, std::initializer_list<std::string_view> values) const;
};

// English, with the decimal point.
const Wording &EnglishWording();

// The pattern with %1 to %9 replaced by the values in one pass, so that a
// value holding "%2" stays as it is. A "%" before anything but a digit that
// has a value stays as well: "95 %" and "%1-%-KI" keep their signs.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace morvane
