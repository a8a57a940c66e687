// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/normal_curve.h"

#include <cmath>
#include <limits>

namespace morvane {

double ProportionBelow(double z) {
    constexpr double a1 = 0.0705230784;
    constexpr double a2 = 0.0422820123;
    constexpr double a3 = 0.0092705272;
    constexpr double a4 = 0.0001520143;
    constexpr double a5 = 0.0002765672;
    constexpr double a6 = 0.0000430638;

    const double x = std::fabs(z * 0.7071067812);
    const double d = ((((((a6 * x + a5) * x + a4) * x + a3) * x + a2) * x + a1) * x) + 1;
    // The published form is d^-16; repeated division would round differently.
    const double e = std::pow(d, -16.0);
    double p = (1 - e) / 2 + 0.5;
    if (0 > z) p = 1 - p;
    return p;
}

double ZFromProportion(double p) {
    constexpr double c0 = 2.515517;
    constexpr double c1 = 0.802853;
    constexpr double c2 = 0.010328;
    constexpr double d1 = 1.432788;
    constexpr double d2 = 0.189269;
    constexpr double d3 = 0.001308;

    const double q = p - 0.5;
    const double r = 0.5 - std::fabs(q);  // the smaller tail
    const double t = std::sqrt(-2 * std::log(r));
    const double x = t - (c0 + t * (c1 + c2 * t)) / (1 + t * (d1 + t * (d2 + d3 * t)));
    const int sign = (q > 0) - (q < 0);
    return x * sign;
}

double ExactProportionBelow(double z) {
    // erfc keeps its relative accuracy deep in the lower tail, where 1 + erf
    // would cancel to nothing. Its argument z / sqrt(2) is rounded, though, and
    // far out (z = -37) that rounding alone would cost a hundred units in the
    // last place; so the rounding error e is kept and put back to first
    // order: erfc(x + e) = erfc(x) - e * 2 / sqrt(pi) * exp(-x * x).
    constexpr double kHalfSqrt2High = 0.70710678118654757;
    constexpr double kHalfSqrt2Low = -4.8336466567264567e-17;
    constexpr double kTwoOverSqrtPi = 1.1283791670955126;
    const double x = -z * kHalfSqrt2High;
    const double e = std::fma(-z, kHalfSqrt2High, -x) + -z * kHalfSqrt2Low;
    if (!std::isfinite(x)) return 0.5 * std::erfc(x);
    return 0.5 * (std::erfc(x) - e * kTwoOverSqrtPi * std::exp(-x * x));
}

namespace {

// Rational function num(r) / den(r), both of degree 7 with den's constant 1.
double Rational(double r, const double (&num)[8], const double (&den)[8]) {
    double n = num[7], d = den[7];
    for (int k = 6; k >= 0; --k) {
        n = n * r + num[k];
        d = d * r + den[k];
    }
    return n / d;
}

}  // namespace

double ExactZFromProportion(double p) {
    if (std::isnan(p) || p < 0 || p > 1) return std::numeric_limits<double>::quiet_NaN();
    if (p == 0) return -std::numeric_limits<double>::infinity();
    if (p == 1) return std::numeric_limits<double>::infinity();

    // Wichura (1988), Applied Statistics 37, 477-484: three rational
    // approximations, for the centre and for the near and far tails.
    static constexpr double a[8] = {3.387132872796366608,  133.14166789178437745, 1971.5909503065514427,
                                    13731.693765509461125, 45921.953931549871457, 67265.770927008700853,
                                    33430.575583588128105, 2509.0809287301226727};
    static constexpr double b[8] = {1.0,
                                    42.313330701600911252,
                                    687.1870074920579083,
                                    5394.1960214247511077,
                                    21213.794301586595867,
                                    39307.89580009271061,
                                    28729.085735721942674,
                                    5226.495278852545925};
    static constexpr double c[8] = {1.42343711074968357734,   4.6303378461565452959,   5.7694972214606914055,
                                    3.64784832476320460504,   1.27045825245236838258,  0.24178072517745061177,
                                    0.0227238449892691845833, 7.7454501427834140764e-4};
    static constexpr double d[8] = {1.0,
                                    2.05319162663775882187,
                                    1.6763848301838038494,
                                    0.68976733498510000455,
                                    0.14810397642748007459,
                                    0.0151986665636164571966,
                                    5.475938084995344946e-4,
                                    1.05075007164441684324e-9};
    static constexpr double e[8] = {6.6579046435011037772,     5.4637849111641143699,
                                    1.7848265399172913358,     0.29656057182850489123,
                                    0.026532189526576123093,   0.0012426609473880784386,
                                    2.71155556874348757815e-5, 2.01033439929228813265e-7};
    static constexpr double f[8] = {1.0,
                                    0.59983220655588793769,
                                    0.13692988092273580531,
                                    0.0148753612908506148525,
                                    7.868691311456132591e-4,
                                    1.8463183175100546818e-5,
                                    1.4215117583164458887e-7,
                                    2.04426310338993978564e-15};

    const double q = p - 0.5;
    if (std::fabs(q) <= 0.425) return q * Rational(0.180625 - q * q, a, b);

    double r = std::sqrt(-std::log(q < 0 ? p : 1 - p));
    const double tail = r <= 5 ? Rational(r - 1.6, c, d) : Rational(r - 5, e, f);
    return q < 0 ? -tail : tail;
}

double ProportionBelow(double z, NormalCurveMethod method) {
    return method == NormalCurveMethod::exact ? ExactProportionBelow(z) : ProportionBelow(z);
}

double ZFromProportion(double p, NormalCurveMethod method) {
    return method == NormalCurveMethod::exact ? ExactZFromProportion(p) : ZFromProportion(p);
}

}  // namespace morvane
