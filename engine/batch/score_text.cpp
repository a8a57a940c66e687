// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/score_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/number_text.h"

namespace morvane::batch {
namespace {

// Below this magnitude a double's unit in the last place, times 100, is far
// smaller than kHalfMargin, so binary rounding of value * 100 decides the same
// way as FormatScore's decimal rounding of the shortest text wherever the
// product is not within kHalfMargin of a half.
constexpr double kFastLimit = 1e6;
constexpr double kHalfMargin = 1e-6;

// The texts of 0 to 999, to copy rather than divide: scores have one to three
// digits. Each is padded to three bytes, so a copy writes three.
struct ShortNumber {
    char digits[3];
    std::uint8_t length;
};

constexpr std::array<ShortNumber, 1000> MakeShortNumbers() {
    std::array<ShortNumber, 1000> texts{};
    for (int n = 0; n < 1000; ++n) {
        ShortNumber &text = texts[static_cast<std::size_t>(n)];
        text.length = static_cast<std::uint8_t>(n < 10 ? 1 : n < 100 ? 2 : 3);
        for (int k = text.length - 1, rest = n; k >= 0; --k, rest /= 10)
            text.digits[k] = static_cast<char>('0' + rest % 10);
    }
    return texts;
}

constexpr std::array<ShortNumber, 1000> kShortNumbers = MakeShortNumbers();

char *AppendLongWhole(char *out, std::uint64_t number) {
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0);
    while (count > 0) *out++ = digits[--count];
    return out;
}

inline char *AppendWhole(char *out, std::uint64_t number) {
    if (number >= kShortNumbers.size()) return AppendLongWhole(out, number);
    const ShortNumber &text = kShortNumbers[number];
    std::memcpy(out, text.digits, sizeof text.digits);
    return out + text.length;
}

char *AppendSlow(char *out, double value, OutputPattern pattern, char decimalSeparator) {
    const std::string text = FormatScore(value, pattern);
    for (const char c : text) *out++ = (c == '.') ? decimalSeparator : c;
    return out;
}

// Hundredths of |value| rounded half away from zero, or -1 when |value| * 100
// is too near a half for binary arithmetic to settle which way it goes.
std::int64_t RoundedHundredths(double magnitude) {
    const double scaled = magnitude * 100;
    // Truncation is the floor here: both are below 1e8 and not negative.
    const auto whole = static_cast<std::int64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) <= kHalfMargin) return -1;
    return whole + (fraction > 0.5 ? 1 : 0);
}

// Writes a rounded result without its mark.
char *AppendUnits(char *out, std::int64_t units, OutputPattern pattern, char decimalSeparator) {
    const bool negative = units < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    if (pattern != OutputPattern::signedTwoDecimals) {
        if (negative) *out++ = '-';
        return AppendWhole(out, magnitude);
    }
    if (magnitude == 0) {
        *out++ = '+';
        *out++ = '0';
        *out++ = decimalSeparator;
        *out++ = '0';
        return out;
    }
    *out++ = negative ? '-' : '+';
    out = AppendWhole(out, magnitude / 100);
    *out++ = decimalSeparator;
    // Two decimals, the second only when it is not 0: "07" or "5".
    const ShortNumber &decimals = kShortNumbers[100 + magnitude % 100];
    std::memcpy(out, decimals.digits + 1, 2);
    return out + (decimals.digits[2] == '0' ? 1 : 2);
}

}  // namespace

char *AppendRoundedText(char *out, std::int64_t units, OutputPattern pattern, bool held,
                        char decimalSeparator) {
    out = AppendUnits(out, units, pattern, decimalSeparator);
    if (held) *out++ = '*';
    return out;
}

char *AppendScoreText(char *out, double value, OutputPattern pattern, bool held, char decimalSeparator) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < kFastLimit)) {
        out = AppendSlow(out, value, pattern, decimalSeparator);
    } else if (pattern != OutputPattern::signedTwoDecimals) {
        // A whole number's half is exact in binary, and no shortest text of a
        // double below it starts "N.5", so binary rounding agrees with
        // FormatScore. The fraction of a double this small is exact too,
        // unlike magnitude + 0.5, which rounds 0.49999999999999994 up.
        // Signed: converting to a signed integer is one instruction.
        auto rounded = static_cast<std::int64_t>(magnitude);
        rounded += magnitude - static_cast<double>(rounded) >= 0.5 ? 1 : 0;
        // "-0" is written "0", as FormatScore writes it.
        out = AppendUnits(out, value < 0 ? -rounded : rounded, pattern, decimalSeparator);
    } else if (const std::int64_t hundredths = RoundedHundredths(magnitude); hundredths < 0) {
        out = AppendSlow(out, value, pattern, decimalSeparator);
    } else {
        out = AppendUnits(out, value < 0 ? -hundredths : hundredths, pattern, decimalSeparator);
    }
    if (held) *out++ = '*';
    return out;
}

}  // namespace morvane::batch
