// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/row_messages.h"

namespace morvane::batch {
namespace {

constexpr std::size_t kCellShown = 40;

// The cell's start, cut on a character boundary, with an ellipsis when cut.
std::string Shortened(std::string_view cell) {
    if (cell.size() <= kCellShown) return std::string(cell);
    std::size_t cut = kCellShown;
    while (cut > 0 && (static_cast<unsigned char>(cell[cut]) & 0xC0) == 0x80) --cut;
    return std::string(cell.substr(0, cut)) + "\xE2\x80\xA6";
}

//: A cell that should hold a number: %1 is the cell, shortened when long.
constexpr MarkedText kNotANumber = MarkText("morvane::RowMessages", "\"%1\" is not a number.");
//: A row too short to have the column of its score: %1 its columns (1), %2 the score's column.
constexpr MarkedText kNoScoreColumnOfOne =
    MarkText("morvane::RowMessages", "The row has %1 column; the score is in column %2.");
constexpr MarkedText kNoScoreColumn =
    MarkText("morvane::RowMessages", "The row has %1 columns; the score is in column %2.");
constexpr MarkedText kNoMeanColumnOfOne =
    MarkText("morvane::RowMessages", "The row has %1 column; the mean is in column %2.");
constexpr MarkedText kNoMeanColumn =
    MarkText("morvane::RowMessages", "The row has %1 columns; the mean is in column %2.");
constexpr MarkedText kNoSdColumnOfOne =
    MarkText("morvane::RowMessages", "The row has %1 column; the sd is in column %2.");
constexpr MarkedText kNoSdColumn =
    MarkText("morvane::RowMessages", "The row has %1 columns; the sd is in column %2.");
//: A row with more cells than the header has names: %1 its columns, %2 the header's.
constexpr MarkedText kTooManyColumns =
    MarkText("morvane::RowMessages", "The row has %1 columns; the header has %2.");
//: A percentile rank with decimals (0.5, 99.9) outside what it can be.
constexpr MarkedText kRankOutOfRange =
    MarkText("morvane::RowMessages", "A percentile rank must be greater than 0 and less than 100.");
constexpr MarkedText kEmptyMean = MarkText("morvane::RowMessages", "The raw score mean is empty.");
constexpr MarkedText kEmptySd = MarkText("morvane::RowMessages", "The raw score sd is empty.");

}  // namespace

std::string NotANumberMessage(std::string_view cell, const Wording &wording) {
    return wording.compose(kNotANumber, {Shortened(cell)});
}

std::string TooFewColumnsMessage(std::size_t columns, std::string_view role, std::size_t column,
                                 const Wording &wording) {
    const bool one = columns == 1;
    const MarkedText &pattern = role == kRoleMean ? (one ? kNoMeanColumnOfOne : kNoMeanColumn)
                                : role == kRoleSd ? (one ? kNoSdColumnOfOne : kNoSdColumn)
                                                  : (one ? kNoScoreColumnOfOne : kNoScoreColumn);
    return wording.compose(pattern, {std::to_string(columns), std::to_string(column)});
}

std::string TooManyColumnsMessage(std::size_t columns, std::size_t headerColumns, const Wording &wording) {
    return wording.compose(kTooManyColumns, {std::to_string(columns), std::to_string(headerColumns)});
}

std::string PercentileRankRangeMessage(const Wording &wording) { return wording.text(kRankOutOfRange); }

std::string EmptyDistributionMessage(std::string_view role, const Wording &wording) {
    return wording.text(role == kRoleSd ? kEmptySd : kEmptyMean);
}

}  // namespace morvane::batch
