// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/marked_text.h"
#include "engine/stats/reliable_change.h"
#include "engine/stats/score_difference.h"
#include "engine/wording.h"

namespace morvane::stats {

// The texts of a comparison: why inputs were refused, and the names of the
// methods, as a form and morvane-compare write them. English unless a wording
// says otherwise.

inline constexpr MarkedText kReliabilityAMessage =
    MarkText("morvane::Comparison", "The reliability of score A must be greater than 0 and less than 1.");
inline constexpr MarkedText kReliabilityBMessage =
    MarkText("morvane::Comparison", "The reliability of score B must be greater than 0 and less than 1.");
inline constexpr MarkedText kRetestMessage =
    MarkText("morvane::Comparison", "The test-retest correlation must be greater than 0 and less than 1.");
inline constexpr MarkedText kCorrelationRangeMessage = MarkText(
    "morvane::Comparison", "The correlation of the two tests must be greater than -1 and less than 1.");
//: %1 is the square root of the product of both reliabilities, as in "0.933".
inline constexpr MarkedText kCorrelationAboveMessage =
    MarkText("morvane::Comparison",
             "The correlation of the two tests cannot exceed the geometric mean of their reliabilities, %1.");
inline constexpr MarkedText kCorrelationMissingMessage = MarkText(
    "morvane::Comparison", "The size of the norm sample is used only with the correlation of the two tests.");
inline constexpr MarkedText kSd1Message =
    MarkText("morvane::Comparison", "The standard deviation at the first testing must be greater than 0.");
inline constexpr MarkedText kSd2Message =
    MarkText("morvane::Comparison", "The standard deviation at the second testing must be greater than 0.");
//: %1 is the smallest number of people: 2 or 3.
inline constexpr MarkedText kSampleTooSmallMessage =
    MarkText("morvane::Comparison", "The norm sample must hold at least %1 people.");
inline constexpr MarkedText kPracticeMissingMessage =
    MarkText("morvane::Comparison",
             "The practice-adjusted method needs the mean practice gain, or the means at both testings.");
inline constexpr MarkedText kMeansMissingMessage =
    MarkText("morvane::Comparison", "The regression-based method needs the means at both testings.");
inline constexpr MarkedText kMetricNotLinearMessage = MarkText(
    "morvane::Comparison",
    "The common metric must be a scale with a mean and a standard deviation: z, T, Wechsler IQ, NCE, "
    "CEEB or AGCT.");

//: Which score a message is about, before the message itself: "Score B: T scores must range from 1 to 99."
inline constexpr MarkedText kAboutScoreMessage = MarkText("morvane::Comparison", "%1: %2");
inline constexpr MarkedText kScoreAName = MarkText("morvane::Comparison", "Score A");
inline constexpr MarkedText kScoreBName = MarkText("morvane::Comparison", "Score B");
inline constexpr MarkedText kBeforeName = MarkText("morvane::Comparison", "First testing");
inline constexpr MarkedText kAfterName = MarkText("morvane::Comparison", "Second testing");

std::string StatsRefusalMessage(const StatsRefusal &refusal, const Wording &wording = EnglishWording());

// The method a result was reached by, with its source: "Jacobson & Truax (1991)".
MarkedText MethodName(ChangeMethod method, bool fromSample);
MarkedText MethodName(BaseRateMethod method);

}  // namespace morvane::stats
