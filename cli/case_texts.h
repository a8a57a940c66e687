// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "cli/cli_texts.h"

// What morvane-case says to its user, in the same catalogue as
// morvane-convert. The report it writes stays English, for the scripts and
// records that keep it.
namespace morvane::cli::case_texts {

using texts::CliPlural;
using texts::CliText;
using texts::CountText;

// Left out of CliText, so xgettext does not collect it: the command is typed the same in every
// language.
inline constexpr std::string_view kProgram = "morvane-case";

inline constexpr std::string_view kUsage = CliText("Usage: morvane-case report CASE [OPTION]...\n");

// Ends with a line break, and kOptions opens with a blank line, so the two can be printed one
// straight after the other.
inline constexpr std::string_view kSummary = CliText(
    "Write the report of a case file saved by Morvane (.morvane): one row per test\n"
    "and composite with its z, percentile rank, descriptive range, confidence\n"
    "interval and whether it is a strength or a weakness, then the strengths and\n"
    "weaknesses and how common the number of low scores is among healthy people.\n"
    "The report is in English, as the files of morvane-convert are.\n");

// Nothing ties this text to the code that acts on the options. The format names have to agree with
// kUnknownFormat, the columns and their order with the header given at CaseReportCsv, and status 1
// with kRowsWithoutResults.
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
inline constexpr std::string_view kUnknownCommand = CliText("unknown command '%1' (the command is: report)");
inline constexpr std::string_view kNoCase = CliText("report needs the case file to report on");
// %1 is the format as typed. The choices are spelled out in the text, so a new format needs a new
// English text and new translations.
inline constexpr std::string_view kUnknownFormat =
    CliText("unknown report format '%1' (choose from text, csv, html)");

// The case file's problems: the file, then where in it and what. A file that
// cannot be read or written gets morvane-convert's own words.
inline constexpr std::string_view kCaseDamaged = CliText("%1: the case file is damaged: %2");
// Has no place for a position, unlike the damaged texts: in a file of another kind there is
// nowhere to point to.
inline constexpr std::string_view kNotACase = CliText("%1: this is not a Morvane case file");
// %2 is the file's format version and %3 the one this program reads. A file of version 5 met by a
// program that reads 4 gives "(format version 5); this version reads version 4"; swapped values
// would say the opposite.
inline constexpr std::string_view kCaseNewer =
    CliText("%1: the case was saved by a newer Morvane (format version %2); this version reads version %3");
// %2 is the place in the file and %3 what is missing there.
inline constexpr std::string_view kCaseIncomplete = CliText("%1: the case file is incomplete: %2 has no %3");
inline constexpr std::string_view kCaseWrongKind = CliText("%1: the case file is damaged: %2 should have %3");
// %3 is a whole problem in words, after the place in %2; in kCaseWrongKind it is just what was
// expected there.
inline constexpr std::string_view kCaseBadValue = CliText("%1: the case file is damaged: in %2, %3");

// Counted by the report's rows, %2.
inline constexpr CountText kRowsWithoutResults = CliPlural(
    "%1 of %2 row has no results; the report says why", "%1 of %2 rows have no results; the report says why");

}  // namespace morvane::cli::case_texts
