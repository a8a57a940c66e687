// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/exact_decimal.h"

#include <array>
#include <cmath>

namespace morvane {
namespace {

using Int = Int128;

// Fifteen significant digits always survive a trip through a double and back
// (DBL_DIG), so two different texts of that length never read as one double.
constexpr double kDigitsLimit = 1e15;
constexpr int kMaxPlaces = 9;

constexpr std::array<double, kMaxPlaces + 1> kDoublePowers{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

constexpr Int Power10(int n) {
    Int power = 1;
    while (n-- > 0) power *= 10;
    return power;
}

bool Mul(Int a, Int b, Int &out) { return !__builtin_mul_overflow(a, b, &out); }
bool Add(Int a, Int b, Int &out) { return !__builtin_add_overflow(a, b, &out); }

// The decimal's digits at `places` places (places at least its own).
bool Scaled(Decimal d, int places, Int &out) {
    if (places - d.places > 38) return false;
    return Mul(d.digits, Power10(places - d.places), out);
}

Int Abs(Int v) { return v < 0 ? -v : v; }

// floor(a / b) for b > 0.
Int FloorDiv(Int a, Int b) {
    const Int q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

}  // namespace

std::optional<Decimal> ShortDecimal(double value) noexcept {
    if (!std::isfinite(value)) return std::nullopt;
    const double magnitude = std::fabs(value);
    for (int places = 0; places <= kMaxPlaces; ++places) {
        const double scaled = magnitude * kDoublePowers[static_cast<std::size_t>(places)];
        if (!(scaled < kDigitsLimit)) return std::nullopt;
        // scaled is within a rounding of the whole number when the decimal has
        // this many places; the division below, rounded once, then gives the
        // double back exactly.
        const auto digits = static_cast<std::int64_t>(scaled + 0.5);
        if (static_cast<double>(digits) / kDoublePowers[static_cast<std::size_t>(places)] == magnitude)
            return Decimal{value < 0 ? -digits : digits, places};
    }
    return std::nullopt;
}

Fraction FractionOf(Decimal decimal) noexcept { return Fraction{decimal.digits, Power10(decimal.places)}; }

std::optional<Fraction> ExactZ(Decimal score, Decimal mean, Decimal sd) noexcept {
    if (sd.digits <= 0) return std::nullopt;
    int places = score.places > mean.places ? score.places : mean.places;
    if (sd.places > places) places = sd.places;
    // Scores of a few digits stay in 64 bits, which is quicker.
    constexpr std::int64_t kPowers64[] = {1,      10,      100,      1000,      10000,
                                          100000, 1000000, 10000000, 100000000, 1000000000};
    std::int64_t x64 = 0, m64 = 0, s64 = 0, d64 = 0;
    if (places <= kMaxPlaces &&
        !__builtin_mul_overflow(score.digits, kPowers64[places - score.places], &x64) &&
        !__builtin_mul_overflow(mean.digits, kPowers64[places - mean.places], &m64) &&
        !__builtin_mul_overflow(sd.digits, kPowers64[places - sd.places], &s64) &&
        !__builtin_sub_overflow(x64, m64, &d64))
        return Fraction{d64, s64};
    Int x = 0, m = 0, s = 0;
    if (!Scaled(score, places, x) || !Scaled(mean, places, m) || !Scaled(sd, places, s)) return std::nullopt;
    Int difference = 0;
    if (!Add(x, -m, difference)) return std::nullopt;
    return Fraction{difference, s};
}

std::optional<Fraction> OnScale(const Fraction &z, Decimal mean, Decimal sd) noexcept {
    const int places = mean.places > sd.places ? mean.places : sd.places;
    Int m = 0, s = 0;
    if (!Scaled(mean, places, m) || !Scaled(sd, places, s)) return std::nullopt;
    Int meanPart = 0, sdPart = 0, numerator = 0, denominator = 0;
    if (!Mul(m, z.denominator, meanPart) || !Mul(s, z.numerator, sdPart) ||
        !Add(meanPart, sdPart, numerator) || !Mul(z.denominator, Power10(places), denominator))
        return std::nullopt;
    return Fraction{numerator, denominator};
}

std::optional<std::int64_t> RoundedUnits(const Fraction &value, int places) noexcept {
    Int scaled = 0, twice = 0, twiceDenominator = 0;
    if (!Mul(Abs(value.numerator), Power10(places), scaled) || !Mul(scaled, 2, twice) ||
        !Add(twice, value.denominator, twice) || !Mul(value.denominator, 2, twiceDenominator))
        return std::nullopt;
    // floor(|v| + 1/2): a half goes up, away from zero.
    const Int units = twice / twiceDenominator;
    if (units > INT64_MAX) return std::nullopt;
    const auto rounded = static_cast<std::int64_t>(units);
    return value.numerator < 0 ? -rounded : rounded;
}

int Compare(const Fraction &value, Decimal decimal) noexcept {
    Int left = 0, right = 0;
    if (!Mul(value.numerator, Power10(decimal.places), left) ||
        !Mul(decimal.digits, value.denominator, right)) {
        const double approximate = ToDouble(value);
        const double other = static_cast<double>(decimal.digits) / std::pow(10.0, decimal.places);
        return approximate < other ? -1 : approximate > other ? 1 : 0;
    }
    return left < right ? -1 : left > right ? 1 : 0;
}

double ToDouble(const Fraction &value) noexcept {
    const Int whole = value.numerator / value.denominator;
    const Int rest = value.numerator % value.denominator;
    return static_cast<double>(whole) + static_cast<double>(rest) / static_cast<double>(value.denominator);
}

std::optional<std::int64_t> Floor(const Fraction &value) noexcept {
    const Int floor = FloorDiv(value.numerator, value.denominator);
    if (floor > INT64_MAX || floor < INT64_MIN) return std::nullopt;
    return static_cast<std::int64_t>(floor);
}

}  // namespace morvane
