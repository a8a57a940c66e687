// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "engine/stats/norms_file.h"

namespace morvane::cli {

// A group's norms as an SVG picture: on the left the histogram of its raw
// scores with the normal curve of the group's mean and SD over it, scaled to
// the same area, on the right the T score of every raw score in the table.
// Written as text, so that the command needs no graphics library.
std::string NormsPlotSvg(const stats::NormGroup &group, bool lowerIsBetter);

// The file name for a group's picture: "6-_7.svg" for the band "6-<7";
// characters a file name may not hold become "_".
std::string PlotFileName(std::string_view group);

}  // namespace morvane::cli
