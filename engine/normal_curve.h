#pragma once

namespace morvane {

// Proportion of the standard normal distribution below z, by Abramowitz and
// Stegun 7.1.28 (within 1.5e-7). Defined for every z; +-infinity give 1 and 0.
double ProportionBelow(double z);

// The z below which proportion p lies, by Abramowitz and Stegun 26.2.23
// (within 4.5e-4), for 0 < p < 1.
double ZFromProportion(double p);

}  // namespace morvane
