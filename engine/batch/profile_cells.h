// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conversion.h"
#include "engine/profile.h"

namespace morvane::batch {

// A column the score profile adds to a file, after the converter's scales:
// a scale the converter does not fill (a row of the scale table that appears
// among the files' columns but not in the form), the percentile rank to one
// decimal from the exact curve ("< 0.1", "> 99.9"), or the descriptive
// range's label in English.
struct ProfileColumn {
    enum class Kind : std::uint8_t { scale, pr, range };
    Kind kind = Kind::scale;
    ScaleId scale = ScaleId::scaled;  // for Kind::scale

    static constexpr ProfileColumn On(ScaleId scale) { return {Kind::scale, scale}; }
    static constexpr ProfileColumn Percentile() { return {Kind::pr, ScaleId::scaled}; }
    static constexpr ProfileColumn Range() { return {Kind::range, ScaleId::scaled}; }
    friend constexpr bool operator==(const ProfileColumn &, const ProfileColumn &) = default;
};

// How the two columns that are not scales are named in --to and as columns.
inline constexpr std::string_view kPercentileRankKey = "pr";
inline constexpr std::string_view kRangeKey = "range";

// The column's name: the scale's key, "pr" or "range".
std::string_view KeyOf(const ProfileColumn &column);

// Every column the profile can add, in the order the Convert File dialog
// offers them: the scale table's profile-only file scales, then the
// percentile rank and the range.
std::vector<ProfileColumn> EveryProfileColumn();

// The profile column a --to key names ("stanine", "pr"); none for the
// converter's own scales and for anything else.
std::optional<ProfileColumn> ProfileColumnByKey(std::string_view key);

// The profile columns of a file and how their cells are written.
struct ProfileCells {
    std::vector<ProfileColumn> outputs;  // after the converter's scales, in this order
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
