// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "engine/conversion.h"
#include "engine/conversion_text.h"
#include "engine/number_text.h"
#include "form/calculate_command.h"
#include "tests/support/simulated_form.h"

namespace morvane {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::array<std::string, kScaleCount> Texts(const ConversionResult &result) {
    std::array<std::string, kScaleCount> texts;
    for (const ScoreScale &scale : kFormScales)
        texts[ScaleIndex(scale.id)] = ScaleText(scale.id, result[scale.id]);
    return texts;
}

// The window's form filled the way a user would type the same input.
testing::SimulatedForm FormFor(const ConversionInput &input) {
    testing::SimulatedForm form;
    if (const auto *raw = std::get_if<RawScoreInput>(&input)) {
        form[FieldId::raw] = PlainDecimal(raw->score);
        form[FieldId::rawMean] = PlainDecimal(raw->mean);
        form[FieldId::rawSd] = PlainDecimal(raw->sd);
    } else {
        const auto &standard = std::get<StandardScoreInput>(input);
        form[*ScaleOf(standard.scale).field] = PlainDecimal(standard.value);
    }
    return form;
}

struct AgreementCase {
    const char *name;
    ConversionInput input;
};

void PrintTo(const AgreementCase &c, std::ostream *out) { *out << c.name; }

class TypedApiAgreesWithTheWindow : public ::testing::TestWithParam<AgreementCase> {};

// Whatever converts a file must write what the window writes for the same
// numbers, and refuse what it refuses with the same message and field.
TEST_P(TypedApiAgreesWithTheWindow, OnTextsAndRefusals) {
    const ConversionResult typed = Convert(GetParam().input);
    testing::SimulatedForm form = FormFor(GetParam().input);
    const bool finished = CalculateCommand(form).has_value();

    ASSERT_EQ(finished, typed.converted());
    if (!finished) {
        ASSERT_EQ(form.messages.size(), 1u);
        EXPECT_EQ(form.messages.front(), RefusalMessage(*typed.refusal));
        EXPECT_EQ(form.focused, typed.refusal->field);
        return;
    }
    const auto texts = Texts(typed);
    for (const ScoreScale &scale : kFormScales)
        EXPECT_EQ(form[*scale.field], texts[ScaleIndex(scale.id)]) << scale.key;
    EXPECT_EQ(form.rangeLabelVisible, typed.anyHeld());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TypedApiAgreesWithTheWindow,
    ::testing::Values(AgreementCase{"raw", RawScoreInput{130, 100, 15}},
                      AgreementCase{"raw_fractional", RawScoreInput{87.5, 70, 12.5}},
                      AgreementCase{"raw_far_below", RawScoreInput{0, 100, 1}},
                      AgreementCase{"raw_sd_zero", RawScoreInput{100, 100, 0}},
                      AgreementCase{"raw_sd_negative", RawScoreInput{130, 100, -15}},
                      AgreementCase{"z", StandardScoreInput{ScaleId::z, 1.234}},
                      AgreementCase{"z_upper_bound", StandardScoreInput{ScaleId::z, 6.99}},
                      AgreementCase{"z_out_of_range", StandardScoreInput{ScaleId::z, -7}},
                      AgreementCase{"t", StandardScoreInput{ScaleId::t, 55}},
                      AgreementCase{"wechsler_held", StandardScoreInput{ScaleId::wechsler, 145}},
                      AgreementCase{"nce_pinned", StandardScoreInput{ScaleId::nce, 99}},
                      AgreementCase{"ceeb_lowest", StandardScoreInput{ScaleId::ceeb, 200}},
                      AgreementCase{"ceeb_below_range", StandardScoreInput{ScaleId::ceeb, 199}},
                      AgreementCase{"agct_fractional", StandardScoreInput{ScaleId::agct, 117.5}},
                      AgreementCase{"percentile", StandardScoreInput{ScaleId::percentile, 16}},
                      AgreementCase{"percentile_pinned", StandardScoreInput{ScaleId::percentile, 1}},
                      AgreementCase{"percentile_zero", StandardScoreInput{ScaleId::percentile, 0}}),
    [](const auto &info) { return std::string(info.param.name); });

struct RefusalCase {
    const char *name;
    ConversionInput input;
    Refusal refusal;
    std::string message;
};

void PrintTo(const RefusalCase &c, std::ostream *out) { *out << c.name; }

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

// A refusal names the rule and the input, and renders as the window's message.
TEST_P(Refusals, NameTheRuleAndTheInput) {
    const ConversionResult result = Convert(GetParam().input);
    ASSERT_FALSE(result.converted());
    EXPECT_EQ(*result.refusal, GetParam().refusal);
    EXPECT_EQ(RefusalMessage(*result.refusal), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Rules, Refusals,
                         ::testing::Values(RefusalCase{"raw_sd_zero",
                                                       RawScoreInput{130, 100, 0},
                                                       {RefusalReason::rawSdNotPositive, FieldId::rawSd},
                                                       "The raw score sd must be greater than 0."},
                                           RefusalCase{"raw_score_infinite",
                                                       RawScoreInput{kInf, 100, 15},
                                                       {RefusalReason::rawNotFinite, FieldId::raw},
                                                       "Raw scores are too large to convert."},
                                           RefusalCase{"raw_mean_not_a_number",
                                                       RawScoreInput{130, kNaN, 15},
                                                       {RefusalReason::rawNotFinite, FieldId::rawMean},
                                                       "Raw scores are too large to convert."},
                                           RefusalCase{"raw_sd_infinite_before_sign",
                                                       RawScoreInput{130, 100, -kInf},
                                                       {RefusalReason::rawNotFinite, FieldId::rawSd},
                                                       "Raw scores are too large to convert."},
                                           RefusalCase{"t_zero",
                                                       StandardScoreInput{ScaleId::t, 0},
                                                       {RefusalReason::outOfRange, FieldId::t},
                                                       "T scores must range from 1 to 99."},
                                           RefusalCase{"z_above",
                                                       StandardScoreInput{ScaleId::z, 6.991},
                                                       {RefusalReason::outOfRange, FieldId::z},
                                                       "z scores must range from -6.99 to +6.99."},
                                           RefusalCase{"ceeb_below",
                                                       StandardScoreInput{ScaleId::ceeb, 199},
                                                       {RefusalReason::outOfRange, FieldId::ceeb},
                                                       "CEEB scores must range from 200 to 800."},
                                           RefusalCase{"percentile_not_a_number",
                                                       StandardScoreInput{ScaleId::percentile, kNaN},
                                                       {RefusalReason::outOfRange, FieldId::percentile},
                                                       "Percentile scores must range from 1 to 99."}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RefusalMessage, AsksForInputWhenThereIsNone) {
    EXPECT_EQ(RefusalMessage({RefusalReason::noInput, FieldId::raw}),
              "Enter all 3 raw scores to calculate standard scores. Or, enter 1 standard score to convert to "
              "other standard scores.");
}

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

TEST(Convert, HoldsResultsAtTheLimitsAndMarksThem) {
    const ConversionResult result = Convert(StandardScoreInput{ScaleId::wechsler, 145});
    EXPECT_EQ(result[ScaleId::nce].value, 99);
    EXPECT_TRUE(result[ScaleId::nce].heldAtLimit);
    EXPECT_EQ(result[ScaleId::ceeb].value, 800);
    EXPECT_FALSE(result[ScaleId::ceeb].heldAtLimit);
    EXPECT_TRUE(result.anyHeld());
}

}  // namespace
}  // namespace morvane
