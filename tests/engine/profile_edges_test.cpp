// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/number_text.h"
#include "engine/profile.h"

namespace morvane {
namespace {

// Inputs as the window reads them from typed texts.
StandardScoreInput On(ScaleId scale, const char *text) { return {scale, TextToNumber(text)}; }
RawScoreInput Raw(const char *score, const char *mean, const char *sd) {
    return {TextToNumber(score), TextToNumber(mean), TextToNumber(sd)};
}

struct RangeCase {
    const char *name;
    BandSystem system;
    ConversionInput input;
    std::string label;
};

void PrintTo(const RangeCase &c, std::ostream *out) { *out << c.name; }

class RangeEdgeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeEdgeTest, TheSentenceNamesTheRange) {
    const RangeCase &c = GetParam();
    ProfileSettings settings;
    settings.bandSystem = c.system;
    const ScoreProfile profile = MakeProfile(c.input, settings);
    EXPECT_EQ(profile.band->label, c.label);
    EXPECT_NE(profile.sentence.find("in the " + c.label + " range"), std::string::npos) << profile.sentence;
}

// AACN's own columns (Guilmette et al., 2020): T 37-43 is low average, 44-56
// average, 57-62 high average; percentile ranks 2-8 below average, 9-24 low
// average, 25-74 average, 75-90 high average, 98 and up exceptionally high.
// Scores without a column of their own meet the standard-score cut-points on
// z (90 and 110 are 2/3 SD from the mean), a z on a cut-point in the band
// above, each with its mirror image.
INSTANTIATE_TEST_SUITE_P(
    Edges, RangeEdgeTest,
    ::testing::Values(
        RangeCase{"aacn_t43", BandSystem::aacn, On(ScaleId::t, "43"), "low average"},
        RangeCase{"aacn_t44", BandSystem::aacn, On(ScaleId::t, "44"), "average"},
        RangeCase{"aacn_t56", BandSystem::aacn, On(ScaleId::t, "56"), "average"},
        RangeCase{"aacn_t57", BandSystem::aacn, On(ScaleId::t, "57"), "high average"},
        RangeCase{"aacn_pr1", BandSystem::aacn, On(ScaleId::percentile, "1"), "exceptionally low"},
        RangeCase{"aacn_pr2", BandSystem::aacn, On(ScaleId::percentile, "2"), "below average"},
        RangeCase{"aacn_pr24", BandSystem::aacn, On(ScaleId::percentile, "24"), "low average"},
        RangeCase{"aacn_pr25", BandSystem::aacn, On(ScaleId::percentile, "25"), "average"},
        RangeCase{"aacn_pr74", BandSystem::aacn, On(ScaleId::percentile, "74"), "average"},
        RangeCase{"aacn_pr75", BandSystem::aacn, On(ScaleId::percentile, "75"), "high average"},
        RangeCase{"aacn_pr97", BandSystem::aacn, On(ScaleId::percentile, "97"), "above average"},
        RangeCase{"aacn_pr98", BandSystem::aacn, On(ScaleId::percentile, "98"), "exceptionally high"},
        RangeCase{"aacn_iq69", BandSystem::aacn, On(ScaleId::wechsler, "69"), "exceptionally low"},
        RangeCase{"aacn_iq70", BandSystem::aacn, On(ScaleId::wechsler, "70"), "below average"},
        RangeCase{"aacn_raw43", BandSystem::aacn, Raw("43", "50", "10"), "low average"},
        RangeCase{"aacn_raw57", BandSystem::aacn, Raw("57", "50", "10"), "high average"},
        RangeCase{"aacn_raw_on_90", BandSystem::aacn, Raw("90", "100", "15"), "average"},
        RangeCase{"aacn_raw_below_90", BandSystem::aacn, Raw("89.9", "100", "15"), "low average"},
        RangeCase{"aacn_raw_below_110", BandSystem::aacn, Raw("109.9", "100", "15"), "average"},
        RangeCase{"aacn_raw_on_110", BandSystem::aacn, Raw("110", "100", "15"), "high average"},
        RangeCase{"aacn_z_on_minus_2", BandSystem::aacn, On(ScaleId::z, "-2"), "below average"},
        RangeCase{"aacn_z_below_minus_2", BandSystem::aacn, On(ScaleId::z, "-2.01"), "exceptionally low"},
        RangeCase{"aacn_z_below_2", BandSystem::aacn, On(ScaleId::z, "1.99"), "above average"},
        RangeCase{"aacn_z_on_2", BandSystem::aacn, On(ScaleId::z, "2"), "exceptionally high"},
        RangeCase{"aacn_nce_low", BandSystem::aacn, On(ScaleId::nce, "35.2"), "low average"},
        RangeCase{"aacn_nce_high", BandSystem::aacn, On(ScaleId::nce, "64.8"), "high average"},
        RangeCase{"wisc_t43", BandSystem::wiscV, On(ScaleId::t, "43"), "low average"},
        RangeCase{"wisc_t57", BandSystem::wiscV, On(ScaleId::t, "57"), "high average"},
        RangeCase{"wisc_pr2", BandSystem::wiscV, On(ScaleId::percentile, "2"), "extremely low"},
        RangeCase{"wisc_pr98", BandSystem::wiscV, On(ScaleId::percentile, "98"), "extremely high"},
        RangeCase{"wechsler_ceeb_above_80", BandSystem::traditionalWechsler, On(ScaleId::ceeb, "367"),
                  "low average"},
        RangeCase{"wechsler_ceeb_below_80", BandSystem::traditionalWechsler, On(ScaleId::ceeb, "366"),
                  "borderline"}));

struct CategoryCase {
    const char *name;
    ConversionInput input;
    ScaleId scale;
    std::string shown;
};

void PrintTo(const CategoryCase &c, std::ostream *out) { *out << c.name; }

class CategoryEdgeTest : public ::testing::TestWithParam<CategoryCase> {};

TEST_P(CategoryEdgeTest, ComesFromTheExactZ) {
    const CategoryCase &c = GetParam();
    EXPECT_EQ(MakeProfile(c.input, {})[c.scale].score.text, c.shown);
}

// Stanine = floor(2z + 5.5) and sten = floor(2z + 6), each clamped to its
// range (half an SD wide; Canfield, 1951, for the sten): the z itself decides,
// not z rounded to two decimals, and a z exactly on an edge is in the band
// above. PR 69 is z 0.4959, IQ 103.7 is z 0.2467; 10.35 - 10.1 is exactly
// 0.25, which doubles make 0.2499999999999982.
INSTANTIATE_TEST_SUITE_P(
    Edges, CategoryEdgeTest,
    ::testing::Values(CategoryCase{"pr69_sten", On(ScaleId::percentile, "69"), ScaleId::sten, "6"},
                      CategoryCase{"pr31_sten", On(ScaleId::percentile, "31"), ScaleId::sten, "5"},
                      CategoryCase{"iq103_7_stanine", On(ScaleId::wechsler, "103.7"), ScaleId::stanine, "5"},
                      CategoryCase{"iq96_3_stanine", On(ScaleId::wechsler, "96.3"), ScaleId::stanine, "5"},
                      CategoryCase{"iq103_75_on_edge", On(ScaleId::wechsler, "103.75"), ScaleId::stanine,
                                   "6"},
                      CategoryCase{"iq96_25_on_edge", On(ScaleId::wechsler, "96.25"), ScaleId::stanine, "5"},
                      CategoryCase{"z_0_25_on_edge", On(ScaleId::z, "0.25"), ScaleId::stanine, "6"},
                      CategoryCase{"raw_exactly_0_25", Raw("10.35", "10.1", "1"), ScaleId::stanine, "6"},
                      CategoryCase{"z_0_sten", On(ScaleId::z, "0"), ScaleId::sten, "6"},
                      CategoryCase{"z_minus_0_004_sten", On(ScaleId::z, "-0.004"), ScaleId::sten, "5"},
                      CategoryCase{"z_0_004_sten", On(ScaleId::z, "0.004"), ScaleId::sten, "6"}));

struct IntervalCase {
    const char *name;
    ConversionInput input;
    ScaleId scale;
    std::string interval;
};

void PrintTo(const IntervalCase &c, std::ostream *out) { *out << c.name; }

class IntervalBeyondTest : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(IntervalBeyondTest, IsBuiltFromTheUnheldScore) {
    const IntervalCase &c = GetParam();
    ProfileSettings settings;
    settings.interval = IntervalSettings{0.90, ConfidenceLevel::p95, false};
    EXPECT_EQ(MakeProfile(c.input, settings)[c.scale].interval, c.interval);
}

// r .90 at 95 %: 1.96 * 15 * sqrt(0.1) = 9.30 IQ points to each side. Raw 200
// (mean 100, SD 10) is IQ 250, so 240.7 to 259.3 lies wholly above 199; raw
// 166 is IQ 199, so its interval reaches past the top.
INSTANTIATE_TEST_SUITE_P(
    Scales, IntervalBeyondTest,
    ::testing::Values(IntervalCase{"iq_wholly_above", Raw("200", "100", "10"), ScaleId::wechsler, "199*"},
                      IntervalCase{"iq_wholly_below", Raw("0", "100", "10"), ScaleId::wechsler, "1*"},
                      IntervalCase{"z_wholly_above", Raw("200", "100", "10"), ScaleId::z, "+6.99*"},
                      IntervalCase{"iq_across_the_top", Raw("166", "100", "10"), ScaleId::wechsler,
                                   "190\u2013199*"},
                      IntervalCase{"iq_inside", Raw("130", "100", "10"), ScaleId::wechsler, "136\u2013154"}));

TEST(IntervalBeyond, RangeAndPercentileFollowTheUnheldScore) {
    ProfileSettings settings;
    settings.interval = IntervalSettings{0.90, ConfidenceLevel::p95, false};
    const ScoreProfile profile = MakeProfile(Raw("200", "100", "10"), settings);
    EXPECT_EQ(profile.bandInterval, "exceptionally high");
    EXPECT_EQ(profile.percentileInterval, "> 99.9");
    EXPECT_EQ(profile[ScaleId::wechsler].score.text, "199*");
}

}  // namespace
}  // namespace morvane
