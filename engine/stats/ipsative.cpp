// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stats/ipsative.h"

#include <cmath>

#include "engine/normal_curve.h"

namespace morvane {

std::optional<IpsativeProfile> Ipsative(const std::vector<IpsativeScore> &scores,
                                        const IpsativeSettings &settings) {
    double sum = 0, errorSum = 0;
    std::size_t m = 0;
    for (const IpsativeScore &score : scores) {
        if (!(score.reliability > 0 && score.reliability < 1) || !std::isfinite(score.z)) return std::nullopt;
        if (!score.inMean) continue;
        sum += score.z;
        errorSum += 1 - score.reliability;
        ++m;
    }
    if (m < 2) return std::nullopt;

    IpsativeProfile profile;
    profile.mean = sum / static_cast<double>(m);
    const double alpha = 1 - LevelOf(settings.level).percent / 100.0;
    const double comparisons = settings.bonferroni ? static_cast<double>(scores.size()) : 1.0;
    profile.criticalZ = -ExactZFromProportion(alpha / (2 * comparisons));

    const double md = static_cast<double>(m);
    for (const IpsativeScore &score : scores) {
        const double own = 1 - score.reliability;
        const double variance =
            score.inMean ? own * (md - 2) / md + errorSum / (md * md) : own + errorSum / (md * md);
        IpsativeResult result;
        result.difference = score.z - profile.mean;
        result.standardError = std::sqrt(variance);
        result.critical = profile.criticalZ * result.standardError;
        result.deviation = result.difference >= result.critical    ? Deviation::strength
                           : result.difference <= -result.critical ? Deviation::weakness
                                                                   : Deviation::none;
        profile.scores.push_back(result);
    }
    return profile;
}

}  // namespace morvane
