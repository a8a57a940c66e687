// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/marked_text.h"
#include "engine/score_fields.h"
#include "engine/wording.h"

namespace morvane {

// The scales in the order every walk over them takes: the input test (a later
// filled field wins), holding results at the limits, writing the fields.
enum class ScaleId : std::uint8_t { z, t, wechsler, nce, ceeb, agct, percentile };

inline constexpr std::size_t kScaleCount = 7;

constexpr std::size_t ScaleIndex(ScaleId scale) { return static_cast<std::size_t>(scale); }

// How results are written: z with its sign and two decimals, every other
// scale as a whole number.
enum class OutputPattern { signedTwoDecimals, whole };

struct ScoreScale {
    ScaleId id;
    std::string_view key;  // identifier in files and on command lines: "wechsler"
    MarkedText name;       // head of the range message: "Wechsler IQ"
    MarkedText longName;   // in the help text's table: "Normal Curve Equivalent"
    FieldId field;
    double mean;  // NaN for the percentile, which is not linear
    double sd;
    double lower;  // accepted input range, both ends included
    double upper;
    OutputPattern outputPattern;

    constexpr bool isLinear() const { return id != ScaleId::percentile; }
    // z scores are written with their sign, the upper bound of the range too.
    constexpr bool isSigned() const { return outputPattern == OutputPattern::signedTwoDecimals; }
};

inline constexpr double kNoMoment = std::numeric_limits<double>::quiet_NaN();

// The names are translated: a translation may write "Wechsler-IQ" or
// "rang percentile", while the keys stay as they are in every language.
inline constexpr std::array<ScoreScale, kScaleCount> kScoreScales{{
    {ScaleId::z, "z", MarkText("morvane::ScoreScale", "z"), MarkText("morvane::ScoreScale", "z"), FieldId::z,
     0, 1, -6.99, 6.99, OutputPattern::signedTwoDecimals},
    {ScaleId::t, "t", MarkText("morvane::ScoreScale", "T"), MarkText("morvane::ScoreScale", "T"), FieldId::t,
     50, 10, 1, 99, OutputPattern::whole},
    {ScaleId::wechsler, "wechsler", MarkText("morvane::ScoreScale", "Wechsler IQ"),
     MarkText("morvane::ScoreScale", "Wechsler IQ"), FieldId::wechsler, 100, 15, 1, 199,
     OutputPattern::whole},
    {ScaleId::nce, "nce", MarkText("morvane::ScoreScale", "NCE"),
     //: The long name of the NCE scale, in the description's table of scales.
     MarkText("morvane::ScoreScale", "Normal Curve Equivalent"), FieldId::nce, 50, 21.06, 1, 99,
     OutputPattern::whole},
    {ScaleId::ceeb, "ceeb", MarkText("morvane::ScoreScale", "CEEB"),
     //: The long name of the CEEB scale, in the description's table of scales.
     MarkText("morvane::ScoreScale", "College Entrance Exam Board"), FieldId::ceeb, 500, 100, 200, 800,
     OutputPattern::whole},
    {ScaleId::agct, "agct", MarkText("morvane::ScoreScale", "AGCT"),
     //: The long name of the AGCT scale, in the description's table of scales.
     MarkText("morvane::ScoreScale", "Army General Class Test"), FieldId::agct, 100, 20, 1, 199,
     OutputPattern::whole},
    //: The scale's name where it starts a sentence, as in "Percentile scores must range from 1 to 99."
    {ScaleId::percentile, "percentile", MarkText("morvane::ScoreScale", "Percentile"),
     //: In the description's table of scales.
     MarkText("morvane::ScoreScale", "percentile rank"), FieldId::percentile, kNoMoment, kNoMoment, 1, 99,
     OutputPattern::whole},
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

// One end of the accepted range as messages and tables write it: "-6.99",
// "+6.99", "199".
std::string BoundText(const ScoreScale &scale, double bound, const Wording &wording = EnglishWording());

// The accepted range as the help text's table writes it: "-6.99 to +6.99",
// "1 to 99".
std::string RangeText(const ScoreScale &scale, const Wording &wording = EnglishWording());

//: Two ends of a range: "1 to 99", "-6.99 to +6.99", "average to high average".
inline constexpr MarkedText kRangeBetweenText = MarkText("morvane::Ranges", "%1 to %2");

}  // namespace morvane
