// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conversion.h"
#include "engine/profile.h"

namespace morvane::batch {

// What the score profile shows beyond the converter's scales, as columns of
// a file.
enum class ProfileOutput : std::uint8_t {
    scaled,   // scaled score, mean 10, SD 3
    stanine,  //
    sten,     //
    pr,       // percentile rank to one decimal from the exact curve, "< 0.1", "> 99.9"
    range,    // the descriptive range's label, in English
};

struct ProfileOutputInfo {
    ProfileOutput id;
    std::string_view key;  // in --to and as the column's name
};

inline constexpr std::array<ProfileOutputInfo, 5> kProfileOutputs{{
    {ProfileOutput::scaled, "scaled"},
    {ProfileOutput::stanine, "stanine"},
    {ProfileOutput::sten, "sten"},
    {ProfileOutput::pr, "pr"},
    {ProfileOutput::range, "range"},
}};

const ProfileOutputInfo *ProfileOutputByKey(std::string_view key);

// The profile columns of a file and how their cells are written.
struct ProfileCells {
    std::vector<ProfileOutput> outputs;  // after the converter's scales, in this order
    BandSystem bands = BandSystem::aacn;
    // With it, every scale written gets two more columns, <scale>_low and
    // <scale>_high, right after its own: the interval's ends as the
    // profile's table shows them, held ends marked "*".
    std::optional<IntervalSettings> interval;

    // Whether a row needs its profile at all.
    bool wanted() const { return !outputs.empty() || interval.has_value(); }
};

// The names of the columns added for `scales` and `cells`, in the order their
// cells are written (message column not included).
std::vector<std::string> AddedColumnNames(const std::vector<ScaleId> &scales, const ProfileCells &cells);

// What a row's profile cells are made from, as MakeProfile finds it for the
// Score Profile window: the z it describes, the percentile rank, the range and
// the interval. Only these, since a whole profile (every scale's interval
// texts, the report sentence) would cost far more than the row's cells.
struct RowProfile {
    ConversionInput input;
    std::optional<Fraction> exactZ;  // of the input, where its decimals give one
    double z = 0;
    double percentile = 0;
    const DescriptiveBand *band = nullptr;
    std::optional<ConfidenceInterval> interval;
};

RowProfile ProfileOfRow(const ConversionInput &input, const ProfileCells &cells);

// Appends, each after `delimiter`, the interval's ends on a converter scale.
void AppendIntervalCells(std::string &out, ScaleId scale, const RowProfile &profile, char delimiter,
                         char decimalSeparator);

// Appends, each after `delimiter`, the profile columns' cells (with their
// intervals).
void AppendProfileCells(std::string &out, const RowProfile &profile, const ProfileCells &cells,
                        char delimiter, char decimalSeparator);

}  // namespace morvane::batch
