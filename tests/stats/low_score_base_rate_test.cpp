// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>

#include "engine/normal_curve.h"
#include "engine/stats/low_score_base_rate.h"

namespace morvane {
namespace {

// P(at least j of k) by visiting every one of the 2^k patterns of low and
// not low scores.
double TailByPatterns(int k, int j, double p) {
    double tail = 0;
    for (unsigned pattern = 0; pattern < (1u << k); ++pattern) {
        const int low = std::popcount(pattern);
        if (low >= j) tail += std::pow(p, low) * std::pow(1 - p, k - low);
    }
    return tail;
}

struct Question {
    const char *name;
    int k;
    int j;
    double cutOff;
    double r;
};

void PrintTo(const Question &c, std::ostream *out) { *out << c.name; }

const double kFifthPercentile = ExactZFromProportion(0.05);

class BruteForceTest : public ::testing::TestWithParam<Question> {};

// The trapezoid rule on a fine even grid over the factor, with the binomial
// by patterns: slow, simple, and sharing nothing with the engine's quadrature.
TEST_P(BruteForceTest, ExactShareAgreesWithTheTrapezoidRule) {
    const Question &q = GetParam();
    const double loading = std::sqrt(q.r), unique = std::sqrt(1 - q.r);
    const int steps = 10000;
    const double from = -10, width = 20.0 / steps;  // 0.002, a hundredth of the narrowest step
    double sum = 0;
    for (int i = 0; i <= steps; ++i) {
        const double f = from + i * width;
        const double p = ExactProportionBelow((q.cutOff - loading * f) / unique);
        const double value =
            std::exp(-f * f / 2) / std::sqrt(2 * std::numbers::pi) * TailByPatterns(q.k, q.j, p);
        sum += (i == 0 || i == steps) ? value / 2 : value;
    }
    const auto share = ExactLowScoreBaseRate(q.k, q.j, q.cutOff, q.r);
    ASSERT_TRUE(share);
    EXPECT_NEAR(*share, sum * width, 1e-10);
}

INSTANTIATE_TEST_SUITE_P(Cases, BruteForceTest,
                         ::testing::Values(Question{"eight_two_fifth_pct", 8, 2, kFifthPercentile, .4},
                                           Question{"five_three_minus1", 5, 3, -1, .7},
                                           Question{"ten_one_minus1_5", 10, 1, -1.5, .3},
                                           Question{"six_six_minus1", 6, 6, -1, .55},
                                           Question{"four_two_high_r", 4, 2, -1.5, .97},
                                           Question{"seven_four_above_mean", 7, 4, .5, .2}),
                         [](const auto &info) { return std::string(info.param.name); });

// Uncorrelated tests: the binomial tail of Phi(c) itself.
TEST(ExactBaseRateTest, UncorrelatedTestsAreBinomial) {
    for (const auto &[k, j] : {std::pair{12, 3}, {6, 1}, {10, 10}, {3, 2}}) {
        SCOPED_TRACE(testing::Message() << j << " of " << k);
        const double p = ExactProportionBelow(kFifthPercentile);
        EXPECT_NEAR(*ExactLowScoreBaseRate(k, j, kFifthPercentile, 0), TailByPatterns(k, j, p), 1e-14);
        // Barely correlated goes through the quadrature instead.
        EXPECT_NEAR(*ExactLowScoreBaseRate(k, j, kFifthPercentile, 1e-12), TailByPatterns(k, j, p), 1e-9);
    }
}

// Two tests and a cut-off at the mean: the bivariate normal orthant,
// P(both low) = 1/4 + asin(r) / (2 pi) (Sheppard 1899), and P(one or both)
// is one minus both high, which is the same orthant.
TEST(ExactBaseRateTest, TwoTestsAtTheMeanFollowSheppard) {
    for (double r : {.05, .3, .5, .7, .9, .99}) {
        SCOPED_TRACE(testing::Message() << "r = " << r);
        const double both = 0.25 + std::asin(r) / (2 * std::numbers::pi);
        EXPECT_NEAR(*ExactLowScoreBaseRate(2, 2, 0, r), both, 1e-12);
        EXPECT_NEAR(*ExactLowScoreBaseRate(2, 1, 0, r), 1 - both, 1e-12);
    }
}

// Tests that are all one test: at least one low score is as common as one
// low score, Phi(c), whatever j.
TEST(ExactBaseRateTest, PerfectlyCorrelatedTestsAreOneTest) {
    for (double c : {-2.0, kFifthPercentile, -1.0, 0.0}) {
        SCOPED_TRACE(testing::Message() << "cut-off " << c);
        EXPECT_NEAR(*ExactLowScoreBaseRate(12, 1, c, 1), ExactProportionBelow(c), 1e-15);
        EXPECT_NEAR(*ExactLowScoreBaseRate(12, 12, c, 1), ExactProportionBelow(c), 1e-15);
        EXPECT_NEAR(*ExactLowScoreBaseRate(12, 1, c, 1 - 1e-10), ExactProportionBelow(c), 1e-3);
        EXPECT_NEAR(*ExactLowScoreBaseRate(12, 12, c, 1 - 1e-10), ExactProportionBelow(c), 1e-3);
    }
}

TEST(ExactBaseRateTest, RefusesQuestionsWithoutAnAnswer) {
    EXPECT_FALSE(ExactLowScoreBaseRate(0, 1, -1, .5)) << "no tests";
    EXPECT_FALSE(ExactLowScoreBaseRate(5, 0, -1, .5)) << "at least none";
    EXPECT_FALSE(ExactLowScoreBaseRate(5, 6, -1, .5)) << "more than k";
    EXPECT_FALSE(ExactLowScoreBaseRate(5, 2, -1, -.1)) << "negative common r";
    EXPECT_FALSE(ExactLowScoreBaseRate(5, 2, -1, 1.1)) << "r above 1";
    EXPECT_FALSE(ExactLowScoreBaseRate(5, 2, NAN, .5)) << "no cut-off";
}

class SimulationTest : public ::testing::TestWithParam<Question> {};

// An equicorrelated matrix simulated must land on the exact share within
// four of its standard errors (a false alarm once in 16 000 runs, and the
// generator starts from a fixed value, so never).
TEST_P(SimulationTest, AgreesWithTheExactShareWithinItsStandardError) {
    const Question &q = GetParam();
    const auto simulated =
        SimulateLowScoreBaseRate(CorrelationMatrix::Uniform(q.k, q.r), q.j, q.cutOff, 200000, 20071);
    ASSERT_TRUE(simulated);
    const double exact = *ExactLowScoreBaseRate(q.k, q.j, q.cutOff, q.r);
    EXPECT_NEAR(simulated->share, exact, 4 * simulated->standardError);
    EXPECT_NEAR(simulated->standardError, std::sqrt(exact * (1 - exact) / 200000), 2e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, SimulationTest,
                         ::testing::Values(Question{"twelve_three_fifth_pct", 12, 3, kFifthPercentile, .5},
                                           Question{"six_one_minus1", 6, 1, -1, .3},
                                           Question{"four_four_mean", 4, 4, 0, .8},
                                           Question{"eight_two_independent", 8, 2, -1, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SimulationTest, SameStartSameShareOtherStartOtherDraws) {
    const auto r = CorrelationMatrix::Uniform(6, .4);
    const auto first = SimulateLowScoreBaseRate(r, 2, -1, 20000, 7);
    const auto again = SimulateLowScoreBaseRate(r, 2, -1, 20000, 7);
    const auto other = SimulateLowScoreBaseRate(r, 2, -1, 20000, 8);
    ASSERT_TRUE(first && again && other);
    EXPECT_EQ(first->share, again->share);
    EXPECT_NE(first->share, other->share);
}

TEST(SimulationTest, RefusesAnImpossibleMatrixOrQuestion) {
    const auto impossible = CorrelationMatrix::FromRows({{1, .9, -.9}, {.9, 1, .9}, {-.9, .9, 1}});
    ASSERT_TRUE(impossible);
    EXPECT_FALSE(SimulateLowScoreBaseRate(*impossible, 1, -1, 1000, 1)) << "not positive definite";
    EXPECT_FALSE(SimulateLowScoreBaseRate(CorrelationMatrix::Uniform(3, .5), 4, -1, 1000, 1)) << "j > k";
    EXPECT_FALSE(SimulateLowScoreBaseRate(CorrelationMatrix::Uniform(3, .5), 1, -1, 0, 1)) << "no trials";
}

}  // namespace
}  // namespace morvane
