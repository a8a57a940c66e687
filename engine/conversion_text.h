// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "engine/conversion.h"

namespace morvane {

// The English texts of a conversion, in one place: what the converter window
// and morvane-convert write for each result and each refusal. A translated
// program renders the same refusals through its own catalogue.

inline constexpr std::string_view kMissingInputMessage =
    "Enter all 3 raw scores to calculate standard scores. Or, enter 1 standard score to convert to "
    "other standard scores.";
inline constexpr std::string_view kRawSdNotPositiveMessage = "The raw score sd must be greater than 0.";
inline constexpr std::string_view kRawTooLargeMessage = "Raw scores are too large to convert.";

// "T scores must range from 1 to 99." and its siblings, built from the scale's
// own bounds so the message can never disagree with the check.
std::string RangeMessage(const ScoreScale &scale);

std::string RefusalMessage(const Refusal &refusal);

// The result as the scale's field shows it: "+1.33", "98", "99*".
std::string ScaleText(ScaleId scale, const ScaleValue &value);

}  // namespace morvane
