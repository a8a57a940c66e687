// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace morvane {

// Proportion of the standard normal distribution below z, by Abramowitz and
// Stegun 7.1.28 (within 1.5e-7). Defined for every z; +-infinity give 1 and 0.
double ProportionBelow(double z);

// The z below which proportion p lies, by Abramowitz and Stegun 26.2.23
// (within 4.5e-4), for 0 < p < 1.
double ZFromProportion(double p);

// The same two, to the last bits of double precision: the complementary error
// function, and Wichura's algorithm AS 241 for the quantile (relative error
// about 1e-16). ExactZFromProportion gives -inf at 0 and +inf at 1.
double ExactProportionBelow(double z);
double ExactZFromProportion(double p);

// Which pair a conversion uses. The converter window has always used the
// classic approximations, and a file converted by default must agree with it.
enum class NormalCurveMethod { classic, exact };

double ProportionBelow(double z, NormalCurveMethod method);
double ZFromProportion(double p, NormalCurveMethod method);

}  // namespace morvane
