// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "engine/stats/stats_input.h"

namespace morvane::stats {

enum class ChangeMethod : std::uint8_t {
    jacobsonTruax,  // Jacobson & Truax (1991)
    iverson,        // Iverson (2001)
    chelune,        // Chelune et al. (1993), practice gain subtracted
    regression,     // McSweeny et al. (1993); Crawford & Garthwaite (2007) with n
};

// The direction in which a score is better: higher for most ability tests,
// lower for error counts, times and symptom scales.
enum class Better : std::uint8_t { higher, lower };

// The retest statistics of the test, all on the common metric.
struct ChangeSettings {
    ChangeMethod method = ChangeMethod::jacobsonTruax;
    double retest = 0;               // test-retest correlation r_12
    std::optional<double> sd1;       // the SD at the first testing; the metric's SD when not given
    std::optional<double> sd2;       // at the second; sd1 when not given
    std::optional<double> practice;  // mean gain from the first testing to the second
    std::optional<double> mean1;
    std::optional<double> mean2;
    std::optional<double> sampleSize;  // the retest sample's n, for the regression
    ConfidenceLevel level = ConfidenceLevel::p95;
    Tails tails = Tails::two;
    Better better = Better::higher;
    ScaleId metric = ScaleId::wechsler;
};

enum class ChangeVerdict : std::uint8_t { improved, declined, none };

struct ChangeResult {
    ChangeMethod method = ChangeMethod::jacobsonTruax;
    bool fromSample = false;  // the regression with the sample's n, by Crawford & Garthwaite
    double before = 0;        // both scores on the common metric
    double after = 0;
    double expected = 0;  // the second score expected without change
    double change = 0;    // after - expected
    double standardError = 0;
    double critical = 0;  // the smallest reliable change at the level
    double index = 0;     // z, or t with df degrees of freedom
    std::optional<double> df;
    double p = 0;
    ChangeVerdict verdict = ChangeVerdict::none;
};

struct ChangeOutcome {
    ChangeResult result;
    std::optional<StatsRefusal> refusal;  // set: nothing was computed

    bool measured() const { return !refusal; }
};

std::optional<StatsRefusal> CheckChangeSettings(const ChangeSettings &settings);

// Whether one person's score changed reliably between two testings with the
// same test. Pure: no text, no state.
ChangeOutcome MeasureChange(const GivenScore &before, const GivenScore &after,
                            const ChangeSettings &settings);

}  // namespace morvane::stats
