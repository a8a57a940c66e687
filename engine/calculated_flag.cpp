#include "engine/calculated_flag.h"

namespace morvane {

std::string CalculatedFlag;

}  // namespace morvane
