// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/profile.h"
#include "engine/report_text.h"

namespace morvane {
namespace {

TEST(OrdinalSuffix, FollowsTheLastDigitExceptInTheTeens) {
    const std::pair<const char *, const char *> cases[] = {
        {"1", "st"},   {"2", "nd"},    {"3", "rd"},   {"4", "th"},    {"11", "th"},   {"12", "th"},
        {"13", "th"},  {"21", "st"},   {"22", "nd"},  {"23", "rd"},   {"101", "st"},  {"111", "th"},
        {"112", "th"}, {"97.7", "th"}, {"0.1", "st"}, {"50.0", "th"}, {"11.1", "st"}, {"93.3", "rd"},
        {"2.2", "nd"}, {"99.9", "th"}, {"", "th"}};
    for (const auto &[number, suffix] : cases) EXPECT_EQ(OrdinalSuffix(number), suffix) << number;
}

struct SentenceCase {
    const char *name;
    ConversionInput input;
    BandSystem system;
    std::optional<IntervalSettings> interval;
    std::string expected;
};

void PrintTo(const SentenceCase &c, std::ostream *out) { *out << c.name; }

class ReportSentenceTest : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(ReportSentenceTest, ReadsAsOneSentence) {
    const SentenceCase &c = GetParam();
    ProfileSettings settings;
    settings.bandSystem = c.system;
    settings.interval = c.interval;
    EXPECT_EQ(MakeProfile(c.input, settings).sentence, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ReportSentenceTest,
    ::testing::Values(
        SentenceCase{"iq", StandardScoreInput{ScaleId::wechsler, 130}, BandSystem::aacn,
                     IntervalSettings{0.95, ConfidenceLevel::p95, false},
                     "A Wechsler IQ of 130 falls at the 97.7th percentile, in the exceptionally high range "
                     "(AACN); 95 % CI 123\u2013137 (r = .95)."},
        SentenceCase{"t_without_interval", StandardScoreInput{ScaleId::t, 30}, BandSystem::wiscV,
                     std::nullopt,
                     "A T score of 30 falls at the 2.3rd percentile, in the very low range (WISC-V)."},
        SentenceCase{"z_below_the_table", StandardScoreInput{ScaleId::z, -3.5},
                     BandSystem::traditionalWechsler, std::nullopt,
                     "A z score of -3.50 falls below the 0.1st percentile, in the extremely low range "
                     "(traditional Wechsler)."},
        SentenceCase{"nce", StandardScoreInput{ScaleId::nce, 50}, BandSystem::aacn, std::nullopt,
                     "An NCE of 50 falls at the 50.0th percentile, in the average range (AACN)."},
        SentenceCase{
            "raw_true_score", RawScoreInput{45, 30, 10}, BandSystem::aacn,
            IntervalSettings{0.90, ConfidenceLevel::p90, true},
            "A raw score of 45 (mean 30, SD 10) is a standard score of 123 and falls at the 93.3rd "
            "percentile, in the above average range (AACN); 90 % CI 113\u2013128 around the estimated "
            "true score (r = .9)."},
        SentenceCase{
            "raw_held", RawScoreInput{200, 100, 10}, BandSystem::aacn, std::nullopt,
            "A raw score of 200 (mean 100, SD 10) is a standard score of 199 or more and falls above the "
            "99.9th percentile, in the exceptionally high range (AACN)."},
        SentenceCase{
            "percentile", StandardScoreInput{ScaleId::percentile, 98}, BandSystem::aacn,
            IntervalSettings{0.95, ConfidenceLevel::p95, false},
            "A percentile rank of 98 is a standard score of 131, in the exceptionally high range (AACN); "
            "95 % CI 124\u2013137 (r = .95)."}));

// The name of the test leads the sentence, so a reader knows which test's
// reliability the interval used. By hand: z = (34 - 25) / 6 = 1.5, IQ 122.5
// shown as 123; SEM = 15 * sqrt(1 - .96) = 3, so 122.5 -+ 1.96 * 3 is
// 116.62 to 128.38, shown as 117-128.
TEST(ReportSentence, NamesTheTest) {
    ProfileSettings settings;
    settings.interval = IntervalSettings{0.96, ConfidenceLevel::p95, false};
    const ConversionInput input = RawScoreInput{34, 25, 6};
    const ScoreProfile profile = MakeProfile(input, settings);
    EXPECT_EQ(
        ReportSentence(input, profile, EnglishWording(), "Reading fluency"),
        "Reading fluency: A raw score of 34 (mean 25, SD 6) is a standard score of 123 and falls at the "
        "93.3rd percentile, in the above average range (AACN); 95 % CI 117\u2013128 (r = .96).");
    EXPECT_EQ(ReportSentence(input, profile), profile.sentence);
}

TEST(ReliabilityText, DropsTheLeadingZeroAsJournalsDo) {
    const std::pair<double, const char *> cases[] = {
        {0.96, ".96"}, {0.9, ".9"}, {0.875, ".875"}, {0.05, ".05"}};
    for (const auto &[reliability, text] : cases)
        EXPECT_EQ(ReliabilityText(reliability), text) << reliability;
}

}  // namespace
}  // namespace morvane
