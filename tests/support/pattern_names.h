// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "engine/score_scales.h"

namespace morvane {

// For a failing case's message: the pattern as a digit placeholder.
inline std::string_view PatternText(OutputPattern pattern) {
    return pattern == OutputPattern::signedTwoDecimals ? "+#.0#" : "#";
}

}  // namespace morvane
