// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/compare_request.h"
#include "engine/batch/block_pipeline.h"
#include "engine/wording.h"

namespace morvane::cli {

// The request once the header has been read: columns as indexes from 0.
struct CompareRowPlan {
    const CompareRequest *request = nullptr;
    std::size_t firstIndex = 0;
    std::size_t secondIndex = 0;
    char delimiter = ',';
    char decimalSeparator = '.';
    std::size_t headerWidth = 1;   // short rows are padded to it
    std::string lineBreak = "\n";  // for a last row that has none
    std::size_t refusalsKept = 100;
    const Wording *noteWording = nullptr;  // the refused rows kept as notes; null: English
};

// The names of the columns added after the input's own, message last.
std::vector<std::string_view> AddedColumns(const CompareRequest &request);

// Compares the two scores of each row of a block: the row's bytes as they
// came, empty fields up to the header's width, then the results and the
// message.
class CompareRows : public batch::BlockWorker {
public:
    explicit CompareRows(const CompareRowPlan &plan);
    void convert(const batch::CsvBlock &block, batch::BlockResult &result) override;

private:
    // A row's cells after its own bytes, kept for rows with the same two
    // scores: whole scores repeat a lot, and computing and formatting the
    // results (Student's t above all) is most of the work.
    struct CachedCells {
        std::uint64_t first = 0;  // the scores' bits
        std::uint64_t second = 0;
        bool filled = false;
        std::string cells;  // empty: refused
        std::optional<stats::StatsRefusal> refusal;
        std::string message;  // English, for the file
    };
    static constexpr std::size_t kCacheSize = 16384;

    void computeCells(double first, double second, CachedCells &entry) const;
    void compareRow(const batch::CsvRecord &record, std::uint64_t line, batch::BlockResult &result);
    void compareNumbers(double first, double second, std::uint64_t line, batch::BlockResult &result);
    void appendNumber(std::string &out, double value, std::size_t decimals) const;
    template <typename Words>
    void refuse(const Words &words, std::uint64_t line, batch::BlockResult &result) const;
    void leaveEmpty(batch::BlockResult &result) const;

    const CompareRowPlan &plan_;
    std::size_t added_;  // the result columns, the message included
    std::vector<CachedCells> cache_;
};

}  // namespace morvane::cli
