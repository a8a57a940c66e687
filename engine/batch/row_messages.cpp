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

}  // namespace

std::string NotANumberMessage(std::string_view cell) {
    return "\"" + Shortened(cell) + "\" is not a number.";
}

std::string TooFewColumnsMessage(std::size_t columns, std::string_view role, std::size_t column) {
    return "The row has " + std::to_string(columns) + (columns == 1 ? " column" : " columns") + "; the " +
           std::string(role) + " is in column " + std::to_string(column) + ".";
}

std::string EmptyDistributionMessage(std::string_view role) {
    return "The raw score " + std::string(role) + " is empty.";
}

}  // namespace morvane::batch
