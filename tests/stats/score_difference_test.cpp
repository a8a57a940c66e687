// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "engine/stats/score_difference.h"
#include "engine/stats/stats_text.h"

namespace morvane::stats {
namespace {

double Phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

GivenScore Iq(double value) { return {ScaleId::wechsler, value}; }

DifferenceSettings CheckValueSettings() {
    DifferenceSettings s;
    s.reliabilityA = 0.95;
    s.reliabilityB = 0.92;
    s.correlation = 0.65;
    return s;
}

// The worked check value a psychologist can redo on paper: IQ 110 against
// 100, r_AA .95, r_BB .92, r_AB .65. SE_diff = 15 sqrt(.13) = 5.408, z = 1.849,
// p = .064; the base rate 2 [1 - Phi(10 / (15 sqrt(.70)))] = 42.6 %.
TEST(ScoreDifference, GivesTheCheckValue) {
    const DifferenceOutcome outcome = CompareScores(Iq(110), Iq(100), CheckValueSettings());
    ASSERT_TRUE(outcome.compared());
    const DifferenceResult &r = outcome.result;
    EXPECT_DOUBLE_EQ(r.difference, 10);
    EXPECT_NEAR(r.standardError, 5.4083, 5e-5);
    EXPECT_NEAR(r.index, 1.8490, 5e-5);
    EXPECT_NEAR(r.p, 0.0645, 5e-5);
    EXPECT_NEAR(r.critical, 10.600, 5e-4);  // 1.96 SE
    EXPECT_FALSE(r.reliable);
    ASSERT_TRUE(r.baseRate);
    EXPECT_EQ(r.baseRate->method, BaseRateMethod::payneJones);
    EXPECT_NEAR(r.baseRate->proportion, 0.4256, 5e-5);
}

struct LevelCase {
    ConfidenceLevel level;
    Tails tails;
    double multiplier;  // from the normal table
    bool reliable;      // for the check value's z of 1.849
};

class CriticalDifference : public ::testing::TestWithParam<LevelCase> {};

TEST_P(CriticalDifference, IsTheTabledMultipleOfTheStandardError) {
    const LevelCase &c = GetParam();
    DifferenceSettings s = CheckValueSettings();
    s.level = c.level;
    s.tails = c.tails;
    const DifferenceResult r = CompareScores(Iq(110), Iq(100), s).result;
    EXPECT_NEAR(r.critical, c.multiplier * 15 * std::sqrt(0.13), 2e-3);
    EXPECT_EQ(r.reliable, c.reliable);
    // One-tailed halves the p and the base rate; the observed direction is
    // the one tested.
    EXPECT_NEAR(r.p, (c.tails == Tails::two ? 2 : 1) * (1 - Phi(10 / (15 * std::sqrt(0.13)))), 1e-12);
}

// 68 % two-tailed is the traditional one standard error, as in the
// confidence intervals, and one-tailed it is the same alpha (31.7 %) on one side.
INSTANTIATE_TEST_SUITE_P(Levels, CriticalDifference,
                         ::testing::Values(LevelCase{ConfidenceLevel::p68, Tails::two, 1.0, true},
                                           LevelCase{ConfidenceLevel::p90, Tails::two, 1.6449, true},
                                           LevelCase{ConfidenceLevel::p95, Tails::two, 1.9600, false},
                                           LevelCase{ConfidenceLevel::p99, Tails::two, 2.5758, false},
                                           LevelCase{ConfidenceLevel::p68, Tails::one, 0.4753, true},
                                           LevelCase{ConfidenceLevel::p90, Tails::one, 1.2816, true},
                                           LevelCase{ConfidenceLevel::p95, Tails::one, 1.6449, true},
                                           LevelCase{ConfidenceLevel::p99, Tails::one, 2.3263, false}));

// The share of people whose two scores differ by at least d, integrated over
// the bivariate normal distribution of the two standardised scores: given
// A = a, B is normal with mean r a and variance 1 - r^2. Nothing here assumes
// Payne and Jones's closed form.
double IntegratedBaseRate(double d, double r) {
    const double spread = std::sqrt(1 - r * r);
    const auto inner = [&](double a) {
        const double density = std::exp(-a * a / 2) / std::sqrt(2 * M_PI);
        return density * (Phi((a - d - r * a) / spread) + 1 - Phi((a + d - r * a) / spread));
    };
    constexpr int steps = 8000;
    const double lo = -12, h = 24.0 / steps;
    double sum = inner(lo) + inner(-lo);
    for (int k = 1; k < steps; ++k) sum += inner(lo + k * h) * (k % 2 == 1 ? 4 : 2);
    return sum * h / 3;
}

struct BaseRateCase {
    GivenScore a;
    GivenScore b;
    double correlation;
};

class PayneJonesBaseRate : public ::testing::TestWithParam<BaseRateCase> {};

TEST_P(PayneJonesBaseRate, IsTheShareOfTheBivariateNormal) {
    const BaseRateCase &c = GetParam();
    DifferenceSettings s;
    s.reliabilityA = s.reliabilityB = 0.95;
    s.correlation = c.correlation;
    s.metric = ScaleId::t;
    const DifferenceResult r = CompareScores(c.a, c.b, s).result;
    ASSERT_TRUE(r.baseRate);
    EXPECT_NEAR(r.baseRate->proportion, IntegratedBaseRate(std::fabs(r.difference) / 10, c.correlation),
                1e-9);
}

// Scores on different scales, raw ones and percentile ranks, all on the T
// metric; correlations from negative to the reliabilities' ceiling.
INSTANTIATE_TEST_SUITE_P(
    Cases, PayneJonesBaseRate,
    ::testing::Values(BaseRateCase{{ScaleId::wechsler, 118}, {ScaleId::wechsler, 103}, 0.6},
                      BaseRateCase{{ScaleId::t, 35}, {ScaleId::z, 0.8}, 0.3},
                      BaseRateCase{{std::nullopt, 27, 20, 4}, {ScaleId::ceeb, 420}, -0.2},
                      BaseRateCase{{ScaleId::percentile, 9}, {ScaleId::nce, 71}, 0.95},
                      BaseRateCase{{ScaleId::agct, 100}, {ScaleId::agct, 100}, 0.5}));

// A small control sample, standardised with its own means and SDs: the
// difference of a new person's standardised scores against the sample's
// difference scores by Crawford & Howell's (1998) single-case t,
// (D - mean D) / (s_D sqrt((n + 1) / n)), worked from the raw data.
TEST(CrawfordHowellGarthwaite, IsTheSingleCaseTestOnTheSamplesDifferences) {
    const std::vector<double> a{12, 15, 9, 20, 17, 11, 14, 16, 13, 18};
    const std::vector<double> b{10, 16, 8, 17, 18, 9, 11, 15, 14, 15};
    const double n = static_cast<double>(a.size());
    const auto mean = [n](const std::vector<double> &x) {
        return std::accumulate(x.begin(), x.end(), 0.0) / n;
    };
    const double ma = mean(a), mb = mean(b);
    double saa = 0, sbb = 0, sab = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
        sab += (a[i] - ma) * (b[i] - mb);
    }
    const double sda = std::sqrt(saa / (n - 1)), sdb = std::sqrt(sbb / (n - 1)),
                 rab = sab / std::sqrt(saa * sbb);
    std::vector<double> d;
    for (std::size_t i = 0; i < a.size(); ++i) d.push_back((a[i] - ma) / sda - (b[i] - mb) / sdb);
    const double md = mean(d);
    double sdd = 0;
    for (const double x : d) sdd += (x - md) * (x - md);
    sdd = std::sqrt(sdd / (n - 1));

    const GivenScore patientA{std::nullopt, 19, ma, sda}, patientB{std::nullopt, 9, mb, sdb};
    const double t = ((19 - ma) / sda - (9 - mb) / sdb - md) / (sdd * std::sqrt((n + 1) / n));

    DifferenceSettings s;
    s.reliabilityA = s.reliabilityB = 0.9;
    s.correlation = rab;
    s.sampleSize = n;
    s.metric = ScaleId::z;
    const DifferenceResult r = CompareScores(patientA, patientB, s).result;
    ASSERT_TRUE(r.baseRate);
    EXPECT_EQ(r.baseRate->method, BaseRateMethod::crawfordHowellGarthwaite);
    EXPECT_NEAR(r.baseRate->index, t, 1e-12);
    EXPECT_EQ(r.baseRate->df, 9);
}

TEST(CrawfordHowellGarthwaite, ApproachesPayneJonesAsTheSampleGrows) {
    DifferenceSettings s = CheckValueSettings();
    const double payneJones = CompareScores(Iq(110), Iq(100), s).result.baseRate->proportion;
    double previous = 1;
    for (const double n : {5.0, 20.0, 100.0, 1e6}) {
        SCOPED_TRACE(n);
        s.sampleSize = n;
        const double estimate = CompareScores(Iq(110), Iq(100), s).result.baseRate->proportion;
        // A small sample makes a difference look less rare, never more.
        EXPECT_GT(estimate, payneJones);
        EXPECT_LT(estimate, previous);
        previous = estimate;
    }
    EXPECT_NEAR(previous, payneJones, 1e-5);
}

struct RefusalCase {
    const char *name;
    DifferenceSettings settings;
    GivenScore a;
    GivenScore b;
    std::string message;
};

void PrintTo(const RefusalCase &c, std::ostream *out) { *out << c.name; }

class DifferenceRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DifferenceRefusal, SaysWhatIsWrong) {
    const RefusalCase &c = GetParam();
    const DifferenceOutcome outcome = CompareScores(c.a, c.b, c.settings);
    ASSERT_FALSE(outcome.compared());
    EXPECT_EQ(StatsRefusalMessage(*outcome.refusal), c.message);
}

DifferenceSettings With(double raa, double rbb, std::optional<double> rab = std::nullopt,
                        std::optional<double> n = std::nullopt, ScaleId metric = ScaleId::wechsler) {
    DifferenceSettings s;
    s.reliabilityA = raa;
    s.reliabilityB = rbb;
    s.correlation = rab;
    s.sampleSize = n;
    s.metric = metric;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DifferenceRefusal,
    ::testing::Values(
        RefusalCase{"reliability_a_one", With(1, 0.9), Iq(100), Iq(100),
                    "The reliability of score A must be greater than 0 and less than 1."},
        RefusalCase{"reliability_b_zero", With(0.9, 0), Iq(100), Iq(100),
                    "The reliability of score B must be greater than 0 and less than 1."},
        RefusalCase{"reliability_b_percent", With(0.9, 85), Iq(100), Iq(100),
                    "The reliability of score B must be greater than 0 and less than 1."},
        // sqrt(.95 x .92) = .9349: a correlation of .94 is impossible.
        RefusalCase{
            "correlation_above_ceiling", With(0.95, 0.92, 0.94), Iq(100), Iq(100),
            "The correlation of the two tests cannot exceed the geometric mean of their reliabilities, "
            "0.935."},
        RefusalCase{"correlation_minus_one", With(0.9, 0.9, -1), Iq(100), Iq(100),
                    "The correlation of the two tests must be greater than -1 and less than 1."},
        RefusalCase{"sample_of_one", With(0.9, 0.9, 0.5, 1), Iq(100), Iq(100),
                    "The norm sample must hold at least 2 people."},
        RefusalCase{"sample_without_correlation", With(0.9, 0.9, std::nullopt, 30), Iq(100), Iq(100),
                    "The size of the norm sample is used only with the correlation of the two tests."},
        RefusalCase{
            "percentile_metric", With(0.9, 0.9, std::nullopt, std::nullopt, ScaleId::percentile), Iq(100),
            Iq(100),
            "The common metric must be a scale with a mean and a standard deviation: z, T, Wechsler IQ, NCE, "
            "CEEB or AGCT."},
        RefusalCase{"score_b_outside_t",
                    With(0.9, 0.9),
                    Iq(100),
                    {ScaleId::t, 120},
                    "Score B: T scores must range from 1 to 99."},
        RefusalCase{"score_a_raw_sd_zero",
                    With(0.9, 0.9),
                    {std::nullopt, 12, 10, 0},
                    Iq(100),
                    "Score A: The raw score sd must be greater than 0."}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DifferenceRefusal, AllowsTheCorrelationAtItsCeiling) {
    EXPECT_TRUE(CompareScores(Iq(110), Iq(100), With(0.81, 0.64, 0.72)).compared());
}

}  // namespace
}  // namespace morvane::stats
