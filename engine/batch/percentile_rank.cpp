// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/percentile_rank.h"

#include <algorithm>

#include "engine/normal_curve.h"

namespace morvane::batch {

std::optional<ConversionResult> ConvertPercentileRank(double rank) noexcept {
    if (!(rank > 0 && rank < 100)) return std::nullopt;
    // Wichura's AS 241 (1988), exact to double precision; the classic
    // approximation (Abramowitz and Stegun 26.2.23) is off by up to 4.5e-4,
    // enough to move a rounded T or IQ for ranks given to a decimal.
    const ScoreScale &zScale = ScaleOf(ScaleId::z);
    const double z = ExactZFromProportion(rank / 100);
    const double zWithin = std::clamp(z, zScale.lower, zScale.upper);
    ConversionResult result = Convert(StandardScoreInput{ScaleId::z, zWithin});
    if (zWithin != z) result.scales[ScaleIndex(ScaleId::z)].heldAtLimit = true;

    const ScoreScale &percentile = ScaleOf(ScaleId::percentile);
    ScaleValue &shown = result.scales[ScaleIndex(ScaleId::percentile)];
    shown = {std::clamp(rank, percentile.lower, percentile.upper),
             rank < percentile.lower || rank > percentile.upper};
    return result;
}

}  // namespace morvane::batch
