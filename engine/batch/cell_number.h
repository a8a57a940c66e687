// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace morvane::batch {

enum class CellKind { empty, number, notNumber };

struct CellNumber {
    CellKind kind = CellKind::empty;
    double value = 0;
    // The number as the decimal it was written as, digits * 10^-places, for
    // up to 15 digits without an exponent; places is -1 otherwise.
    std::int64_t digits = 0;
    int places = -1;
};

// Strict reading of a file cell, unlike the window's lenient TextToNumber: the
// whole cell, blanks (space, tab) around it aside, must be one decimal number:
// an optional sign, digits with an optional fraction (".5" and "5." count), an
// optional exponent. "1,2,3", "nan", "inf", "0x10", "1e" and "--1" are not
// numbers; a cell of blanks only is empty. `decimalSeparator` is '.' or ','.
// A number too large for a double reads as an infinity, which the conversion
// then refuses, and one too small reads as zero.
CellNumber ReadCellNumber(std::string_view cell, char decimalSeparator = '.') noexcept;

}  // namespace morvane::batch
