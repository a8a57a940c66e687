// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stats/reliable_change.h"

#include <cmath>

namespace morvane::stats {
namespace {

double Sd1(const ChangeSettings &s) { return s.sd1.value_or(ScaleOf(s.metric).sd); }
double Sd2(const ChangeSettings &s) { return s.sd2.value_or(Sd1(s)); }

}  // namespace

std::optional<StatsRefusal> CheckChangeSettings(const ChangeSettings &s) {
    if (!ScaleOf(s.metric).isLinear()) return Refused(StatsReason::metricNotLinear, StatsInput::metric);
    if (!(s.retest > 0 && s.retest < 1))
        return Refused(StatsReason::reliabilityOutOfRange, StatsInput::retest);
    if (!(Sd1(s) > 0)) return Refused(StatsReason::sdNotPositive, StatsInput::sd1);
    if (!(Sd2(s) > 0)) return Refused(StatsReason::sdNotPositive, StatsInput::sd2);
    const bool bothMeans = s.mean1 && s.mean2;
    if (s.method == ChangeMethod::chelune && !s.practice && !bothMeans)
        return Refused(StatsReason::practiceMissing, StatsInput::practice);
    if (s.method == ChangeMethod::regression) {
        if (!bothMeans) return Refused(StatsReason::meansMissing, StatsInput::means);
        if (s.sampleSize && !(*s.sampleSize >= 3))
            return Refused(StatsReason::sampleTooSmall, StatsInput::sampleSize, 3);
    }
    return std::nullopt;
}

ChangeOutcome MeasureChange(const GivenScore &before, const GivenScore &after, const ChangeSettings &s) {
    ChangeOutcome outcome;
    if ((outcome.refusal = CheckChangeSettings(s))) return outcome;
    const MetricScore x1 = ToMetric(before, s.metric, StatsInput::before);
    if ((outcome.refusal = x1.refusal)) return outcome;
    const MetricScore x2 = ToMetric(after, s.metric, StatsInput::after);
    if ((outcome.refusal = x2.refusal)) return outcome;

    ChangeResult &r = outcome.result;
    r.method = s.method;
    r.before = x1.value;
    r.after = x2.value;
    const double sd1 = Sd1(s), sd2 = Sd2(s), rxx = s.retest;
    // The standard error of measurement at each testing, SD sqrt(1 - r_12).
    const double sem1 = sd1 * std::sqrt(1 - rxx);
    const double sem2 = sd2 * std::sqrt(1 - rxx);
    r.expected = r.before;
    switch (s.method) {
        case ChangeMethod::jacobsonTruax:
            // Jacobson & Truax (1991, J. Consult. Clin. Psychol. 59, 12-19):
            // RC = (x2 - x1) / S_diff, S_diff = sqrt(2 SE^2), SE = s1 sqrt(1 - r_xx).
            r.standardError = std::sqrt(2.0) * sem1;
            break;
        case ChangeMethod::iverson:
            // Iverson (2001, Arch. Clin. Neuropsychol. 16, 183-191): the
            // standard error of the difference from both testings' SEMs,
            // sqrt(SEM1^2 + SEM2^2), for tests whose spread changes on retest.
            r.standardError = std::sqrt(sem1 * sem1 + sem2 * sem2);
            break;
        case ChangeMethod::chelune:
            // Chelune, Naugle, Lüders, Sedlak & Awad (1993, Neuropsychology 7,
            // 41-52): Jacobson and Truax's index with the retest sample's mean
            // practice gain subtracted from the change first.
            r.expected = r.before + s.practice.value_or(s.mean2.value_or(0) - s.mean1.value_or(0));
            r.standardError = std::sqrt(2.0) * sem1;
            break;
        case ChangeMethod::regression: {
            // McSweeny, Naugle, Chelune & Lüders (1993, Clin. Neuropsychol. 7,
            // 300-312): the retest score predicted from the first by the
            // retest sample's regression, X2' = M2 + r (SD2 / SD1) (X1 - M1),
            // with the standard error of estimate SD2 sqrt(1 - r^2).
            const double m1 = *s.mean1, m2 = *s.mean2;
            r.expected = m2 + rxx * (sd2 / sd1) * (r.before - m1);
            if (!s.sampleSize) {
                r.standardError = sd2 * std::sqrt(1 - rxx * rxx);
                break;
            }
            // Crawford & Garthwaite (2007, Neuropsychology 21, 611-620) build
            // the same equation from the sample's summary statistics and treat
            // them as estimates: the standard error of estimate
            //   s_YX = SD2 sqrt((1 - r^2) (n - 1) / (n - 2)),
            // widened for a new case to
            //   s_N+1 = s_YX sqrt(1 + 1/n + (X1 - M1)^2 / (SD1^2 (n - 1))),
            // and the discrepancy is tested against t with n - 2 df.
            const double n = *s.sampleSize;
            const double syx = sd2 * std::sqrt((1 - rxx * rxx) * (n - 1) / (n - 2));
            const double offset = r.before - m1;
            r.standardError = syx * std::sqrt(1 + 1 / n + offset * offset / (sd1 * sd1 * (n - 1)));
            r.df = n - 2;
            r.fromSample = true;
            break;
        }
    }
    r.change = r.after - r.expected;
    r.index = r.change / r.standardError;
    const double multiplier = CriticalMultiplier(s.level, s.tails, r.df);
    r.critical = multiplier * r.standardError;
    r.p = IndexP(r.index, s.tails, r.df);
    if (std::fabs(r.index) >= multiplier) {
        const bool rose = r.change > 0;
        r.verdict = rose == (s.better == Better::higher) ? ChangeVerdict::improved : ChangeVerdict::declined;
    }
    return outcome;
}

}  // namespace morvane::stats
