// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <ostream>
#include <string>

#include "engine/conversion.h"
#include "engine/conversion_text.h"

namespace morvane {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::array<std::string, kScaleCount> Texts(const ConversionResult &result) {
    std::array<std::string, kScaleCount> texts;
    for (const ScoreScale &scale : kFormScales)
        texts[ScaleIndex(scale.id)] = ScaleText(scale.id, result[scale.id]);
    return texts;
}

struct RefusalCase {
    const char *name;
    ConversionInput input;
    Refusal refusal;
    std::string message;
};

void PrintTo(const RefusalCase &c, std::ostream *out) { *out << c.name; }

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

// Neither a typed text nor a file's cell reads as NaN, but a caller of the
// engine may pass one: it fails every comparison, so each range check must
// still refuse it rather than let it through.
TEST_P(Refusals, NameTheRuleAndTheInput) {
    const ConversionResult result = Convert(GetParam().input);
    ASSERT_FALSE(result.converted());
    EXPECT_EQ(*result.refusal, GetParam().refusal);
    EXPECT_EQ(RefusalMessage(*result.refusal), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Rules, Refusals,
                         ::testing::Values(RefusalCase{"raw_mean_not_a_number",
                                                       RawScoreInput{130, kNaN, 15},
                                                       {RefusalReason::rawNotFinite, FieldId::rawMean},
                                                       "Raw scores are too large to convert."},
                                           RefusalCase{"percentile_not_a_number",
                                                       StandardScoreInput{ScaleId::percentile, kNaN},
                                                       {RefusalReason::outOfRange, FieldId::percentile},
                                                       "Percentile scores must range from 1 to 99."}),
                         [](const auto &info) { return std::string(info.param.name); });

struct MethodCase {
    const char *name;
    ConversionInput input;
    std::array<std::string, kScaleCount> classic;
    std::array<std::string, kScaleCount> exact;
};

void PrintTo(const MethodCase &c, std::ostream *out) { *out << c.name; }

class NormalCurveChoice : public ::testing::TestWithParam<MethodCase> {};

// The classic inverse is off by up to 4.5e-4 in z, enough to move a CEEB or
// AGCT score by a point; the exact method gives the textbook value.
TEST_P(NormalCurveChoice, ChangesOnlyWhatTheCurveDecides) {
    EXPECT_EQ(Texts(Convert(GetParam().input, NormalCurveMethod::classic)), GetParam().classic);
    EXPECT_EQ(Texts(Convert(GetParam().input, NormalCurveMethod::exact)), GetParam().exact);
}

INSTANTIATE_TEST_SUITE_P(Methods, NormalCurveChoice,
                         ::testing::Values(MethodCase{"percentile_12",
                                                      StandardScoreInput{ScaleId::percentile, 12},
                                                      {"-1.18", "38", "82", "25", "382", "76", "12"},
                                                      {"-1.17", "38", "82", "25", "383", "77", "12"}},
                                           MethodCase{"percentile_pin_holds_either_way",
                                                      StandardScoreInput{ScaleId::percentile, 99},
                                                      {"+2.33", "73", "135", "99", "733", "147", "99"},
                                                      {"+2.33", "73", "135", "99", "733", "147", "99"}},
                                           MethodCase{"raw_to_percentile",
                                                      RawScoreInput{145, 100, 15},
                                                      {"+3.0", "80", "145", "99*", "800", "160", "99*"},
                                                      {"+3.0", "80", "145", "99*", "800", "160", "99*"}}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
