// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "engine/conversion.h"

namespace morvane::batch {

// Every scale from a percentile rank with decimals, as test manuals print
// them (0.5, 99.9): z through the exact normal quantile, the linear scales
// from that z as the window converts a z score, and in the percentile column
// the rank itself, held at 1 and 99 like every percentile the window shows.
// Empty unless 0 < rank < 100: a rank of 0 or 100 has no z.
std::optional<ConversionResult> ConvertPercentileRank(double rank) noexcept;

}  // namespace morvane::batch
