// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "cli/command_line.h"
#include "cli/norms_sample.h"
#include "engine/stats/norms_summary.h"
#include "engine/stats/norms_table.h"

namespace morvane::cli {

// morvane-norms's options as typed.
struct NormsCommandLine {
    std::string samplePath;  // "-": standard input
    std::string score;
    std::string group;
    std::string age;
    std::string ageBands;
    std::string method = "blom";
    bool lowerIsBetter = false;
    std::optional<std::string> reliability;
    std::optional<std::string> smallGroup;
    std::string delimiter;
    std::string outputPath;  // empty or "-": standard output
    std::string normsPath;
    std::string summaryPath;
    std::string plotFolder;
    bool quiet = false;
};

CommandLineEnd ParseNormsCommandLine(int argc, const char *const *argv, NormsCommandLine &line,
                                     std::string &problem);

// What the options ask for, checked; on a problem, says it in the user's
// language and gives false.
struct NormsRequest {
    SampleRequest sample;
    stats::NormOptions options;
    std::optional<double> reliability;
    stats::WarningLimits limits;
};

bool MakeNormsRequest(const NormsCommandLine &line, NormsRequest &request, std::string &problem);

}  // namespace morvane::cli
