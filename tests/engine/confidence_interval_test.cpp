// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "engine/normal_curve.h"
#include "engine/profile.h"

namespace morvane {
namespace {

struct IntervalCase {
    const char *name;
    StandardScoreInput input;
    IntervalSettings settings;
    ScaleId scale;
    std::string expected;
};

void PrintTo(const IntervalCase &c, std::ostream *out) { *out << c.name; }

class HandWorkedIntervals : public ::testing::TestWithParam<IntervalCase> {};

// Worked by hand: SEM = SD sqrt(1 - r) times 1, 1.645, 1.960 or 2.576; around
// the estimated true score r z, SD sqrt(r (1 - r)) instead.
//   IQ 130, r .95, 95 %: 130 -+ 1.96 * 3.354 = 123.4 to 136.6
//   T 60, r .90, 90 %: 60 -+ 1.645 * 3.162 = 54.8 to 65.2
//   T 60, r .90, 90 %, true score: 59 -+ 1.645 * 3 = 54.1 to 63.9
//   IQ 100, r .84, 68 %: 100 -+ 6
//   IQ 70, r .91, 99 %: 70 -+ 2.576 * 4.5 = 58.4 to 81.6
TEST_P(HandWorkedIntervals, GiveBothEndsOnEveryScale) {
    const IntervalCase &c = GetParam();
    ProfileSettings settings;
    settings.interval = c.settings;
    const ScoreProfile profile = MakeProfile(c.input, settings);
    EXPECT_EQ(profile[c.scale].interval, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandWorkedIntervals,
                         ::testing::Values(IntervalCase{"iq130_r95_95",
                                                        {ScaleId::wechsler, 130},
                                                        {0.95, ConfidenceLevel::p95, false},
                                                        ScaleId::wechsler,
                                                        "123\u2013137"},
                                           IntervalCase{"iq130_r95_95_z",
                                                        {ScaleId::wechsler, 130},
                                                        {0.95, ConfidenceLevel::p95, false},
                                                        ScaleId::z,
                                                        "+1.56 to +2.44"},
                                           IntervalCase{"iq130_r95_95_t",
                                                        {ScaleId::wechsler, 130},
                                                        {0.95, ConfidenceLevel::p95, false},
                                                        ScaleId::t,
                                                        "66\u201374"},
                                           IntervalCase{"t60_r90_90",
                                                        {ScaleId::t, 60},
                                                        {0.90, ConfidenceLevel::p90, false},
                                                        ScaleId::t,
                                                        "55\u201365"},
                                           IntervalCase{"t60_r90_90_true",
                                                        {ScaleId::t, 60},
                                                        {0.90, ConfidenceLevel::p90, true},
                                                        ScaleId::t,
                                                        "54\u201364"},
                                           IntervalCase{"iq100_r84_68",
                                                        {ScaleId::wechsler, 100},
                                                        {0.84, ConfidenceLevel::p68, false},
                                                        ScaleId::wechsler,
                                                        "94\u2013106"},
                                           IntervalCase{"iq70_r91_99",
                                                        {ScaleId::wechsler, 70},
                                                        {0.91, ConfidenceLevel::p99, false},
                                                        ScaleId::wechsler,
                                                        "58\u201382"},
                                           IntervalCase{"iq70_r91_99_stanine",
                                                        {ScaleId::wechsler, 70},
                                                        {0.91, ConfidenceLevel::p99, false},
                                                        ScaleId::stanine,
                                                        "1\u20133"},
                                           IntervalCase{"iq190_held_at_the_limit",
                                                        {ScaleId::wechsler, 190},
                                                        {0.80, ConfidenceLevel::p95, false},
                                                        ScaleId::wechsler,
                                                        "177\u2013199*"}));

TEST(Interval, PercentilesAndRangesAtTheEnds) {
    ProfileSettings settings;
    settings.interval = IntervalSettings{0.95, ConfidenceLevel::p95, false};
    const ScoreProfile profile = MakeProfile(StandardScoreInput{ScaleId::wechsler, 130}, settings);
    EXPECT_EQ(profile.percentileInterval, "94.1\u201399.3");
    EXPECT_EQ(profile.bandInterval, "above average to exceptionally high");
    ASSERT_TRUE(profile.interval);
    EXPECT_NEAR(profile.interval->standardError, std::sqrt(0.05), 1e-15);
}

TEST(Interval, LevelsReachTheirNormalQuantiles) {
    for (const ConfidenceLevelInfo &level : kConfidenceLevels) {
        if (level.percent == 68) continue;  // one standard error by tradition
        EXPECT_NEAR(level.errors, ExactZFromProportion(0.5 + level.percent / 200.0), 1e-15) << level.percent;
    }
}

TEST(Interval, NoneWithoutAReliabilityStrictlyBetweenZeroAndOne) {
    for (double r : {0.0, 1.0, -0.5, 1.5, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(IntervalAround(1, {r, ConfidenceLevel::p95, false})) << r;
        ProfileSettings settings;
        settings.interval = IntervalSettings{r, ConfidenceLevel::p95, false};
        const ScoreProfile profile = MakeProfile(StandardScoreInput{ScaleId::t, 60}, settings);
        EXPECT_EQ(profile[ScaleId::t].interval, "") << r;
        EXPECT_EQ(profile.sentence.find("CI"), std::string::npos) << r;
    }
}

struct ReadingCase {
    std::string text;
    ReliabilityProblem problem;
};

void PrintTo(const ReadingCase &c, std::ostream *out) { *out << '"' << c.text << '"'; }

class ReliabilityTexts : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReliabilityTexts, AreReadStrictly) {
    EXPECT_EQ(ReadReliability(GetParam().text).problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Pasted, ReliabilityTexts,
    ::testing::Values(
        ReadingCase{"0.95", ReliabilityProblem::none}, ReadingCase{" .9 ", ReliabilityProblem::none},
        ReadingCase{"0,87", ReliabilityProblem::none}, ReadingCase{"", ReliabilityProblem::empty},
        ReadingCase{"  ", ReliabilityProblem::empty}, ReadingCase{"0", ReliabilityProblem::outOfRange},
        ReadingCase{"1", ReliabilityProblem::outOfRange}, ReadingCase{"95", ReliabilityProblem::outOfRange},
        ReadingCase{"-0.5", ReliabilityProblem::outOfRange},
        ReadingCase{"0.95 (manual, p. 12)", ReliabilityProblem::notANumber},
        ReadingCase{"r = .9", ReliabilityProblem::notANumber},
        ReadingCase{"9e-1", ReliabilityProblem::notANumber},
        ReadingCase{"nan", ReliabilityProblem::notANumber},
        ReadingCase{"1.2.3", ReliabilityProblem::notANumber},
        ReadingCase{".", ReliabilityProblem::notANumber}));

}  // namespace
}  // namespace morvane
