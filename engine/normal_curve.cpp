#include "engine/normal_curve.h"

#include <cmath>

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

}  // namespace morvane
