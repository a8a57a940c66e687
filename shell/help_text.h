#pragma once

#include <string>
#include <vector>

namespace morvane {

// The description window's text, line by line.
std::vector<std::string> HelpLines();

// The same lines joined with CR LF, without a break after the last.
std::string HelpText();

}  // namespace morvane
