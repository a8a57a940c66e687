// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/confidence_interval.h"

namespace morvane {

struct IpsativeScore {
    double z;
    double reliability;  // 0 < r < 1
    bool inMean = true;  // one of the scores the person's mean is taken over
};

struct IpsativeSettings {
    ConfidenceLevel level = ConfidenceLevel::p95;
    // Share the error rate among the scores compared (Silverstein 1982), so
    // that the level holds for the whole profile rather than for each score.
    bool bonferroni = false;
};

enum class Deviation : std::uint8_t { none, strength, weakness };

struct IpsativeResult {
    double difference;     // z minus the person's mean, in z units
    double standardError;  // of that difference from measurement error alone
    double critical;       // the difference it must reach, in z units
    Deviation deviation;
};

struct IpsativeProfile {
    double mean = 0;  // of the scores in the mean, in z units
    double criticalZ = 0;
    std::vector<IpsativeResult> scores;  // in the order given
};

// Each score against the person's own mean, the ipsative method of Davis
// (1959, Educational and Psychological Measurement 19, 91-96) in the form
// Silverstein (1982, Journal of Consulting and Clinical Psychology 50,
// 234-240) gives: with independent errors of SEM_i^2 = 1 - r_i (in z
// units), a score among the m in the mean has
//     SE_i^2 = SEM_i^2 (m - 2) / m + sum_j SEM_j^2 / m^2,
// and a score outside the mean SEM_i^2 + sum_j SEM_j^2 / m^2. A score is a
// strength or weakness when its difference reaches the two-sided normal
// critical value at the level times SE_i. Nothing when fewer than two scores
// are in the mean or a reliability is outside (0, 1).
std::optional<IpsativeProfile> Ipsative(const std::vector<IpsativeScore> &scores,
                                        const IpsativeSettings &settings = {});

}  // namespace morvane
