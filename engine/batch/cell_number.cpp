// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/cell_number.h"

#include <fast_float/fast_float.h>

namespace morvane::batch {
namespace {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char *SkipDigits(const char *p, const char *end) {
    while (p != end && IsDigit(*p)) ++p;
    return p;
}

// The end of the decimal number that starts at `p` (after its sign), or
// nullptr when the text from `p` to `end` is not exactly one.
const char *EndOfDecimal(const char *p, const char *end, char decimalSeparator) {
    const char *integerEnd = SkipDigits(p, end);
    bool anyDigit = integerEnd != p;
    p = integerEnd;
    if (p != end && *p == decimalSeparator) {
        const char *fractionEnd = SkipDigits(p + 1, end);
        anyDigit = anyDigit || fractionEnd != p + 1;
        p = fractionEnd;
    }
    if (!anyDigit) return nullptr;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != end && (*p == '+' || *p == '-')) ++p;
        const char *exponentEnd = SkipDigits(p, end);
        if (exponentEnd == p) return nullptr;
        p = exponentEnd;
    }
    return p == end ? p : nullptr;
}

}  // namespace

CellNumber ReadCellNumber(std::string_view cell, char decimalSeparator) noexcept {
    const char *begin = cell.data();
    const char *end = begin + cell.size();
    while (begin != end && IsBlank(*begin)) ++begin;
    while (end != begin && IsBlank(end[-1])) --end;
    if (begin == end) return {CellKind::empty, 0};

    bool negative = false;
    if (*begin == '+' || *begin == '-') {
        negative = *begin == '-';
        ++begin;
    }
    if (EndOfDecimal(begin, end, decimalSeparator) == nullptr) return {CellKind::notNumber, 0};

    // The grammar is checked already, so the parser only has to round; it
    // gives an infinity for an overflow and zero for an underflow.
    double magnitude = 0;
    const fast_float::parse_options options{fast_float::chars_format::general, decimalSeparator};
    const auto result = fast_float::from_chars_advanced(begin, end, magnitude, options);
    if (result.ptr != end) return {CellKind::notNumber, 0};
    return {CellKind::number, negative ? -magnitude : magnitude};
}

}  // namespace morvane::batch
