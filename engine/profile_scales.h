// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/exact_decimal.h"
#include "engine/score_scales.h"
#include "engine/wording.h"

namespace morvane {

// The scales a score profile lists, in the scale table's order: the
// converter's linear scales, then the scaled score, the stanine and the sten,
// and a scale of the user's own.
inline constexpr auto kProfileScales = ScalesIn<Appearance::profile>();
inline constexpr std::size_t kProfileScaleCount = kProfileScales.size();

struct OwnScale {
    double mean;
    double sd;  // above 0
};

// A score as a profile shows it.
struct ShownScore {
    std::string text;   // "+2.00", "130", "99*"; empty for an own scale that is not set
    double value = 0;   // the number the text shows, without the mark
    bool held = false;  // held at the scale's limit, and marked with "*"
};

// The score on a scale for a score at z. Linear scales are held at their
// limits as the converter holds its results; stanines and stens are judged
// on z itself, not on z rounded for showing; the percentile is the rank to
// one decimal from the exact normal curve, as PercentileText writes it.
ShownScore ScoreOn(ScaleId scale, double z, const std::optional<OwnScale> &own = std::nullopt,
                   const Wording &wording = EnglishWording());

// The same for a z known exactly, `z` being its nearest double: every
// rounding, holding and category is decided on the exact value, as the
// converter's are.
ShownScore ScoreOn(ScaleId scale, const Fraction &exactZ, double z,
                   const std::optional<OwnScale> &own = std::nullopt,
                   const Wording &wording = EnglishWording());

// A percentile rank to one decimal, from 0.1 to 99.9, and "< 0.1" or
// "> 99.9" beyond.
std::string PercentileText(double percent, const Wording &wording = EnglishWording());

// The two ends of a range: "123–137", but "+1.56 to +2.44" and "< 0.1 to 2.3"
// where a dash would read as a sign; one text when both ends show the same.
std::string RangeBetween(const std::string &lower, const std::string &upper,
                         const Wording &wording = EnglishWording());

}  // namespace morvane
