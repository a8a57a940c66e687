// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "engine/normal_curve.h"

namespace morvane {
namespace {

// Tests two approximations, ProportionBelow and ZFromProportion, by sweeping them against
// ExactProportionBelow and ExactZFromProportion. The exact pair is the yardstick and is itself
// held to high-precision reference values further down. When a sweep and an exact reference fail
// together, start with the exact function, because the sweep's verdict rests on it. Separate tests
// pin symmetry, infinities and NaN, which a tolerance would blur.
TEST(ProportionBelow, StaysWithinThePublishedErrorOverTheZRange) {
    for (double z = -9.0; z <= 9.0; z += 0.001)
        ASSERT_NEAR(ProportionBelow(z), ExactProportionBelow(z), 1.5e-7) << "z = " << z;
}

TEST(ProportionBelow, IsSymmetric) {
    // The tolerance is far below the approximation's own 1.5e-7 error, so accuracy alone cannot
    // pass this: both halves have to come from the same computation, mirrored.
    for (double z = 0; z <= 7.0; z += 0.01)
        ASSERT_NEAR(ProportionBelow(-z), 1 - ProportionBelow(z), 1e-15) << "z = " << z;
}

// The input is a z or a proportion, depending on the suite that uses it.
struct Reference {
    double in;
    double out;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Reference.
void PrintTo(const Reference &r, std::ostream *out) { *out << r.in << " -> " << r.out; }

class ProportionBelowReference : public ::testing::TestWithParam<Reference> {};

TEST_P(ProportionBelowReference, MatchesTheTabledValue) {
    EXPECT_NEAR(ProportionBelow(GetParam().in), GetParam().out, 5e-8) << "z = " << GetParam().in;
}

// These pin the approximation's own output. 2.326785 is what ZFromProportion gives for 0.99 below;
// it maps to 0.9900116 here because the true z is about 2.326348.
INSTANTIATE_TEST_SUITE_P(Values, ProportionBelowReference,
                         ::testing::Values(Reference{1, 0.8413447}, Reference{-1, 0.1586553},
                                           Reference{-2, 0.0227503}, Reference{1.96, 0.9750020},
                                           Reference{2.326785, 0.9900116}));

TEST(ProportionBelow, HasExactEnds) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ProportionBelow(0), 0.5);
    EXPECT_EQ(ProportionBelow(inf), 1.0);
    EXPECT_EQ(ProportionBelow(-inf), 0.0);
    // The true upper tail at 6.99 is about 1.4e-12, far wider than the spacing of doubles near 1,
    // so a result of exactly 1 would be an error.
    EXPECT_LT(ProportionBelow(6.99), 1.0);
    EXPECT_GT(ProportionBelow(6.99), 1.0 - 1e-11);
    EXPECT_TRUE(std::isnan(ProportionBelow(std::numeric_limits<double>::quiet_NaN())));
}

TEST(ZFromProportion, StaysWithinThePublishedErrorOverThePercentileRange) {
    for (double p = 0.001; p < 0.9995; p += 0.0005)
        ASSERT_NEAR(ZFromProportion(p), ExactZFromProportion(p), 4.5e-4) << "p = " << p;
}

TEST(ZFromProportion, IsSymmetric) {
    // Computing 1 - p rounds, and the inverse is steepest at the ends, but at p = 0.01 that moves
    // z by only about 2e-15.
    for (double p = 0.01; p < 0.5; p += 0.001)
        ASSERT_NEAR(ZFromProportion(1 - p), -ZFromProportion(p), 1e-12) << "p = " << p;
}

class ZFromProportionReference : public ::testing::TestWithParam<Reference> {};

TEST_P(ZFromProportionReference, MatchesTheTabledValue) {
    EXPECT_NEAR(ZFromProportion(GetParam().in), GetParam().out, 5e-7) << "p = " << GetParam().in;
}

// A more accurate formula would fail here: 0.975 expects 1.960395, while the exact z is 1.959964.
INSTANTIATE_TEST_SUITE_P(Values, ZFromProportionReference,
                         ::testing::Values(Reference{0.5, 0}, Reference{0.99, 2.326785},
                                           Reference{0.01, -2.326785}, Reference{0.84, 0.994422},
                                           Reference{0.16, -0.994422}, Reference{0.975, 1.960395}));

TEST(ZFromProportion, GivesZeroAtTheMedian) { EXPECT_EQ(ZFromProportion(0.5), 0.0); }

// References to 20 digits from a 60-digit evaluation, each at the double the
// literal rounds to. The lower tail is where a careless formula loses
// everything: 1 + erf(z) cancels long before erfc(-z) does.
class ExactProportionBelowReference : public ::testing::TestWithParam<Reference> {};

// The tolerance scales with the expected value. At z = -20 an absolute 1e-14 would accept plain 0
// in place of 2.75e-89.
TEST_P(ExactProportionBelowReference, AgreesToTheLastDigits) {
    const Reference &r = GetParam();
    EXPECT_NEAR(ExactProportionBelow(r.in), r.out, 1e-14 * r.out) << "z = " << r.in;
}

INSTANTIATE_TEST_SUITE_P(
    Tails, ExactProportionBelowReference,
    ::testing::Values(Reference{-37.5, 4.6053530095819548438e-308}, Reference{-20, 2.7536241186062336951e-89},
                      Reference{-8, 6.2209605742717841235e-16}, Reference{-3, 0.0013498980316300945267},
                      Reference{-1, 0.15865525393145705141}, Reference{0.5, 0.69146246127401310364},
                      Reference{1.96, 0.97500210485177956379}, Reference{3, 0.99865010196836990547},
                      Reference{6.99, 0.99999999999862556878}, Reference{8.2, 0.99999999999999987981}));

class ExactZFromProportionReference : public ::testing::TestWithParam<Reference> {};

TEST_P(ExactZFromProportionReference, IsWithin1e14InZ) {
    const Reference &r = GetParam();
    EXPECT_NEAR(ExactZFromProportion(r.in), r.out, 1e-14) << "p = " << r.in;
}

// Mirrored inputs differ in the last digits because 0.975 and 0.025 are rounded to doubles
// separately.
INSTANTIATE_TEST_SUITE_P(
    Tails, ExactZFromProportionReference,
    ::testing::Values(Reference{1e-300, -37.047096299361199237}, Reference{1e-100, -21.273453560965324294},
                      Reference{1e-20, -9.2623400897984075796}, Reference{1e-10, -6.3613409024040561991},
                      Reference{0.001, -3.0902323061678135354}, Reference{0.025, -1.9599639845400542118},
                      Reference{0.3, -0.52440051270804081597}, Reference{0.5, 0},
                      Reference{0.84, 0.99445788320975303998}, Reference{0.975, 1.9599639845400538556},
                      Reference{0.999, 3.0902323061678132778},
                      Reference{0.9999999999, 6.3613408896974218642}));

// Rounding p near 1 by 5.5e-17 shifts z by about 4e-11 at z = 5, but by about 9e-9 at z = 6,
// beyond the tolerance. Small proportions keep their relative precision, so the lower side can
// reach -8.
TEST(ExactNormalCurve, InverseUndoesTheCurve) {
    // Above z = 5 the upper tail is too thin for a double near 1 to hold.
    for (double z = -8; z <= 5; z += 0.01)
        ASSERT_NEAR(ExactZFromProportion(ExactProportionBelow(z)), z, 1e-9) << "z = " << z;
}

TEST(ExactNormalCurve, HasItsEnds) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Proportions 0 and 1 are valid input with infinite answers; anything outside them gives NaN.
    EXPECT_EQ(ExactZFromProportion(0), -inf);
    EXPECT_EQ(ExactZFromProportion(1), inf);
    EXPECT_TRUE(std::isnan(ExactZFromProportion(-0.1)));
    EXPECT_TRUE(std::isnan(ExactZFromProportion(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(ExactProportionBelow(-inf), 0.0);
    EXPECT_EQ(ExactProportionBelow(inf), 1.0);
}

}  // namespace
}  // namespace morvane
