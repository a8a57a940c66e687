// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stats/norms_summary.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace morvane::stats {

namespace {

constexpr std::array<std::pair<GroupWarning, std::string_view>, 4> kWarningNames{{
    {GroupWarning::smallGroup, "small_group"},
    {GroupWarning::floorEffect, "floor_effect"},
    {GroupWarning::ceilingEffect, "ceiling_effect"},
    {GroupWarning::strongSkew, "strong_skew"},
}};

}  // namespace

std::string_view WarningName(GroupWarning warning) {
    for (const auto &[id, name] : kWarningNames)
        if (id == warning) return name;
    return {};
}

std::optional<GroupWarning> WarningNamed(std::string_view name) {
    for (const auto &[id, known] : kWarningNames)
        if (known == name) return id;
    return std::nullopt;
}

std::vector<std::pair<double, std::uint64_t>> ScoreTally::ascending() const {
    std::vector<std::pair<double, std::uint64_t>> scores(counts_.begin(), counts_.end());
    std::sort(scores.begin(), scores.end());
    return scores;
}

namespace {

// The score at 0-based position `index` of the sorted sample.
double ScoreAt(const std::vector<std::pair<double, std::uint64_t>> &scores, std::uint64_t index) {
    std::uint64_t below = 0;
    for (const auto &[raw, count] : scores) {
        below += count;
        if (index < below) return raw;
    }
    return scores.back().first;
}

}  // namespace

GroupSummary Summarise(const ScoreTally &tally, const WarningLimits &limits) {
    GroupSummary summary;
    const auto scores = tally.ascending();
    if (scores.empty()) return summary;
    const std::uint64_t n = tally.size();
    const double count = static_cast<double>(n);
    summary.n = n;
    summary.min = scores.front().first;
    summary.max = scores.back().first;
    summary.atMin = static_cast<double>(scores.front().second) / count;
    summary.atMax = static_cast<double>(scores.back().second) / count;
    summary.median = (ScoreAt(scores, (n - 1) / 2) + ScoreAt(scores, n / 2)) / 2;

    // Two passes over the distinct scores: the mean first, then the moments
    // about it, which keeps the sums free of the cancellation that raw power
    // sums suffer with large scores and small spreads.
    double sum = 0;
    for (const auto &[raw, times] : scores) sum += raw * static_cast<double>(times);
    summary.mean = sum / count;
    double m2 = 0, m3 = 0, m4 = 0;
    for (const auto &[raw, times] : scores) {
        const double d = raw - summary.mean;
        const double w = static_cast<double>(times);
        m2 += w * d * d;
        m3 += w * d * d * d;
        m4 += w * d * d * d * d;
    }
    const double sumSquares = m2;
    m2 /= count;
    m3 /= count;
    m4 /= count;
    if (n >= 2) summary.sd = std::sqrt(sumSquares / (count - 1));
    if (n >= 3 && m2 > 0) {
        const double g1 = m3 / std::pow(m2, 1.5);
        summary.skewness = g1 * std::sqrt(count * (count - 1)) / (count - 2);
    }
    if (n >= 4 && m2 > 0) {
        const double g2 = m4 / (m2 * m2) - 3;
        summary.kurtosis = ((count + 1) * g2 + 6) * (count - 1) / ((count - 2) * (count - 3));
    }

    if (n < limits.smallGroup) summary.warnings.push_back(GroupWarning::smallGroup);
    if (summary.atMin > limits.floorOrCeiling) summary.warnings.push_back(GroupWarning::floorEffect);
    if (summary.atMax > limits.floorOrCeiling) summary.warnings.push_back(GroupWarning::ceilingEffect);
    if (summary.skewness && std::fabs(*summary.skewness) > limits.strongSkew)
        summary.warnings.push_back(GroupWarning::strongSkew);
    return summary;
}

}  // namespace morvane::stats
