// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/batch/stat_file.h"
#include "engine/batch/table_spool.h"

namespace morvane::batch {

// A converted row's cells as a typed file writes them: scores as numbers,
// held scores as their limit with the held columns named in the message,
// passed-through cells as the input had them.
class OutputCells {
public:
    OutputCells(const OutputColumns &columns, const std::vector<std::string> &header);

    using Kind = TableCell::Kind;
    using Cell = TableCell;
    // The row's cells in order, valid until the next call.
    const std::vector<Cell> &cells(const SpoolRow &row);
    // A typed row's: its input cells as they were read, then the added
    // columns' fields as the conversion wrote them.
    const std::vector<Cell> &cells(const std::vector<Cell> &input, const CsvRecord &added);
    std::size_t inputColumns() const { return inputColumns_; }

private:
    // The added column `k` of the header from its field; `held` collects
    // the group's held scales for its message.
    void addedCell(std::size_t k, std::string_view field, std::string &held);
    void pointAtMessages();

    const OutputColumns &columns_;
    const std::vector<std::string> &header_;
    std::size_t inputColumns_;
    std::vector<Cell> cells_;
    std::vector<std::string> messages_;  // a message with its held note, per group
};

}  // namespace morvane::batch
