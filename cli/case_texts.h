// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "cli/cli_texts.h"

// What morvane-case says to its user, in the same catalogue as
// morvane-convert. The report it writes stays English, for the scripts and
// records that keep it.
namespace morvane::cli::case_texts {

using texts::CliText;

inline constexpr std::string_view kProgram = "morvane-case";

inline constexpr std::string_view kUsage = CliText("Usage: morvane-case report CASE [OPTION]...\n");

inline constexpr std::string_view kSummary = CliText(
    "Write the report of a case file saved by Morvane (.morvane): one row per test\n"
    "and composite with its z, percentile rank, descriptive range, confidence\n"
    "interval and whether it is a strength or a weakness, then the strengths and\n"
    "weaknesses and how common the number of low scores is among healthy people.\n"
    "The report is in English, as the files of morvane-convert are.\n");

inline constexpr std::string_view kOptions = CliText(
    "\n"
    "Options:\n"
    "  -f, --format=FORMAT     text (the default), or csv with one row per test and\n"
    "                            composite and the columns name, domain, scale,\n"
    "                            score, z, pr, range, low, high, strength; or html,\n"
    "                            the text report as a web page\n"
    "  -o, --output=FILE       write to FILE instead of standard output; FILE is\n"
    "                            replaced only when the report is complete\n"
    "\n"
    "      --help              display this help and exit\n"
    "      --version           output version information and exit\n"
    "\n"
    "Exit status:\n"
    " 0  the report was written\n"
    " 1  the report was written, but some rows have no results; the report says why\n"
    " 2  the case could not be read or the report not written, or bad options\n"
    "\n"
    "Examples:\n"
    "  morvane-case report battery.morvane\n"
    "  morvane-case report battery.morvane --format csv -o battery.csv\n");

inline constexpr std::string_view kTryHelp = CliText("Try 'morvane-case --help' for more information.\n");
inline constexpr std::string_view kNoCommand = CliText("which command? The command is: report");
inline constexpr std::string_view kUnknownCommand = CliText("unknown command '{}' (the command is: report)");
inline constexpr std::string_view kNoCase = CliText("report needs the case file to report on");
inline constexpr std::string_view kUnknownFormat =
    CliText("unknown report format '{}' (choose from text, csv, html)");

// The case file's problems: the file, then where in it and what. A file that
// cannot be read or written gets morvane-convert's own words.
inline constexpr std::string_view kCaseDamaged = CliText("{}: the case file is damaged: {}");
inline constexpr std::string_view kNotACase = CliText("{}: this is not a Morvane case file");
inline constexpr std::string_view kCaseNewer =
    CliText("{}: the case was saved by a newer Morvane (format version {}); this version reads version {}");
inline constexpr std::string_view kCaseIncomplete = CliText("{}: the case file is incomplete: {} has no {}");
inline constexpr std::string_view kCaseWrongKind = CliText("{}: the case file is damaged: {} should have {}");
inline constexpr std::string_view kCaseBadValue = CliText("{}: the case file is damaged: in {}, {}");

inline constexpr std::string_view kRowsWithoutResults =
    CliText("{} of {} rows have no results; the report says why");

}  // namespace morvane::cli::case_texts
