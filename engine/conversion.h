// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <variant>

#include "engine/exact_decimal.h"
#include "engine/normal_curve.h"
#include "engine/score_fields.h"
#include "engine/score_scales.h"

namespace morvane {

// An obtained score with the mean and SD of its distribution.
struct RawScoreInput {
    double score;
    double mean;
    double sd;
};

// One score on one of the seven scales.
struct StandardScoreInput {
    ScaleId scale;
    double value;
};

using ConversionInput = std::variant<RawScoreInput, StandardScoreInput>;

// A result on one scale; a result beyond the scale's limits is held at the
// limit and marked.
struct ScaleValue {
    double value = 0;
    bool heldAtLimit = false;
    // The result rounded half away from zero to what its scale shows
    // (hundredths of a z, whole numbers elsewhere), in those units, decided on
    // the exact value of the decimal numbers typed: a double of 37.5 computed
    // as 37.49999999999999 still shows 38. Empty for the percentile and where
    // the inputs have more digits than exact arithmetic holds; the text is
    // then rounded from `value`.
    std::optional<std::int64_t> shownUnits = std::nullopt;
};

enum class RefusalReason {
    noInput,           // neither all three raw scores nor a standard score
    outOfRange,        // a standard score outside its scale's range
    rawSdNotPositive,  // a raw SD of 0 or below
    rawNotFinite,      // a raw score, mean or SD too large to be a number
};

// Why an input was not converted, and which input it was: a raw field, or the
// entry field of the refused scale.
struct Refusal {
    RefusalReason reason;
    FieldId field;

    friend bool operator==(const Refusal &, const Refusal &) = default;
};

struct ConversionResult {
    std::array<ScaleValue, kScaleCount> scales{};
    std::optional<Refusal> refusal;  // set: nothing was converted

    bool converted() const { return !refusal; }
    const ScaleValue &operator[](ScaleId scale) const { return scales[ScaleIndex(scale)]; }
    // True when some scale was held at its limit.
    bool anyHeld() const;
};

// The input's z as an exact fraction, when it is a linear score or a raw score
// whose numbers are short decimals (see ShortDecimal); nothing for a
// percentile rank, which goes through the normal curve.
std::optional<Fraction> ExactZOf(const ConversionInput &input) noexcept;

// Every scale from one input. Pure: no text, no state, no allocation.
ConversionResult Convert(const ConversionInput &input,
                         NormalCurveMethod method = NormalCurveMethod::classic) noexcept;

// The same, given the input's exact z as ExactZOf would find it, for a caller
// that has read the numbers' decimals already: a file's cells.
ConversionResult Convert(const ConversionInput &input, NormalCurveMethod method,
                         const std::optional<Fraction> &exactZ) noexcept;

}  // namespace morvane
