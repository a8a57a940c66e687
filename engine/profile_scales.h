// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/exact_decimal.h"
#include "engine/wording.h"

namespace morvane {

// The scales a score profile lists: the six linear scales of the converter,
// then the scaled score (mean 10, SD 3), the stanine and the sten, and a
// scale of the user's own.
enum class ProfileScale : std::uint8_t { z, t, wechsler, nce, ceeb, agct, scaled, stanine, sten, own };

inline constexpr std::size_t kProfileScaleCount = 10;

inline constexpr std::array<ProfileScale, kProfileScaleCount> kProfileScales{
    ProfileScale::z,    ProfileScale::t,      ProfileScale::wechsler, ProfileScale::nce,  ProfileScale::ceeb,
    ProfileScale::agct, ProfileScale::scaled, ProfileScale::stanine,  ProfileScale::sten, ProfileScale::own};

constexpr std::size_t ProfileScaleIndex(ProfileScale scale) { return static_cast<std::size_t>(scale); }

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

// The score on a scale for a score at z. The converter's scales and the
// scaled score are held at their limits as the converter holds its results;
// stanines and stens are judged on z itself, not on z rounded for showing.
ShownScore ScoreOn(ProfileScale scale, double z, const std::optional<OwnScale> &own = std::nullopt,
                   const Wording &wording = EnglishWording());

// The same for a z known exactly, `z` being its nearest double: every
// rounding, holding and category is decided on the exact value, as the
// converter's are.
ShownScore ScoreOn(ProfileScale scale, const Fraction &exactZ, double z,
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
