// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stats/student_t.h"

#include <boost/math/distributions/students_t.hpp>
#include <cmath>

namespace morvane::stats {
namespace {

// Callers check their inputs and get NaN back rather than an exception from
// deep inside a batch row.
using Quiet = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>>;
using Distribution = boost::math::students_t_distribution<double, Quiet>;

}  // namespace

double StudentTBelow(double t, double df) {
    if (std::isnan(t) || !(df > 0)) return std::nan("");
    if (std::isinf(t)) return t > 0 ? 1.0 : 0.0;
    return boost::math::cdf(Distribution(df), t);
}

double StudentTQuantile(double p, double df) {
    if (!(p > 0 && p < 1) || !(df > 0)) return std::nan("");
    return boost::math::quantile(Distribution(df), p);
}

}  // namespace morvane::stats
