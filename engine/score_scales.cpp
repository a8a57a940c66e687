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

std::string RangeMessage(const ScoreScale &scale) {
    std::string message(scale.name);
    message += " scores must range from ";
    message += PlainDecimal(scale.lower);
    message += scale.rangeJoiner;
    message += PlainDecimal(scale.upper);
    message += '.';
    return message;
}

}  // namespace morvane
