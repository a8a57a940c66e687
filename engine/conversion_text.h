// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "engine/conversion.h"
#include "engine/marked_text.h"
#include "engine/wording.h"

namespace morvane {

// The texts of a conversion, in one place: what the converter window and
// morvane-convert write for each result and each refusal. They are English
// unless a wording says otherwise; the windows' wording translates them.

inline constexpr MarkedText kMissingInputMessage =
    MarkText("morvane::Messages",
             "Enter all 3 raw scores to calculate standard scores. Or, enter 1 standard score to convert to "
             "other standard scores.");
inline constexpr MarkedText kRawSdNotPositiveMessage =
    MarkText("morvane::Messages", "The raw score sd must be greater than 0.");
inline constexpr MarkedText kRawTooLargeMessage =
    MarkText("morvane::Messages", "Raw scores are too large to convert.");
//: %1 is the scale's name, %2 and %3 the ends of its range: "T scores must range from 1 to 99."
inline constexpr MarkedText kRangeMessage =
    MarkText("morvane::Messages", "%1 scores must range from %2 to %3.");

// "T scores must range from 1 to 99." and its siblings, built from the scale's
// own bounds so the message can never disagree with the check.
std::string RangeMessage(const ScoreScale &scale, const Wording &wording = EnglishWording());

std::string RefusalMessage(const Refusal &refusal, const Wording &wording = EnglishWording());

// The result's number as its scale writes it, without the mark: "+1.33", "98".
std::string ResultNumber(ScaleId scale, const ScaleValue &value);

// The result as the scale's field shows it: "+1.33", "98", "99*".
std::string ScaleText(ScaleId scale, const ScaleValue &value, const Wording &wording = EnglishWording());

}  // namespace morvane
