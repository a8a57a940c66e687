// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "engine/stats/stats_input.h"

namespace morvane::stats {

struct DifferenceSettings {
    double reliabilityA = 0;
    double reliabilityB = 0;
    std::optional<double> correlation;  // r_AB in the norm sample: gives the base rate
    std::optional<double> sampleSize;   // the norm sample's n: the base rate from Student's t
    ConfidenceLevel level = ConfidenceLevel::p95;
    Tails tails = Tails::two;
    ScaleId metric = ScaleId::wechsler;
};

enum class BaseRateMethod { payneJones, crawfordHowellGarthwaite };

// How common a difference at least this large is among the norm sample's
// people, as a proportion (0.426 for 42.6 %); one-tailed: in the observed
// direction only.
struct BaseRate {
    BaseRateMethod method = BaseRateMethod::payneJones;
    double proportion = 0;
    double index = 0;  // z, or t with df degrees of freedom
    std::optional<double> df;
};

struct DifferenceResult {
    double a = 0;  // both scores on the common metric
    double b = 0;
    double difference = 0;  // a - b
    double standardError = 0;
    double critical = 0;  // the smallest reliable difference at the level
    double index = 0;     // z = difference / standardError
    double p = 0;
    bool reliable = false;
    std::optional<BaseRate> baseRate;
};

struct DifferenceOutcome {
    DifferenceResult result;
    std::optional<StatsRefusal> refusal;  // set: nothing was compared

    bool compared() const { return !refusal; }
};

// What is wrong with the settings, before any score is looked at.
std::optional<StatsRefusal> CheckDifferenceSettings(const DifferenceSettings &settings);

// Whether two scores of one person differ reliably, and how rare the
// difference is. Pure: no text, no state.
DifferenceOutcome CompareScores(const GivenScore &a, const GivenScore &b, const DifferenceSettings &settings);

}  // namespace morvane::stats
