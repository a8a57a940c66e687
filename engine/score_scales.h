// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/score_fields.h"

namespace morvane {

// The scales in the order every walk over them takes: the input test (a later
// filled field wins), holding results at the limits, writing the fields.
enum class ScaleId : std::uint8_t { z, t, wechsler, nce, ceeb, agct, percentile };

inline constexpr std::size_t kScaleCount = 7;

constexpr std::size_t ScaleIndex(ScaleId scale) { return static_cast<std::size_t>(scale); }

// The digit-placeholder patterns results are written with: "+#.0#" for z,
// "##" and "###" for the whole-number scales.
enum class OutputPattern { signedTwoDecimals, wholeTwoDigits, wholeThreeDigits };

std::string_view PatternText(OutputPattern pattern);

struct ScoreScale {
    ScaleId id;
    std::string_view key;       // identifier in files and on command lines: "wechsler"
    std::string_view name;      // head of the range message: "Wechsler IQ"
    std::string_view longName;  // in the help text's table: "Normal Curve Equivalent"
    FieldId field;
    double mean;  // NaN for the percentile, which is not linear
    double sd;
    double lower;  // accepted input range, both ends included
    double upper;
    std::string_view rangeJoiner;  // " to +" puts the plus sign in the z message only
    OutputPattern outputPattern;

    constexpr bool isLinear() const { return id != ScaleId::percentile; }
};

inline constexpr double kNoMoment = std::numeric_limits<double>::quiet_NaN();

inline constexpr std::array<ScoreScale, kScaleCount> kScoreScales{{
    {ScaleId::z, "z", "z", "z", FieldId::z, 0, 1, -6.99, 6.99, " to +", OutputPattern::signedTwoDecimals},
    {ScaleId::t, "t", "T", "T", FieldId::t, 50, 10, 1, 99, " to ", OutputPattern::wholeTwoDigits},
    {ScaleId::wechsler, "wechsler", "Wechsler IQ", "Wechsler IQ", FieldId::wechsler, 100, 15, 1, 199, " to ",
     OutputPattern::wholeThreeDigits},
    {ScaleId::nce, "nce", "NCE", "Normal Curve Equivalent", FieldId::nce, 50, 21.06, 1, 99, " to ",
     OutputPattern::wholeTwoDigits},
    {ScaleId::ceeb, "ceeb", "CEEB", "College Entrance Exam Board", FieldId::ceeb, 500, 100, 200, 800, " to ",
     OutputPattern::wholeThreeDigits},
    {ScaleId::agct, "agct", "AGCT", "Army General Class Test", FieldId::agct, 100, 20, 1, 199, " to ",
     OutputPattern::wholeThreeDigits},
    {ScaleId::percentile, "percentile", "Percentile", "percentile rank", FieldId::percentile, kNoMoment,
     kNoMoment, 1, 99, " to ", OutputPattern::wholeTwoDigits},
}};

constexpr const ScoreScale &ScaleOf(ScaleId scale) { return kScoreScales[ScaleIndex(scale)]; }

// The scale whose entry field this is; null for the three raw-score fields.
constexpr const ScoreScale *ScaleInField(FieldId field) {
    for (const ScoreScale &scale : kScoreScales)
        if (scale.field == field) return &scale;
    return nullptr;
}

// The scale by its key ("t", "wechsler"); null when there is none.
const ScoreScale *ScaleByKey(std::string_view key);

// The accepted range as the range message writes it: "-6.99 to +6.99", "1 to 99".
std::string RangeText(const ScoreScale &scale);

}  // namespace morvane
