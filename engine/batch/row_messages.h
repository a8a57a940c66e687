// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/batch/norms_lookup.h"
#include "engine/wording.h"

namespace morvane::batch {

// The messages a row gets when its cells, rather than the conversion, are at
// fault; the conversion's own refusals read as in the window
// (conversion_text.h). English in the files; a window or a terminal may show
// them in the user's language.

// "abc" is not a number. Long cells are shortened.
std::string NotANumberMessage(std::string_view cell, const Wording &wording = EnglishWording());
// The row has 2 columns; the sd is in column 3.
std::string TooFewColumnsMessage(std::size_t columns, std::string_view role, std::size_t column,
                                 const Wording &wording = EnglishWording());
// The row has 5 columns; the header has 4.
std::string TooManyColumnsMessage(std::size_t columns, std::size_t headerColumns,
                                  const Wording &wording = EnglishWording());
// A percentile rank must be greater than 0 and less than 100.
std::string PercentileRankRangeMessage(const Wording &wording = EnglishWording());
// The mean (or the sd) of a raw score is empty.
std::string EmptyDistributionMessage(std::string_view role, const Wording &wording = EnglishWording());

// Why a raw score read through norms has no result: the group is empty, the
// norms have no such group, or the raw score is not in its table.
std::string NormsMissMessage(const NormsLookup::Reading &reading, std::string_view group,
                             std::string_view raw, const Wording &wording = EnglishWording());

inline constexpr std::string_view kRoleScore = "score";
inline constexpr std::string_view kRoleMean = "mean";
inline constexpr std::string_view kRoleSd = "sd";

}  // namespace morvane::batch
