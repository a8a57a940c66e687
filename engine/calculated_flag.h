#pragma once

#include <string>

namespace morvane {

// "yes" while the standard-score fields hold the results of a finished
// conversion; anything else, the empty text it starts as included, means no.
// Calculate sets it, Clear and the converter window's activation reset it, and
// the keystroke rules read it.
extern std::string CalculatedFlag;

inline bool ConversionFinished() { return CalculatedFlag == "yes"; }

}  // namespace morvane
