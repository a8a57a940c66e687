// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/profile_scales.h"

#include <algorithm>
#include <cmath>

#include "engine/normal_curve.h"
#include "engine/number_text.h"

namespace morvane {
namespace {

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

// Held() on the exact value mean + sd * z; nothing when the arithmetic would
// not fit.
std::optional<ShownScore> HeldExactly(const Fraction &z, double mean, double sd, double lower, double upper,
                                      std::size_t decimals) {
    const auto m = ShortDecimal(mean), s = ShortDecimal(sd), low = ShortDecimal(lower),
               high = ShortDecimal(upper);
    if (!m || !s || !low || !high) return std::nullopt;
    const std::optional<Fraction> value = OnScale(z, *m, *s);
    if (!value) return std::nullopt;
    const int places = static_cast<int>(decimals);
    ShownScore shown;
    if (Compare(*value, *low) < 0 || Compare(*value, *high) > 0) {
        shown = Held(Compare(*value, *low) < 0 ? lower : upper, lower, upper, decimals);
        shown.held = true;
        shown.text += '*';
        return shown;
    }
    const std::optional<std::int64_t> units = RoundedUnits(*value, places);
    if (!units) return std::nullopt;
    shown.text = RoundedFixedDecimal(*units, decimals);
    shown.value = ValueOf(shown.text);
    return shown;
}

ShownScore HeldOn(const Fraction *exactZ, double z, double mean, double sd, double lower, double upper,
                  std::size_t decimals) {
    if (exactZ)
        if (auto shown = HeldExactly(*exactZ, mean, sd, lower, upper, decimals)) return *shown;
    return Held(mean + sd * z, lower, upper, decimals);
}

std::size_t DecimalsOf(double value) {
    const std::string text = PlainDecimal(value);
    const auto point = text.find('.');
    return point == std::string::npos ? 0 : text.size() - point - 1;
}

// Stanines are half an SD wide and centred on the mean; stens are half an SD
// wide with the mean on the edge between 5 and 6. A score on an edge belongs
// to the band above it. `halfSteps` is the offset in half SDs, doubled: 11
// for the stanine's 5.5, 12 for the sten's 6.
int Category(const Fraction *exactZ, double z, int halfSteps, int highest) {
    if (exactZ) {
        // floor(2z + halfSteps / 2) = floor((4n + halfSteps d) / 2d).
        const Fraction twice{4 * exactZ->numerator + halfSteps * exactZ->denominator,
                             2 * exactZ->denominator};
        if (const std::optional<std::int64_t> floor = Floor(twice))
            return static_cast<int>(std::clamp<std::int64_t>(*floor, 1, highest));
    }
    const double category = std::floor(std::clamp(2 * z + halfSteps / 2.0, 0.0, highest + 1.0));
    return std::clamp(static_cast<int>(category), 1, highest);
}

// The score as the reader writes numbers; its value stays the one the
// English text reads as.
ShownScore Localised(ShownScore shown, const Wording &wording) {
    shown.text = wording.number(shown.text);
    return shown;
}

ShownScore OnLinearScale(const ScoreScale &scale, const Fraction *exactZ, double z) {
    ShownScore shown = HeldOn(exactZ, z, scale.mean, scale.sd, scale.lower, scale.upper, scale.decimals());
    if (scale.isSigned() && shown.value > 0) shown.text.insert(0, 1, '+');
    return shown;
}

ShownScore OnOwnScale(const Fraction *exactZ, double z, const std::optional<OwnScale> &own) {
    if (!own || !(own->sd > 0)) return {};
    // A scale defined in whole numbers is reported in whole numbers.
    const std::size_t decimals =
        std::min<std::size_t>(2, std::max(DecimalsOf(own->mean), DecimalsOf(own->sd)));
    const auto mean = ShortDecimal(own->mean), sd = ShortDecimal(own->sd);
    if (exactZ && mean && sd)
        if (const auto value = OnScale(*exactZ, *mean, *sd))
            if (const auto units = RoundedUnits(*value, static_cast<int>(decimals))) {
                const std::string text = RoundedFixedDecimal(*units, decimals);
                return {text, ValueOf(text), false};
            }
    const std::string text = FixedDecimal(own->mean + own->sd * z, decimals);
    return {text, ValueOf(text), false};
}

ShownScore EnglishScoreOn(ScaleId id, const Fraction *exactZ, double z, const std::optional<OwnScale> &own) {
    const ScoreScale &scale = ScaleOf(id);
    switch (scale.kind) {
        case ScaleKind::linear:
            return OnLinearScale(scale, exactZ, z);
        case ScaleKind::category: {
            const int band = Category(exactZ, z, scale.halfSteps, static_cast<int>(scale.upper));
            return {std::to_string(band), double(band), false};
        }
        case ScaleKind::percentile: {
            const std::string text = PercentileText(100 * ExactProportionBelow(z));
            return {text, ValueOf(text), false};
        }
        case ScaleKind::own:
            return OnOwnScale(exactZ, z, own);
    }
    return {};
}

}  // namespace

ShownScore ScoreOn(ScaleId scale, double z, const std::optional<OwnScale> &own, const Wording &wording) {
    return Localised(EnglishScoreOn(scale, nullptr, z, own), wording);
}

ShownScore ScoreOn(ScaleId scale, const Fraction &exactZ, double z, const std::optional<OwnScale> &own,
                   const Wording &wording) {
    return Localised(EnglishScoreOn(scale, &exactZ, z, own), wording);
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
