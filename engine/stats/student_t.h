// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace morvane::stats {

// Student's t distribution with `df` degrees of freedom (df > 0, not
// necessarily whole). Both come from Boost.Math, which evaluates the
// regularised incomplete beta function I_x(df/2, 1/2) by DiDonato and Morris
// (1992, ACM TOMS 18, algorithm 708) to about double precision; writing our
// own continued fraction would only be a less tested copy of it.

// The proportion of the distribution below t; +-infinity give 1 and 0.
double StudentTBelow(double t, double df);

// The t below which proportion p lies, for 0 < p < 1.
double StudentTQuantile(double p, double df);

}  // namespace morvane::stats
