// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/score_scales.h"

namespace morvane::batch {

// Room for any text AppendScoreText writes: FormatScore writes a huge finite
// value with all its digits ("1e308" has 309), plus sign, point and mark.
inline constexpr std::size_t kScoreTextCapacity = 320;

// Writes the text FormatScore(value, pattern) gives at `out`, followed by "*"
// when `held`, with `decimalSeparator` in place of the point, and returns the
// end. `out` must have room for kScoreTextCapacity bytes, which it may use
// past the text's end too. The same bytes as FormatScore for every double,
// only without building strings: the common case rounds in binary and falls
// back to FormatScore where the binary value sits too close to a rounding
// half to tell.
char *AppendScoreText(char *out, double value, OutputPattern pattern, bool held = false,
                      char decimalSeparator = '.');

// Writes RoundedScoreText(units, pattern) the way AppendScoreText writes its
// text: for a result whose rounding is already decided.
char *AppendRoundedText(char *out, std::int64_t units, OutputPattern pattern, bool held = false,
                        char decimalSeparator = '.');

}  // namespace morvane::batch
