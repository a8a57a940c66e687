// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace morvane {

// The description window's text, line by line, in the language installed at
// start-up: the title, the text, the table of scales lined up with tabs, the
// licence, the citation and the warranty disclaimer.
std::vector<std::string> HelpLines();

// The same lines joined with CR LF, without a break after the last.
std::string HelpText();

}  // namespace morvane
