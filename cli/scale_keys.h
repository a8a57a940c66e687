// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace morvane::cli {

// Which keys a command accepts where it asks for a scale.
enum class ScaleKeys {
    standard,  // the seven scales of the window
    linear,    // those of them with a mean and an SD (a common metric)
    input,     // --from: the seven, a percentile rank with decimals, raw scores
    output,    // --to: the seven, then the score profile's columns
};

// The keys as the error texts list them, "z, t, wechsler, ...": one list for
// every text, so that a scale added to the engine's tables shows in each.
std::string ScaleKeyList(ScaleKeys which);

}  // namespace morvane::cli
