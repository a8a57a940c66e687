// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/batch/table_format.h"

namespace morvane::batch {

// The most a sheet's XML may unpack to: a sheet twice as large is far beyond
// a class list, and beyond what a spreadsheet program opens; a zip bomb stops
// here too. The shared strings are held in memory and have a lower limit.
struct WorkbookLimits {
    std::uint64_t sheetBytes = std::uint64_t{1} << 30;
    std::uint64_t sharedStringBytes = std::uint64_t{256} << 20;
};

// Reads a sheet of an .xlsx or .ods workbook into `spool` as CSV (see
// CsvSpoolWriter): the first sheet when `sheet` is empty, else the one of
// that name, or the Nth when it is a number that names none. False with the
// problem.
// `progress`, when given, follows the share of the sheet read.
bool ReadXlsx(const std::string &path, const std::string &sheet, std::FILE *spool, TableMeta &meta,
              TableProblem &problem, const WorkbookLimits &limits = {}, ReadProgress *progress = nullptr);
bool ReadOds(const std::string &path, const std::string &sheet, std::FILE *spool, TableMeta &meta,
             TableProblem &problem, const WorkbookLimits &limits = {}, ReadProgress *progress = nullptr);

// Which of `names` the user's --sheet means, or names.size() when none.
std::size_t ChooseSheet(const std::vector<std::string> &names, const std::string &sheet);

}  // namespace morvane::batch
