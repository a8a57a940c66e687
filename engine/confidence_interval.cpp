// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/confidence_interval.h"

#include <cmath>

#include "engine/number_text.h"

namespace morvane {

const ConfidenceLevelInfo &LevelOf(ConfidenceLevel level) {
    for (const ConfidenceLevelInfo &info : kConfidenceLevels)
        if (info.id == level) return info;
    return kConfidenceLevels[2];
}

ConfidenceLevel LevelByPercent(int percent) {
    for (const ConfidenceLevelInfo &info : kConfidenceLevels)
        if (info.percent == percent) return info.id;
    return ConfidenceLevel::p95;
}

ReliabilityReading ReadReliability(std::string_view text) {
    if (text.find_first_not_of(" \t") == std::string_view::npos) return {0, ReliabilityProblem::empty};
    const std::optional<double> value = StrictNumber(text);
    if (!value) return {0, ReliabilityProblem::notANumber};
    if (!(*value > 0 && *value < 1)) return {*value, ReliabilityProblem::outOfRange};
    return {*value, ReliabilityProblem::none};
}

std::optional<ConfidenceInterval> IntervalAround(double z, const IntervalSettings &settings) {
    const double r = settings.reliability;
    if (!(r > 0 && r < 1) || !std::isfinite(z)) return std::nullopt;
    // Around the estimated true score the spread is that of true scores about
    // their regression line, the standard error of estimation.
    const double centre = settings.aroundTrueScore ? r * z : z;
    const double error = settings.aroundTrueScore ? std::sqrt(r * (1 - r)) : std::sqrt(1 - r);
    const double reach = LevelOf(settings.level).errors * error;
    return ConfidenceInterval{centre, error, centre - reach, centre + reach};
}

}  // namespace morvane
