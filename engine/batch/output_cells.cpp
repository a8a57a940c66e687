// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/output_cells.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace morvane::batch {

bool ScoreCellNumber(std::string_view cell, char decimalSeparator, double &number, bool &held) {
    held = !cell.empty() && cell.back() == '*';
    if (held) cell.remove_suffix(1);
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    std::string pointed;
    if (decimalSeparator != '.') {
        pointed.assign(cell);
        std::replace(pointed.begin(), pointed.end(), decimalSeparator, '.');
        cell = pointed;
    }
    if (cell.empty()) return false;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), number);
    return error == std::errc() && end == cell.data() + cell.size() && std::isfinite(number);
}

OutputCells::OutputCells(const OutputColumns &columns, const std::vector<std::string> &header)
    : columns_(columns),
      header_(header),
      inputColumns_(header.size() >= columns.added.size() ? header.size() - columns.added.size() : 0) {}

const std::vector<OutputCells::Cell> &OutputCells::cells(const SpoolRow &row) {
    const CsvRecord &record = *row.record;
    cells_.assign(header_.size(), Cell{});
    messages_.clear();
    std::string held;
    for (std::size_t k = 0; k < header_.size() && k < record.fieldCount(); ++k) {
        const std::string_view field = record.field(k);
        if (k >= inputColumns_) {
            addedCell(k, field, held);
        } else if (!field.empty()) {
            const std::optional<double> number =
                row.quoted[k] ? std::nullopt : PlainNumber(field, columns_.decimalSeparator);
            cells_[k] = number ? Cell{Kind::number, *number, {}} : Cell{Kind::text, 0, field};
        }
    }
    pointAtMessages();
    return cells_;
}

const std::vector<OutputCells::Cell> &OutputCells::cells(const std::vector<Cell> &input,
                                                         const CsvRecord &added) {
    cells_.assign(header_.size(), Cell{});
    std::copy_n(input.begin(), std::min(input.size(), inputColumns_), cells_.begin());
    messages_.clear();
    std::string held;
    for (std::size_t k = inputColumns_; k < header_.size() && k - inputColumns_ < added.fieldCount(); ++k)
        addedCell(k, added.field(k - inputColumns_), held);
    pointAtMessages();
    return cells_;
}

void OutputCells::addedCell(std::size_t k, std::string_view field, std::string &held) {
    const AddedColumn &added = columns_.added[k - inputColumns_];
    Cell &cell = cells_[k];
    if (field.empty() && (!added.message || held.empty())) return;
    bool isHeld = false;
    if (added.score && ScoreCellNumber(field, columns_.decimalSeparator, cell.number, isHeld)) {
        cell.kind = Kind::number;
        if (isHeld) held += (held.empty() ? "" : ", ") + header_[k];
    } else if (added.message && !held.empty()) {
        // The message of a group follows its scores: the held ones are
        // named there, since the number alone no longer says so.
        std::string message(field);
        message += (message.empty() ? "" : " ") + std::string("Held at the scale's limit: ") + held + ".";
        messages_.push_back(std::move(message));
        held.clear();
        cell = {Kind::text, 0, {}};
    } else {
        cell = {Kind::text, 0, field};
        if (added.message) held.clear();
    }
}

// The views are taken once the messages no longer move.
void OutputCells::pointAtMessages() {
    std::size_t next = 0;
    for (std::size_t k = inputColumns_; k < cells_.size(); ++k)
        if (cells_[k].kind == Kind::text && columns_.added[k - inputColumns_].message &&
            cells_[k].text.data() == nullptr)
            cells_[k].text = messages_[next++];
}

}  // namespace morvane::batch
