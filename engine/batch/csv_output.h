// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace morvane::batch {

// Appends `text` as one CSV field, in quotes only when it holds the delimiter,
// a quote, or a line break, with its quotes doubled.
void AppendCsvField(std::string &out, std::string_view text, char delimiter);

}  // namespace morvane::batch
