// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/confidence_interval.h"
#include "engine/conversion.h"
#include "engine/descriptive_bands.h"
#include "engine/profile_scales.h"

namespace morvane {

// What the user chose for a profile.
struct ProfileSettings {
    BandSystem bandSystem = BandSystem::aacn;
    std::optional<IntervalSettings> interval;  // none: no interval
    std::optional<OwnScale> ownScale;
};

struct ProfileRow {
    ScaleId scale;
    ShownScore score;
    std::string interval;  // both ends, "123–137"; empty without an interval
};

// Everything a profile shows of one conversion, as texts and the numbers
// behind them.
struct ScoreProfile {
    ConversionInput input;
    ProfileSettings settings;
    double z = 0;  // the score the profile describes, unrounded
    double percentile = 0;
    std::string percentileText;      // "97.7", "> 99.9"
    std::string percentileInterval;  // "93.3–99.5"
    const DescriptiveBand *band = nullptr;
    std::string bandInterval;  // "above average to exceptionally high"; with an interval only
    std::optional<ConfidenceInterval> interval;
    std::array<ProfileRow, kProfileScaleCount> rows{};
    std::string sentence;

    // The row of a scale the profile lists.
    const ProfileRow &operator[](ScaleId scale) const;
};

// The z a profile describes, straight from what the user entered rather than
// from the rounded fields: a raw score's own z, not held at the z scale's
// limits, so that an interval around it is built where the score is; a linear
// scale's value in its own SDs; and a percentile rank through the exact
// normal curve. The rows hold what they show.
double ProfileZ(const ConversionInput &input);

// The band of the score itself: the entered score in the system's published
// column for its scale, else the exact z (or, without one, z) against the
// cut-points that lie symmetrically about the mean.
const DescriptiveBand &BandOfInput(BandSystem system, const ConversionInput &input,
                                   const std::optional<Fraction> &exactZ, double z);

// The band of an interval's end at z: on the input's own scale where the
// system publishes a column for it, else on z.
const DescriptiveBand &BandOfIntervalEnd(BandSystem system, const ConversionInput &input, double z);

// The profile of a converted input. Percentile ranks come from the exact
// normal curve; a percentile rank that was entered is kept as it was. Its
// texts are in the wording's language and number style; the band is the
// engine's, to be named in the same wording.
ScoreProfile MakeProfile(const ConversionInput &input, const ProfileSettings &settings,
                         const Wording &wording = EnglishWording());

}  // namespace morvane
