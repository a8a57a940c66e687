// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/spoken_result.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace morvane {
namespace {

struct SpokenCase {
    const char *name;
    ConversionInput input;
    const char *spoken;
};

void PrintTo(const SpokenCase &c, std::ostream *out) { *out << c.name; }

class SpokenResultTest : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenResultTest, ReadsTheInputThenEveryOtherScale) {
    const SpokenCase &c = GetParam();
    const ConversionResult result = Convert(c.input);
    ASSERT_TRUE(result.converted());
    EXPECT_EQ(SpokenResult(c.input, result), c.spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SpokenResultTest,
    ::testing::Values(
        SpokenCase{"wechsler", StandardScoreInput{ScaleId::wechsler, 130},
                   "Wechsler IQ 130: z +2.0, T 70, NCE 92, CEEB 700, AGCT 140, percentile 98"},
        SpokenCase{
            "raw", RawScoreInput{130, 100, 15},
            "Raw score 130 (mean 100, sd 15): z +2.0, T 70, Wechsler IQ 130, NCE 92, CEEB 700, AGCT 140, "
            "percentile 98"},
        SpokenCase{
            "raw with fractions", RawScoreInput{23.5, 20, 2.5},
            "Raw score 23.5 (mean 20, sd 2.5): z +1.4, T 64, Wechsler IQ 121, NCE 79, CEEB 640, AGCT 128, "
            "percentile 92"},
        SpokenCase{"percentile, first in its sentence", StandardScoreInput{ScaleId::percentile, 50},
                   "percentile 50: z +0.0, T 50, Wechsler IQ 100, NCE 50, CEEB 500, AGCT 100"},
        SpokenCase{"held results say so in words", StandardScoreInput{ScaleId::wechsler, 145},
                   "Wechsler IQ 145: z +3.0, T 80, NCE 99 (held at the scale's limit), CEEB 800, AGCT 160, "
                   "percentile 99 (held at the scale's limit)"},
        SpokenCase{"negative z", StandardScoreInput{ScaleId::z, -1.5},
                   "z -1.5: T 35, Wechsler IQ 78, NCE 18, CEEB 350, AGCT 70, percentile 7"}),
    [](const ::testing::TestParamInfo<SpokenCase> &info) {
        std::string name;
        for (const char *c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

}  // namespace
}  // namespace morvane
