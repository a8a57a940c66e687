// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace morvane::batch {

// Whether the two paths name the same existing file, through links and other
// spellings of the path: writing the output over the input would lose it.
bool IsSameFile(const std::string &first, const std::string &second);

}  // namespace morvane::batch
