// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "form/calculate_command.h"
#include "form/field_table.h"
#include "tests/support/simulated_form.h"

namespace morvane {
namespace {

using testing::SimulatedForm;
// Field texts in the order raw, raw mean, raw sd, z, T, Wechsler IQ, NCE, CEEB,
// AGCT, percentile.
using Texts = std::array<std::string, kFieldCount>;

// One row of the table: the texts put on the form, the texts expected after one run, and how that
// run is expected to end. The test chooses its branch by the message alone, so a row with an empty
// message is checked as a completed run and a row with a text as a refused one.
struct CalculateCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores.
    std::string name;
    // A list shorter than the array leaves the rest as empty strings: {"130", "100"} fills raw and
    // raw mean and leaves the other fields blank.
    Texts typed;
    Texts shown;  // after the run
    // Expected visibility of the range label after a completed run. The refused branch does not
    // read it, because there the label has to stay visible, as the test set it.
    bool rangeLabel = false;
    std::string message;  // empty when the run completes
    // Compared after completed runs too, where nullopt means that the conversion must not have
    // moved the focus.
    std::optional<FieldId> focus;
};

// A completed conversion: the raw fields stay, the seven scales are written.
CalculateCase Converts(std::string name, Texts typed, std::array<std::string, 7> scales,
                       bool rangeLabel = false) {
    Texts shown = typed;
    // Index 3 is z, the first field after the three raw ones, so scales[0] lands on z and
    // scales[6] on index 9, the percentile.
    for (std::size_t k = 0; k < scales.size(); ++k) shown[3 + k] = scales[k];
    return {std::move(name), typed, shown, rangeLabel, "", std::nullopt};
}

// A refused run: nothing on the form changes but the focus.
CalculateCase Refuses(std::string name, Texts typed, std::string message, std::optional<FieldId> focus) {
    // Passing typed twice makes the texts expected afterwards equal to those typed, so a refusal
    // that rewrites a field fails the row.
    return {std::move(name), typed, typed, true, std::move(message), focus};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CalculateCase. A failure then prints the row's name instead of the bytes of the struct.
void PrintTo(const CalculateCase &c, std::ostream *out) { *out << c.name; }

class CalculateCommandTest : public ::testing::TestWithParam<CalculateCase> {};

// Runs the command once on a form filled from the row, then compares texts and focus whatever the
// outcome. Message, label and result are checked by the branch the row belongs to.
TEST_P(CalculateCommandTest, WritesEveryScaleOrRefusesTheInput) {
    const CalculateCase &c = GetParam();
    SimulatedForm form;
    form.texts = c.typed;
    form.rangeLabelVisible = true;  // so that a refusal that touches it shows

    const bool finished = CalculateCommand(form).has_value();

    // Goes through the whole form, so a field that should have been left alone is checked as
    // strictly as one that is written. FieldIndex has to follow the order of Texts for the two
    // sides to match.
    for (FieldId field : kAllFields) EXPECT_EQ(form[field], c.shown[FieldIndex(field)]) << FieldName(field);
    EXPECT_EQ(form.focused, c.focus);
    if (c.message.empty()) {
        // The streamed front() is evaluated only when the check fails, which is when there is a
        // message to show.
        EXPECT_TRUE(form.messages.empty()) << form.messages.front();
        EXPECT_EQ(form.rangeLabelVisible, c.rangeLabel);
        EXPECT_TRUE(finished);
    } else {
        // ASSERT rather than EXPECT: the next line takes the first message, so the test has to
        // stop here if there is none.
        ASSERT_EQ(form.messages.size(), 1u);
        EXPECT_EQ(form.messages.front(), c.message);
        EXPECT_TRUE(form.rangeLabelVisible);
        EXPECT_FALSE(finished);
    }
}

// The messages as the user reads them, not the constants the code takes them from.
const std::string kMissing =
    "Enter all 3 raw scores to calculate standard scores. Or, enter 1 standard score to convert to other "
    "standard scores.";
const std::string kSdNotPositive = "The raw score sd must be greater than 0.";
const std::string kTooLarge = "Raw scores are too large to convert.";

// The expected texts follow from z. RawPath has z = (130 - 100) / 15 = 2, so T is 50 + 10 * 2 =
// 70, Wechsler 100 + 15 * 2 = 130, NCE 50 + 21.06 * 2 = 92.12, shown as 92, and CEEB 500 + 100 * 2
// = 700. A star marks a value held at its scale's limit: Wechsler 145 is z = 3, whose NCE of
// 113.18 becomes 99*. The rows that expect a star expect the range label as well.
INSTANTIATE_TEST_SUITE_P(
    Form, CalculateCommandTest,
    ::testing::Values(
        Converts("RawPath", {"130", "100", "15"}, {"+2.0", "70", "130", "92", "700", "140", "98"}),
        Converts("RawPathOverwritesStandardFields", {"130", "100", "15", "1", "", "", "", "", "", "3"},
                 {"+2.0", "70", "130", "92", "700", "140", "98"}),
        Converts("IncompleteRawFieldsFallBackToStandard", {"120", "100", "", "", "55"},
                 {"+0.5", "55", "108", "61", "550", "110", "69"}),
        Converts("LaterFilledScaleWins", {"", "", "", "", "60", "85"},
                 {"-1.0", "40", "85", "29", "400", "80", "16"}),
        Converts("RerunFromWrittenPercentile", {"", "", "", "-1.0", "40", "85", "29", "400", "80", "16"},
                 {"-0.99", "40", "85", "29", "401", "80", "16"}),
        Converts("PercentileWinsOverZ", {"", "", "", "1", "", "", "", "", "", "50"},
                 {"+0.0", "50", "100", "50", "500", "100", "50"}),
        Converts("HighWechslerHoldsNceAndPercentile", {"", "", "", "", "", "145"},
                 {"+3.0", "80", "145", "99*", "800", "160", "99*"}, true),
        Converts("LowestCeebHoldsNceAndPercentile", {"", "", "", "", "", "", "", "200"},
                 {"-3.0", "20", "55", "1*", "200", "40", "1*"}, true),
        Converts("Nce99PinsThePercentile", {"", "", "", "", "", "", "99"},
                 {"+2.33", "73", "135", "99", "733", "147", "99"}),
        Converts("RawPathHasNoPin", {"99", "50", "21.06"}, {"+2.33", "73", "135", "99", "733", "147", "99*"},
                 true),
        Converts("Percentile99PinsTheNce", {"", "", "", "", "", "", "", "", "", "99"},
                 {"+2.33", "73", "135", "99", "733", "147", "99"}),
        Converts("Percentile1PinsTheNce", {"", "", "", "", "", "", "", "", "", "1"},
                 {"-2.33", "27", "65", "1", "267", "53", "1"}),
        Converts("MedianPercentileGivesPositiveZeroZ", {"", "", "", "", "", "", "", "", "", "50"},
                 {"+0.0", "50", "100", "50", "500", "100", "50"}),
        Converts("UpperZBoundIsAccepted", {"", "", "", "6.99"},
                 {"+6.99", "99*", "199*", "99*", "800*", "199*", "99*"}, true),
        Converts("LowerZBoundIsAccepted", {"", "", "", "-6.99"},
                 {"-6.99", "1*", "1*", "1*", "200*", "1*", "1*"}, true),
        Converts("UpperCeebBoundIsAccepted", {"", "", "", "", "", "", "", "800"},
                 {"+3.0", "80", "145", "99*", "800", "160", "99*"}, true),
        Converts("ChosenFieldIsRewritten", {"", "", "", "1.234"},
                 {"+1.23", "62", "119", "76", "623", "125", "89"}),
        Converts("LonePointInZCountsAsZero", {"", "", "", "."},
                 {"+0.0", "50", "100", "50", "500", "100", "50"}),
        Converts("MarkedTextReadsAsItsNumber", {"", "", "", "", "", "", "", "", "", "99*"},
                 {"+2.33", "73", "135", "99", "733", "147", "99"}),
        Converts("RawBelowMeanIsHeldLow", {"0", "100", "1"}, {"-6.99*", "1*", "1*", "1*", "200*", "1*", "1*"},
                 true),
        Converts("RawDifferenceOverflowIsHeld", {"1e308", "-1e308", "1"},
                 {"+6.99*", "99*", "199*", "99*", "800*", "199*", "99*"}, true),
        Refuses("NothingFilled", {}, kMissing, std::nullopt),
        Refuses("TwoRawFieldsOnly", {"130", "100"}, kMissing, std::nullopt),
        Refuses("PercentileZero", {"", "", "", "", "", "", "", "", "", "0"},
                "Percentile scores must range from 1 to 99.", FieldId::percentile),
        Refuses("Percentile100", {"", "", "", "", "", "", "", "", "", "100"},
                "Percentile scores must range from 1 to 99.", FieldId::percentile),
        Refuses("ZBelowRange", {"", "", "", "-7"}, "z scores must range from -6.99 to +6.99.", FieldId::z),
        Refuses("ZJustAboveRange", {"", "", "", "6.991"}, "z scores must range from -6.99 to +6.99.",
                FieldId::z),
        Refuses("TPoint", {"", "", "", "", "."}, "T scores must range from 1 to 99.", FieldId::t),
        Refuses("TBlank", {"", "", "", "", " "}, "T scores must range from 1 to 99.", FieldId::t),
        Refuses("WechslerZero", {"", "", "", "", "", "0"}, "Wechsler IQ scores must range from 1 to 199.",
                FieldId::wechsler),
        Refuses("NceTooHigh", {"", "", "", "", "", "", "100"}, "NCE scores must range from 1 to 99.",
                FieldId::nce),
        Refuses("CeebJustBelowRange", {"", "", "", "", "", "", "", "199"},
                "CEEB scores must range from 200 to 800.", FieldId::ceeb),
        Refuses("AgctTooHigh", {"", "", "", "", "", "", "", "", "200"},
                "AGCT scores must range from 1 to 199.", FieldId::agct),
        Refuses("OverflowingZ", {"", "", "", "1e400"}, "z scores must range from -6.99 to +6.99.",
                FieldId::z),
        Refuses("RawSdZero", {"130", "100", "0"}, kSdNotPositive, FieldId::rawSd),
        Refuses("RawSdZeroAtTheMean", {"100", "100", "0", "1"}, kSdNotPositive, FieldId::rawSd),
        Refuses("RawSdNegative", {"130", "100", "-15"}, kSdNotPositive, FieldId::rawSd),
        Refuses("RawScoreOverflows", {"1e400", "100", "15"}, kTooLarge, FieldId::raw),
        Refuses("RawMeanOverflows", {"130", "-1e999", "15"}, kTooLarge, FieldId::rawMean),
        Refuses("RawSdOverflows", {"130", "100", "1e999"}, kTooLarge, FieldId::rawSd),
        // Too large comes before the sign: an SD of minus infinity is not "not positive".
        Refuses("RawSdOverflowsNegative", {"130", "100", "-1e999"}, kTooLarge, FieldId::rawSd)),
    [](const auto &info) { return info.param.name; });

// The first run fills the standard fields, so the second starts with both groups filled and has to
// take the raw one again. Reading back a rounded field could shift the results, as
// RerunFromWrittenPercentile shows, where -1.0 turns into -0.99. Here z is (87.5 - 70) / 12.5 =
// 1.4.
TEST(CalculateCommand, SecondRunOnTheRawPathWritesTheSameResults) {
    SimulatedForm form;
    form[FieldId::raw] = "87.5";
    form[FieldId::rawMean] = "70";
    form[FieldId::rawSd] = "12.5";
    CalculateCommand(form);
    // A copy, since the second run writes into form.texts itself.
    const auto first = form.texts;
    CalculateCommand(form);
    EXPECT_EQ(form.texts, first);
}

}  // namespace
}  // namespace morvane
