// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace morvane::cli {

// The options as typed; their meaning is checked once the header is known.
struct CommandLine {
    std::string inputPath;   // empty or "-": standard input
    std::string outputPath;  // empty: standard output
    std::string from;
    std::string column;
    // --column and --from again, or a list: further score columns, each with
    // its own --from when one is given per column.
    std::vector<std::string> moreColumns;
    std::vector<std::string> moreFroms;
    std::optional<std::string> mean;
    std::optional<std::string> sd;
    std::string meanColumn;
    std::string sdColumn;
    std::optional<std::string> to;
    std::string delimiter;
    std::optional<std::string> missing;  // comma-separated; empty: no marker
    std::string encoding;
    std::optional<std::string> ranges;
    std::optional<std::string> reliability;
    std::optional<std::string> level;
    bool trueScore = false;
    bool exact = false;
    bool decimalComma = false;
    bool decimalPoint = false;
    bool quiet = false;
    // Raw scores through norms from a sample.
    std::string norms;
    std::string groupColumn;
    std::optional<std::string> group;
    // Spreadsheets and statistics files: the input's format where its name
    // has none, and the workbook's sheet.
    std::string format;
    std::optional<std::string> sheet;
};

enum class CommandLineEnd { run, help, version, error };

// On error, `problem` says what was wrong in English.
CommandLineEnd ParseCommandLine(int argc, const char *const *argv, CommandLine &line, std::string &problem);

}  // namespace morvane::cli
