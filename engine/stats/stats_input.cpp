// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stats/stats_input.h"

#include <cmath>

#include "engine/normal_curve.h"
#include "engine/stats/student_t.h"

namespace morvane::stats {

MetricScore ToMetric(const GivenScore &score, ScaleId metric, StatsInput which) {
    const ScoreScale &target = ScaleOf(metric);
    if (!target.isLinear()) return {0, Refused(StatsReason::metricNotLinear, StatsInput::metric)};
    double z = 0;
    if (!score.scale) {
        if (!std::isfinite(score.value) || !std::isfinite(score.mean) || !std::isfinite(score.sd))
            return {0, Refused(StatsReason::scoreNotFinite, which)};
        if (!(score.sd > 0)) return {0, Refused(StatsReason::rawSdNotPositive, which)};
        z = (score.value - score.mean) / score.sd;
    } else {
        const ScoreScale &scale = ScaleOf(*score.scale);
        if (!(score.value >= scale.lower && score.value <= scale.upper))
            return {0, StatsRefusal{StatsReason::scoreOutOfRange, which, scale.id, 0}};
        z = scale.isLinear() ? (score.value - scale.mean) / scale.sd
                             : ExactZFromProportion(score.value / 100.0);
    }
    if (!std::isfinite(z)) return {0, Refused(StatsReason::scoreNotFinite, which)};
    return {target.mean + target.sd * z, std::nullopt};
}

double LevelToMetric(const ScoreUnits &units, double level, ScaleId metric) {
    const ScoreScale &target = ScaleOf(metric);
    if (units.scale && !ScaleOf(*units.scale).isLinear()) return level;
    const double mean = units.scale ? ScaleOf(*units.scale).mean : units.mean;
    const double sd = units.scale ? ScaleOf(*units.scale).sd : units.sd;
    return target.mean + target.sd * (level - mean) / sd;
}

double SpreadToMetric(const ScoreUnits &units, double spread, ScaleId metric) {
    if (units.scale && !ScaleOf(*units.scale).isLinear()) return spread;
    const double sd = units.scale ? ScaleOf(*units.scale).sd : units.sd;
    return ScaleOf(metric).sd * spread / sd;
}

double Alpha(ConfidenceLevel level) { return 2 * (1 - ExactProportionBelow(LevelOf(level).errors)); }

double CriticalMultiplier(ConfidenceLevel level, Tails tails, std::optional<double> df) {
    if (!df && tails == Tails::two) return LevelOf(level).errors;
    // A file's rows share their level and degrees of freedom, and the t
    // quantile is by far the dearest step of a row: the last one is kept.
    struct Last {
        ConfidenceLevel level;
        Tails tails;
        std::optional<double> df;
        double multiplier = 0;
    };
    thread_local std::optional<Last> last;
    if (last && last->level == level && last->tails == tails && last->df == df) return last->multiplier;
    const double below = 1 - (tails == Tails::two ? Alpha(level) / 2 : Alpha(level));
    const double multiplier = df ? StudentTQuantile(below, *df) : ExactZFromProportion(below);
    last = Last{level, tails, df, multiplier};
    return multiplier;
}

double IndexP(double index, Tails tails, std::optional<double> df) {
    const double beyond =
        df ? StudentTBelow(-std::fabs(index), *df) : ExactProportionBelow(-std::fabs(index));
    return tails == Tails::two ? 2 * beyond : beyond;
}

}  // namespace morvane::stats
