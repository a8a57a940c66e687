// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "engine/profile.h"
#include "engine/stats/correlation_matrix.h"

namespace morvane {

// A composite of k scores, the unweighted sum of their z scores restandardised.
struct CompositeScore {
    double z = 0;              // in the population's own SDs
    double standardScore = 0;  // mean 100, SD 15
    double sumVariance = 0;    // variance of the sum of the k z scores, 1'R1
    std::optional<double> reliability;
};

// Tellegen & Briggs (1967, Journal of Consulting Psychology 31, 499-506),
// their formula 4 in z units: the composite z is the sum of the parts' z
// scores over the SD of that sum, sqrt(k + 2 * sum of the r_ij over i < j).
// Its reliability is Mosier's (1943, Psychometrika 8, 161-168) for unit
// weights: 1 - sum(1 - r_ii) / 1'R1; it is given only when every part has
// a reliability. Nothing for fewer than two parts, a matrix of another size
// or a sum with no variance.
std::optional<CompositeScore> MakeComposite(const std::vector<double> &z, const CorrelationMatrix &r,
                                            const std::vector<std::optional<double>> &reliabilities = {});

// The composite as a profile shows a Wechsler-scale score: percentile rank,
// range, and the interval from the composite's own reliability at the level
// the settings choose (none without a reliability or an interval setting).
ScoreProfile CompositeProfile(const CompositeScore &composite, ProfileSettings settings,
                              const Wording &wording = EnglishWording());

}  // namespace morvane
