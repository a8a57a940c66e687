// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stats/low_score_base_rate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <queue>
#include <random>
#include <vector>

#include "engine/normal_curve.h"

namespace morvane {
namespace {

// The 15-point Kronrod rule and its embedded 7-point Gauss rule on [-1, 1]
// (Piessens et al. 1983, QUADPACK), nodes from the outside in.
constexpr std::array<double, 8> kKronrodNodes{
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
    0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
    0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.0};
constexpr std::array<double, 8> kKronrodWeights{
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
    0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
    0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
// On the odd Kronrod nodes.
constexpr std::array<double, 4> kGaussWeights{
    0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
    0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

struct Estimate {
    double value;
    double error;
};

template <typename F>
Estimate KronrodOn(const F &f, double a, double b) {
    const double centre = (a + b) / 2, half = (b - a) / 2;
    const double middle = f(centre);
    double kronrod = kKronrodWeights[7] * middle;
    double gauss = kGaussWeights[3] * middle;
    for (std::size_t i = 0; i < 7; ++i) {
        const double pair = f(centre - half * kKronrodNodes[i]) + f(centre + half * kKronrodNodes[i]);
        kronrod += kKronrodWeights[i] * pair;
        if (i % 2 == 1) gauss += kGaussWeights[i / 2] * pair;
    }
    return {kronrod * half, std::fabs((kronrod - gauss) * half)};
}

struct Segment {
    double a, b;
    Estimate estimate;
    bool operator<(const Segment &other) const { return estimate.error < other.estimate.error; }
};

// Globally adaptive, as QUADPACK's QAG: keep halving the piece with the
// largest error until the errors add up to the tolerance. The cap on pieces
// bounds the work whatever the integrand does; the smooth integrands here
// settle in a few dozen.
template <typename F>
double Integrate(const F &f, const std::vector<double> &breaks, double tolerance) {
    constexpr std::size_t kMostPieces = 2000;
    std::priority_queue<Segment> pieces;
    double value = 0, error = 0;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const Segment piece{breaks[i], breaks[i + 1], KronrodOn(f, breaks[i], breaks[i + 1])};
        value += piece.estimate.value;
        error += piece.estimate.error;
        pieces.push(piece);
    }
    while (error > tolerance && pieces.size() < kMostPieces) {
        const Segment worst = pieces.top();
        pieces.pop();
        const double middle = (worst.a + worst.b) / 2;
        const Segment left{worst.a, middle, KronrodOn(f, worst.a, middle)};
        const Segment right{middle, worst.b, KronrodOn(f, middle, worst.b)};
        value += left.estimate.value + right.estimate.value - worst.estimate.value;
        error += left.estimate.error + right.estimate.error - worst.estimate.error;
        pieces.push(left);
        pieces.push(right);
    }
    return value;
}

constexpr double kOneOverSqrtTwoPi = 0.39894228040143267794;

// Beyond |f| = 9 the normal density is below 1e-18: nothing a share shown to
// one decimal of a percent could feel.
constexpr double kFactorReach = 9;

}  // namespace

double BinomialUpperTail(int k, int j, double p) {
    if (j <= 0) return 1;
    if (j > k) return 0;
    if (p <= 0) return 0;
    if (p >= 1) return 1;
    // Summing the pmf from the mode outwards would be more careful; for the
    // few dozen tests of a battery the direct sum keeps every digit shown.
    double tail = 0;
    double coefficient = 1;  // C(k, i)
    for (int i = 0; i <= k; ++i) {
        if (i >= j) tail += coefficient * std::pow(p, i) * std::pow(1 - p, k - i);
        coefficient = coefficient * (k - i) / (i + 1);
    }
    return std::min(tail, 1.0);
}

std::optional<double> ExactLowScoreBaseRate(int k, int atLeast, double cutOff, double r) {
    if (k < 1 || atLeast < 1 || atLeast > k || !(r >= 0 && r <= 1) || std::isnan(cutOff)) return std::nullopt;
    // Every test the same test: the person is low on all or on none.
    if (r == 1) return ExactProportionBelow(cutOff);
    if (r == 0) return BinomialUpperTail(k, atLeast, ExactProportionBelow(cutOff));

    const double loading = std::sqrt(r), unique = std::sqrt(1 - r);
    auto integrand = [&](double f) {
        const double p = ExactProportionBelow((cutOff - loading * f) / unique);
        return kOneOverSqrtTwoPi * std::exp(-f * f / 2) * BinomialUpperTail(k, atLeast, p);
    };
    // The binomial tail turns from 1 to 0 where p(f) crosses the middle,
    // near f = c / sqrt(r), over a width of sqrt((1 - r) / r); splitting
    // there lets the rule find the step however narrow it is.
    const double turn = std::clamp(cutOff / loading, -kFactorReach, kFactorReach);
    return Integrate(integrand, {-kFactorReach, turn, kFactorReach}, 1e-13);
}

std::optional<SimulatedBaseRate> SimulateLowScoreBaseRate(const CorrelationMatrix &r, int atLeast,
                                                          double cutOff, std::int64_t trials,
                                                          std::uint64_t start) {
    const std::size_t k = r.size();
    if (atLeast < 1 || static_cast<std::size_t>(atLeast) > k || trials < 1 || std::isnan(cutOff))
        return std::nullopt;
    const std::optional<std::vector<double>> factor = r.Cholesky();
    if (!factor) return std::nullopt;

    std::mt19937_64 generator(start);
    auto normal = [&generator] {
        // The middle of one of 2^53 equal slices of (0, 1): never 0 or 1.
        const double u = (static_cast<double>(generator() >> 11) + 0.5) * 0x1p-53;
        return ExactZFromProportion(u);
    };
    std::vector<double> independent(k);
    std::int64_t hits = 0;
    for (std::int64_t trial = 0; trial < trials; ++trial) {
        for (double &value : independent) value = normal();
        int low = 0;
        for (std::size_t i = 0; i < k; ++i) {
            double score = 0;
            for (std::size_t m = 0; m <= i; ++m) score += (*factor)[i * k + m] * independent[m];
            if (score <= cutOff) ++low;
        }
        if (low >= atLeast) ++hits;
    }
    SimulatedBaseRate result;
    result.trials = trials;
    result.share = static_cast<double>(hits) / static_cast<double>(trials);
    result.standardError = std::sqrt(result.share * (1 - result.share) / static_cast<double>(trials));
    return result;
}

}  // namespace morvane
