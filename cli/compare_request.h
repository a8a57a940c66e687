// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/batch/block_pipeline.h"
#include "engine/batch/csv_input.h"
#include "engine/stats/reliable_change.h"
#include "engine/stats/score_difference.h"

namespace morvane::cli {

// The options as typed; their meaning is checked by MakeCompareRequest.
struct CompareLine {
    std::string inputPath;   // empty or "-": standard input
    std::string outputPath;  // empty: standard output
    bool change = false;
    std::string a, b, before, after;
    std::string from, fromB;
    std::optional<std::string> mean, sd, meanB, sdB;
    std::optional<std::string> reliabilityA, reliabilityB, correlation, sampleSize;
    std::optional<std::string> retest, method, sd1, sd2, practice, mean1, mean2;
    bool lowerIsBetter = false;
    std::optional<std::string> level;
    bool oneTailed = false;
    std::string metric;
    std::string delimiter;
    bool decimalComma = false;
    bool decimalPoint = false;
    bool quiet = false;
};

enum class CompareLineEnd { run, help, version, error };

// On error, `problem` says what was wrong in English.
CompareLineEnd ParseCompareLine(int argc, const char *const *argv, CompareLine &line, std::string &problem);

enum class CompareMode { difference, change };

// What to compare, made concrete apart from the columns, which need the header.
struct CompareRequest {
    CompareMode mode = CompareMode::difference;
    std::string firstColumn;  // A, or the first testing
    std::string secondColumn;
    stats::ScoreUnits firstUnits;
    stats::ScoreUnits secondUnits;
    stats::DifferenceSettings difference;
    stats::ChangeSettings change;
    std::optional<char> delimiter;
    std::optional<bool> decimalComma;
    batch::CsvLimits limits;
    batch::PipelineSettings pipeline;
    std::size_t refusalsKept = 100;
};

// False with the problem in the user's language when the options contradict
// each other, lack something, or give statistics no comparison can use.
bool MakeCompareRequest(const CompareLine &line, CompareRequest &request, std::string &problem);

}  // namespace morvane::cli
