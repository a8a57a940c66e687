// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stats/composite.h"

#include <cmath>

namespace morvane {

std::optional<CompositeScore> MakeComposite(const std::vector<double> &z, const CorrelationMatrix &r,
                                            const std::vector<std::optional<double>> &reliabilities) {
    const std::size_t k = z.size();
    if (k < 2 || r.size() != k || (!reliabilities.empty() && reliabilities.size() != k)) return std::nullopt;
    const double variance = r.Sum();
    if (!(variance > 0)) return std::nullopt;

    double sum = 0;
    for (double part : z) sum += part;
    CompositeScore composite;
    composite.sumVariance = variance;
    composite.z = sum / std::sqrt(variance);
    composite.standardScore = 100 + 15 * composite.z;

    if (reliabilities.size() == k) {
        double errorVariance = 0;
        bool complete = true;
        for (const auto &reliability : reliabilities) {
            if (!reliability || !(*reliability > 0 && *reliability < 1)) {
                complete = false;
                break;
            }
            errorVariance += 1 - *reliability;
        }
        if (complete) composite.reliability = 1 - errorVariance / variance;
    }
    return composite;
}

ScoreProfile CompositeProfile(const CompositeScore &composite, ProfileSettings settings,
                              const Wording &wording) {
    if (settings.interval && composite.reliability && *composite.reliability > 0)
        settings.interval->reliability = *composite.reliability;
    else
        settings.interval.reset();
    return MakeProfile(StandardScoreInput{ScaleId::wechsler, composite.standardScore}, settings, wording);
}

}  // namespace morvane
