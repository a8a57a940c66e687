// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace morvane {

// Which character a reader takes as the decimal mark. A file says which one
// its cells use; a field or an option takes either, so that "1,5" typed on a
// German keyboard reads as 1.5 does.
enum class DecimalMark { point, comma, either };

struct NumberSyntax {
    DecimalMark mark = DecimalMark::point;
    // "2.5E-1": files written by statistics programs use exponents; a score,
    // mean or reliability typed by hand never needs one.
    bool exponent = true;
};

enum class NumberKind {
    empty,      // nothing but blanks
    number,     // a finite value
    tooLarge,   // well formed, but past the largest double: value is an infinity of its sign
    notNumber,  // anything else, "nan", "inf" and "0x10" included
};

struct NumberReading {
    NumberKind kind = NumberKind::empty;
    double value = 0;
    // The number as the decimal it was written as, digits * 10^-places, for
    // up to 15 digits without an exponent; places is -1 otherwise.
    std::int64_t digits = 0;
    int places = -1;
};

// The one strict reading of a typed or stored number: the whole text, blanks
// (space, tab) around it aside, must be one decimal number: an optional sign,
// digits with an optional fraction (".5" and "5." count) and, where allowed,
// an exponent. No spelling of infinity or NaN is a number, and a number too
// large for a double is refused as tooLarge rather than read as infinite; one
// too small reads as zero. The value is the correctly rounded double.
NumberReading ReadNumber(std::string_view text, NumberSyntax syntax = {}) noexcept;

}  // namespace morvane
