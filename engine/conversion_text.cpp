// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/conversion_text.h"

#include "engine/number_text.h"

namespace morvane {

std::string RangeMessage(const ScoreScale &scale) {
    return std::string(scale.name) + " scores must range from " + RangeText(scale) + ".";
}

std::string RefusalMessage(const Refusal &refusal) {
    switch (refusal.reason) {
        case RefusalReason::noInput:
            return std::string(kMissingInputMessage);
        case RefusalReason::outOfRange:
            if (const ScoreScale *scale = ScaleInField(refusal.field)) return RangeMessage(*scale);
            break;
        case RefusalReason::rawSdNotPositive:
            return std::string(kRawSdNotPositiveMessage);
        case RefusalReason::rawNotFinite:
            return std::string(kRawTooLargeMessage);
    }
    return std::string(kMissingInputMessage);
}

std::string ScaleText(ScaleId scale, const ScaleValue &value) {
    std::string text = FormatScore(value.value, ScaleOf(scale).outputPattern);
    if (value.heldAtLimit) text += '*';
    return text;
}

}  // namespace morvane
