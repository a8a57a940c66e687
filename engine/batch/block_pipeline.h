// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/batch/byte_stream.h"
#include "engine/batch/csv_error.h"
#include "engine/batch/csv_input.h"

namespace morvane::batch {

// A row that did not convert, with the message written beside it.
struct RowNote {
    std::uint64_t line = 0;
    std::string message;
};

// Rows by outcome. Empty rows (no score given) are fine but not converted.
struct RowTally {
    std::uint64_t converted = 0;
    std::uint64_t empty = 0;
    std::uint64_t refused = 0;
    std::vector<RowNote> firstRefusals;  // in line order, as many as the job keeps
    // Refused rows whose cell was not a number with a decimal point and is
    // one with a decimal comma.
    std::uint64_t refusedButCommaNumbers = 0;

    // A block's tally added on: its notes' lines are counted from
    // `firstLine`, and no more than `kept` notes are kept in all.
    void add(const RowTally &block, std::uint64_t firstLine, std::size_t kept);
};

// What a worker makes of one block: the output bytes for its records, the
// tally, and the first fault if its input is not well-formed CSV. Lines are
// counted from the block's first line (0); the pipeline makes them absolute.
struct BlockResult {
    std::string bytes;
    std::uint64_t lineBreaks = 0;
    RowTally tally;
    std::optional<CsvError> error;

    void clear() {
        bytes.clear();
        lineBreaks = 0;
        tally = {};
        error.reset();
    }
};

class BlockWorker {
public:
    virtual ~BlockWorker() = default;
    // Called on one thread per worker, with `result` cleared.
    virtual void convert(const CsvBlock &block, BlockResult &result) = 0;
};

struct PipelineSettings {
    // Threads converting blocks; 0 converts on the calling thread, in turn
    // with reading and writing.
    unsigned workers = 0;
    // Blocks read and not yet written, which bounds memory.
    unsigned blocksInFlight = 6;
};

// Settings for this machine: reading and writing are light, so the
// conversions share the cores (at most eight, where more stop paying), and
// on one core the calling thread converts alone.
PipelineSettings PipelineForThisMachine();

struct PipelineOutcome {
    enum class End { complete, csvError, readFailed, writeFailed, cancelled };
    End end = End::complete;
    CsvError error{};     // for csvError, its line counted from the file's start
    std::string failure;  // for readFailed and writeFailed, the system's words
};

// Called on the calling thread after each block is written, in input order,
// with the line its first record started on.
using BlockWritten = std::function<void(const CsvBlock &, const BlockResult &, std::uint64_t firstLine)>;

// Reads the rest of `input` block by block, has the blocks converted, and
// writes the results to `output` in input order: one thread reads, the
// workers convert whichever block is next to take, and the calling thread
// writes block k only after block k - 1, holding back any that finish early.
// Stops at the first block whose input is faulty, after writing the rows
// before the fault, or when `stop` is requested.
PipelineOutcome RunBlockPipeline(CsvInput &input, ByteSink &output, std::uint64_t firstLine,
                                 const PipelineSettings &settings,
                                 const std::function<std::unique_ptr<BlockWorker>()> &makeWorker,
                                 const BlockWritten &written, std::stop_token stop = {});

}  // namespace morvane::batch
