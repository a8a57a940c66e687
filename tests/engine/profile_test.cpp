// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/normal_curve.h"
#include "engine/profile.h"

namespace morvane {
namespace {

StandardScoreInput Iq(double value) { return {ScaleId::wechsler, value}; }
StandardScoreInput T(double value) { return {ScaleId::t, value}; }
// The converter takes no scaled score; its z stands in for it.
StandardScoreInput Scaled(double value) { return {ScaleId::z, (value - 10) / 3}; }

struct BandCase {
    const char *name;
    BandSystem system;
    ConversionInput input;
    std::string expected;
};

void PrintTo(const BandCase &c, std::ostream *out) { *out << c.name; }

class BandEdgesTest : public ::testing::TestWithParam<BandCase> {};

// A score entered on a scale the system publishes a column for is judged as
// its field shows it; any other score on its z against cut-points symmetric
// about the mean.
TEST_P(BandEdgesTest, LabelAgreesWithTheStandardScoreShown) {
    ProfileSettings settings;
    settings.bandSystem = GetParam().system;
    const ScoreProfile profile = MakeProfile(GetParam().input, settings);
    EXPECT_EQ(profile.band->label, GetParam().expected)
        << "standard score shown: " << profile[ScaleId::wechsler].score.text;
}

INSTANTIATE_TEST_SUITE_P(
    Systems, BandEdgesTest,
    ::testing::Values(BandCase{"aacn_130", BandSystem::aacn, Iq(130), "exceptionally high"},
                      BandCase{"aacn_129_5", BandSystem::aacn, Iq(129.5), "exceptionally high"},
                      BandCase{"aacn_129_4", BandSystem::aacn, Iq(129.4), "above average"},
                      BandCase{"aacn_70", BandSystem::aacn, Iq(70), "below average"},
                      BandCase{"aacn_69_5", BandSystem::aacn, Iq(69.5), "below average"},
                      BandCase{"aacn_69_4", BandSystem::aacn, Iq(69.4), "exceptionally low"},
                      BandCase{"aacn_109_5", BandSystem::aacn, Iq(109.5), "high average"},
                      BandCase{"aacn_89_5", BandSystem::aacn, Iq(89.5), "average"},
                      BandCase{"aacn_T70", BandSystem::aacn, T(70), "exceptionally high"},
                      BandCase{"aacn_T69_7", BandSystem::aacn, T(69.7), "exceptionally high"},
                      BandCase{"aacn_T69_4", BandSystem::aacn, T(69.4), "above average"},
                      BandCase{"aacn_T30", BandSystem::aacn, T(30), "below average"},
                      BandCase{"aacn_T29_4", BandSystem::aacn, T(29.4), "exceptionally low"},
                      BandCase{"aacn_scaled16", BandSystem::aacn, Scaled(16), "exceptionally high"},
                      BandCase{"aacn_scaled15_8", BandSystem::aacn, Scaled(15.8), "above average"},
                      BandCase{"aacn_scaled4", BandSystem::aacn, Scaled(4), "below average"},
                      BandCase{"aacn_scaled3_8", BandSystem::aacn, Scaled(3.8), "exceptionally low"},
                      BandCase{"wisc_130", BandSystem::wiscV, Iq(130), "extremely high"},
                      BandCase{"wisc_129_5", BandSystem::wiscV, Iq(129.5), "extremely high"},
                      BandCase{"wisc_129_4", BandSystem::wiscV, Iq(129.4), "very high"},
                      BandCase{"wisc_70", BandSystem::wiscV, Iq(70), "very low"},
                      BandCase{"wisc_69_5", BandSystem::wiscV, Iq(69.5), "very low"},
                      BandCase{"wisc_69_4", BandSystem::wiscV, Iq(69.4), "extremely low"},
                      BandCase{"wisc_T70", BandSystem::wiscV, T(70), "extremely high"},
                      BandCase{"wisc_T30", BandSystem::wiscV, T(30), "very low"},
                      BandCase{"wisc_T29_9", BandSystem::wiscV, T(29.9), "extremely low"},
                      BandCase{"wisc_scaled15_9", BandSystem::wiscV, Scaled(15.9), "very high"},
                      BandCase{"wisc_scaled3_9", BandSystem::wiscV, Scaled(3.9), "extremely low"},
                      BandCase{"wechsler_130", BandSystem::traditionalWechsler, Iq(130), "very superior"},
                      BandCase{"wechsler_129_5", BandSystem::traditionalWechsler, Iq(129.5), "very superior"},
                      BandCase{"wechsler_129_4", BandSystem::traditionalWechsler, Iq(129.4), "superior"},
                      BandCase{"wechsler_70", BandSystem::traditionalWechsler, Iq(70), "borderline"},
                      BandCase{"wechsler_69_5", BandSystem::traditionalWechsler, Iq(69.5), "borderline"},
                      BandCase{"wechsler_69_4", BandSystem::traditionalWechsler, Iq(69.4), "extremely low"},
                      BandCase{"wechsler_T30", BandSystem::traditionalWechsler, T(30), "borderline"},
                      BandCase{"wechsler_scaled4", BandSystem::traditionalWechsler, Scaled(4), "borderline"},
                      BandCase{"wechsler_raw_far_above", BandSystem::traditionalWechsler,
                               RawScoreInput{200, 100, 10}, "very superior"}));

TEST(BandEdges, ZonesBeginHalfAPointBelowTheCutOff) {
    EXPECT_EQ(EdgesOf(BandSystem::aacn, 6).lower, 129.5);
    EXPECT_EQ(EdgesOf(BandSystem::aacn, 0).upper, 69.5);
    EXPECT_TRUE(std::isinf(EdgesOf(BandSystem::aacn, 0).lower));
    EXPECT_EQ(BandSystemByKey("wisc5"), BandSystem::wiscV);
    EXPECT_EQ(BandSystemByKey("edited by hand"), BandSystem::aacn);
}

struct ZCase {
    const char *name;
    ConversionInput input;
    double expected;
};

void PrintTo(const ZCase &c, std::ostream *out) { *out << c.name; }

class ProfileZTest : public ::testing::TestWithParam<ZCase> {};

TEST_P(ProfileZTest, ComesFromWhatWasEnteredNotFromTheRoundedFields) {
    EXPECT_NEAR(ProfileZ(GetParam().input), GetParam().expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ProfileZTest,
                         ::testing::Values(ZCase{"raw", RawScoreInput{45, 30, 10}, 1.5},
                                           ZCase{"raw_beyond_the_z_scale", RawScoreInput{0, 100, 1}, -100},
                                           ZCase{"t", T(63.3), 1.33},
                                           ZCase{"nce", StandardScoreInput{ScaleId::nce, 71.06}, 1},
                                           ZCase{"percentile_exact_curve",
                                                 StandardScoreInput{ScaleId::percentile, 97.5},
                                                 1.959963984540054}));

TEST(Profile, PercentileIsExactForScoresAndKeptForAnEnteredRank) {
    EXPECT_EQ(MakeProfile(Iq(145), {}).percentileText, "99.9");
    EXPECT_EQ(MakeProfile(Iq(160), {}).percentileText, "> 99.9");
    EXPECT_EQ(MakeProfile(Iq(55), {}).percentileText, "0.1");
    EXPECT_EQ(MakeProfile(Iq(130), {}).percentileText, "97.7");
    // The classic curve puts NCE 99 at the 99th percentile exactly; the exact one does not.
    EXPECT_EQ(MakeProfile(StandardScoreInput{ScaleId::nce, 99}, {}).percentileText, "99.0");
    EXPECT_EQ(MakeProfile(StandardScoreInput{ScaleId::percentile, 97.65}, {}).percentileText, "97.7");
}

}  // namespace
}  // namespace morvane
