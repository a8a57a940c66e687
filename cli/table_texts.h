// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "cli/cli_texts.h"

// What morvane-convert says about spreadsheets and statistics files.
namespace morvane::cli::texts {

// Holds the wording for spreadsheets and statistics files as English constants, which
// cli/table_run.cpp translates and fills when a run is refused. The numbered marks take the values
// in the order the caller lists them, so a changed mark needs the matching change in the FillIn
// call.
inline constexpr std::string_view kTableOptions = CliText(
    "\n"
    "Spreadsheets and statistics files:\n"
    "  FILE and -o FILE may be .csv, .xlsx, .ods, SPSS .sav or .zsav, or Stata\n"
    "  .dta, chosen by their extension; the output is written in the input's\n"
    "  format unless -o names another.\n"
    "      --format=FORMAT     the input's format where its name has none, as on\n"
    "                            standard input: csv, xlsx, ods, sav, zsav, dta\n"
    "      --sheet=NAME|N      the sheet of a workbook to convert, by name or by\n"
    "                            number from 1 (default: the first)\n");

// The formats are spelled out here and in the options text above, so a new one has to be added to
// both.
inline constexpr std::string_view kUnknownFormat =
    CliText("unknown format '%1' in --format (choose from csv, xlsx, ods, sav, zsav, dta)");
inline constexpr std::string_view kSheetNotWorkbook = CliText("--sheet is for .xlsx and .ods workbooks only");

// Why a file cannot be read: the file's name first.
inline constexpr std::string_view kNotWorkbook =
    CliText("%1: the file is not an .%2 workbook (a renamed file?): %3");
inline constexpr std::string_view kPasswordProtected = CliText(
    "%1: the workbook is password-protected (or an old .xls file); save it as .xlsx without a password");
inline constexpr std::string_view kDamagedWorkbook = CliText("%1: the workbook is damaged: %2");
// The second mark takes the problem's detail and the third its `more`, the list of sheets.
inline constexpr std::string_view kNoSheet = CliText("%1: the workbook has no sheet '%2'; its sheets: %3");
// The size comes from the problem's `more`, not from its detail.
inline constexpr std::string_view kSheetTooLarge =
    CliText("%1: the sheet is too large to read (more than %2 MB unpacked)");
// The dot before the second mark belongs to the text, so the format's name goes in without one.
inline constexpr std::string_view kNotStatFile = CliText("%1: the file cannot be read as an .%2 file: %3");
inline constexpr std::string_view kNewerStatFile =
    CliText("%1: the file is in a newer .%2 version than this program reads; save it in an older version");

}  // namespace morvane::cli::texts
