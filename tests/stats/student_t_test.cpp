// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/stats/student_t.h"

namespace morvane::stats {
namespace {

// Student's density, integrated from 0 to t by Simpson's rule: a method that
// shares nothing with the incomplete beta function the distribution uses.
double IntegratedBelow(double t, double df) {
    const double norm =
        std::exp(std::lgamma((df + 1) / 2) - std::lgamma(df / 2)) / std::sqrt(df * std::numbers::pi);
    const auto density = [&](double x) { return norm * std::pow(1 + x * x / df, -(df + 1) / 2); };
    constexpr int steps = 20000;
    const double h = t / steps;
    double sum = density(0) + density(t);
    for (int k = 1; k < steps; ++k) sum += density(k * h) * (k % 2 == 1 ? 4 : 2);
    return 0.5 + sum * h / 3;
}

struct TCase {
    double t;
    double df;
};

class StudentTAgainstIntegration : public ::testing::TestWithParam<TCase> {};

TEST_P(StudentTAgainstIntegration, AgreesToTenPlaces) {
    const TCase &c = GetParam();
    EXPECT_NEAR(StudentTBelow(c.t, c.df), IntegratedBelow(c.t, c.df), 1e-10)
        << "t " << c.t << ", df " << c.df;
}

// Small samples are where t departs from the normal curve, and where the
// comparisons with a norm sample of 10 to 50 people use it; 7.5 checks that
// degrees of freedom need not be whole.
INSTANTIATE_TEST_SUITE_P(Values, StudentTAgainstIntegration,
                         ::testing::Values(TCase{1.0, 3}, TCase{-2.2, 9}, TCase{2.5, 7.5}, TCase{0.3, 19},
                                           TCase{-4.0, 29}, TCase{1.96, 99}));

TEST(StudentT, HasTheClosedFormsOfOneAndTwoDegrees) {
    // df 1 is the Cauchy distribution, 1/2 + atan(t)/pi; df 2 has
    // 1/2 + t / (2 sqrt(2 + t^2)).
    for (double t = -30; t <= 30; t += 0.25) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(StudentTBelow(t, 1), 0.5 + std::atan(t) / std::numbers::pi, 1e-14);
        EXPECT_NEAR(StudentTBelow(t, 2), 0.5 + t / (2 * std::sqrt(2 + t * t)), 1e-14);
    }
}

TEST(StudentT, QuantileInvertsTheClosedForms) {
    for (double p = 0.005; p < 1; p += 0.005) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(StudentTQuantile(p, 1), std::tan(std::numbers::pi * (p - 0.5)), 1e-9);
        EXPECT_NEAR(StudentTQuantile(p, 2), (2 * p - 1) / std::sqrt(2 * p * (1 - p)), 1e-10);
    }
}

TEST(StudentT, QuantileMatchesPrintedTables) {
    // Two-tailed 5 % points as every statistics table prints them (Fisher &
    // Yates 1963, table III): 12.706 at 1 df, 2.228 at 10, 2.042 at 30.
    EXPECT_NEAR(StudentTQuantile(0.975, 1), 12.706, 5e-4);
    EXPECT_NEAR(StudentTQuantile(0.975, 10), 2.228, 5e-4);
    EXPECT_NEAR(StudentTQuantile(0.975, 30), 2.042, 5e-4);
}

TEST(StudentT, RefusesWhatHasNoDistribution) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(StudentTBelow(inf, 5), 1.0);
    EXPECT_EQ(StudentTBelow(-inf, 5), 0.0);
    EXPECT_TRUE(std::isnan(StudentTBelow(1, 0)));
    EXPECT_TRUE(std::isnan(StudentTBelow(std::nan(""), 5)));
    EXPECT_TRUE(std::isnan(StudentTQuantile(0, 5)));
    EXPECT_TRUE(std::isnan(StudentTQuantile(1, 5)));
}

}  // namespace
}  // namespace morvane::stats
