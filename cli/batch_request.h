// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cli/command_line.h"
#include "engine/batch/batch_options.h"

namespace morvane::cli {

// The typed options for the conversion, or false with the problem in English
// when they contradict each other or name no scale or delimiter.
bool MakeBatchOptions(const CommandLine &line, batch::BatchOptions &options, std::string &problem);

}  // namespace morvane::cli
