// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane::batch {

// Raw scores read through norms built from a sample, group by group. The
// batch library only asks; whoever loaded the norms answers.
class NormsLookup {
public:
    enum class Miss { none, noGroup, outsideTable };
    struct Reading {
        Miss miss = Miss::none;
        double z = 0;
        // The group's lowest and highest raw score, for outsideTable.
        double lowest = 0;
        double highest = 0;
    };

    virtual ~NormsLookup() = default;
    // The z of a raw score in a group; a miss when the norms have no such
    // group, or no row for that raw score: never a neighbour's, never a guess.
    virtual Reading read(std::string_view group, double raw) const = 0;
};

// Which group each row is read in: a column's, or one for every row.
struct NormsChoice {
    const NormsLookup *norms = nullptr;
    std::optional<std::string> groupColumn;  // by header name or number from 1
    std::string group;                       // without a column
};

}  // namespace morvane::batch
