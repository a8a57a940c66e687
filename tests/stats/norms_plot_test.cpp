// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/norms_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "engine/stats/norms_table.h"

namespace morvane::cli {
namespace {

stats::NormGroup GroupOf(const std::string &name, const std::vector<double> &scores) {
    stats::ScoreTally tally;
    for (double score : scores) tally.add(score);
    return {name, stats::Summarise(tally), stats::BuildNormRows(tally)};
}

std::vector<double> Numbers(const std::string &svg, const std::string &pattern) {
    std::vector<double> found;
    const std::regex expression(pattern);
    for (auto match = std::sregex_iterator(svg.begin(), svg.end(), expression);
         match != std::sregex_iterator(); ++match)
        found.push_back(std::stod((*match)[1]));
    return found;
}

// The polyline's points as (x, y) pairs.
std::vector<std::pair<double, double>> Points(const std::string &svg, const std::string &className) {
    std::smatch match;
    std::vector<std::pair<double, double>> points;
    if (!std::regex_search(svg, match, std::regex("class=\"" + className + "\"[^>]*points=\"([^\"]*)\"")))
        return points;
    const std::string list = match[1];
    const std::regex pair("(-?[0-9.]+),(-?[0-9.]+)");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), pair); it != std::sregex_iterator(); ++it)
        points.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    return points;
}

TEST(NormsPlot, BarsAreAsTallAsTheirCounts) {
    // Raw 3 once, 4 three times, 5 twice, 7 once; nobody had 6.
    const std::string svg = NormsPlotSvg(GroupOf("all", {3, 4, 4, 4, 5, 5, 7}), false);
    const std::vector<double> heights = Numbers(svg, "class=\"bar\"[^>]* height=\"([0-9.]+)\"");
    ASSERT_EQ(heights.size(), 4u);
    const double one = heights[0];
    EXPECT_NEAR(heights[1], 3 * one, 0.02);
    EXPECT_NEAR(heights[2], 2 * one, 0.02);
    EXPECT_NEAR(heights[3], one, 0.02);
}

// The normal curve is n times the density of N(mean, SD), so its peak, at
// the mean, is n / (SD sqrt(2 pi)) people: 7 / (sd sqrt(2 pi)) here, drawn on
// the same scale as the bars.
TEST(NormsPlot, TheNormalCurvePeaksAtTheDensityTimesN) {
    const std::vector<double> scores{3, 4, 4, 4, 5, 5, 7};
    const stats::NormGroup group = GroupOf("all", scores);
    const std::string svg = NormsPlotSvg(group, false);
    double mean = 0;
    for (double s : scores) mean += s;
    mean /= double(scores.size());
    double squares = 0;
    for (double s : scores) squares += (s - mean) * (s - mean);
    const double sd = std::sqrt(squares / double(scores.size() - 1));
    const double peak = 7 / (sd * std::sqrt(2 * std::numbers::pi));

    const double oneBar = Numbers(svg, "class=\"bar\"[^>]* height=\"([0-9.]+)\"").front();
    const std::vector<std::pair<double, double>> curve = Points(svg, "normal");
    ASSERT_EQ(curve.size(), 121u);
    double lowestY = curve.front().second;
    for (const auto &point : curve) lowestY = std::min(lowestY, point.second);
    const double baseline = Numbers(svg, "class=\"bar\"[^>]* y=\"([0-9.]+)\"").front() + oneBar;
    // A step of the curve may miss the mean by half a step's height change.
    EXPECT_NEAR((baseline - lowestY) / oneBar, peak, 0.01);
}

TEST(NormsPlot, TheTCurveHasAPointForEveryRowOfTheTable) {
    const stats::NormGroup group = GroupOf("6-<7", {10, 12, 12});
    const std::string svg = NormsPlotSvg(group, false);
    EXPECT_EQ(Points(svg, "t").size(), group.rows.size());
    // Rising for higher is better: each T above the one before, drawn higher.
    const auto points = Points(svg, "t");
    for (std::size_t k = 1; k < points.size(); ++k) EXPECT_LT(points[k].second, points[k - 1].second);
    EXPECT_NE(svg.find("group 6-&lt;7"), std::string::npos);
    EXPECT_EQ(svg.find("6-<7"), std::string::npos);
}

TEST(NormsPlot, AGroupOfOneHasABarAndNoCurve) {
    const std::string svg = NormsPlotSvg(GroupOf("one", {20}), false);
    EXPECT_EQ(Numbers(svg, "class=\"bar\"[^>]* height=\"([0-9.]+)\"").size(), 1u);
    EXPECT_TRUE(Points(svg, "normal").empty());
    EXPECT_EQ(Points(svg, "t").size(), 1u);
}

TEST(NormsPlot, FileNamesKeepOnlyWhatAFolderTakes) {
    const struct {
        const char *group;
        const char *file;
    } cases[] = {{"6-<7", "6-_7.svg"},
                 {"grade 3", "grade_3.svg"},
                 {"a/b", "a_b.svg"},
                 {"..", "_...svg"},
                 {"Müller", "Müller.svg"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(PlotFileName(c.group), c.file);
    }
}

}  // namespace
}  // namespace morvane::cli
