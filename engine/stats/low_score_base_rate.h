// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "engine/stats/correlation_matrix.h"

namespace morvane {

// The share of P(Bin(k, p) >= j): at least j of k independent events of
// probability p each.
double BinomialUpperTail(int k, int j, double p);

// The share of healthy people with at least `atLeast` of k scores at or below
// the cut-off (in z), when every pair of tests correlates r (0 <= r <= 1).
// One common factor f carries the correlation, so given f the k scores are
// independent, each low with p(f) = Phi((c - sqrt(r) f) / sqrt(1 - r)), and
//     share = integral of phi(f) P(Bin(k, p(f)) >= j) df,
// as in Crawford, Garthwaite & Gault (2007, Neuropsychology 21, 419-430)
// and, for r = 0, the binomial of Ingraham & Aiken (1996, Neuropsychology
// 10, 120-124). The integral is taken by adaptive Gauss-Kronrod quadrature
// to about 1e-12. Nothing for k < 1, j outside 1..k, r outside [0, 1] or a
// cut-off that is not a number.
std::optional<double> ExactLowScoreBaseRate(int k, int atLeast, double cutOff, double r);

struct SimulatedBaseRate {
    double share = 0;
    double standardError = 0;  // binomial, sqrt(share (1 - share) / trials)
    std::int64_t trials = 0;
};

// The same share for any correlation matrix by Monte Carlo, as Crawford,
// Garthwaite & Gault (2007) do: draw k independent standard normal scores,
// give them the matrix's correlations through its Cholesky factor, and count
// the people with at least j scores at or below the cut-off. The generator is
// the standard's mt19937_64, whose output is fixed for a starting value on
// every platform, and each normal score is the exact normal quantile of a
// 53-bit uniform, so that a starting value gives the same share everywhere. Nothing when the
// matrix is not positive definite, j is outside 1..k or trials < 1.
std::optional<SimulatedBaseRate> SimulateLowScoreBaseRate(const CorrelationMatrix &r, int atLeast,
                                                          double cutOff, std::int64_t trials,
                                                          std::uint64_t start);

}  // namespace morvane
