// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/row_messages.h"

#include "engine/number_text.h"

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
//: Converting through norms from a sample, a row whose group cell is empty.
constexpr MarkedText kEmptyGroup = MarkText("morvane::RowMessages", "The group is empty.");
//: A group the norms do not have: %1 the group, shortened when long.
constexpr MarkedText kNoSuchGroup = MarkText("morvane::RowMessages", "The norms have no group \"%1\".");
//: A raw score the group's norm table has no row for: %1 the score, %2 the group, %3 and %4 the
//: lowest and the highest raw score of the table.
constexpr MarkedText kOutsideNorms =
    MarkText("morvane::RowMessages", "The raw score %1 is not in the norms of group \"%2\" (%3 to %4).");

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

std::string NormsMissMessage(const NormsLookup::Reading &reading, std::string_view group,
                             std::string_view raw, const Wording &wording) {
    if (group.empty()) return wording.text(kEmptyGroup);
    if (reading.miss == NormsLookup::Miss::noGroup) return wording.compose(kNoSuchGroup, {Shortened(group)});
    return wording.compose(kOutsideNorms,
                           {Shortened(raw), Shortened(group), wording.number(PlainDecimal(reading.lowest)),
                            wording.number(PlainDecimal(reading.highest))});
}

}  // namespace morvane::batch
