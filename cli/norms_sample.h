// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/batch/batch_options.h"
#include "engine/batch/block_pipeline.h"
#include "engine/batch/byte_stream.h"
#include "engine/stats/norms_summary.h"
#include "engine/wording.h"

namespace morvane::cli {

struct SampleRequest {
    batch::ColumnChoice score;
    std::optional<batch::ColumnChoice> group;  // the group column, or the age column with bands
    std::vector<double> ageBands;              // edges, increasing; empty: groups by name
    std::optional<char> delimiter;
};

// The sample counted into groups, in the order the groups first appear (age
// bands in their own order), with the rows that could not be used.
struct SampleTally {
    enum class End { finished, emptyInput, noColumn, badInput, readFailed };
    End end = End::finished;
    std::string problem;  // in the user's language

    std::string scoreName;
    std::string groupName;  // the header name of the group or age column
    std::vector<std::string> groups;
    std::vector<stats::ScoreTally> tallies;

    std::uint64_t rows = 0;
    std::uint64_t leftOut = 0;  // an empty score
    std::uint64_t refused = 0;
    std::vector<batch::RowNote> firstRefusals;  // the first few, by their line
    char delimiter = ',';
    char decimalSeparator = '.';
};

// Reads the whole sample in blocks, keeping per group only the count of each
// distinct raw score; problems and refusals are worded by `wording`.
SampleTally ReadSample(batch::ByteSource &source, const SampleRequest &request, const Wording &wording);

}  // namespace morvane::cli
