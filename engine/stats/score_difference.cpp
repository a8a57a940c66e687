// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stats/score_difference.h"

#include <cmath>

namespace morvane::stats {
namespace {

bool IsReliability(double r) { return r > 0 && r < 1; }

}  // namespace

std::optional<StatsRefusal> CheckDifferenceSettings(const DifferenceSettings &settings) {
    if (!ScaleOf(settings.metric).isLinear())
        return Refused(StatsReason::metricNotLinear, StatsInput::metric);
    if (!IsReliability(settings.reliabilityA))
        return Refused(StatsReason::reliabilityOutOfRange, StatsInput::reliabilityA);
    if (!IsReliability(settings.reliabilityB))
        return Refused(StatsReason::reliabilityOutOfRange, StatsInput::reliabilityB);
    if (const auto r = settings.correlation) {
        if (!(*r > -1 && *r < 1)) return Refused(StatsReason::correlationOutOfRange, StatsInput::correlation);
        // Spearman (1904): the correlation of two tests is at most the
        // geometric mean of their reliabilities, the correlation of their true
        // scores being at most 1.
        const double ceiling = std::sqrt(settings.reliabilityA * settings.reliabilityB);
        // A correlation typed equal to the ceiling is allowed, whatever the
        // last bit of the square root.
        if (*r > ceiling + 1e-12)
            return Refused(StatsReason::correlationAboveReliabilities, StatsInput::correlation, ceiling);
    }
    if (const auto n = settings.sampleSize) {
        if (!settings.correlation) return Refused(StatsReason::correlationMissing, StatsInput::sampleSize);
        if (!(*n >= 2)) return Refused(StatsReason::sampleTooSmall, StatsInput::sampleSize, 2);
    }
    return std::nullopt;
}

DifferenceOutcome CompareScores(const GivenScore &a, const GivenScore &b,
                                const DifferenceSettings &settings) {
    DifferenceOutcome outcome;
    if ((outcome.refusal = CheckDifferenceSettings(settings))) return outcome;
    const MetricScore onMetricA = ToMetric(a, settings.metric, StatsInput::scoreA);
    if ((outcome.refusal = onMetricA.refusal)) return outcome;
    const MetricScore onMetricB = ToMetric(b, settings.metric, StatsInput::scoreB);
    if ((outcome.refusal = onMetricB.refusal)) return outcome;

    DifferenceResult &r = outcome.result;
    const double sd = ScaleOf(settings.metric).sd;
    r.a = onMetricA.value;
    r.b = onMetricB.value;
    r.difference = r.a - r.b;
    // The standard error of the difference between two scores of one person
    // on tests with reliabilities r_AA and r_BB, both on a metric with
    // standard deviation SD (classical test theory; Anastasi & Urbina 1997,
    // Psychological Testing, 7th ed., ch. 4): SD sqrt(2 - r_AA - r_BB).
    r.standardError = sd * std::sqrt(2 - settings.reliabilityA - settings.reliabilityB);
    r.index = r.difference / r.standardError;
    const double multiplier = CriticalMultiplier(settings.level, settings.tails);
    r.critical = multiplier * r.standardError;
    r.reliable = std::fabs(r.index) >= multiplier;
    r.p = IndexP(r.index, settings.tails);

    if (!settings.correlation) return outcome;
    const double rab = *settings.correlation;
    BaseRate rate;
    if (!settings.sampleSize) {
        // Payne & Jones (1957, J. Clin. Psychol. 13, 115-121): with the norm
        // sample taken as the population, the difference of two scores that
        // correlate r_AB has the standard deviation SD sqrt(2 - 2 r_AB), and
        // the share of people with a difference at least as large is
        // 2 [1 - Phi(|d| / (SD sqrt(2 - 2 r_AB)))].
        rate.method = BaseRateMethod::payneJones;
        rate.index = r.difference / (sd * std::sqrt(2 - 2 * rab));
    } else {
        // Crawford, Howell & Garthwaite (1998, J. Clin. Exp. Neuropsychol. 20,
        // 898-905): the norm sample of n is a sample, so the standardised
        // difference is tested against it with
        //   t = (z_A - z_B) / sqrt((2 - 2 r_AB) (n + 1) / n),  n - 1 df,
        // and the one-tailed p estimates the share of the population beyond it.
        const double n = *settings.sampleSize;
        rate.method = BaseRateMethod::crawfordHowellGarthwaite;
        rate.index = (r.difference / sd) / std::sqrt((2 - 2 * rab) * (n + 1) / n);
        rate.df = n - 1;
    }
    rate.proportion = IndexP(rate.index, settings.tails, rate.df);
    r.baseRate = rate;
    return outcome;
}

}  // namespace morvane::stats
