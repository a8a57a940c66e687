// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/marked_text.h"

// The scale table's texts that only the windows show, each under the context
// its translation has always been filed under. They live apart from
// score_scales.h because every text there is also in the command's
// catalogue.
namespace morvane::scale_words {

//: The scale with mean 10 and SD 3 of the Wechsler subtests.
inline constexpr MarkedText kScaledScore = MarkText("morvane::ProfileTable", "Scaled score");
inline constexpr MarkedText kStanine = MarkText("morvane::ProfileTable", "Stanine");
inline constexpr MarkedText kSten = MarkText("morvane::ProfileTable", "Sten");
inline constexpr MarkedText kOwnScale = MarkText("morvane::ProfileTable", "Own scale");

// The Convert File dialog's check boxes for the profile's columns.
inline constexpr MarkedText kScaledScoreChoice = MarkText("morvane::ProfileColumnsPanel", "Scaled score");
inline constexpr MarkedText kStanineChoice = MarkText("morvane::ProfileColumnsPanel", "Stanine");
inline constexpr MarkedText kStenChoice = MarkText("morvane::ProfileColumnsPanel", "Sten");

// One sentence per scale, since a language may give each scale's name its own
// article and gender.
//: %1 the score, %2 where it falls ("at the 97.7th percentile"), %3 the range, %4 the interval or nothing.
inline constexpr MarkedText kZSentence =
    MarkText("morvane::ReportSentence", "A z score of %1 falls %2, %3%4.");
inline constexpr MarkedText kTSentence =
    MarkText("morvane::ReportSentence", "A T score of %1 falls %2, %3%4.");
inline constexpr MarkedText kWechslerSentence =
    MarkText("morvane::ReportSentence", "A Wechsler IQ of %1 falls %2, %3%4.");
inline constexpr MarkedText kNceSentence =
    MarkText("morvane::ReportSentence", "An NCE of %1 falls %2, %3%4.");
inline constexpr MarkedText kCeebSentence =
    MarkText("morvane::ReportSentence", "A CEEB score of %1 falls %2, %3%4.");
inline constexpr MarkedText kAgctSentence =
    MarkText("morvane::ReportSentence", "An AGCT score of %1 falls %2, %3%4.");

}  // namespace morvane::scale_words
