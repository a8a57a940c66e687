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
    for (const ScoreScale &scale : kScoreScales) {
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
    for (const ScoreScale &scale : kScoreScales)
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
        for (const ScoreScale &scale : kScoreScales)
            if (scale.isLinear())
                At(scores, scale.id) = scale.id == ScaleId::z ? z : scale.mean + scale.sd * z;
        percentile = input.value;
        if (percentile == 99) nce = 99;
        if (percentile == 1) nce = 1;
    }
}

}  // namespace

bool ConversionResult::anyHeld() const {
    for (const ScaleValue &scale : scales)
        if (scale.heldAtLimit) return true;
    return false;
}

ConversionResult Convert(const ConversionInput &input, NormalCurveMethod method) noexcept {
    Scores scores{};
    if (const auto *raw = std::get_if<RawScoreInput>(&input)) {
        if (const auto refusal = CheckRaw(*raw)) return Refused(refusal->reason, refusal->field);
        ConvertRaw(scores, *raw, method);
    } else {
        const auto &standard = std::get<StandardScoreInput>(input);
        const ScoreScale &scale = ScaleOf(standard.scale);
        // Written so that a value that is not a number is refused too.
        if (!(standard.value >= scale.lower && standard.value <= scale.upper))
            return Refused(RefusalReason::outOfRange, scale.field);
        ConvertStandard(scores, standard, method);
    }

    ConversionResult result;
    for (const ScoreScale &scale : kScoreScales) {
        ScaleValue &out = result.scales[ScaleIndex(scale.id)];
        out.value = At(scores, scale.id);
        // Strict comparisons: a score on a bound stays unmarked, and one that
        // is not a number is neither held nor marked.
        if (scale.lower > out.value) out = {scale.lower, true};
        if (out.value > scale.upper) out = {scale.upper, true};
    }
    return result;
}

}  // namespace morvane
