// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvane::batch {

// The English messages a row gets when its cells, rather than the conversion,
// are at fault; the conversion's own refusals read as in the window
// (conversion_text.h). In one place for a later translation.

// "abc" is not a number. Long cells are shortened.
std::string NotANumberMessage(std::string_view cell);
// The row has 2 columns; the sd is in column 3.
std::string TooFewColumnsMessage(std::size_t columns, std::string_view role, std::size_t column);
// The mean (or the sd) of a raw score is empty.
std::string EmptyDistributionMessage(std::string_view role);

inline constexpr std::string_view kRoleScore = "score";
inline constexpr std::string_view kRoleMean = "mean";
inline constexpr std::string_view kRoleSd = "sd";

}  // namespace morvane::batch
