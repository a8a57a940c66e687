// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/conversion.h"

#include <cmath>

namespace morvane {
namespace {

using Scores = std::array<double, kScaleCount>;

double &At(Scores &scores, ScaleId scale) { return scores[ScaleIndex(scale)]; }

ConversionResult Refused(RefusalReason reason, FieldId field) {
    ConversionResult result;
    result.refusal = Refusal{reason, field};
    return result;
}

// Every linear scale from the reference scale's score. The reference is read
// afresh at each step, so once the reference scale itself has been rewritten
// (with its own rounding) the scales after it follow the rewritten value.
void ConvertLinearFrom(Scores &scores, ScaleId reference) {
    const ScoreScale &from = ScaleOf(reference);
    for (const ScoreScale &scale : kFormScales) {
        if (!scale.isLinear()) continue;
        At(scores, scale.id) = scale.mean + scale.sd * ((At(scores, reference) - from.mean) / from.sd);
    }
}

std::optional<Refusal> CheckRaw(const RawScoreInput &raw) {
    const std::array<double, 3> values{raw.score, raw.mean, raw.sd};
    for (std::size_t k = 0; k < values.size(); ++k)
        if (!std::isfinite(values[k])) return Refusal{RefusalReason::rawNotFinite, kRawFields[k]};
    if (!(raw.sd > 0)) return Refusal{RefusalReason::rawSdNotPositive, FieldId::rawSd};
    return std::nullopt;
}

void ConvertRaw(Scores &scores, const RawScoreInput &raw, NormalCurveMethod method) {
    for (const ScoreScale &scale : kFormScales)
        if (scale.isLinear())
            At(scores, scale.id) = scale.mean + scale.sd * ((raw.score - raw.mean) / raw.sd);
    At(scores, ScaleId::percentile) = 100 * ProportionBelow(At(scores, ScaleId::z), method);
}

// The NCE and the percentile are both 1 to 99 and must meet at the ends, which
// the two normal-curve functions alone do not guarantee; a raw input has no
// such pin.
void ConvertStandard(Scores &scores, const StandardScoreInput &input, NormalCurveMethod method) {
    double &nce = At(scores, ScaleId::nce);
    double &percentile = At(scores, ScaleId::percentile);
    if (ScaleOf(input.scale).isLinear()) {
        At(scores, input.scale) = input.value;
        ConvertLinearFrom(scores, input.scale);
        percentile = 100 * ProportionBelow(At(scores, ScaleId::z), method);
        if (nce == 99) percentile = 99;
        if (nce == 1) percentile = 1;
    } else {
        const double z = ZFromProportion(input.value / 100, method);
        for (const ScoreScale &scale : kFormScales)
            if (scale.isLinear())
                At(scores, scale.id) = scale.id == ScaleId::z ? z : scale.mean + scale.sd * z;
        percentile = input.value;
        if (percentile == 99) nce = 99;
        if (percentile == 1) nce = 1;
    }
}

// A scale's constants as the decimals they are written as (the NCE's SD is
// 21.06, not the double nearest it), and in hundredths, which holds them all.
struct ScaleDecimals {
    Decimal mean, sd, lower, upper;
    std::int64_t mean100, sd100, lower100, upper100;
    int places;  // of the shown result
};

// A constant of a few digits: the first number of places that gives the
// double back is the decimal it was written as.
constexpr Decimal ConstantDecimal(double value) {
    const double magnitude = value < 0 ? -value : value;
    double power = 1;
    for (int places = 0;; ++places, power *= 10) {
        const auto digits = static_cast<std::int64_t>(magnitude * power + 0.5);
        if (static_cast<double>(digits) / power == magnitude) return {value < 0 ? -digits : digits, places};
    }
}

constexpr std::int64_t UnitsOf(Decimal decimal, int places) {
    std::int64_t units = decimal.digits;
    for (int k = decimal.places; k < places; ++k) units *= 10;
    return units;
}

constexpr std::array<ScaleDecimals, kScaleCount> kScaleDecimals = [] {
    std::array<ScaleDecimals, kScaleCount> decimals{};
    for (const ScoreScale &scale : kFormScales) {
        ScaleDecimals &d = decimals[ScaleIndex(scale.id)];
        if (scale.isLinear()) d.mean = ConstantDecimal(scale.mean), d.sd = ConstantDecimal(scale.sd);
        d.lower = ConstantDecimal(scale.lower);
        d.upper = ConstantDecimal(scale.upper);
        d.mean100 = UnitsOf(d.mean, 2), d.sd100 = UnitsOf(d.sd, 2);
        d.lower100 = UnitsOf(d.lower, 2), d.upper100 = UnitsOf(d.upper, 2);
        d.places = scale.outputPattern == OutputPattern::signedTwoDecimals ? 2 : 0;
    }
    return decimals;
}();
static_assert(kScaleDecimals[ScaleIndex(ScaleId::nce)].sd100 == 2106);
static_assert(kScaleDecimals[ScaleIndex(ScaleId::z)].lower100 == -699);

constexpr const ScaleDecimals &DecimalsOf(ScaleId scale) { return kScaleDecimals[ScaleIndex(scale)]; }

// One linear result settled on its exact value: whether it is held, and the
// rounding of what it shows. False when the arithmetic would not fit.
bool SettleExactly(ScaleValue &out, const ScoreScale &scale, const Fraction &z) {
    const ScaleDecimals &d = DecimalsOf(scale.id);
    const std::optional<Fraction> exact = OnScale(z, d.mean, d.sd);
    if (!exact) return false;
    const std::optional<std::int64_t> units = RoundedUnits(*exact, d.places);
    if (!units) return false;
    if (Compare(*exact, d.lower) < 0)
        out = {scale.lower, true, UnitsOf(d.lower, d.places)};
    else if (Compare(*exact, d.upper) > 0)
        out = {scale.upper, true, UnitsOf(d.upper, d.places)};
    else
        out = {ToDouble(*exact), false, units};
    return true;
}

// The exact z in 64-bit integers, for inputs of the size scores have: every
// product below then stays under 2^62, and the file path needs no 128-bit
// division.
struct SmallZ {
    std::int64_t numerator;
    std::int64_t denominator;  // above 0
};
constexpr std::int64_t kSmallNumerator = 100'000'000'000'000;   // 1e14
constexpr std::int64_t kSmallDenominator = 10'000'000'000'000;  // 1e13

std::optional<SmallZ> Small(const std::optional<Fraction> &z) {
    if (!z || z->denominator > kSmallDenominator || z->numerator > kSmallNumerator ||
        z->numerator < -kSmallNumerator)
        return std::nullopt;
    return SmallZ{static_cast<std::int64_t>(z->numerator), static_cast<std::int64_t>(z->denominator)};
}

// value = total / (100 * denominator), total = mean100 * denominator + sd100 * numerator.
// `approximate` is the double arithmetic's value, within a rounding of it.
void SettleSmall(ScaleValue &out, const ScoreScale &scale, const SmallZ &z, double approximate) {
    const ScaleDecimals &d = DecimalsOf(scale.id);
    const std::int64_t total = d.mean100 * z.denominator + d.sd100 * z.numerator;
    if (total < d.lower100 * z.denominator) {
        out = {scale.lower, true, UnitsOf(d.lower, d.places)};
    } else if (total > d.upper100 * z.denominator) {
        out = {scale.upper, true, UnitsOf(d.upper, d.places)};
    } else {
        // Half away from zero: floor((2|total| + divisor) / (2 divisor)).
        const std::int64_t divisor = d.places == 2 ? z.denominator : 100 * z.denominator;
        const std::int64_t magnitude = total < 0 ? -total : total;
        const std::int64_t units = (2 * magnitude + divisor) / (2 * divisor);
        out = {approximate, false, total < 0 ? -units : units};
    }
}

}  // namespace

std::optional<Fraction> ExactZOf(const ConversionInput &input) noexcept {
    if (const auto *raw = std::get_if<RawScoreInput>(&input)) {
        const auto score = ShortDecimal(raw->score), mean = ShortDecimal(raw->mean),
                   sd = ShortDecimal(raw->sd);
        if (!score || !mean || !sd) return std::nullopt;
        return ExactZ(*score, *mean, *sd);
    }
    const auto &standard = std::get<StandardScoreInput>(input);
    const ScoreScale &scale = ScaleOf(standard.scale);
    if (!scale.isLinear()) return std::nullopt;
    const auto value = ShortDecimal(standard.value);
    if (!value) return std::nullopt;
    const ScaleDecimals &d = DecimalsOf(scale.id);
    return ExactZ(*value, d.mean, d.sd);
}

bool ConversionResult::anyHeld() const {
    for (const ScaleValue &scale : scales)
        if (scale.heldAtLimit) return true;
    return false;
}

ConversionResult Convert(const ConversionInput &input, NormalCurveMethod method) noexcept {
    return Convert(input, method, ExactZOf(input));
}

ConversionResult Convert(const ConversionInput &input, NormalCurveMethod method,
                         const std::optional<Fraction> &z) noexcept {
    Scores scores{};
    if (const auto *raw = std::get_if<RawScoreInput>(&input)) {
        if (const auto refusal = CheckRaw(*raw)) return Refused(refusal->reason, refusal->field);
        ConvertRaw(scores, *raw, method);
    } else {
        const auto &standard = std::get<StandardScoreInput>(input);
        const ScoreScale &scale = ScaleOf(standard.scale);
        // Written so that a value that is not a number is refused too.
        if (!(standard.value >= scale.lower && standard.value <= scale.upper))
            return Refused(RefusalReason::outOfRange, *scale.field);
        ConvertStandard(scores, standard, method);
    }

    // The linear scales exactly, and as the doubles gave them only where the
    // inputs have more digits than exact arithmetic holds.
    const std::optional<SmallZ> small = Small(z);
    ConversionResult result;
    for (const ScoreScale &scale : kFormScales) {
        ScaleValue &out = result.scales[ScaleIndex(scale.id)];
        if (small && scale.isLinear()) {
            SettleSmall(out, scale, *small, At(scores, scale.id));
            continue;
        }
        if (z && scale.isLinear() && SettleExactly(out, scale, *z)) continue;
        out.value = At(scores, scale.id);
        // Strict comparisons: a score on a bound stays unmarked, and one that
        // is not a number is neither held nor marked.
        if (scale.lower > out.value) out = {scale.lower, true};
        if (out.value > scale.upper) out = {scale.upper, true};
    }
    // The percentile meets the NCE at its ends where the NCE is exactly 1 or
    // 99, which its double may miss.
    const ScaleValue &nce = result[ScaleId::nce];
    if (z && std::holds_alternative<StandardScoreInput>(input) && !nce.heldAtLimit && nce.shownUnits &&
        (*nce.shownUnits == 1 || *nce.shownUnits == 99)) {
        const ScaleDecimals &d = DecimalsOf(ScaleId::nce);
        const std::optional<Fraction> exactNce = OnScale(*z, d.mean, d.sd);
        for (const Decimal end : {d.lower, d.upper})
            if (exactNce && Compare(*exactNce, end) == 0)
                result.scales[ScaleIndex(ScaleId::percentile)] = {static_cast<double>(end.digits), false};
    }
    return result;
}

}  // namespace morvane
