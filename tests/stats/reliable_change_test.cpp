// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "engine/stats/reliable_change.h"
#include "engine/stats/stats_text.h"

namespace morvane::stats {
namespace {

GivenScore Iq(double value) { return {ScaleId::wechsler, value}; }

ChangeSettings Settings(ChangeMethod method, double retest) {
    ChangeSettings s;
    s.method = method;
    s.retest = retest;
    return s;
}

struct ChangeCase {
    const char *name;
    ChangeSettings settings;
    double before;
    double after;
    double standardError;  // worked by hand in the comment above the table
    double change;
    double index;
    ChangeVerdict verdict;
    const char *method;
};

void PrintTo(const ChangeCase &c, std::ostream *out) { *out << c.name; }

class HandWorkedChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(HandWorkedChange, GivesIndexVerdictAndMethod) {
    const ChangeCase &c = GetParam();
    const ChangeOutcome outcome = MeasureChange(Iq(c.before), Iq(c.after), c.settings);
    ASSERT_TRUE(outcome.measured()) << StatsRefusalMessage(*outcome.refusal);
    const ChangeResult &r = outcome.result;
    EXPECT_NEAR(r.standardError, c.standardError, 5e-4);
    EXPECT_NEAR(r.change, c.change, 1e-9);
    EXPECT_NEAR(r.index, c.index, 5e-4);
    EXPECT_EQ(r.verdict, c.verdict);
    EXPECT_STREQ(MethodName(r.method, r.fromSample).english, c.method);
    EXPECT_NEAR(r.p, 2 * 0.5 * std::erfc(std::fabs(c.index) / std::sqrt(2.0)), 5e-4);
}

ChangeSettings Iverson(double sd2) {
    ChangeSettings s = Settings(ChangeMethod::iverson, 0.9);
    s.sd2 = sd2;
    return s;
}

ChangeSettings Chelune(std::optional<double> practice, std::optional<double> m1, std::optional<double> m2) {
    ChangeSettings s = Settings(ChangeMethod::chelune, 0.9);
    s.practice = practice;
    s.mean1 = m1;
    s.mean2 = m2;
    return s;
}

ChangeSettings LowerBetter(ChangeSettings s) {
    s.better = Better::lower;
    return s;
}

ChangeSettings Regression() {
    ChangeSettings s = Settings(ChangeMethod::regression, 0.8);
    s.mean1 = 100;
    s.mean2 = 104;
    s.sd1 = 15;
    s.sd2 = 16;
    return s;
}

// SD 15, r .90: SEM = 15 sqrt(.1) = 4.7434, S_diff = sqrt(2) SEM = 6.7082.
//   100 -> 112: RC = 1.789, within 1.96: no reliable change.
//   100 -> 115: RC = 2.236, improved; with lower scores better, declined.
//   100 -> 85: RC = -2.236, declined.
// Iverson, SD2 20: SEM2 = 6.3246, SE = sqrt(4.7434^2 + 6.3246^2) = 7.9057;
//   100 -> 115: 1.897, no reliable change; SD2 = SD1 gives Jacobson & Truax.
// Chelune, practice 6: (115 - 100 - 6) / 6.7082 = 1.342; the same from the
//   means 98 and 104.
// Regression, r .8, M1 100, M2 104, SD1 15, SD2 16: X2' = 104 + .8 (16/15) 20
//   = 121.067 for X1 120; SEE = 16 sqrt(.36) = 9.6; 140 -> (140 - 121.067) / 9.6
//   = 1.972, improved; 105 -> -1.674, no change.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandWorkedChange,
    ::testing::Values(
        ChangeCase{"jt_within", Settings(ChangeMethod::jacobsonTruax, 0.9), 100, 112, 6.7082, 12, 1.7889,
                   ChangeVerdict::none, "Jacobson & Truax (1991)"},
        ChangeCase{"jt_improved", Settings(ChangeMethod::jacobsonTruax, 0.9), 100, 115, 6.7082, 15, 2.2361,
                   ChangeVerdict::improved, "Jacobson & Truax (1991)"},
        ChangeCase{"jt_lower_better", LowerBetter(Settings(ChangeMethod::jacobsonTruax, 0.9)), 100, 115,
                   6.7082, 15, 2.2361, ChangeVerdict::declined, "Jacobson & Truax (1991)"},
        ChangeCase{"jt_declined", Settings(ChangeMethod::jacobsonTruax, 0.9), 100, 85, 6.7082, -15, -2.2361,
                   ChangeVerdict::declined, "Jacobson & Truax (1991)"},
        ChangeCase{"iverson_wider_retest", Iverson(20), 100, 115, 7.9057, 15, 1.8974, ChangeVerdict::none,
                   "Iverson (2001)"},
        ChangeCase{"iverson_same_spread", Iverson(15), 100, 115, 6.7082, 15, 2.2361, ChangeVerdict::improved,
                   "Iverson (2001)"},
        ChangeCase{"chelune_practice", Chelune(6, std::nullopt, std::nullopt), 100, 115, 6.7082, 9, 1.3416,
                   ChangeVerdict::none, "Chelune et al. (1993)"},
        ChangeCase{"chelune_means", Chelune(std::nullopt, 98, 104), 100, 115, 6.7082, 9, 1.3416,
                   ChangeVerdict::none, "Chelune et al. (1993)"},
        ChangeCase{"regression_improved", Regression(), 120, 140, 9.6, 140 - (104 + 0.8 * 16.0 / 15 * 20),
                   1.9722, ChangeVerdict::improved, "McSweeny et al. (1993)"},
        ChangeCase{"regression_none", Regression(), 120, 105, 9.6, 105 - (104 + 0.8 * 16.0 / 15 * 20),
                   -1.6736, ChangeVerdict::none, "McSweeny et al. (1993)"}),
    [](const auto &info) { return std::string(info.param.name); });

// A retest sample's raw data: the regression fitted by least squares from the
// sums, its residual variance SS_res / (n - 2) and the standard error of
// predicting a new case, s sqrt(1 + 1/n + (x0 - mean x)^2 / SS_x), worked from
// the data. Crawford and Garthwaite's summary-data form must give the same
// from the means, SDs and r alone.
TEST(CrawfordGarthwaite, MatchesTheRegressionFittedToTheRawData) {
    const std::vector<double> x{95, 102, 88, 110, 120, 99, 105, 91, 115, 100, 108, 97};
    const std::vector<double> y{99, 108, 90, 118, 126, 100, 112, 96, 119, 107, 110, 103};
    const double n = static_cast<double>(x.size());
    const double mx = std::accumulate(x.begin(), x.end(), 0.0) / n;
    const double my = std::accumulate(y.begin(), y.end(), 0.0) / n;
    double sxx = 0, syy = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
        sxy += (x[i] - mx) * (y[i] - my);
    }
    const double slope = sxy / sxx, intercept = my - slope * mx;
    double residuals = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double e = y[i] - (intercept + slope * x[i]);
        residuals += e * e;
    }
    const double x0 = 85, y0 = 101;
    const double predicted = intercept + slope * x0;
    const double se = std::sqrt(residuals / (n - 2)) * std::sqrt(1 + 1 / n + (x0 - mx) * (x0 - mx) / sxx);

    ChangeSettings s = Settings(ChangeMethod::regression, sxy / std::sqrt(sxx * syy));
    s.mean1 = mx;
    s.mean2 = my;
    s.sd1 = std::sqrt(sxx / (n - 1));
    s.sd2 = std::sqrt(syy / (n - 1));
    s.sampleSize = n;
    const ChangeResult r = MeasureChange(Iq(x0), Iq(y0), s).result;
    EXPECT_NEAR(r.expected, predicted, 1e-9);
    EXPECT_NEAR(r.standardError, se, 1e-9);
    EXPECT_NEAR(r.index, (y0 - predicted) / se, 1e-9);
    EXPECT_EQ(r.df, 10);
    EXPECT_STREQ(MethodName(r.method, r.fromSample).english, "Crawford & Garthwaite (2007)");
    // The t test is stricter than z: the critical change exceeds 1.96 SE.
    EXPECT_GT(r.critical, 1.96 * r.standardError);
}

struct RefusalCase {
    const char *name;
    ChangeSettings settings;
    GivenScore before;
    std::string message;
};

void PrintTo(const RefusalCase &c, std::ostream *out) { *out << c.name; }

class ChangeRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ChangeRefusal, SaysWhatIsWrong) {
    const RefusalCase &c = GetParam();
    const ChangeOutcome outcome = MeasureChange(c.before, Iq(100), c.settings);
    ASSERT_FALSE(outcome.measured());
    EXPECT_EQ(StatsRefusalMessage(*outcome.refusal), c.message);
}

ChangeSettings WithSd2(double sd2) {
    ChangeSettings s = Settings(ChangeMethod::iverson, 0.9);
    s.sd2 = sd2;
    return s;
}

ChangeSettings RegressionWithSample(double n) {
    ChangeSettings s = Regression();
    s.sampleSize = n;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeRefusal,
    ::testing::Values(
        RefusalCase{"retest_one", Settings(ChangeMethod::jacobsonTruax, 1), Iq(100),
                    "The test-retest correlation must be greater than 0 and less than 1."},
        RefusalCase{"retest_negative", Settings(ChangeMethod::jacobsonTruax, -0.3), Iq(100),
                    "The test-retest correlation must be greater than 0 and less than 1."},
        RefusalCase{"sd2_zero", WithSd2(0), Iq(100),
                    "The standard deviation at the second testing must be greater than 0."},
        RefusalCase{
            "chelune_without_gain", Chelune(std::nullopt, 100, std::nullopt), Iq(100),
            "The practice-adjusted method needs the mean practice gain, or the means at both testings."},
        RefusalCase{"regression_without_means", Settings(ChangeMethod::regression, 0.8), Iq(100),
                    "The regression-based method needs the means at both testings."},
        RefusalCase{"regression_sample_of_two", RegressionWithSample(2), Iq(100),
                    "The norm sample must hold at least 3 people."},
        RefusalCase{"before_outside_scale", Settings(ChangeMethod::jacobsonTruax, 0.9), Iq(200),
                    "First testing: Wechsler IQ scores must range from 1 to 199."}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane::stats
