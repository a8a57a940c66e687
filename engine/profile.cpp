// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/profile.h"

#include <algorithm>
#include <cmath>

#include "engine/normal_curve.h"
#include "engine/report_text.h"

namespace morvane {
namespace {

// A score entered on a scale with a published column is judged as its field
// shows it, a whole number rounded half away from zero, which for a short
// decimal is decided on its exact value.
long WholeShown(double value) {
    // Falls through to the double when the value has no short decimal or its rounded count cannot
    // be given.
    if (const std::optional<Decimal> decimal = ShortDecimal(value))
        if (const auto units = RoundedUnits(FractionOf(*decimal), 0)) return *units;
    // The clamp comes before the cast because converting a double outside the range of long is
    // undefined; 1e9 fits even a 32-bit long.
    return static_cast<long>(std::round(std::clamp(value, -1e9, 1e9)));
}

// The score an input's scale gives at z, where the system publishes a column
// for that scale: the percentile rank through the exact curve.
std::optional<double> OnInputScale(const ConversionInput &input, double z) {
    // A raw score has no published scale, so the empty result sends BandOfIntervalEnd on to the
    // cut-points on z.
    const auto *standard = std::get_if<StandardScoreInput>(&input);
    if (!standard) return std::nullopt;
    const ScoreScale &scale = ScaleOf(standard->scale);
    // Any input scale that is not linear is treated as a percentile rank, the inverse of what
    // ProfileZ does.
    if (!scale.isLinear()) return 100 * ExactProportionBelow(z);
    return scale.mean + scale.sd * z;
}

std::string BandBetween(BandSystem system, const ConversionInput &input, double lowerZ, double upperZ,
                        const Wording &wording) {
    const DescriptiveBand &lower = BandOfIntervalEnd(system, input, lowerZ);
    const DescriptiveBand &upper = BandOfIntervalEnd(system, input, upperZ);
    // Compares addresses, not labels: both ends count as one band only when the lookups return the
    // same object.
    if (&lower == &upper) return wording.text(lower.label);
    return wording.compose(kRangeBetweenText, {wording.text(lower.label), wording.text(upper.label)});
}

}  // namespace

// Turns z back into a score on the input's scale and rounds it as a field would, so an end is
// judged like an entered score. With a mean of 100 and an SD of 15, a z of 2 is looked up as 130.
const DescriptiveBand &BandOfIntervalEnd(BandSystem system, const ConversionInput &input, double z) {
    if (const auto *standard = std::get_if<StandardScoreInput>(&input))
        if (const std::optional<double> score = OnInputScale(input, z))
            if (const DescriptiveBand *band = BandInColumn(system, standard->scale, WholeShown(*score)))
                return *band;
    return BandOfZ(system, z);
}

// Looks up the value as entered instead of rebuilding it from z, so no conversion error can move
// it across a column's edge.
const DescriptiveBand &BandOfInput(BandSystem system, const ConversionInput &input,
                                   const std::optional<Fraction> &exactZ, double z) {
    if (const auto *standard = std::get_if<StandardScoreInput>(&input))
        if (const DescriptiveBand *band = BandInColumn(system, standard->scale, WholeShown(standard->value)))
            return *band;
    // The exact fraction is preferred because a z lying right on a cut-point may round to either
    // side of it as a double.
    return exactZ ? BandOfZ(system, *exactZ) : BandOfZ(system, z);
}

// The raw SD must not be zero. A percentile of 50 becomes the proportion 0.5 and so z 0, while 0
// and 100 give minus and plus infinity.
double ProfileZ(const ConversionInput &input) {
    if (const auto *raw = std::get_if<RawScoreInput>(&input)) return (raw->score - raw->mean) / raw->sd;
    const auto &standard = std::get<StandardScoreInput>(input);
    const ScoreScale &scale = ScaleOf(standard.scale);
    if (!scale.isLinear()) return ExactZFromProportion(standard.value / 100);
    return (standard.value - scale.mean) / scale.sd;
}

const ProfileRow &ScoreProfile::operator[](ScaleId scale) const {
    // Searches by id, so callers do not depend on the order of the rows.
    for (const ProfileRow &row : rows)
        if (row.scale == scale) return row;
    return rows.front();  // unreachable for a scale the profile lists
}

// Fills the profile in dependency order: z first, then the percentile, rows and band that derive
// from it, then the interval texts, and the sentence last.
ScoreProfile MakeProfile(const ConversionInput &input, const ProfileSettings &settings,
                         const Wording &wording) {
    ScoreProfile profile;
    profile.input = input;
    profile.settings = settings;
    profile.z = ProfileZ(input);
    const std::optional<Fraction> exactZ = ExactZOf(input);

    const auto *standard = std::get_if<StandardScoreInput>(&input);
    const bool percentileEntered = standard && standard->scale == ScaleId::percentile;
    // An entered rank skips the trip through z and back, which could alter its last digits.
    profile.percentile = percentileEntered ? standard->value : 100 * ExactProportionBelow(profile.z);
    profile.percentileText = PercentileText(profile.percentile, wording);

    for (std::size_t k = 0; k < kProfileScaleCount; ++k) {
        const ScaleId scale = kProfileScales[k].id;
        // The exact z decides the rounding where there is one; profile.z is still passed along for
        // whatever cannot be worked out exactly.
        profile.rows[k] = {scale,
                           exactZ ? ScoreOn(scale, *exactZ, profile.z, settings.ownScale, wording)
                                  : ScoreOn(scale, profile.z, settings.ownScale, wording),
                           {}};
    }
    // Stores the address of the band, not a copy, so the band must outlive the profile.
    profile.band = &BandOfInput(settings.bandSystem, input, exactZ, profile.z);

    // Without interval settings this stays empty, and so do the interval texts of the rows, the
    // percentile and the band.
    if (settings.interval) profile.interval = IntervalAround(profile.z, *settings.interval);
    if (const auto &interval = profile.interval) {
        for (ProfileRow &row : profile.rows) {
            const ShownScore lower = ScoreOn(row.scale, interval->lower, settings.ownScale, wording);
            const ShownScore upper = ScoreOn(row.scale, interval->upper, settings.ownScale, wording);
            // The text is empty when the user's own scale is not set or its SD is not above 0;
            // that row then keeps an empty interval.
            if (!lower.text.empty()) row.interval = RangeBetween(lower.text, upper.text, wording);
        }
        // Both ends go through the exact curve from their unrounded z, not from the rounded texts
        // in the rows.
        profile.percentileInterval =
            RangeBetween(PercentileText(100 * ExactProportionBelow(interval->lower), wording),
                         PercentileText(100 * ExactProportionBelow(interval->upper), wording), wording);
        profile.bandInterval =
            BandBetween(settings.bandSystem, input, interval->lower, interval->upper, wording);
    }
    // Must stay last: ReportSentence receives the profile itself, and a field filled later would
    // still hold its default.
    profile.sentence = ReportSentence(input, profile, wording);
    return profile;
}

}  // namespace morvane
