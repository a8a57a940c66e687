// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stats/stats_text.h"

#include "engine/conversion_text.h"
#include "engine/number_text.h"

namespace morvane::stats {
namespace {

MarkedText ScoreName(StatsInput input) {
    switch (input) {
        case StatsInput::scoreB:
            return kScoreBName;
        case StatsInput::before:
            return kBeforeName;
        case StatsInput::after:
            return kAfterName;
        default:
            return kScoreAName;
    }
}

std::string AboutScore(StatsInput input, const std::string &message, const Wording &wording) {
    return wording.compose(kAboutScoreMessage, {wording.text(ScoreName(input)), message});
}

}  // namespace

std::string StatsRefusalMessage(const StatsRefusal &refusal, const Wording &wording) {
    switch (refusal.reason) {
        case StatsReason::scoreOutOfRange:
            return AboutScore(refusal.input,
                              RangeMessage(ScaleOf(refusal.scale.value_or(ScaleId::z)), wording), wording);
        case StatsReason::rawSdNotPositive:
            return AboutScore(refusal.input, wording.text(kRawSdNotPositiveMessage), wording);
        case StatsReason::scoreNotFinite:
            return AboutScore(refusal.input, wording.text(kRawTooLargeMessage), wording);
        case StatsReason::reliabilityOutOfRange:
            if (refusal.input == StatsInput::reliabilityB) return wording.text(kReliabilityBMessage);
            if (refusal.input == StatsInput::retest) return wording.text(kRetestMessage);
            return wording.text(kReliabilityAMessage);
        case StatsReason::correlationOutOfRange:
            return wording.text(kCorrelationRangeMessage);
        case StatsReason::correlationAboveReliabilities:
            // Three places: two would show a ceiling of .9487 as 0.95, which
            // reads as if an r_AB of .949 were allowed.
            return wording.compose(kCorrelationAboveMessage,
                                   {wording.number(FixedDecimal(refusal.limit, 3))});
        case StatsReason::correlationMissing:
            return wording.text(kCorrelationMissingMessage);
        case StatsReason::sdNotPositive:
            return wording.text(refusal.input == StatsInput::sd2 ? kSd2Message : kSd1Message);
        case StatsReason::sampleTooSmall:
            return wording.compose(kSampleTooSmallMessage, {PlainDecimal(refusal.limit)});
        case StatsReason::practiceMissing:
            return wording.text(kPracticeMissingMessage);
        case StatsReason::meansMissing:
            return wording.text(kMeansMissingMessage);
        case StatsReason::metricNotLinear:
            return wording.text(kMetricNotLinearMessage);
    }
    return wording.text(kMetricNotLinearMessage);
}

MarkedText MethodName(ChangeMethod method, bool fromSample) {
    switch (method) {
        case ChangeMethod::jacobsonTruax:
            return MarkText("morvane::Comparison", "Jacobson & Truax (1991)");
        case ChangeMethod::iverson:
            return MarkText("morvane::Comparison", "Iverson (2001)");
        case ChangeMethod::chelune:
            return MarkText("morvane::Comparison", "Chelune et al. (1993)");
        case ChangeMethod::regression:
            break;
    }
    return fromSample ? MarkText("morvane::Comparison", "Crawford & Garthwaite (2007)")
                      : MarkText("morvane::Comparison", "McSweeny et al. (1993)");
}

MarkedText MethodName(BaseRateMethod method) {
    return method == BaseRateMethod::payneJones
               ? MarkText("morvane::Comparison", "Payne & Jones (1957)")
               : MarkText("morvane::Comparison", "Crawford, Howell & Garthwaite (1998)");
}

}  // namespace morvane::stats
