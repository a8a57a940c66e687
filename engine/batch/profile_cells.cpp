// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/profile_cells.h"

#include <algorithm>

#include "engine/batch/csv_output.h"
#include "engine/normal_curve.h"

namespace morvane::batch {
namespace {

constexpr std::string_view kLowSuffix = "_low";
constexpr std::string_view kHighSuffix = "_high";

void AppendCell(std::string &out, std::string text, char delimiter, char decimalSeparator) {
    if (decimalSeparator != '.') std::replace(text.begin(), text.end(), '.', decimalSeparator);
    out += delimiter;
    AppendCsvField(out, text, delimiter);
}

std::string PercentileAt(double z) { return PercentileText(100 * ExactProportionBelow(z)); }

// The label of an interval's end as the file writes it: the engine's
// English words, judged as the profile judges them.
std::string BandLabelAt(BandSystem bands, const RowProfile &profile, double z) {
    return std::string(std::string_view(BandOfIntervalEnd(bands, profile.input, z).label));
}

// A category or scaled score as the profile shows it: from the exact z where
// there is one.
ShownScore ScoreOfRow(ScaleId scale, const RowProfile &profile) {
    return profile.exactZ ? ScoreOn(scale, *profile.exactZ, profile.z) : ScoreOn(scale, profile.z);
}

}  // namespace

std::string_view KeyOf(const ProfileColumn &column) {
    switch (column.kind) {
        case ProfileColumn::Kind::scale:
            return ScaleOf(column.scale).key;
        case ProfileColumn::Kind::pr:
            return kPercentileRankKey;
        case ProfileColumn::Kind::range:
            return kRangeKey;
    }
    return {};
}

std::vector<ProfileColumn> EveryProfileColumn() {
    std::vector<ProfileColumn> columns;
    for (const ScoreScale &scale : kScales)
        if (scale.appearsIn(Appearance::toOption) && !scale.appearsIn(Appearance::form))
            columns.push_back(ProfileColumn::On(scale.id));
    columns.push_back(ProfileColumn::Percentile());
    columns.push_back(ProfileColumn::Range());
    return columns;
}

std::optional<ProfileColumn> ProfileColumnByKey(std::string_view key) {
    for (const ProfileColumn &column : EveryProfileColumn())
        if (KeyOf(column) == key) return column;
    return std::nullopt;
}

std::vector<std::string> AddedColumnNames(const std::vector<ScaleId> &scales, const ProfileCells &cells) {
    std::vector<std::string> names;
    const auto add = [&](std::string_view key) {
        names.emplace_back(key);
        if (!cells.interval) return;
        names.push_back(std::string(key) + std::string(kLowSuffix));
        names.push_back(std::string(key) + std::string(kHighSuffix));
    };
    for (const ScaleId scale : scales) add(ScaleOf(scale).key);
    for (const ProfileColumn &column : cells.outputs) add(KeyOf(column));
    return names;
}

RowProfile ProfileOfRow(const ConversionInput &input, const ProfileCells &cells) {
    RowProfile profile;
    profile.input = input;
    profile.exactZ = ExactZOf(input);
    profile.z = ProfileZ(input);
    // A percentile rank that was entered is kept as it was, as MakeProfile keeps it.
    const auto *standard = std::get_if<StandardScoreInput>(&input);
    profile.percentile = standard && standard->scale == ScaleId::percentile
                             ? standard->value
                             : 100 * ExactProportionBelow(profile.z);
    profile.band = &BandOfInput(cells.bands, input, profile.exactZ, profile.z);
    if (cells.interval) profile.interval = IntervalAround(profile.z, *cells.interval);
    return profile;
}

void AppendIntervalCells(std::string &out, ScaleId scale, const RowProfile &profile, char delimiter,
                         char decimalSeparator) {
    const auto &interval = profile.interval;
    if (!interval) {
        out.append(2, delimiter);
        return;
    }
    AppendCell(out, ScoreOn(scale, interval->lower).text, delimiter, decimalSeparator);
    AppendCell(out, ScoreOn(scale, interval->upper).text, delimiter, decimalSeparator);
}

void AppendProfileCells(std::string &out, const RowProfile &profile, const ProfileCells &cells,
                        char delimiter, char decimalSeparator) {
    const auto &interval = profile.interval;
    for (const ProfileColumn &column : cells.outputs) {
        switch (column.kind) {
            case ProfileColumn::Kind::pr:
                AppendCell(out, PercentileText(profile.percentile), delimiter, decimalSeparator);
                if (interval) {
                    AppendCell(out, PercentileAt(interval->lower), delimiter, decimalSeparator);
                    AppendCell(out, PercentileAt(interval->upper), delimiter, decimalSeparator);
                }
                break;
            case ProfileColumn::Kind::range:
                AppendCell(out, std::string(std::string_view(profile.band->label)), delimiter, '.');
                if (interval) {
                    AppendCell(out, BandLabelAt(cells.bands, profile, interval->lower), delimiter, '.');
                    AppendCell(out, BandLabelAt(cells.bands, profile, interval->upper), delimiter, '.');
                }
                break;
            case ProfileColumn::Kind::scale:
                AppendCell(out, ScoreOfRow(column.scale, profile).text, delimiter, decimalSeparator);
                if (interval) {
                    AppendCell(out, ScoreOn(column.scale, interval->lower).text, delimiter, decimalSeparator);
                    AppendCell(out, ScoreOn(column.scale, interval->upper).text, delimiter, decimalSeparator);
                }
                break;
        }
    }
}

}  // namespace morvane::batch
