// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace morvane::batch {

// `text` safe to show on a terminal or in a list: control characters, which
// a cell may hold and which would hide the message (a carriage return) or
// take over the terminal (an escape sequence), written as C escapes: "\r",
// "\n", "\t", "\x1b", and "\u009b" for the C1 controls, which terminals obey
// too. Everything else, other languages' letters included, stays as it is.
std::string ShownControls(std::string_view text);

}  // namespace morvane::batch
