// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/batch/batch_options.h"
#include "engine/batch/block_pipeline.h"
#include "engine/batch/byte_stream.h"
#include "engine/batch/text_encoding.h"

namespace morvane::batch {

struct BatchProgress {
    std::uint64_t rows = 0;
    std::uint64_t bytesRead = 0;
    std::optional<std::uint64_t> bytesTotal;  // when the source knows its size
};

struct BatchSummary {
    enum class End {
        finished,    // every row written: converted, empty or refused
        emptyInput,  // no header, nothing written
        noColumn,    // a column the options name is not in the header
        // No column was named, and the header has none named after the
        // input, or several: `columns` lists the header for the user to choose.
        columnNotChosen,
        noScale,   // ScoreSource::columnsScale, and the column is not named after a scale
        badInput,  // not CSV, not UTF-8, a record too long: `problem` names the line
        readFailed,
        writeFailed,
        cancelled,
    };
    End end = End::finished;
    std::string problem;     // for every end but finished and cancelled, in the wording given
    std::uint64_t rows = 0;  // after the header
    RowTally tally;          // its refusals carry file line numbers
    char delimiter = ',';    // as given or guessed
    // The header's names, for noColumn and columnNotChosen, so that the user
    // can pick one.
    std::vector<std::string> columns;
    // Columns taken where the header repeats their name: the first of those.
    struct RepeatedName {
        std::string name;
        std::size_t number = 0;  // from 1
        std::size_t alike = 0;   // columns of that name
    };
    std::vector<RepeatedName> repeatedNames;
    TextEncoding encoding = TextEncoding::utf8;
    bool encodingGuessed = false;  // Windows-1252, since the file is not UTF-8
    // Added columns whose names the input already had (or an earlier added
    // one), with the distinct names they were given instead: {"z", "z_2"}.
    std::vector<std::pair<std::string, std::string>> renamedColumns;
};

using BatchProgressCallback = std::function<void(const BatchProgress &)>;

struct RowPlan;

// The options made concrete against a file's header, for its rows; the end
// of the run, with the summary saying why, when they cannot be.
std::optional<BatchSummary::End> PlanRows(const BatchOptions &options, const CsvHeader &header, RowPlan &plan,
                                          BatchSummary &summary, const Wording &wording = EnglishWording());

// The index of a column in the header, or nothing with the problem in the
// wording's language ("line 1: no column 'age' in the header").
std::optional<std::size_t> FindColumn(const ColumnChoice &choice, const std::vector<std::string> &names,
                                      std::string &problem, const Wording &wording = EnglishWording());

// Converts a CSV file: the header is written back with one column per output
// scale and a message column added, then every row with its results, in input
// order. `progress` is called on the calling thread after each block of rows;
// `stop` cancels between blocks. Never throws for anything in the input.
// `problem` and the refused rows kept in the tally are worded as `wording`
// says; what goes into the file, message cells included, is always English,
// for the scripts that read it.
BatchSummary ConvertCsv(ByteSource &input, ByteSink &output, const BatchOptions &options,
                        const BatchProgressCallback &progress = {}, std::stop_token stop = {},
                        const Wording &wording = EnglishWording());

}  // namespace morvane::batch
