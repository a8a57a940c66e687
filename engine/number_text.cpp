// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/number_reading.h"

namespace morvane {
namespace {

// Converts between text and doubles in both directions. Reading has a lenient path, where
// TextToNumber scans the leading number itself and hands only the accepted characters to
// from_chars, and a strict path, where StrictNumber defers to ReadNumber. Writing starts from the
// shortest decimal text made by PlainDecimal, which RoundedDigits rounds as characters, so binary
// error cannot tip a half; FormatScore and FixedDecimal then add sign and point.
// RoundedFixedDecimal and RoundedScoreText produce the same layouts from an integer count that is
// already rounded. The functions share no state and can be called in any order.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An exponent past this outweighs the digits of any text that fits in memory,
// so stopping there keeps the side OutOfRangeMagnitude decides right.
constexpr long kExponentCap = std::numeric_limits<long>::max() / 100;

// from_chars reports overflow and underflow alike; the decimal position of the
// first significant digit tells which one it was.
double OutOfRangeMagnitude(std::string_view integerDigits, std::string_view fractionDigits, long exponent) {
    // The number is 0.ddd * 10^position with a nonzero first digit: "00123" gives 5 - 2 = 3, and
    // ".001" gives -2.
    long position = 0;
    const auto firstSignificant = integerDigits.find_first_not_of('0');
    if (firstSignificant != std::string_view::npos) {
        position = static_cast<long>(integerDigits.size() - firstSignificant);
    } else {
        const auto firstFraction = fractionDigits.find_first_not_of('0');
        // With no significant digit the value is zero whatever the exponent says.
        if (firstFraction == std::string_view::npos) return 0.0;
        position = -static_cast<long>(firstFraction);
    }
    // Only the side matters here, because the caller already knows the value is out of range:
    // "1e400" gives 1 + 400, an infinity, and "1e-400" gives 1 - 400, a zero.
    return position + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

// Checks the grammar by hand before calling from_chars, which would otherwise accept "inf" and
// "nan" as numbers.
double TextToNumber(std::string_view text) noexcept {
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && (text[i] == ' ' || text[i] == '\t')) ++i;

    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // The sign stays outside the parsed range, since from_chars rejects a leading '+'; it is
    // applied to the magnitude at the end.
    const std::size_t start = i;
    while (i < size && IsDigit(text[i])) ++i;
    const std::string_view integerDigits = text.substr(start, i - start);
    std::string_view fractionDigits;
    std::size_t commaAt = std::string_view::npos;
    if (i < size && (text[i] == '.' || text[i] == ',')) {
        if (text[i] == ',') commaAt = i;
        const std::size_t fractionStart = ++i;
        while (i < size && IsDigit(text[i])) ++i;
        fractionDigits = text.substr(fractionStart, i - fractionStart);
    }
    // One digit on either side of the mark is enough, so "5." and ".5" go on while "." and "-"
    // stop here.
    if (integerDigits.empty() && fractionDigits.empty()) return 0.0;

    // Moves past the exponent only once a digit of it is found, so "5e" and "5e+" both read as 5.
    std::size_t end = i;
    long exponent = 0;
    if (i < size && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < size && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        if (j < size && IsDigit(text[j])) {
            for (; j < size && IsDigit(text[j]); ++j) {
                // Digits beyond the cap are still consumed, so that `end` covers the whole
                // exponent, but no longer added, which keeps the multiplication from overflowing.
                if (exponent < kExponentCap) exponent = exponent * 10 + (text[j] - '0');
            }
            if (negativeExponent) exponent = -exponent;
            end = j;
        }
    }

    // from_chars knows only the point, so a comma is read as one.
    std::string_view number = text.substr(start, end - start);
    std::string withPoint;
    if (commaAt != std::string_view::npos) {
        withPoint.assign(number);
        // commaAt counts from the start of `text`, but the copy begins at `start`, after blanks
        // and sign.
        withPoint[commaAt - start] = '.';
        number = withPoint;
    }
    double magnitude = 0.0;
    const auto [ptr, error] =
        std::from_chars(number.data(), number.data() + number.size(), magnitude, std::chars_format::general);
    // from_chars leaves `magnitude` unchanged on this error, so the result has to be set here.
    if (error == std::errc::result_out_of_range) {
        magnitude = OutOfRangeMagnitude(integerDigits, fractionDigits, exponent);
    } else if (error != std::errc{}) {
        magnitude = 0.0;
    }
    return negative ? -magnitude : magnitude;
}

std::string PlainDecimal(double value) {
    // Room for the longest finite doubles in fixed notation: the largest have 309 integer digits,
    // the smallest a little over 320 decimals.
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

namespace {

// Rounds a plain decimal magnitude ("123.4567") to `decimals` places, half away
// from zero, and returns its digits without the point ("12346" for 1 place).
std::string RoundedDigits(std::string_view plain, std::size_t decimals) {
    const auto point = plain.find('.');
    const std::string_view integerPart = plain.substr(0, point);
    const std::string_view fractionPart =
        point == std::string_view::npos ? std::string_view{} : plain.substr(point + 1);

    std::string digits(integerPart);
    // Missing decimals are filled with zeros, so "7" at two places becomes "700" and callers can
    // always split off the last `decimals` characters.
    for (std::size_t k = 0; k < decimals; ++k) digits += k < fractionPart.size() ? fractionPart[k] : '0';

    // The first dropped digit alone decides: "2.325" at two places keeps "232", sees '5' and
    // becomes "233". The input carries no sign, so rounding up means away from zero.
    if (fractionPart.size() > decimals && fractionPart[decimals] >= '5') {
        // Carries through trailing nines. "9.96" at one place goes from "99" to "00" and then
        // "100", one digit longer, which is why callers count decimals from the right.
        std::size_t k = digits.size();
        while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
        if (k == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[k - 1];
    }
    return digits;
}

}  // namespace

std::string FormatScore(double value, OutputPattern pattern) {
    const bool withDecimals = pattern == OutputPattern::signedTwoDecimals;
    if (std::isnan(value)) return "NaN";
    // Infinities must leave before the rounding, which expects digits; the plus sign appears only
    // on the signed pattern.
    if (std::isinf(value)) return value < 0 ? "-Inf" : (withDecimals ? "+Inf" : "Inf");

    const std::size_t decimals = withDecimals ? 2 : 0;
    std::string digits = RoundedDigits(PlainDecimal(std::fabs(value)), decimals);
    // Tested on the rounded digits, not on `value`, so that -0.4 on a whole-number pattern is
    // written "0" without a minus.
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;

    std::string integerPart = digits.substr(0, digits.size() - decimals);
    const auto firstNonZero = integerPart.find_first_not_of('0');
    integerPart = firstNonZero == std::string::npos ? "0" : integerPart.substr(firstNonZero);

    if (!withDecimals) return (value < 0 && !isZero) ? "-" + integerPart : integerPart;
    if (isZero) return "+0.0";

    std::string text(1, value < 0 ? '-' : '+');
    text += integerPart;
    text += '.';
    text += digits[digits.size() - 2];
    // The first decimal always stays and the second only when it is not zero: 1.5 gives "+1.5" and
    // 2 gives "+2.0".
    if (digits.back() != '0') text += digits.back();
    return text;
}

std::string FixedDecimal(double value, std::size_t decimals) {
    // The whole pattern supplies "NaN", "Inf" or "-Inf", with no plus sign and no decimals.
    if (!std::isfinite(value)) return FormatScore(value, OutputPattern::whole);
    const std::string digits = RoundedDigits(PlainDecimal(std::fabs(value)), decimals);
    std::string integerPart = digits.substr(0, digits.size() - decimals);
    const auto firstNonZero = integerPart.find_first_not_of('0');
    integerPart = firstNonZero == std::string::npos ? "0" : integerPart.substr(firstNonZero);

    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    std::string text = value < 0 && !isZero ? "-" + integerPart : integerPart;
    if (decimals > 0) text += '.' + digits.substr(digits.size() - decimals);
    return text;
}

std::string RoundedFixedDecimal(std::int64_t units, std::size_t decimals) {
    // Through the unsigned magnitude, which holds the most negative count too.
    const std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    std::string digits = std::to_string(magnitude);
    // Pads until one digit is left before the point: 5 units at two decimals become "005" and then
    // "0.05".
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    std::string text = units < 0 ? "-" : "";
    text += digits.substr(0, digits.size() - decimals);
    if (decimals > 0) text += '.' + digits.substr(digits.size() - decimals);
    return text;
}

std::string RoundedScoreText(std::int64_t units, OutputPattern pattern) {
    if (pattern != OutputPattern::signedTwoDecimals) return RoundedFixedDecimal(units, 0);
    if (units == 0) return "+0.0";
    std::string text = RoundedFixedDecimal(units, 2);
    // Drops one zero at most, to match FormatScore: 150 gives "+1.5" and 200 gives "+2.0".
    if (text.back() == '0') text.pop_back();
    return units > 0 ? "+" + text : text;
}

std::optional<double> StrictNumber(std::string_view text) {
    const NumberReading read = ReadNumber(text, {DecimalMark::either, false});
    // The kind has to be checked before the value is used: a tooLarge reading carries an infinity,
    // and an empty or malformed one carries 0.
    if (read.kind != NumberKind::number) return std::nullopt;
    return read.value;
}

}  // namespace morvane
