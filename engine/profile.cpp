// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/profile.h"

#include <algorithm>

#include "engine/normal_curve.h"
#include "engine/report_text.h"

namespace morvane {
namespace {

double StandardScoreAt(double z) { return ScoreOn(ProfileScale::wechsler, z).value; }

std::string BandBetween(BandSystem system, double lowerZ, double upperZ, const Wording &wording) {
    const DescriptiveBand &lower = BandOf(system, StandardScoreAt(lowerZ));
    const DescriptiveBand &upper = BandOf(system, StandardScoreAt(upperZ));
    if (&lower == &upper) return wording.text(lower.label);
    return wording.compose(kRangeBetweenText, {wording.text(lower.label), wording.text(upper.label)});
}

}  // namespace

double ProfileZ(const ConversionInput &input) {
    if (const auto *raw = std::get_if<RawScoreInput>(&input)) {
        const ScoreScale &z = ScaleOf(ScaleId::z);
        return std::clamp((raw->score - raw->mean) / raw->sd, z.lower, z.upper);
    }
    const auto &standard = std::get<StandardScoreInput>(input);
    const ScoreScale &scale = ScaleOf(standard.scale);
    if (!scale.isLinear()) return ExactZFromProportion(standard.value / 100);
    return (standard.value - scale.mean) / scale.sd;
}

ScoreProfile MakeProfile(const ConversionInput &input, const ProfileSettings &settings,
                         const Wording &wording) {
    ScoreProfile profile;
    profile.input = input;
    profile.settings = settings;
    profile.z = ProfileZ(input);

    const auto *standard = std::get_if<StandardScoreInput>(&input);
    const bool percentileEntered = standard && standard->scale == ScaleId::percentile;
    profile.percentile = percentileEntered ? standard->value : 100 * ExactProportionBelow(profile.z);
    profile.percentileText = PercentileText(profile.percentile, wording);

    for (ProfileScale scale : kProfileScales)
        profile.rows[ProfileScaleIndex(scale)] = {
            scale, ScoreOn(scale, profile.z, settings.ownScale, wording), {}};
    // Judged on the standard score as the Wechsler row shows it.
    profile.band = &BandOf(settings.bandSystem, profile[ProfileScale::wechsler].score.value);

    if (settings.interval) profile.interval = IntervalAround(profile.z, *settings.interval);
    if (const auto &interval = profile.interval) {
        for (ProfileRow &row : profile.rows) {
            const ShownScore lower = ScoreOn(row.scale, interval->lower, settings.ownScale, wording);
            const ShownScore upper = ScoreOn(row.scale, interval->upper, settings.ownScale, wording);
            if (!lower.text.empty()) row.interval = RangeBetween(lower.text, upper.text, wording);
        }
        profile.percentileInterval =
            RangeBetween(PercentileText(100 * ExactProportionBelow(interval->lower), wording),
                         PercentileText(100 * ExactProportionBelow(interval->upper), wording), wording);
        profile.bandInterval = BandBetween(settings.bandSystem, interval->lower, interval->upper, wording);
    }
    profile.sentence = ReportSentence(input, profile, wording);
    return profile;
}

}  // namespace morvane
