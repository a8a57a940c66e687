// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/profile_scales.h"

#include <algorithm>
#include <cmath>

#include "engine/number_text.h"
#include "engine/score_scales.h"

namespace morvane {
namespace {

struct ExtraScale {
    double mean;
    double sd;
    double lower;
    double upper;
};

constexpr ExtraScale kScaledScore{10, 3, 1, 19};

// The converter's linear scales open the profile's list in the same order.
static_assert(ProfileScaleIndex(ProfileScale::z) == ScaleIndex(ScaleId::z));
static_assert(ProfileScaleIndex(ProfileScale::agct) == ScaleIndex(ScaleId::agct));

// The number a text shows; the texts made here always read back.
double ValueOf(const std::string &text) { return StrictNumber(text).value_or(0); }

ShownScore Held(double value, double lower, double upper, std::size_t decimals) {
    ShownScore shown;
    shown.held = value < lower || value > upper;
    shown.text = FixedDecimal(std::clamp(value, lower, upper), decimals);
    shown.value = ValueOf(shown.text);
    if (shown.held) shown.text += '*';
    return shown;
}

std::size_t DecimalsOf(double value) {
    const std::string text = PlainDecimal(value);
    const auto point = text.find('.');
    return point == std::string::npos ? 0 : text.size() - point - 1;
}

// Stanines are half an SD wide and centred on the mean; stens are half an SD
// wide with the mean on the edge between 5 and 6. A score on an edge belongs
// to the band above it.
int Category(double shownZ, double offset, int highest) {
    return std::clamp(static_cast<int>(std::floor(2 * shownZ + offset)), 1, highest);
}

// The score as the reader writes numbers; its value stays the one the
// English text reads as.
ShownScore Localised(ShownScore shown, const Wording &wording) {
    shown.text = wording.number(shown.text);
    return shown;
}

ShownScore EnglishScoreOn(ProfileScale scale, double z, const std::optional<OwnScale> &own) {
    const double shownZ = ValueOf(FixedDecimal(z, 2));
    switch (scale) {
        case ProfileScale::z: {
            const ScoreScale &zScale = ScaleOf(ScaleId::z);
            ShownScore shown = Held(z, zScale.lower, zScale.upper, 2);
            if (shown.value > 0) shown.text.insert(0, 1, '+');
            return shown;
        }
        case ProfileScale::t:
        case ProfileScale::wechsler:
        case ProfileScale::nce:
        case ProfileScale::ceeb:
        case ProfileScale::agct: {
            const ScoreScale &linear = ScaleOf(static_cast<ScaleId>(ProfileScaleIndex(scale)));
            return Held(linear.mean + linear.sd * z, linear.lower, linear.upper, 0);
        }
        case ProfileScale::scaled:
            return Held(kScaledScore.mean + kScaledScore.sd * z, kScaledScore.lower, kScaledScore.upper, 0);
        case ProfileScale::stanine: {
            const int stanine = Category(shownZ, 5.5, 9);
            return {std::to_string(stanine), double(stanine), false};
        }
        case ProfileScale::sten: {
            const int sten = Category(shownZ, 6, 10);
            return {std::to_string(sten), double(sten), false};
        }
        case ProfileScale::own: {
            if (!own || !(own->sd > 0)) return {};
            // A scale defined in whole numbers is reported in whole numbers.
            const std::size_t decimals =
                std::min<std::size_t>(2, std::max(DecimalsOf(own->mean), DecimalsOf(own->sd)));
            const std::string text = FixedDecimal(own->mean + own->sd * z, decimals);
            return {text, ValueOf(text), false};
        }
    }
    return {};
}

}  // namespace

ShownScore ScoreOn(ProfileScale scale, double z, const std::optional<OwnScale> &own, const Wording &wording) {
    return Localised(EnglishScoreOn(scale, z, own), wording);
}

std::string PercentileText(double percent, const Wording &wording) {
    const std::string text = FixedDecimal(percent, 1);
    const double shown = ValueOf(text);
    if (shown < 0.1) return wording.number("< 0.1");
    if (shown > 99.9) return wording.number("> 99.9");
    return wording.number(text);
}

std::string RangeBetween(const std::string &lower, const std::string &upper, const Wording &wording) {
    if (lower == upper) return lower;
    const auto signed_ = [](const std::string &text) {
        return !text.empty() &&
               (text.front() == '+' || text.front() == '-' || text.front() == '<' || text.front() == '>');
    };
    if (signed_(lower) || signed_(upper)) return wording.compose(kRangeBetweenText, {lower, upper});
    return lower + "\u2013" + upper;
}

}  // namespace morvane
