// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/score_scales.h"

#include "engine/number_text.h"

namespace morvane {

const ScoreScale *ScaleByKey(std::string_view key, Appearance where) {
    for (const ScoreScale &scale : kScales)
        if (scale.appearsIn(where) && scale.key == key) return &scale;
    return nullptr;
}

std::string ScaleKeys(Appearance where) {
    std::string keys;
    for (const ScoreScale &scale : kScales) {
        if (!scale.appearsIn(where)) continue;
        if (!keys.empty()) keys += ", ";
        keys += scale.key;
    }
    return keys;
}

std::string BoundText(const ScoreScale &scale, double bound, const Wording &wording) {
    const std::string plain = PlainDecimal(bound);
    return wording.number(scale.isSigned() && bound > 0 ? "+" + plain : plain);
}

std::string RangeText(const ScoreScale &scale, const Wording &wording) {
    return wording.compose(kRangeBetweenText,
                           {BoundText(scale, scale.lower, wording), BoundText(scale, scale.upper, wording)});
}

}  // namespace morvane
