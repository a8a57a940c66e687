// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/batch/table_format.h"

namespace morvane::batch {

// Reads an SPSS .sav or .zsav or a Stata .dta file through libreadstat into
// `spool` as CSV (see CsvSpoolWriter): the variable names as the header,
// numbers as numbers, strings as text, missing values empty. `meta` keeps
// what a statistics file says of its columns, for the output.
bool ReadStatFile(const std::string &path, TableFormat format, std::FILE *spool, TableMeta &meta,
                  TableProblem &problem);

// An added column of the output: its variable label and whether its cells
// are scores (numbers, a held one marked "*") or the message.
struct AddedColumn {
    std::string label;
    bool score = false;
    bool message = false;
};

// What the writers know of the output's columns: the input's first, then
// the added ones.
struct OutputColumns {
    std::vector<ColumnMeta> input;
    std::vector<AddedColumn> added;
    // As the conversion wrote the rows: a CSV input's own delimiter and
    // decimal separator.
    char delimiter = ',';
    char decimalSeparator = '.';
};

// Writes the converted spool (CSV as the conversion wrote it) as .sav,
// .zsav or .dta through libreadstat into `out`: two passes, since such a
// file states its row count and string widths before its rows.
bool WriteStatFile(std::FILE *converted, const OutputColumns &columns, const std::vector<KeptMissing> &kept,
                   TableFormat format, std::FILE *out, TableProblem &problem);

// Writes the converted spool as an .xlsx workbook into `out`.
bool WriteXlsx(std::FILE *converted, const OutputColumns &columns, std::FILE *out, TableProblem &problem);

// Writes the converted spool as an OpenDocument spreadsheet (.ods) into `out`.
bool WriteOds(std::FILE *converted, const OutputColumns &columns, std::FILE *out, TableProblem &problem);

// A score cell as its number: a held score ("160*") is its limit.
bool ScoreCellNumber(std::string_view cell, char decimalSeparator, double &number, bool &held);

}  // namespace morvane::batch
