// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <ostream>
#include <string>
#include <variant>

#include "engine/case/case_file.h"
#include "engine/case/case_results.h"
#include "engine/normal_curve.h"
#include "engine/number_text.h"

namespace morvane {
namespace {

Case Example() {
    auto reading = ReadCaseFile(std::filesystem::path(MORVANE_EXAMPLES_DIR) / "battery.morvane");
    if (auto *error = std::get_if<CaseFileError>(&reading)) ADD_FAILURE() << CaseFileMessage(*error);
    return std::holds_alternative<Case>(reading) ? std::get<Case>(reading) : Case{};
}

const RowResult &Row(const CaseResults &results, const std::string &name) {
    for (const RowResult &row : results.rows)
        if (row.name == name) return row;
    ADD_FAILURE() << "no row " << name;
    return results.rows.front();
}

struct ShownRow {
    const char *name;
    const char *z;
    const char *percentile;
    const char *range;
    const char *low;
    const char *high;
};

void PrintTo(const ShownRow &row, std::ostream *out) { *out << row.name; }

class ExampleRowTest : public ::testing::TestWithParam<ShownRow> {};

// Worked by hand at 95 % (AACN labels): Verbal Comprehension 112, r = .92,
// 112 -+ 1.96 * 15 * sqrt(.08) = 103.68 to 120.32; Similarities 12 on
// scaled scores, 12 -+ 1.96 * 3 * sqrt(.14) = 9.80 to 14.20; Story Recall
// T 38, 38 -+ 1.96 * 10 * sqrt(.18) = 29.68 to 46.32; Animal Naming 14
// against 21.5 (SD 5.2), z = -7.5 / 5.2 = -1.442, 14 -+ 1.96 * 5.2 * .5
// = 8.90 to 19.10. The Memory composite of T 38 and T 32 with r = .45:
// z = -3 / sqrt(2.9) = -1.762, 73.58, Mosier's reliability
// 1 - .33 / 2.9 = .8862, 73.58 -+ 1.96 * 15 * sqrt(.1138) = 63.66 to 83.49.
TEST_P(ExampleRowTest, ShowsWhatWasWorkedByHand) {
    const CaseResults results = ResultsOf(Example());
    const RowResult &row = Row(results, GetParam().name);
    EXPECT_EQ(row.message, "");
    EXPECT_EQ(row.zText, GetParam().z);
    EXPECT_EQ(row.percentile, GetParam().percentile);
    EXPECT_EQ(row.range, GetParam().range);
    EXPECT_EQ(row.low, GetParam().low);
    EXPECT_EQ(row.high, GetParam().high);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ExampleRowTest,
    ::testing::Values(ShownRow{"Verbal Comprehension Index", "+0.80", "78.8", "high average", "104", "120"},
                      ShownRow{"Similarities", "+0.67", "74.8", "high average", "10", "14"},
                      ShownRow{"Story Recall", "-1.20", "11.5", "low average", "30", "46"},
                      ShownRow{"Animal Naming", "-1.44", "7.5", "below average", "8.9", "19.1"},
                      ShownRow{"Memory composite", "-1.76", "3.9", "below average", "64", "83"}));

TEST(CaseResultsTest, ExampleStrengthsAndWeaknesses) {
    // The ten subtests, memory tests and naming make the mean (z -0.544);
    // the index scores are compared with it from outside. Each difference and
    // critical value was worked out separately from the linear combination.
    const CaseResults results = ResultsOf(Example());
    std::string marks;
    for (std::size_t i = 0; i < 15; ++i)
        marks += results.rows[i].deviation == Deviation::strength   ? 'S'
                 : results.rows[i].deviation == Deviation::weakness ? 'W'
                                                                    : '.';
    EXPECT_EQ(marks, "S.S.WSS.S..W.W.");
    EXPECT_EQ(results.ipsativeCount, 10);
    EXPECT_NEAR(results.ipsative->mean, -0.54423, 1e-5);
    EXPECT_EQ(results.age, "9;3");
}

// The share by another route: the trapezoid rule over the common factor,
// and the chance of at least j low scores by the recursion that adds one
// test at a time.
double ShareByTrapezoid(int k, int j, double c, double r) {
    const int steps = 8000;
    const double width = 20.0 / steps;
    double sum = 0;
    for (int i = 0; i <= steps; ++i) {
        const double f = -10 + i * width;
        const double p = ExactProportionBelow((c - std::sqrt(r) * f) / std::sqrt(1 - r));
        std::vector<double> lowCount(k + 1, 0.0);
        lowCount[0] = 1;
        for (int test = 0; test < k; ++test)
            for (int n = test + 1; n >= 0; --n)
                lowCount[n] = lowCount[n] * (1 - p) + (n > 0 ? lowCount[n - 1] * p : 0);
        double atLeast = 0;
        for (int n = j; n <= k; ++n) atLeast += lowCount[n];
        const double value = std::exp(-f * f / 2) / std::sqrt(2 * std::numbers::pi) * atLeast;
        sum += (i == 0 || i == steps) ? value / 2 : value;
    }
    return sum * width;
}

TEST(CaseResultsTest, ExampleBaseRateSentence) {
    const CaseResults results = ResultsOf(Example());
    const double share = ShareByTrapezoid(15, 2, ExactZFromProportion(0.05), 0.45);
    EXPECT_EQ(results.lowScores.sentence, "2 of 15 scores are at or below the 5th percentile; " +
                                              FixedDecimal(100 * share, 1) +
                                              " % of healthy people show at least as many.");
}

TEST(CaseResultsTest, AMatrixIsSimulatedAndSaysSo) {
    Case battery = Example();
    battery.correlations.average.reset();
    battery.correlations.matrix.assign(15, std::vector<double>(15, 0.45));
    for (std::size_t i = 0; i < 15; ++i) battery.correlations.matrix[i][i] = 1;
    battery.settings.simulationTrials = 200000;
    const LowScoreCount count = ResultsOf(battery).lowScores;
    ASSERT_TRUE(count.share && count.simulated);
    const double exact = ShareByTrapezoid(15, 2, ExactZFromProportion(0.05), 0.45);
    EXPECT_NEAR(*count.share, exact, 4 * std::sqrt(exact * (1 - exact) / 200000));
    EXPECT_NE(count.sentence.find("(Monte Carlo, 200000 draws)."), std::string::npos) << count.sentence;
}

TEST(CaseResultsTest, CutOffsAndSentencesAsRead) {
    Case battery = Example();
    battery.settings.cutOff = {"z", -1.42};
    EXPECT_EQ(CutOffText(battery.settings.cutOff), "-1.42 SD");
    EXPECT_EQ(ResultsOf(battery).lowScores.low, 3) << "Coding, Word List Learning and Animal Naming";
    for (const auto &[value, text] : {std::pair{1.0, "the 1st percentile"},
                                      {2.0, "the 2nd percentile"},
                                      {3.0, "the 3rd percentile"},
                                      {2.5, "the 2.5th percentile"},
                                      {11.0, "the 11th percentile"},
                                      {16.0, "the 16th percentile"}})
        EXPECT_EQ(CutOffText({"percentile", value}), text);
    battery.settings.cutOff = {"percentile", 1};
    EXPECT_EQ(ResultsOf(battery).lowScores.sentence, "None of 15 scores is at or below the 1st percentile.");
    battery.settings.cutOff = {"percentile", 5};
    battery.correlations = {};
    EXPECT_EQ(ResultsOf(battery).lowScores.sentence,
              "2 of 15 scores are at or below the 5th percentile; how common that is needs the tests' "
              "intercorrelations (an average r of 0 or more, or a positive definite matrix).");
}

struct ProblemCase {
    const char *name;
    CaseTest test;
    std::string message;
};

void PrintTo(const ProblemCase &c, std::ostream *out) { *out << c.name; }

class RowProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(RowProblemTest, KeepsWhatWasTypedAndSaysWhy) {
    Case battery;
    battery.tests = {GetParam().test, {"B", "", "t", "50", "0.9", "", "", true}};
    const CaseResults results = ResultsOf(battery);
    EXPECT_EQ(results.rows[0].message, GetParam().message);
    EXPECT_EQ(results.rows[0].score, GetParam().test.score);
    EXPECT_EQ(results.rows[0].zText, "");
    EXPECT_EQ(results.rows[1].zText, "0.00") << "the other row still has its results";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowProblemTest,
    ::testing::Values(
        ProblemCase{"empty", {"A", "", "t", " ", "", "", "", true}, "No score."},
        ProblemCase{"letters", {"A", "", "wechsler", "12a", "", "", "", true}, "The score is not a number."},
        ProblemCase{"scaled_20",
                    {"A", "", "scaled", "20", "", "", "", true},
                    "The score is outside its scale's range."},
        ProblemCase{"percentile_100",
                    {"A", "", "percentile", "100", "", "", "", true},
                    "The score is outside its scale's range."},
        ProblemCase{"raw_without_sd",
                    {"A", "", "raw", "14", "", "21.5", "", true},
                    "A raw score or own scale needs its mean and SD."},
        ProblemCase{"raw_sd_zero", {"A", "", "raw", "14", "", "21.5", "0", true}, "The SD must be above 0."},
        ProblemCase{"reliability_1_2",
                    {"A", "", "t", "40", "1.2", "", "", true},
                    "The reliability must be a number between 0 and 1."}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CaseResultsTest, PercentileRanksWithDecimalsAsManualsPrintThem) {
    Case battery;
    battery.tests = {{"A", "", "percentile", "0.5", "", "", "", true},
                     {"B", "", "percentile", "99.95", "", "", "", true},
                     {"C", "", "own", "65", "", "50", "10", true}};
    const CaseResults results = ResultsOf(battery);
    EXPECT_EQ(results.rows[0].percentile, "0.5");
    EXPECT_EQ(results.rows[0].zText, "-2.58");
    EXPECT_EQ(results.rows[1].percentile, "> 99.9");
    EXPECT_EQ(results.rows[2].zText, "+1.50");
}

TEST(CaseResultsTest, CompositesThatCannotBeMade) {
    Case battery = Example();
    battery.tests[12].score = "";
    battery.composites.push_back({"Speed and fluency", {11, 14}});
    CaseResults results = ResultsOf(battery);
    EXPECT_EQ(Row(results, "Memory composite").message, "A test of the composite has no result.");
    EXPECT_EQ(Row(results, "Speed and fluency").message, "");
    battery.correlations = {};
    results = ResultsOf(battery);
    EXPECT_EQ(Row(results, "Speed and fluency").message, "A composite needs the tests' intercorrelations.");
}

}  // namespace
}  // namespace morvane
