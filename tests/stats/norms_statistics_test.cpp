// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "engine/stats/norms_summary.h"
#include "engine/stats/norms_table.h"

namespace morvane::stats {
namespace {

ScoreTally TallyOf(const std::vector<double> &scores) {
    ScoreTally tally;
    for (double score : scores) tally.add(score);
    return tally;
}

// Microsoft's help for Excel's SKEW and KURT works both on the same ten
// scores; Joanes and Gill (1998) identify Excel's estimators as G1 and G2.
TEST(GroupSummary, MatchesExcelsWorkedSkewAndKurtosis) {
    const GroupSummary s = Summarise(TallyOf({3, 4, 5, 2, 3, 4, 5, 6, 4, 7}));
    EXPECT_EQ(s.n, 10u);
    EXPECT_DOUBLE_EQ(s.mean, 4.3);
    EXPECT_NEAR(*s.skewness, 0.359543, 5e-7);
    EXPECT_NEAR(*s.kurtosis, -0.1517996, 5e-8);
    EXPECT_DOUBLE_EQ(s.median, 4);
    EXPECT_EQ(s.min, 2);
    EXPECT_EQ(s.max, 7);
}

// Whole-number samples give exact integer sums: with d = n x - sum(x),
// g1 = sqrt(n) sum(d^3) / sum(d^2)^(3/2) and g2 = n sum(d^4) / sum(d^2)^2 - 3.
struct ExactMoments {
    double mean, sd, median, skewness, kurtosis;
};

ExactMoments MomentsByIntegers(const std::vector<std::int64_t> &x) {
    const std::int64_t n = static_cast<std::int64_t>(x.size());
    const std::int64_t sum = std::accumulate(x.begin(), x.end(), std::int64_t{0});
    std::int64_t s2 = 0, s3 = 0, s4 = 0;
    for (std::int64_t v : x) {
        const std::int64_t d = n * v - sum;
        s2 += d * d;
        s3 += d * d * d;
        s4 += d * d * d * d;
    }
    const double nd = static_cast<double>(n);
    const double g1 = std::sqrt(nd) * static_cast<double>(s3) / std::pow(static_cast<double>(s2), 1.5);
    const double g2 = nd * static_cast<double>(s4) / (static_cast<double>(s2) * static_cast<double>(s2)) - 3;
    std::vector<std::int64_t> sorted = x;
    std::sort(sorted.begin(), sorted.end());
    return {static_cast<double>(sum) / nd, std::sqrt(static_cast<double>(s2) / (nd * nd) / (nd - 1)),
            (sorted[(n - 1) / 2] + sorted[n / 2]) / 2.0, g1 * std::sqrt(nd * (nd - 1)) / (nd - 2),
            ((nd + 1) * g2 + 6) * (nd - 1) / ((nd - 2) * (nd - 3))};
}

TEST(GroupSummary, AgreesWithExactIntegerMoments) {
    const std::vector<std::vector<std::int64_t>> samples{
        {1, 2, 3, 4, 10},
        {0, 0, 0, 1, 1, 2, 9, 30},
        {1000001, 1000002, 1000002, 1000003, 1000007, 1000011},  // large scores, small spread
        {5, 4, 3, 2, 1, 1, 1},
    };
    for (const auto &sample : samples) {
        SCOPED_TRACE(::testing::PrintToString(sample));
        ScoreTally tally;
        for (std::int64_t v : sample) tally.add(static_cast<double>(v));
        const GroupSummary s = Summarise(tally);
        const ExactMoments e = MomentsByIntegers(sample);
        EXPECT_NEAR(s.mean, e.mean, 1e-9 * std::fabs(e.mean));
        EXPECT_NEAR(*s.sd, e.sd, 1e-10 * e.sd);
        EXPECT_EQ(s.median, e.median);
        EXPECT_NEAR(*s.skewness, e.skewness, 1e-9);
        EXPECT_NEAR(*s.kurtosis, e.kurtosis, 1e-9);
    }
}

struct WarningCase {
    std::string name;
    std::vector<double> scores;
    std::vector<GroupWarning> expected;
};

std::vector<double> Spread(int count, double first) {
    std::vector<double> scores;
    for (int i = 0; i < count; ++i) scores.push_back(first + i);
    return scores;
}

std::vector<double> With(std::vector<double> scores, double extra, int times) {
    scores.insert(scores.end(), times, extra);
    return scores;
}

TEST(GroupSummary, WarnsOfSmallGroupsFloorsCeilingsAndSkew) {
    // 100 distinct scores: 1 % at either end, no skew. Six more at the lowest
    // make 7/106 = 6.6 % there, above the 5 % line, and five make 6/105 =
    // 5.7 %; four make 5/104 = 4.8 %, below it.
    const std::vector<WarningCase> cases{
        {"even spread of 100", Spread(100, 1), {}},
        {"49 people", Spread(49, 1), {GroupWarning::smallGroup}},
        {"50 people", Spread(50, 1), {}},
        {"floor, 6.6 %", With(Spread(100, 1), 1, 6), {GroupWarning::floorEffect}},
        {"floor, 5.7 %", With(Spread(100, 1), 1, 5), {GroupWarning::floorEffect}},
        {"no floor, 4.8 %", With(Spread(100, 1), 1, 4), {}},
        {"ceiling", With(Spread(100, 1), 100, 6), {GroupWarning::ceilingEffect}},
        {"long right tail", With(With(Spread(100, 1), 300, 3), 500, 2), {GroupWarning::strongSkew}},
        {"long left tail", With(Spread(100, 1000), 1, 5), {GroupWarning::strongSkew}},
        {"one person",
         {7},
         {GroupWarning::smallGroup, GroupWarning::floorEffect, GroupWarning::ceilingEffect}},
    };
    for (const WarningCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Summarise(TallyOf(c.scores)).warnings, c.expected);
    }
}

TEST(GroupSummary, LeavesOutWhatTooFewScoresCannotEstimate) {
    const GroupSummary one = Summarise(TallyOf({7}));
    EXPECT_FALSE(one.sd);
    EXPECT_FALSE(one.skewness);
    const GroupSummary same = Summarise(TallyOf({4, 4, 4, 4, 4}));
    EXPECT_EQ(*same.sd, 0);
    EXPECT_FALSE(same.skewness);  // no spread: 0/0
    EXPECT_FALSE(same.kurtosis);
    const GroupSummary three = Summarise(TallyOf({1, 2, 6}));
    EXPECT_TRUE(three.skewness);
    EXPECT_FALSE(three.kurtosis);
}

// The norm table as a psychologist would work it out by hand: write the
// scores out one by one in order, number them 1..n, give tied scores the
// mean of their numbers, and take p = (r - a) / (n + 1 - 2a); between two
// observed scores draw a straight line.
struct HandRow {
    double raw;
    std::uint64_t frequency, cumulative;
    double p;
};

std::vector<HandRow> ByHand(std::vector<double> scores, double a, bool lowerIsBetter) {
    if (lowerIsBetter)
        std::sort(scores.begin(), scores.end(), std::greater<>());
    else
        std::sort(scores.begin(), scores.end());
    const double n = static_cast<double>(scores.size());
    const auto observedP = [&](double raw) -> std::optional<double> {
        double rankSum = 0, count = 0;
        for (std::size_t i = 0; i < scores.size(); ++i)
            if (scores[i] == raw) rankSum += static_cast<double>(i + 1), ++count;
        if (count == 0) return std::nullopt;
        return (rankSum / count - a) / (n + 1 - 2 * a);
    };
    const double low = *std::min_element(scores.begin(), scores.end());
    const double high = *std::max_element(scores.begin(), scores.end());
    std::vector<HandRow> rows;
    for (double raw = low; raw <= high; ++raw) {
        HandRow row{raw, 0, 0, 0};
        for (double s : scores) {
            if (s == raw) ++row.frequency;
            if (lowerIsBetter ? s >= raw : s <= raw) ++row.cumulative;
        }
        if (const auto p = observedP(raw)) {
            row.p = *p;
        } else {
            double below = raw, above = raw;
            while (!observedP(below)) --below;
            while (!observedP(above)) ++above;
            row.p =
                *observedP(below) + (raw - below) / (above - below) * (*observedP(above) - *observedP(below));
        }
        rows.push_back(row);
    }
    return rows;
}

void ExpectTableByHand(const std::vector<double> &scores, RankMethod method, bool lowerIsBetter) {
    const std::vector<NormRow> rows = BuildNormRows(TallyOf(scores), {method, lowerIsBetter});
    const std::vector<HandRow> expected = ByHand(scores, InfoOf(method).a, lowerIsBetter);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("raw " + std::to_string(expected[i].raw));
        EXPECT_EQ(rows[i].raw, expected[i].raw);
        EXPECT_EQ(rows[i].frequency, expected[i].frequency);
        EXPECT_EQ(rows[i].cumulative, expected[i].cumulative);
        EXPECT_NEAR(rows[i].proportion, expected[i].p, 1e-14);
        // The z is where the exact normal curve has p below it.
        EXPECT_NEAR(0.5 * std::erfc(-rows[i].z / std::sqrt(2.0)), expected[i].p, 1e-14);
    }
}

struct TableCase {
    std::string name;
    std::vector<double> scores;
};

const std::vector<TableCase> kSmallSamples{
    {"ties", {3, 5, 5, 5, 8, 8, 10}},
    {"a group of one", {7}},
    {"all equal", {4, 4, 4, 4}},
    {"n = 2", {2, 5}},
    {"gaps and ties", {0, 0, 1, 4, 4, 4, 4, 9, 12, 12}},
    {"negative scores", {-3, -1, -1, 2}},
};

TEST(NormTable, AgreesWithTheRanksWorkedByHand) {
    for (const RankMethodInfo &method : kRankMethods)
        for (bool lowerIsBetter : {false, true})
            for (const TableCase &c : kSmallSamples) {
                SCOPED_TRACE(c.name + ", " + std::string(method.name) +
                             (lowerIsBetter ? ", lower is better" : ""));
                ExpectTableByHand(c.scores, method.id, lowerIsBetter);
            }
}

// A thousand scores from a lopsided, heavily tied distribution, against the
// Blom formula worked by hand.
TEST(NormTable, AgreesWithBlomOnALargerSample) {
    std::vector<double> scores;
    std::uint32_t state = 12345;
    for (int i = 0; i < 1000; ++i) {
        state = state * 1664525u + 1013904223u;  // Numerical Recipes' linear congruential generator
        const double u = (state >> 8) / double(1u << 24);
        scores.push_back(std::floor(40 * u * u));  // 0..39, piled up at the bottom
    }
    ExpectTableByHand(scores, RankMethod::blom, false);
}

struct ShownCase {
    std::string name;
    std::vector<double> scores;
    RankMethod method;
    bool lowerIsBetter;
    // raw, pr, z, t, wechsler, scaled, stanine, sten of each row
    std::vector<std::vector<std::string>> expected;
};

// What the table shows, worked on paper. n = 2 by Blom: p = (1 - 3/8)/2.25 =
// 5/18 and (2 - 3/8)/2.25 = 13/18, 7.5 points apart; 3 and 4 lie a third and
// two thirds of the way, at 23/54 and 31/54.
TEST(NormTable, ShowsEveryScaleAsTheProfileDoes) {
    const std::vector<ShownCase> cases{
        {"all equal: PR 50",
         {4, 4, 4},
         RankMethod::blom,
         false,
         {{"4", "50.0", "0.00", "50", "100", "10", "5", "6"}}},
        {"a group of one",
         {7},
         RankMethod::vanDerWaerden,
         true,
         {{"7", "50.0", "0.00", "50", "100", "10", "5", "6"}}},
        {"n = 2",
         {2, 5},
         RankMethod::blom,
         false,
         {{"2", "27.8", "-0.59", "44", "91", "8", "4", "4"},
          {"3", "42.6", "-0.19", "48", "97", "9", "5", "5"},
          {"4", "57.4", "+0.19", "52", "103", "11", "5", "6"},
          {"5", "72.2", "+0.59", "56", "109", "12", "6", "7"}}},
        {"n = 2, lower is better",
         {2, 5},
         RankMethod::rankit,
         true,
         {{"2", "75.0", "+0.67", "57", "110", "12", "6", "7"},
          {"3", "58.3", "+0.21", "52", "103", "11", "5", "6"},
          {"4", "41.7", "-0.21", "48", "97", "9", "5", "5"},
          {"5", "25.0", "-0.67", "43", "90", "8", "4", "4"}}},
    };
    for (const ShownCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<NormRow> rows = BuildNormRows(TallyOf(c.scores), {c.method, c.lowerIsBetter});
        ASSERT_EQ(rows.size(), c.expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            std::vector<std::string> shown{std::to_string(static_cast<int>(rows[i].raw))};
            for (const std::string &cell : NormScoreCells(rows[i].z, rows[i].proportion))
                shown.push_back(cell);
            EXPECT_EQ(shown, c.expected[i]);
        }
    }
}

TEST(NormTable, GivesTheTScoreIntervalOnlyWithAReliability) {
    // r = .91: SEM = 0.3 SD, 1.96 x 3 = 5.88 T points either side of 50.
    EXPECT_EQ(IntervalCells(0, 0.91), (std::array<std::string, 2>{"44", "56"}));
    EXPECT_EQ(IntervalCells(1, 0.75), (std::array<std::string, 2>{"50", "70"}));
    EXPECT_FALSE(IntervalCells(0, std::nullopt));
}

TEST(NormTable, PutsAnAgeInTheBandFromItsEdgeUpToTheNext) {
    const std::vector<double> edges{6, 7, 8.5};
    const std::vector<std::pair<double, std::optional<std::string>>> cases{
        {6, "6-<7"},         {6.99, "6-<7"},       {7, "7-<8.5"},      {8.49, "7-<8.5"},
        {8.5, std::nullopt}, {5.99, std::nullopt}, {-1, std::nullopt},
    };
    for (const auto &[age, band] : cases) EXPECT_EQ(AgeBandOf(edges, age), band) << age;
}

TEST(NormTable, NamesItsMethodsAsTheyAreTyped) {
    EXPECT_EQ(RankMethodNamed("blom"), RankMethod::blom);
    EXPECT_EQ(RankMethodNamed("tukey"), RankMethod::tukey);
    EXPECT_EQ(RankMethodNamed("rankit"), RankMethod::rankit);
    EXPECT_EQ(RankMethodNamed("vdw"), RankMethod::vanDerWaerden);
    EXPECT_FALSE(RankMethodNamed("Blom"));
}

}  // namespace
}  // namespace morvane::stats
