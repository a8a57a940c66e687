// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/conversion_text.h"

#include "engine/number_text.h"

namespace morvane {

std::string RangeMessage(const ScoreScale &scale, const Wording &wording) {
    return wording.compose(kRangeMessage, {wording.text(scale.name), BoundText(scale, scale.lower, wording),
                                           BoundText(scale, scale.upper, wording)});
}

std::string RefusalMessage(const Refusal &refusal, const Wording &wording) {
    switch (refusal.reason) {
        case RefusalReason::noInput:
            return wording.text(kMissingInputMessage);
        case RefusalReason::outOfRange:
            if (const ScoreScale *scale = ScaleInField(refusal.field)) return RangeMessage(*scale, wording);
            break;
        case RefusalReason::rawSdNotPositive:
            return wording.text(kRawSdNotPositiveMessage);
        case RefusalReason::rawNotFinite:
            return wording.text(kRawTooLargeMessage);
    }
    return wording.text(kMissingInputMessage);
}

std::string ResultNumber(ScaleId scale, const ScaleValue &value) {
    const OutputPattern pattern = ScaleOf(scale).outputPattern;
    return value.shownUnits ? RoundedScoreText(*value.shownUnits, pattern)
                            : FormatScore(value.value, pattern);
}

std::string ScaleText(ScaleId scale, const ScaleValue &value, const Wording &wording) {
    std::string text = ResultNumber(scale, value);
    if (value.heldAtLimit) text += '*';
    return wording.number(text);
}

}  // namespace morvane
