// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "engine/number_reading.h"

namespace morvane::batch {

using CellKind = NumberKind;
using CellNumber = NumberReading;

// A file cell is read as every typed number is, with the file's own decimal
// mark ('.' or ',') and with exponents, as statistics programs write them.
// A number past a double's range is tooLarge, with an infinite value, so that
// a conversion can name the scale's limits instead of calling it no number.
inline CellNumber ReadCellNumber(std::string_view cell, char decimalSeparator = '.') noexcept {
    return ReadNumber(cell, {decimalSeparator == ',' ? DecimalMark::comma : DecimalMark::point, true});
}

}  // namespace morvane::batch
