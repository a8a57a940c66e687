// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <stop_token>
#include <string>

#include "engine/batch/batch_job.h"
#include "engine/batch/table_format.h"
#include "engine/batch/xlsx_reader.h"

namespace morvane::batch {

struct TableRun {
    TableFormat input = TableFormat::csv;
    TableFormat output = TableFormat::csv;
    std::string sheet;  // of a workbook: a name or a number from 1; empty: the first
    WorkbookLimits limits;
};

// Converts a file of any format (`run.input`) into `out` in `run.output`.
// A spreadsheet or statistics file is read into a temporary CSV file, which
// the conversion reads as any CSV file, so that its rows convert exactly as
// a CSV file's do; the reading, the conversion and a typed output's taking
// of the converted rows run at once, each on its own thread. A statistics
// file into a statistics file skips the CSV, and converts alike (see
// ConvertTypedTable). Nothing is
// written into `out` until the whole input has been read and every row has
// converted. When the file cannot be read or written, the summary ends
// with badInput or writeFailed and `problem` says why (its `problem` text
// is then empty); every other end is as ConvertCsv's. `stop` cancels
// between blocks of rows, and stops the reading with it.
BatchSummary ConvertTable(const std::string &inputPath, const TableRun &run, std::FILE *out,
                          const BatchOptions &options, TableProblem &problem,
                          const BatchProgressCallback &progress = {},
                          const Wording &wording = EnglishWording(), std::stop_token stop = {});

// A workbook or statistics file read into a temporary CSV file, rewound,
// for the commands that read CSV and for a preview; null with the problem.
// `meta`, when given, gets what the file says of itself: a workbook's sheets.
std::FILE *SpoolTable(const std::string &path, const TableRun &run, TableProblem &problem,
                      TableMeta *meta = nullptr);

}  // namespace morvane::batch
