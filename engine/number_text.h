// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/score_scales.h"

namespace morvane {

// Lenient text to number: the decimal number at the start of the text, after
// blanks, with an optional sign, fraction and exponent. Anything else (the
// empty text, ".", "-", "nan", "inf", "0x1p3" beyond its "0") gives what its
// leading number is, or 0 when there is none. Too many digits give an infinite
// value so that a range check can refuse it. Never throws; the decimal point is
// "." or ",", whatever the locale, so that a score typed in either way reads.
double TextToNumber(std::string_view text) noexcept;

// Shortest decimal text that reads back as the same double, never with an
// exponent: 6.99 -> "6.99", 200.0 -> "200".
std::string PlainDecimal(double value);

// The value written with one of the scales' patterns. Rounding is decimal and
// half away from zero on the shortest text of the value, so 52.5 -> "53" and a
// z of 2.325 -> "+2.33". A z that rounds to zero is "+0.0", never "-0.0".
std::string FormatScore(double value, OutputPattern pattern);

// The text FormatScore writes for a value already rounded to the pattern's
// decimals, given as a count of them: 113 hundredths on the z pattern is
// "+1.13", 0 is "+0.0", -38 on a whole-number pattern is "-38".
std::string RoundedScoreText(std::int64_t units, OutputPattern pattern);

// FixedDecimal for a value already rounded: `units` of 10^-decimals.
std::string RoundedFixedDecimal(std::int64_t units, std::size_t decimals);

// The value with a fixed number of decimals, rounded the way FormatScore
// rounds, and with a minus sign only when a digit survives the rounding:
// 97.65 -> "97.7" at one place, -0.004 -> "0.00" at two.
std::string FixedDecimal(double value, std::size_t decimals);

// Strict text to number, for settings typed or pasted into a field: ReadNumber
// with "." or "," as the decimal mark and no exponent. Anything but a finite
// number, "1e999" and a run of 400 nines included, gives nothing.
std::optional<double> StrictNumber(std::string_view text);

}  // namespace morvane
