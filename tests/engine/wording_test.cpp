// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/conversion_text.h"
#include "engine/profile.h"
#include "engine/spoken_result.h"
#include "engine/wording.h"

namespace morvane {
namespace {

struct FillCase {
    const char *pattern;
    std::vector<std::string_view> values;  // at most two
    const char *expected;
};

std::string Fill(const FillCase &c) {
    const auto &v = c.values;
    if (v.empty()) return FillIn(c.pattern, {});
    return v.size() == 1 ? FillIn(c.pattern, {v[0]}) : FillIn(c.pattern, {v[0], v[1]});
}

void PrintTo(const FillCase &c, std::ostream *out) { *out << '"' << c.pattern << '"'; }

class FillInTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillInTest, PutsEachValueWhereItsNumberStands) { EXPECT_EQ(Fill(GetParam()), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Patterns, FillInTest,
    ::testing::Values(FillCase{"%1 to %2", {"1", "99"}, "1 to 99"},
                      FillCase{"%2 bis %1", {"1", "99"}, "99 bis 1"}, FillCase{"%1, %1", {"z"}, "z, z"},
                      // A value is put in as it is, never read for placeholders.
                      FillCase{"%1 %2", {"%2", "b"}, "%2 b"},
                      // Signs that are no placeholders stay.
                      FillCase{"; %1 % CI %2", {"95", "1–2"}, "; 95 % CI 1–2"},
                      FillCase{"%1-%-KI", {"95"}, "95-%-KI"}, FillCase{"100%", {}, "100%"},
                      FillCase{"%3 and %0", {"a", "b"}, "%3 and %0"}, FillCase{"%12", {"a", "b"}, "a2"}));

// Marks every text it words with braces and writes the decimal comma, so a
// text that bypassed it shows up without braces, a number with a point.
class BracedWording : public Wording {
public:
    std::string text(const MarkedText &marked) const override {
        return "{" + std::string(marked.english) + "}";
    }
    std::string number(std::string_view plain) const override {
        std::string text(plain);
        for (char &c : text)
            if (c == '.') c = ',';
        return text;
    }
};

struct WordedCase {
    const char *name;
    std::function<std::string(const Wording &)> write;
    const char *expected;
};

void PrintTo(const WordedCase &c, std::ostream *out) { *out << c.name; }

class WordedTextTest : public ::testing::TestWithParam<WordedCase> {};

TEST_P(WordedTextTest, GoesThroughTheWordingWhole) {
    EXPECT_EQ(GetParam().write(BracedWording()), GetParam().expected);
}

std::string Spoken(const ConversionInput &input, const Wording &wording) {
    return SpokenResult(input, Convert(input), wording);
}

ProfileSettings WithTrueScoreInterval() {
    ProfileSettings settings;
    settings.interval = IntervalSettings{0.9, ConfidenceLevel::p90, true};
    return settings;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WordedTextTest,
    ::testing::Values(
        WordedCase{"range_message",
                   [](const Wording &w) {
                       return RefusalMessage({RefusalReason::outOfRange, FieldId::z}, w);
                   },
                   "{{z} scores must range from -6,99 to +6,99.}"},
        WordedCase{
            "missing_input",
            [](const Wording &w) {
                return RefusalMessage({RefusalReason::noInput, FieldId::raw}, w);
            },
            "{Enter all 3 raw scores to calculate standard scores. Or, enter 1 standard score to convert "
            "to other standard scores.}"},
        WordedCase{"help_table_range", [](const Wording &w) { return RangeText(ScaleOf(ScaleId::z), w); },
                   "{-6,99 to +6,99}"},
        WordedCase{"field_texts",
                   [](const Wording &w) {
                       return ScaleText(ScaleId::z, {1.333, false}, w) + " " +
                              ScaleText(ScaleId::nce, {99, true}, w);
                   },
                   "+1,33 99*"},
        WordedCase{"spoken_raw_score",
                   [](const Wording &w) {
                       return Spoken(RawScoreInput{23.5, 20, 2.5}, w);
                   },
                   "{{Raw score 23,5 (mean 20, sd 2,5)}: {z} +1,4, {T} 64, {Wechsler IQ} 121, {NCE} 79, "
                   "{CEEB} 640, {AGCT} 128, {percentile} 92}"},
        WordedCase{
            "spoken_held_results",
            [](const Wording &w) {
                return Spoken(StandardScoreInput{ScaleId::wechsler, 145}, w);
            },
            "{{Wechsler IQ} 145: {z} +3,0, {T} 80, {{NCE} 99 (held at the scale's limit)}, {CEEB} 800, "
            "{AGCT} 160, {{percentile} 99 (held at the scale's limit)}}"},
        WordedCase{
            "report_raw_score",
            [](const Wording &w) {
                return MakeProfile(RawScoreInput{45.5, 30, 10}, WithTrueScoreInterval(), w).sentence;
            },
            "{A raw score of 45,5 (mean 30, SD 10) is a standard score of 123 and falls {at the {93,9th} "
            "percentile}, {in the {above average} range ({AACN})}{; 90 % CI 114\u2013128 around the "
            "estimated true score (r = 0,9)}.}"},
        WordedCase{
            "report_below_the_table",
            [](const Wording &w) {
                return MakeProfile(StandardScoreInput{ScaleId::z, -3.5}, WithTrueScoreInterval(), w).sentence;
            },
            "{A z score of -3,50 falls {below the {0,1st} percentile}, {in the {exceptionally low} range "
            "({AACN})}{; 90 % CI {-3,64 to -2,66} around the estimated true score (r = 0,9)}.}"},
        WordedCase{"report_held",
                   [](const Wording &w) {
                       return MakeProfile(StandardScoreInput{ScaleId::wechsler, 210}, {}, w).sentence;
                   },
                   "{A Wechsler IQ of {199 or more} falls {above the {99,9th} percentile}, {in the "
                   "{exceptionally high} range ({AACN})}.}"},
        WordedCase{"profile_ranges",
                   [](const Wording &w) {
                       const ScoreProfile profile =
                           MakeProfile(RawScoreInput{45.5, 30, 10}, WithTrueScoreInterval(), w);
                       return profile.bandInterval + " | " + profile.percentileInterval;
                   },
                   "{{high average} to {above average}} | 81,6\u201397,1"}),
    [](const ::testing::TestParamInfo<WordedCase> &info) { return std::string(info.param.name); });

// A translation may put the placeholders in any order.
TEST(WordedText, FollowsTheTranslationsOrder) {
    class Reordering : public Wording {
    public:
        std::string text(const MarkedText &marked) const override {
            return marked == kRangeMessage ? "%2 \u2264 %1 \u2264 %3" : std::string(marked.english);
        }
    };
    EXPECT_EQ(RangeMessage(ScaleOf(ScaleId::t), Reordering()), "1 \u2264 T \u2264 99");
}

}  // namespace
}  // namespace morvane
