// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/stats/norms_summary.h"
#include "engine/stats/norms_table.h"

namespace morvane::stats {

struct NormGroup {
    std::string name;  // empty when the sample had no groups
    GroupSummary summary;
    std::vector<NormRow> rows;
};

// Norms built from a sample, as a .morvane-norms file keeps them
// (docs/norms-format.md).
struct Norms {
    std::string scoreColumn;
    std::string groupColumn;       // the group or age column; empty for one group
    std::vector<double> ageBands;  // the edges, when the groups are age bands
    NormOptions options;
    std::optional<double> reliability;
    std::vector<NormGroup> groups;
};

inline constexpr std::string_view kNormsFormat = "morvane-norms";
inline constexpr int kNormsVersion = 1;

std::string NormsToJson(const Norms &norms);

enum class NormsProblem {
    none,
    damaged,       // not JSON, or a value of the wrong kind
    notNorms,      // JSON, but not a norms file
    newerVersion,  // written by a later Morvane
    missingField,
};

struct NormsReading {
    std::optional<Norms> norms;
    NormsProblem problem = NormsProblem::none;
    // The field that is missing or wrong ("groups[2].rows[0].z"), the
    // parser's message for a damaged file, or the newer version's number.
    std::string detail;
};

NormsReading ReadNorms(std::string_view json);

const NormGroup *FindGroup(const Norms &norms, std::string_view name);

// The row for a raw score, or nothing when the table has no row for it.
const NormRow *FindRow(const NormGroup &group, double raw);

}  // namespace morvane::stats
