// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/stats/ipsative.h"

namespace morvane {
namespace {

struct ErrorCase {
    const char *name;
    std::vector<IpsativeScore> scores;
};

void PrintTo(const ErrorCase &c, std::ostream *out) { *out << c.name; }

class IpsativeErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// The difference from the mean is one linear combination of the scores,
// score_i - sum_j w_j score_j, so its error variance is sum a_j^2 (1 - r_j)
// over the coefficients a; built here from the weights, not from the
// closed form the engine uses.
TEST_P(IpsativeErrorTest, StandardErrorIsThatOfTheLinearCombination) {
    const auto &scores = GetParam().scores;
    const auto profile = Ipsative(scores);
    ASSERT_TRUE(profile);
    double inMean = 0;
    for (const auto &score : scores) inMean += score.inMean ? 1 : 0;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "score " << i);
        double variance = 0;
        for (std::size_t j = 0; j < scores.size(); ++j) {
            const double a = (i == j ? 1.0 : 0.0) - (scores[j].inMean ? 1 / inMean : 0.0);
            variance += a * a * (1 - scores[j].reliability);
        }
        EXPECT_NEAR(profile->scores[i].standardError, std::sqrt(variance), 1e-14);
        EXPECT_NEAR(profile->scores[i].critical, 1.959963984540054 * std::sqrt(variance), 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IpsativeErrorTest,
    ::testing::Values(ErrorCase{"five_indexes", {{1, .92}, {0, .91}, {.5, .93}, {-1, .88}, {0, .86}}},
                      ErrorCase{"two_scores", {{1, .8}, {-1, .7}}},
                      ErrorCase{"one_left_out", {{1, .9}, {0, .8}, {.2, .85}, {-.4, .75, false}}},
                      ErrorCase{"seven_subtests",
                                {{0, .8}, {.3, .82}, {-.3, .9}, {.6, .79}, {1, .85}, {-1, .88}, {0, .81}}}),
    [](const auto &info) { return std::string(info.param.name); });

// With one reliability r for all k scores Silverstein's form reduces to
// (1 - r)(k - 1)/k for a score in the mean and (1 - r)(1 + 1/k) outside it.
TEST(IpsativeTest, EqualReliabilitiesReduceToTheTextbookForm) {
    for (std::size_t k : {2, 5, 10}) {
        SCOPED_TRACE(testing::Message() << k << " scores");
        std::vector<IpsativeScore> scores(k, IpsativeScore{0, .9});
        scores.push_back({0, .9, false});
        const auto profile = Ipsative(scores);
        ASSERT_TRUE(profile);
        const double n = static_cast<double>(k);
        EXPECT_NEAR(profile->scores.front().standardError, std::sqrt(.1 * (n - 1) / n), 1e-14);
        EXPECT_NEAR(profile->scores.back().standardError, std::sqrt(.1 * (1 + 1 / n)), 1e-14);
    }
}

std::string Marks(const IpsativeProfile &profile) {
    std::string marks;
    for (const auto &score : profile.scores)
        marks += score.deviation == Deviation::strength   ? 'S'
                 : score.deviation == Deviation::weakness ? 'W'
                                                          : '.';
    return marks;
}

struct MarkCase {
    const char *name;
    std::vector<double> standardScores;
    IpsativeSettings settings;
    std::string expected;
};

void PrintTo(const MarkCase &c, std::ostream *out) { *out << c.name; }

class IpsativeMarkTest : public ::testing::TestWithParam<MarkCase> {};

// Five index scores of reliability .90: each needs to differ from the mean
// by 1.96 * 15 * sqrt(.1 * 4 / 5) = 8.3 points at 95 %, 10.9 at 99 %.
TEST_P(IpsativeMarkTest, MarksStrengthsAndWeaknesses) {
    std::vector<IpsativeScore> scores;
    for (double score : GetParam().standardScores) scores.push_back({(score - 100) / 15, .9});
    const auto profile = Ipsative(scores, GetParam().settings);
    ASSERT_TRUE(profile);
    EXPECT_EQ(Marks(*profile), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IpsativeMarkTest,
    ::testing::Values(MarkCase{"wide", {130, 100, 100, 100, 70}, {}, "S...W"},
                      MarkCase{"flat", {100, 104, 96, 102, 98}, {}, "....."},
                      // Mean 100: 109 is past 8.3 and 91 too, 108 is not.
                      MarkCase{"just_past", {109, 108, 100, 92, 91}, {}, "S...W"},
                      MarkCase{
                          "strict_level", {109, 108, 100, 92, 91}, {ConfidenceLevel::p99, false}, "....."},
                      // Everyone high: the mean moves with them; 142 is 9.6 above it.
                      MarkCase{"all_high", {142, 130, 130, 130, 130}, {}, "S...."}),
    [](const auto &info) { return std::string(info.param.name); });

// Bonferroni over 5 comparisons at 95 % is the two-sided 99 % value: .05 / 5.
TEST(IpsativeTest, BonferroniSharesTheErrorRate) {
    const std::vector<IpsativeScore> scores(5, IpsativeScore{0, .9});
    EXPECT_NEAR(Ipsative(scores, {ConfidenceLevel::p95, false})->criticalZ, 1.959963984540054, 1e-12);
    EXPECT_NEAR(Ipsative(scores, {ConfidenceLevel::p95, true})->criticalZ, 2.5758293035489004, 1e-12);
    EXPECT_NEAR(Ipsative(scores, {ConfidenceLevel::p90, false})->criticalZ, 1.6448536269514722, 1e-12);
}

TEST(IpsativeTest, RefusesWithoutAMeanOrAReliability) {
    EXPECT_FALSE(Ipsative({{1, .9}})) << "one score";
    EXPECT_FALSE(Ipsative({{1, .9}, {0, .9, false}, {0, .9, false}})) << "one score in the mean";
    EXPECT_FALSE(Ipsative({{1, .9}, {0, 1}, {0, .8}})) << "reliability of 1";
    EXPECT_FALSE(Ipsative({{1, .9}, {0, 0}, {0, .8}})) << "reliability of 0";
}

}  // namespace
}  // namespace morvane
