// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "form/field_table.h"

namespace morvane {

inline constexpr char32_t kBackspaceCode = 8;
inline constexpr char32_t kDeleteCode = 127;

// What a key pressed in a score field does before the field sees it.
struct KeyVerdict {
    std::span<const FieldId> clears;  // fields to empty first, in this order
    bool hideRangeLabel = false;
    bool accepted = true;  // false: beep and discard the key
};

// `code` is the key's character code: printable characters are themselves,
// Backspace 8, Delete 127, other control and navigation keys below 32. The
// fields that take a decimal point take the one the reader writes numbers
// with. Where that is ",", the "." key is taken too: it is the key a number
// pad and a habit give, and Calculate reads either. Where it is ".", a ","
// is refused, as it always was.
KeyVerdict JudgeKey(FieldId field, char32_t code, bool conversionFinished, char32_t decimalPoint = '.');

}  // namespace morvane
