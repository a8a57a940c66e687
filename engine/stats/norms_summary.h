// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace morvane::stats {

// The raw scores of one group as counts of each distinct score. A sample of
// a million people holds a few dozen distinct raw scores, so every statistic
// below is computed exactly from these counts and the rows are never kept.
class ScoreTally {
public:
    void add(double raw, std::uint64_t times = 1) {
        counts_[raw] += times;
        total_ += times;
    }
    std::uint64_t size() const { return total_; }
    // The distinct scores with their counts, lowest first.
    std::vector<std::pair<double, std::uint64_t>> ascending() const;

private:
    std::unordered_map<double, std::uint64_t> counts_;
    std::uint64_t total_ = 0;
};

// The thresholds of the warnings a group's description carries.
struct WarningLimits {
    std::uint64_t smallGroup = 50;  // fewer people than this
    // More than this share of the group at its lowest or its highest score.
    double floorOrCeiling = 0.05;
    // A sample skewness G1 beyond this, either way: Bulmer (1979, Principles
    // of Statistics, p. 63) calls a distribution beyond +-1 highly skewed.
    double strongSkew = 1.0;
};

enum class GroupWarning { smallGroup, floorEffect, ceilingEffect, strongSkew };

// "small_group", "floor_effect", "ceiling_effect", "strong_skew": the names
// the files give the warnings.
std::string_view WarningName(GroupWarning warning);
std::optional<GroupWarning> WarningNamed(std::string_view name);

struct GroupSummary {
    std::uint64_t n = 0;
    double mean = 0;
    std::optional<double> sd;  // n - 1 in the denominator; from n = 2
    double median = 0;
    std::optional<double> skewness;  // G1, from n = 3 and a spread
    std::optional<double> kurtosis;  // G2, excess, from n = 4 and a spread
    double min = 0;
    double max = 0;
    double atMin = 0;  // share of the group at its lowest score
    double atMax = 0;
    std::vector<GroupWarning> warnings;
};

// The description of a group that holds at least one score.
//
// Skewness and kurtosis are the estimators Joanes and Gill (1998, "Comparing
// measures of sample skewness and kurtosis", The Statistician 47, 183-189)
// call G1 and G2, the ones SAS, SPSS and Excel report:
//   g1 = m3 / m2^(3/2),  G1 = g1 sqrt(n (n - 1)) / (n - 2)
//   g2 = m4 / m2^2 - 3,  G2 = ((n + 1) g2 + 6) (n - 1) / ((n - 2) (n - 3))
// with m_k the k-th central moment about the mean, divided by n.
GroupSummary Summarise(const ScoreTally &tally, const WarningLimits &limits = {});

}  // namespace morvane::stats
