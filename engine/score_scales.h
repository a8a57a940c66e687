#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "engine/score_fields.h"

namespace morvane {

// The digit-placeholder patterns results are written with: "+#.0#" for z,
// "##" and "###" for the whole-number scales.
enum class OutputPattern { signedTwoDecimals, wholeTwoDigits, wholeThreeDigits };

std::string_view PatternText(OutputPattern pattern);

struct ScoreScale {
    int ordinal;
    std::string_view name;
    FieldId field;
    double mean;  // NaN for the percentile, which is not linear
    double sd;
    double lower;  // accepted input range, both ends included
    double upper;
    std::string_view rangeJoiner;  // " to +" puts the plus sign in the z message only
    OutputPattern outputPattern;

    constexpr bool isLinear() const { return ordinal != kPercentileOrdinal; }

    static constexpr int kPercentileOrdinal = 7;
};

inline constexpr double kNoMoment = std::numeric_limits<double>::quiet_NaN();

inline constexpr std::array<ScoreScale, 7> kScoreScales{{
    {1, "z", FieldId::z, 0, 1, -6.99, 6.99, " to +", OutputPattern::signedTwoDecimals},
    {2, "T", FieldId::t, 50, 10, 1, 99, " to ", OutputPattern::wholeTwoDigits},
    {3, "Wechsler IQ", FieldId::wechsler, 100, 15, 1, 199, " to ", OutputPattern::wholeThreeDigits},
    {4, "NCE", FieldId::nce, 50, 21.06, 1, 99, " to ", OutputPattern::wholeTwoDigits},
    {5, "CEEB", FieldId::gre, 500, 100, 200, 800, " to ", OutputPattern::wholeThreeDigits},
    {6, "AGCT", FieldId::agct, 100, 20, 1, 199, " to ", OutputPattern::wholeThreeDigits},
    {7, "Percentile", FieldId::percentile, kNoMoment, kNoMoment, 1, 99, " to ",
     OutputPattern::wholeTwoDigits},
}};

constexpr const ScoreScale &ScaleByOrdinal(int ordinal) { return kScoreScales[ordinal - 1]; }

// "T scores must range from 1 to 99." and its six siblings, built from the
// scale's own bounds so the message can never disagree with the check.
std::string RangeMessage(const ScoreScale &scale);

}  // namespace morvane
