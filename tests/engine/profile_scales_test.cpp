// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/profile_scales.h"

namespace morvane {
namespace {

struct ScaleCase {
    ScaleId scale;
    double z;
    std::string expected;
};

void PrintTo(const ScaleCase &c, std::ostream *out) {
    *out << "scale " << int(c.scale) << " at z " << c.z << " -> " << c.expected;
}

class ScoreOnTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScoreOnTest, ShowsTheScoreAsTheProfileTableDoes) {
    const auto &[scale, z, expected] = GetParam();
    EXPECT_EQ(ScoreOn(scale, z).text, expected);
}

// Stanines and stens take a score on an edge into the band above; the edge
// is judged on z itself, so 0.245 (shown +0.25) is still a stanine 5.
INSTANTIATE_TEST_SUITE_P(
    Edges, ScoreOnTest,
    ::testing::Values(ScaleCase{ScaleId::stanine, 0.25, "6"}, ScaleCase{ScaleId::stanine, 0.245, "5"},
                      ScaleCase{ScaleId::stanine, 0.244, "5"}, ScaleCase{ScaleId::stanine, -0.25, "5"},
                      ScaleCase{ScaleId::stanine, -0.26, "4"}, ScaleCase{ScaleId::stanine, 1.75, "9"},
                      ScaleCase{ScaleId::stanine, 1.74, "8"}, ScaleCase{ScaleId::stanine, -1.75, "2"},
                      ScaleCase{ScaleId::stanine, -1.76, "1"}, ScaleCase{ScaleId::stanine, 6.99, "9"},
                      ScaleCase{ScaleId::stanine, -6.99, "1"}, ScaleCase{ScaleId::sten, 0, "6"},
                      ScaleCase{ScaleId::sten, -0.01, "5"}, ScaleCase{ScaleId::sten, -0.004, "5"},
                      ScaleCase{ScaleId::sten, 2, "10"}, ScaleCase{ScaleId::sten, 1.99, "9"},
                      ScaleCase{ScaleId::sten, -2, "2"}, ScaleCase{ScaleId::sten, -2.01, "1"},
                      ScaleCase{ScaleId::scaled, 0, "10"}, ScaleCase{ScaleId::scaled, 1.5, "15"},
                      ScaleCase{ScaleId::scaled, 3, "19"}, ScaleCase{ScaleId::scaled, 3.2, "19*"},
                      ScaleCase{ScaleId::scaled, -3, "1"}, ScaleCase{ScaleId::scaled, -3.5, "1*"},
                      ScaleCase{ScaleId::z, 2, "+2.00"}, ScaleCase{ScaleId::z, -1.335, "-1.34"},
                      ScaleCase{ScaleId::z, -0.004, "0.00"}, ScaleCase{ScaleId::z, 6.99, "+6.99"},
                      ScaleCase{ScaleId::t, 5, "99*"}, ScaleCase{ScaleId::wechsler, 2, "130"},
                      ScaleCase{ScaleId::nce, 1, "71"}, ScaleCase{ScaleId::ceeb, -3.5, "200*"},
                      ScaleCase{ScaleId::agct, 1.5, "130"}));

TEST(ScoreOn, OwnScaleTakesTheDecimalsItWasDefinedWith) {
    EXPECT_EQ(ScoreOn(ScaleId::own, 1.25, OwnScale{100, 16}).text, "120");
    EXPECT_EQ(ScoreOn(ScaleId::own, 1.25, OwnScale{4.5, 1.5}).text, "6.4");
    EXPECT_EQ(ScoreOn(ScaleId::own, 1, OwnScale{0, 1.0 / 3}).text, "0.33");
    EXPECT_EQ(ScoreOn(ScaleId::own, -1, OwnScale{0, 20}).text, "-20");
    EXPECT_EQ(ScoreOn(ScaleId::own, 1).text, "");
    EXPECT_EQ(ScoreOn(ScaleId::own, 1, OwnScale{50, 0}).text, "");
}

struct PercentileCase {
    double percent;
    std::string expected;
};

void PrintTo(const PercentileCase &c, std::ostream *out) { *out << c.percent << " -> " << c.expected; }

class PercentileTextTest : public ::testing::TestWithParam<PercentileCase> {};

TEST_P(PercentileTextTest, HasOneDecimalWithinTheTails) {
    EXPECT_EQ(PercentileText(GetParam().percent), GetParam().expected);
}

// At the tails: IQ 145 (z 3) is 99.865, IQ 160 (z 4) 99.997, IQ 55 (z -3) 0.135.
INSTANTIATE_TEST_SUITE_P(Tails, PercentileTextTest,
                         ::testing::Values(PercentileCase{99.86501019683699, "99.9"},
                                           PercentileCase{99.9968328758167, "> 99.9"},
                                           PercentileCase{0.13498980316300957, "0.1"},
                                           PercentileCase{0.05, "0.1"}, PercentileCase{0.049, "< 0.1"},
                                           PercentileCase{99.95, "> 99.9"}, PercentileCase{99.949, "99.9"},
                                           PercentileCase{50, "50.0"}, PercentileCase{97.65, "97.7"}));

TEST(RangeBetween, UsesADashOnlyWhereItCannotReadAsASign) {
    EXPECT_EQ(RangeBetween("123", "137"), "123\u2013137");
    EXPECT_EQ(RangeBetween("+1.56", "+2.44"), "+1.56 to +2.44");
    EXPECT_EQ(RangeBetween("-0.44", "0.44"), "-0.44 to 0.44");
    EXPECT_EQ(RangeBetween("< 0.1", "2.3"), "< 0.1 to 2.3");
    EXPECT_EQ(RangeBetween("9", "9"), "9");
}

}  // namespace
}  // namespace morvane
