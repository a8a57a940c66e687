// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/cell_number.h"

#include <fast_float/fast_float.h>

#include <cstdint>

namespace morvane::batch {
namespace {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Up to 15 decimal digits make an integer that a double holds exactly; divided
// by a power of ten that it also holds exactly (up to 1e22), the one IEEE
// rounding of the division is the correctly rounded value of the text.
constexpr int kExactDigits = 15;
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

const char *SkipDigits(const char *p, const char *end) {
    while (p != end && IsDigit(*p)) ++p;
    return p;
}

// What the grammar check learns on the way: enough, for the usual short
// cell, to give the value without a general parser.
struct Scanned {
    bool valid = false;
    bool simple = true;  // no exponent, at most 15 digits
    std::uint64_t digits = 0;
    int fractionDigits = 0;
};

// Whether the text from `p` to `end` is exactly one decimal number (after
// its sign), with its digits as one integer for when they are few.
Scanned ScanDecimal(const char *p, const char *end, char decimalSeparator) {
    Scanned scanned;
    // Past 19 digits the sum wraps, but then it is not used.
    const auto takeDigits = [&] {
        const char *start = p;
        for (; p != end && IsDigit(*p); ++p)
            scanned.digits = scanned.digits * 10 + static_cast<std::uint64_t>(*p - '0');
        return static_cast<int>(p - start);
    };
    int digitCount = takeDigits();
    if (p != end && *p == decimalSeparator) {
        ++p;
        scanned.fractionDigits = takeDigits();
        digitCount += scanned.fractionDigits;
    }
    if (digitCount == 0) return scanned;
    scanned.simple = digitCount <= kExactDigits;
    if (p != end && (*p == 'e' || *p == 'E')) {
        scanned.simple = false;
        ++p;
        if (p != end && (*p == '+' || *p == '-')) ++p;
        const char *exponentEnd = SkipDigits(p, end);
        if (exponentEnd == p) return scanned;
        p = exponentEnd;
    }
    scanned.valid = p == end;
    return scanned;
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
    const Scanned scanned = ScanDecimal(begin, end, decimalSeparator);
    if (!scanned.valid) return {CellKind::notNumber, 0};
    if (scanned.simple) {
        const double magnitude = static_cast<double>(scanned.digits) / kPowersOfTen[scanned.fractionDigits];
        return {CellKind::number, negative ? -magnitude : magnitude};
    }

    // Long or with an exponent: the grammar is checked already, so the parser
    // only has to round; it gives an infinity for an overflow and zero for an
    // underflow.
    double magnitude = 0;
    const fast_float::parse_options options{fast_float::chars_format::general, decimalSeparator};
    const auto result = fast_float::from_chars_advanced(begin, end, magnitude, options);
    if (result.ptr != end) return {CellKind::notNumber, 0};
    return {CellKind::number, negative ? -magnitude : magnitude};
}

}  // namespace morvane::batch
