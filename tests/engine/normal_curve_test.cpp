#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "engine/normal_curve.h"

namespace morvane {
namespace {

double ExactProportionBelow(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// Newton's method on the exact distribution, started from the approximation.
double ExactZFromProportion(double p) {
    double z = ZFromProportion(p);
    for (int step = 0; step < 50; ++step) {
        const double density = std::exp(-0.5 * z * z) / std::sqrt(2 * M_PI);
        const double next = z - (ExactProportionBelow(z) - p) / density;
        if (next == z) break;
        z = next;
    }
    return z;
}

TEST(ProportionBelow, StaysWithinThePublishedErrorOverTheZRange) {
    for (double z = -9.0; z <= 9.0; z += 0.001)
        ASSERT_NEAR(ProportionBelow(z), ExactProportionBelow(z), 1.5e-7) << "z = " << z;
}

TEST(ProportionBelow, IsSymmetric) {
    for (double z = 0; z <= 7.0; z += 0.01)
        ASSERT_NEAR(ProportionBelow(-z), 1 - ProportionBelow(z), 1e-15) << "z = " << z;
}

struct Reference {
    double in;
    double out;
};

void PrintTo(const Reference &r, std::ostream *out) { *out << r.in << " -> " << r.out; }

class ProportionBelowReference : public ::testing::TestWithParam<Reference> {};

TEST_P(ProportionBelowReference, MatchesTheTabledValue) {
    EXPECT_NEAR(ProportionBelow(GetParam().in), GetParam().out, 5e-8) << "z = " << GetParam().in;
}

INSTANTIATE_TEST_SUITE_P(Values, ProportionBelowReference,
                         ::testing::Values(Reference{1, 0.8413447}, Reference{-1, 0.1586553},
                                           Reference{-2, 0.0227503}, Reference{1.96, 0.9750020},
                                           Reference{2.326785, 0.9900116}));

TEST(ProportionBelow, HasExactEnds) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ProportionBelow(0), 0.5);
    EXPECT_EQ(ProportionBelow(inf), 1.0);
    EXPECT_EQ(ProportionBelow(-inf), 0.0);
    EXPECT_LT(ProportionBelow(6.99), 1.0);
    EXPECT_GT(ProportionBelow(6.99), 1.0 - 1e-11);
    EXPECT_TRUE(std::isnan(ProportionBelow(std::numeric_limits<double>::quiet_NaN())));
}

TEST(ZFromProportion, StaysWithinThePublishedErrorOverThePercentileRange) {
    for (double p = 0.001; p < 0.9995; p += 0.0005)
        ASSERT_NEAR(ZFromProportion(p), ExactZFromProportion(p), 4.5e-4) << "p = " << p;
}

TEST(ZFromProportion, IsSymmetric) {
    for (double p = 0.01; p < 0.5; p += 0.001)
        ASSERT_NEAR(ZFromProportion(1 - p), -ZFromProportion(p), 1e-12) << "p = " << p;
}

class ZFromProportionReference : public ::testing::TestWithParam<Reference> {};

TEST_P(ZFromProportionReference, MatchesTheTabledValue) {
    EXPECT_NEAR(ZFromProportion(GetParam().in), GetParam().out, 5e-7) << "p = " << GetParam().in;
}

INSTANTIATE_TEST_SUITE_P(Values, ZFromProportionReference,
                         ::testing::Values(Reference{0.5, 0}, Reference{0.99, 2.326785},
                                           Reference{0.01, -2.326785}, Reference{0.84, 0.994422},
                                           Reference{0.16, -0.994422}, Reference{0.975, 1.960395}));

TEST(ZFromProportion, GivesZeroAtTheMedian) { EXPECT_EQ(ZFromProportion(0.5), 0.0); }

}  // namespace
}  // namespace morvane
