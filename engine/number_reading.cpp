// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_reading.h"

#include <fast_float/fast_float.h>

#include <cmath>
#include <cstdint>

namespace morvane {
namespace {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }
constexpr bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

bool IsMark(char c, DecimalMark mark) {
    switch (mark) {
        case DecimalMark::point:
            return c == '.';
        case DecimalMark::comma:
            return c == ',';
        case DecimalMark::either:
            return c == '.' || c == ',';
    }
    return false;
}

// Up to 15 decimal digits make an integer that a double holds exactly; divided
// by a power of ten that it also holds exactly (up to 1e22), the one IEEE
// rounding of the division is the correctly rounded value of the text.
constexpr std::size_t kExactDigits = 15;
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Reads digits from `p` into `digits` and returns the end of them. Past 19
// digits the sum wraps, but then it is not used.
const char *TakeDigits(const char *p, const char *end, std::uint64_t &digits) {
    std::uint64_t sum = digits;
    for (; p != end && IsDigit(*p); ++p) sum = sum * 10 + static_cast<std::uint64_t>(*p - '0');
    digits = sum;
    return p;
}

// The end of an exponent ("e-5") starting at `p`, or nullptr when it has no digits.
const char *EndOfExponent(const char *p, const char *end) {
    ++p;  // the 'e'
    if (p != end && (*p == '+' || *p == '-')) ++p;
    const char *digits = p;
    while (p != end && IsDigit(*p)) ++p;
    return p == digits ? nullptr : p;
}

}  // namespace

NumberReading ReadNumber(std::string_view text, NumberSyntax syntax) noexcept {
    const char *p = text.data();
    const char *end = p + text.size();
    while (p != end && IsBlank(*p)) ++p;
    while (end != p && IsBlank(end[-1])) --end;
    if (p == end) return {NumberKind::empty, 0};

    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    const char *const numberStart = p;

    std::uint64_t digits = 0;
    p = TakeDigits(p, end, digits);
    std::size_t digitCount = static_cast<std::size_t>(p - numberStart);
    std::size_t fractionDigits = 0;
    char mark = '.';
    if (p != end && IsMark(*p, syntax.mark)) {
        mark = *p;
        const char *const fraction = ++p;
        p = TakeDigits(p, end, digits);
        fractionDigits = static_cast<std::size_t>(p - fraction);
        digitCount += fractionDigits;
    }
    if (digitCount == 0) return {NumberKind::notNumber, 0};

    if (p == end && digitCount <= kExactDigits) {
        const double magnitude = static_cast<double>(digits) / kPowersOfTen[fractionDigits];
        const auto exact = static_cast<std::int64_t>(digits);
        return {NumberKind::number, negative ? -magnitude : magnitude, negative ? -exact : exact,
                static_cast<int>(fractionDigits)};
    }
    if (syntax.exponent && p != end && (*p == 'e' || *p == 'E')) p = EndOfExponent(p, end);
    if (p != end) return {NumberKind::notNumber, 0};

    // Long or with an exponent: the grammar is checked already, so the parser
    // only has to round; it gives an infinity for an overflow and zero for an
    // underflow. It takes no '+'.
    double magnitude = 0;
    const fast_float::parse_options options{fast_float::chars_format::general, mark};
    const auto result = fast_float::from_chars_advanced(numberStart, end, magnitude, options);
    if (result.ptr != end) return {NumberKind::notNumber, 0};
    const double value = negative ? -magnitude : magnitude;
    return {std::isinf(magnitude) ? NumberKind::tooLarge : NumberKind::number, value};
}

}  // namespace morvane
