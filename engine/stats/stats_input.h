// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "engine/confidence_interval.h"
#include "engine/score_scales.h"

namespace morvane::stats {

enum class Tails : std::uint8_t { two, one };

// A score as it was given: on a scale of the table, or raw with the mean and
// SD of its distribution.
struct GivenScore {
    std::optional<ScaleId> scale;  // raw when empty
    double value = 0;
    double mean = 0;  // raw scores only
    double sd = 1;
};

// Which input a refusal is about, so that a form can put the message at its
// field and a file row can say which cell.
enum class StatsInput : std::uint8_t {
    scoreA,
    scoreB,
    before,
    after,
    reliabilityA,
    reliabilityB,
    correlation,
    sampleSize,
    retest,
    sd1,
    sd2,
    practice,
    means,
    metric,
};

enum class StatsReason : std::uint8_t {
    scoreOutOfRange,        // a score outside its scale's range
    rawSdNotPositive,       // a raw score's SD of 0 or below
    scoreNotFinite,         // a raw score, mean or SD too large to be a number
    reliabilityOutOfRange,  // a reliability or retest correlation not strictly between 0 and 1
    correlationOutOfRange,  // r_AB not strictly between -1 and 1
    // r_AB above sqrt(r_AA r_BB): two tests cannot correlate more than their
    // reliabilities allow (Spearman 1904, the correction for attenuation).
    correlationAboveReliabilities,
    correlationMissing,  // a sample size without the correlation it is used with
    sdNotPositive,       // the SD at either testing
    sampleTooSmall,
    practiceMissing,
    meansMissing,
    metricNotLinear,  // the common metric must have a mean and an SD
};

struct StatsRefusal {
    StatsReason reason;
    StatsInput input;
    std::optional<ScaleId> scale;  // for scoreOutOfRange
    double limit = 0;              // the highest r_AB allowed, or the smallest sample

    friend bool operator==(const StatsRefusal &, const StatsRefusal &) = default;
};

constexpr StatsRefusal Refused(StatsReason reason, StatsInput input, double limit = 0) {
    return {reason, input, std::nullopt, limit};
}

// A score on the common metric, or why it has none.
struct MetricScore {
    double value = 0;
    std::optional<StatsRefusal> refusal;
};

// The score brought to the common metric through its z: linear scales and raw
// scores by their mean and SD, percentile ranks through the exact normal
// curve. `which` names the score in a refusal.
MetricScore ToMetric(const GivenScore &score, ScaleId metric, StatsInput which);

// Statistics given in a score's own units (a mean, an SD, a practice gain on
// the IQ scale, or in raw points) brought to the common metric. Percentile
// ranks have no units of their own, so for them the statistics are taken to
// be on the common metric already.
struct ScoreUnits {
    std::optional<ScaleId> scale;  // raw when empty
    double mean = 0;
    double sd = 1;
};
double LevelToMetric(const ScoreUnits &units, double level, ScaleId metric);
double SpreadToMetric(const ScoreUnits &units, double spread, ScaleId metric);

// The level's two-tailed alpha: 5 % at 95 %, and at 68 % the 31.7 % outside
// the traditional one standard error the confidence intervals use, so that a
// critical difference and an interval at the same level agree.
double Alpha(ConfidenceLevel level);

// How many standard errors a difference must reach at this level: normal
// quantiles, or Student's t with `df` degrees of freedom when given.
double CriticalMultiplier(ConfidenceLevel level, Tails tails, std::optional<double> df = std::nullopt);

// The p of an index: of the normal curve, or of Student's t with `df`; one
// tailed in the observed direction.
double IndexP(double index, Tails tails, std::optional<double> df = std::nullopt);

}  // namespace morvane::stats
