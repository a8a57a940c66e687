// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/profile.h"

#include <algorithm>

#include "engine/normal_curve.h"
#include "engine/report_text.h"

namespace morvane {
namespace {

double StandardScoreAt(double z) { return ScoreOn(ProfileScale::wechsler, z).value; }

std::string BandBetween(BandSystem system, double lowerZ, double upperZ) {
    const DescriptiveBand &lower = BandOf(system, StandardScoreAt(lowerZ));
    const DescriptiveBand &upper = BandOf(system, StandardScoreAt(upperZ));
    if (&lower == &upper) return std::string(lower.label);
    return std::string(lower.label) + " to " + std::string(upper.label);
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

ScoreProfile MakeProfile(const ConversionInput &input, const ProfileSettings &settings) {
    ScoreProfile profile;
    profile.input = input;
    profile.settings = settings;
    profile.z = ProfileZ(input);

    const auto *standard = std::get_if<StandardScoreInput>(&input);
    const bool percentileEntered = standard && standard->scale == ScaleId::percentile;
    profile.percentile = percentileEntered ? standard->value : 100 * ExactProportionBelow(profile.z);
    profile.percentileText = PercentileText(profile.percentile);

    for (ProfileScale scale : kProfileScales)
        profile.rows[ProfileScaleIndex(scale)] = {scale, ScoreOn(scale, profile.z, settings.ownScale), {}};
    // Judged on the standard score as the Wechsler row shows it.
    profile.band = &BandOf(settings.bandSystem, profile[ProfileScale::wechsler].score.value);

    if (settings.interval) profile.interval = IntervalAround(profile.z, *settings.interval);
    if (const auto &interval = profile.interval) {
        for (ProfileRow &row : profile.rows) {
            const ShownScore lower = ScoreOn(row.scale, interval->lower, settings.ownScale);
            const ShownScore upper = ScoreOn(row.scale, interval->upper, settings.ownScale);
            if (!lower.text.empty()) row.interval = RangeBetween(lower.text, upper.text);
        }
        profile.percentileInterval =
            RangeBetween(PercentileText(100 * ExactProportionBelow(interval->lower)),
                         PercentileText(100 * ExactProportionBelow(interval->upper)));
        profile.bandInterval = BandBetween(settings.bandSystem, interval->lower, interval->upper);
    }
    profile.sentence = ReportSentence(input, profile);
    return profile;
}

}  // namespace morvane
