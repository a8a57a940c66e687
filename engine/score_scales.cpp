// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/score_scales.h"

#include "engine/number_text.h"

namespace morvane {

std::string_view PatternText(OutputPattern pattern) {
    switch (pattern) {
        case OutputPattern::signedTwoDecimals:
            return "+#.0#";
        case OutputPattern::wholeTwoDigits:
            return "##";
        case OutputPattern::wholeThreeDigits:
            return "###";
    }
    return {};
}

const ScoreScale *ScaleByKey(std::string_view key) {
    for (const ScoreScale &scale : kScoreScales)
        if (scale.key == key) return &scale;
    return nullptr;
}

std::string RangeText(const ScoreScale &scale) {
    return PlainDecimal(scale.lower) + std::string(scale.rangeJoiner) + PlainDecimal(scale.upper);
}

}  // namespace morvane
