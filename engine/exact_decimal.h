// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace morvane {

// A decimal number as it was typed: digits * 10^-places.
struct Decimal {
    std::int64_t digits = 0;
    int places = 0;
};

// The decimal text of up to 15 significant digits and 9 places that reads as
// this double, if there is one. Every such text reads to a double of its own,
// so for a score typed with that few digits this is the typed number exactly;
// a longer text or a computed double gives nothing.
std::optional<Decimal> ShortDecimal(double value) noexcept;

// GCC's and Clang's 128-bit integer, which ISO C++ does not name.
__extension__ typedef __int128 Int128;

// A rational number, kept unreduced: the numbers a score, a mean and an SD of
// a few digits each make stay far inside 128 bits.
struct Fraction {
    Int128 numerator = 0;
    Int128 denominator = 1;  // above 0
};

// The decimal as a fraction: digits / 10^places.
Fraction FractionOf(Decimal decimal) noexcept;

// (score - mean) / sd exactly; nothing when sd is not above 0 or the result
// would not fit.
std::optional<Fraction> ExactZ(Decimal score, Decimal mean, Decimal sd) noexcept;

// mean + sd * z exactly; nothing when it would not fit.
std::optional<Fraction> OnScale(const Fraction &z, Decimal mean, Decimal sd) noexcept;

// The value rounded half away from zero to `places` decimals, in units of
// 10^-places: 0.055 at 2 places is 6, -37.5 at 0 is -38. Nothing when it does
// not fit 64 bits.
std::optional<std::int64_t> RoundedUnits(const Fraction &value, int places) noexcept;

// -1, 0 or 1 as the value is below, on or above the decimal; values too large
// to compare exactly are compared as doubles.
int Compare(const Fraction &value, Decimal decimal) noexcept;

// The nearest double, near enough: the whole part exactly (below 2^53), the
// rest to within a unit in the last place.
double ToDouble(const Fraction &value) noexcept;

// floor(value), for the categories of half an SD.
std::optional<std::int64_t> Floor(const Fraction &value) noexcept;

}  // namespace morvane
