// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/marked_text.h"
#include "engine/scale_words.h"
#include "engine/score_fields.h"
#include "engine/wording.h"

namespace morvane {

// Every scale the program knows, in the order of the table below. The
// converter form's seven come first, in the order every walk over the form
// takes: the input test (a later filled field wins), holding results at the
// limits, writing the fields.
enum class ScaleId : std::uint8_t { z, t, wechsler, nce, ceeb, agct, percentile, scaled, stanine, sten, own };

constexpr std::size_t ScaleIndex(ScaleId scale) { return static_cast<std::size_t>(scale); }

// What a scale is, which decides how a score at z is written on it.
enum class ScaleKind : std::uint8_t {
    linear,      // mean + SD * z, rounded and held at its limits
    percentile,  // the share of the normal curve below z
    category,    // a band of half an SD: the stanine and the sten
    own,         // linear, with a mean and SD the user gives at run time
};

// Where a scale appears; a row may appear in several places.
enum class Appearance : std::uint8_t {
    form = 1,        // a field of the converter form, and a result of every conversion
    profile = 2,     // a row of the score profile, its table and picture
    toOption = 4,    // an added column of a converted file: a --to key and a check box
    fromOption = 8,  // the scale of a file's score column: a --from key and a column's name
};

constexpr Appearance operator|(Appearance a, Appearance b) {
    return static_cast<Appearance>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// How results are written: z with its sign and two decimals, every other
// scale as a whole number.
enum class OutputPattern { signedTwoDecimals, whole };

struct ScoreScale {
    ScaleId id;
    std::string_view key;  // identifier in files and on command lines: "wechsler"
    MarkedText name;       // head of the range message, the profile's row: "Wechsler IQ"
    MarkedText longName;   // in the help text's table: "Normal Curve Equivalent"
    // Its check box among a converted file's columns, where that is not its
    // name.
    std::optional<MarkedText> columnChoice;
    // The report sentence for a score entered on the scale; none for the
    // percentile, which is reported as the standard score it comes to.
    std::optional<MarkedText> sentence;
    ScaleKind kind;
    Appearance appears;
    std::optional<FieldId> field;  // its entry field, for a scale of the form
    double mean;                   // NaN where the scale is not linear or not known before run time
    double sd;
    double lower;  // accepted input range and the limits results are held at, both ends included
    double upper;  // for a category, its highest band
    OutputPattern outputPattern;
    // For a category: its offset from z in half SDs, doubled.
    int halfSteps = 0;

    constexpr bool isLinear() const { return kind == ScaleKind::linear; }
    // z scores are written with their sign, the upper bound of the range too.
    constexpr bool isSigned() const { return outputPattern == OutputPattern::signedTwoDecimals; }
    constexpr std::size_t decimals() const { return isSigned() ? 2 : 0; }
    constexpr MarkedText choiceName() const { return columnChoice.value_or(name); }
    constexpr bool appearsIn(Appearance where) const {
        return (static_cast<unsigned>(appears) & static_cast<unsigned>(where)) != 0;
    }
};

inline constexpr double kNoMoment = std::numeric_limits<double>::quiet_NaN();

namespace scale_table_detail {
constexpr Appearance kFormScale = Appearance::form | Appearance::toOption | Appearance::fromOption;
constexpr Appearance kFormAndProfile = kFormScale | Appearance::profile;
}  // namespace scale_table_detail

// The one description of every scale. The names are translated: a
// translation may write "Wechsler-IQ" or "rang percentile", while the keys
// stay as they are in every language.
inline constexpr std::array<ScoreScale, 11> kScales{{
    {ScaleId::z, "z", MarkText("morvane::ScoreScale", "z"), MarkText("morvane::ScoreScale", "z"),
     std::nullopt, scale_words::kZSentence, ScaleKind::linear, scale_table_detail::kFormAndProfile,
     FieldId::z, 0, 1, -6.99, 6.99, OutputPattern::signedTwoDecimals},
    {ScaleId::t, "t", MarkText("morvane::ScoreScale", "T"), MarkText("morvane::ScoreScale", "T"),
     std::nullopt, scale_words::kTSentence, ScaleKind::linear, scale_table_detail::kFormAndProfile,
     FieldId::t, 50, 10, 1, 99, OutputPattern::whole},
    {ScaleId::wechsler, "wechsler", MarkText("morvane::ScoreScale", "Wechsler IQ"),
     MarkText("morvane::ScoreScale", "Wechsler IQ"), std::nullopt, scale_words::kWechslerSentence,
     ScaleKind::linear, scale_table_detail::kFormAndProfile, FieldId::wechsler, 100, 15, 1, 199,
     OutputPattern::whole},
    {ScaleId::nce, "nce", MarkText("morvane::ScoreScale", "NCE"),
     //: The long name of the NCE scale, in the description's table of scales.
     MarkText("morvane::ScoreScale", "Normal Curve Equivalent"), std::nullopt, scale_words::kNceSentence,
     ScaleKind::linear, scale_table_detail::kFormAndProfile, FieldId::nce, 50, 21.06, 1, 99,
     OutputPattern::whole},
    {ScaleId::ceeb, "ceeb", MarkText("morvane::ScoreScale", "CEEB"),
     //: The long name of the CEEB scale, in the description's table of scales.
     MarkText("morvane::ScoreScale", "College Entrance Exam Board"), std::nullopt, scale_words::kCeebSentence,
     ScaleKind::linear, scale_table_detail::kFormAndProfile, FieldId::ceeb, 500, 100, 200, 800,
     OutputPattern::whole},
    {ScaleId::agct, "agct", MarkText("morvane::ScoreScale", "AGCT"),
     //: The long name of the AGCT scale, in the description's table of scales.
     MarkText("morvane::ScoreScale", "Army General Class Test"), std::nullopt, scale_words::kAgctSentence,
     ScaleKind::linear, scale_table_detail::kFormAndProfile, FieldId::agct, 100, 20, 1, 199,
     OutputPattern::whole},
    //: The scale's name where it starts a sentence, as in "Percentile scores must range from 1 to 99."
    {ScaleId::percentile, "percentile", MarkText("morvane::ScoreScale", "Percentile"),
     //: In the description's table of scales.
     MarkText("morvane::ScoreScale", "percentile rank"), std::nullopt, std::nullopt, ScaleKind::percentile,
     scale_table_detail::kFormScale, FieldId::percentile, kNoMoment, kNoMoment, 1, 99, OutputPattern::whole},
    // The Wechsler subtests' scale: mean 10, SD 3, from 1 to 19.
    {ScaleId::scaled, "scaled", scale_words::kScaledScore, scale_words::kScaledScore,
     scale_words::kScaledScoreChoice, std::nullopt, ScaleKind::linear,
     Appearance::profile | Appearance::toOption, std::nullopt, 10, 3, 1, 19, OutputPattern::whole},
    // Stanines are half an SD wide and centred on the mean, 5.5 half SDs
    // above the lowest edge; stens are half an SD wide with the mean on the
    // edge between 5 and 6.
    {ScaleId::stanine, "stanine", scale_words::kStanine, scale_words::kStanine, scale_words::kStanineChoice,
     std::nullopt, ScaleKind::category, Appearance::profile | Appearance::toOption, std::nullopt, kNoMoment,
     kNoMoment, 1, 9, OutputPattern::whole, 11},
    {ScaleId::sten, "sten", scale_words::kSten, scale_words::kSten, scale_words::kStenChoice, std::nullopt,
     ScaleKind::category, Appearance::profile | Appearance::toOption, std::nullopt, kNoMoment, kNoMoment, 1,
     10, OutputPattern::whole, 12},
    // Its mean and SD come with each profile; it is written to the
    // profile's own decimals and never held.
    {ScaleId::own, "own", scale_words::kOwnScale, scale_words::kOwnScale, std::nullopt, std::nullopt,
     ScaleKind::own, Appearance::profile, std::nullopt, kNoMoment, kNoMoment,
     -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), OutputPattern::whole},
}};

inline constexpr std::size_t kAllScaleCount = kScales.size();

constexpr const ScoreScale &ScaleOf(ScaleId scale) { return kScales[ScaleIndex(scale)]; }

// How many scales appear in a place.
constexpr std::size_t ScaleCountIn(Appearance where) {
    std::size_t count = 0;
    for (const ScoreScale &scale : kScales) count += scale.appearsIn(where) ? 1 : 0;
    return count;
}

// The scales that appear in a place, in the table's order.
template <Appearance where>
constexpr std::array<ScoreScale, ScaleCountIn(where)> ScalesIn() {
    std::array<ScoreScale, ScaleCountIn(where)> scales{};
    std::size_t next = 0;
    for (const ScoreScale &scale : kScales)
        if (scale.appearsIn(where)) scales[next++] = scale;
    return scales;
}

// The converter form's seven scales, which its conversions fill.
inline constexpr auto kFormScales = ScalesIn<Appearance::form>();
inline constexpr std::size_t kScaleCount = kFormScales.size();

// A form's result is kept by scale index, so its scales open the table.
static_assert([] {
    for (std::size_t k = 0; k < kScaleCount; ++k)
        if (ScaleIndex(kFormScales[k].id) != k) return false;
    for (std::size_t k = 0; k < kAllScaleCount; ++k)
        if (ScaleIndex(kScales[k].id) != k) return false;
    return true;
}());

// The scale whose entry field this is; null for the three raw-score fields.
constexpr const ScoreScale *ScaleInField(FieldId field) {
    for (const ScoreScale &scale : kScales)
        if (scale.field == field) return &scale;
    return nullptr;
}

// The scale by its key ("t", "wechsler") among those that appear in a place;
// null when there is none.
const ScoreScale *ScaleByKey(std::string_view key, Appearance where = Appearance::form);

// The keys of the scales that appear in a place, as a list to choose from:
// "z, t, wechsler, nce, ceeb, agct, percentile".
std::string ScaleKeys(Appearance where);

// One end of the accepted range as messages and tables write it: "-6.99",
// "+6.99", "199".
std::string BoundText(const ScoreScale &scale, double bound, const Wording &wording = EnglishWording());

// The accepted range as the help text's table writes it: "-6.99 to +6.99",
// "1 to 99".
std::string RangeText(const ScoreScale &scale, const Wording &wording = EnglishWording());

//: Two ends of a range: "1 to 99", "-6.99 to +6.99", "average to high average".
inline constexpr MarkedText kRangeBetweenText = MarkText("morvane::Ranges", "%1 to %2");

}  // namespace morvane
