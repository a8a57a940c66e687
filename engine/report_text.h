// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "engine/conversion.h"
#include "engine/wording.h"

namespace morvane {

struct ScoreProfile;

// The English ordinal suffix of a number as written: "1" -> "st", "12" ->
// "th", "97.7" -> "th", "0.1" -> "st". The teens take "th" only when the
// number ends in two whole digits.
std::string_view OrdinalSuffix(std::string_view number);

// The number as an ordinal, "97.7th" in English; a language without such
// endings writes the number as it is.
std::string OrdinalNumber(std::string_view number, const Wording &wording = EnglishWording());

// "at the 97.7th percentile", "below the 0.1st percentile", "above the 99.9th
// percentile", for a percentile text as PercentileText writes it.
std::string PercentilePosition(std::string_view percentileText, const Wording &wording = EnglishWording());

// A reliability as the sentence gives it: ".96" in English.
std::string ReliabilityText(double reliability, const Wording &wording = EnglishWording());

// One sentence for a report: "A Wechsler IQ of 130 falls at the 97.7th
// percentile, in the exceptionally high range (AACN); 95 % CI 123–137
// (r = .96)." A raw score or a percentile rank is reported as the standard
// score it comes to; a test's name, when given, leads: "WISC-V FSIQ: A …".
std::string ReportSentence(const ConversionInput &input, const ScoreProfile &profile,
                           const Wording &wording = EnglishWording(), std::string_view testName = {});

}  // namespace morvane
