// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "engine/batch/table_job.h"

namespace morvane::cli {

// The formats read and written, from the options and the files' names; false
// with the problem in the user's language when the options ask for what
// cannot be done.
bool ChooseTableRun(const CommandLine &line, batch::TableRun &run, std::string &problem);

// Whether the run needs more than the CSV path: a spreadsheet or a
// statistics file on either side.
inline bool IsTableRun(const batch::TableRun &run) {
    return run.input != batch::TableFormat::csv || run.output != batch::TableFormat::csv;
}

// "line %1: %2" for a refused row, in the user's language, with the word
// the input's own program numbers its rows by: a case of an SPSS file, an
// observation of a Stata file.
std::string_view RefusedRowText(batch::TableFormat input);

// Why the file could not be read or written, in the user's language.
std::string TableProblemText(const batch::TableProblem &problem, const batch::TableRun &run,
                             const std::string &inputName, const std::string &outputName);

// Standard input copied into a temporary file, which the readers need to
// seek in; empty with the problem on a failure.
std::string StandardInputCopy(std::string &problem);

// How the file a command read numbers its rows: a CSV file's are its lines.
struct ReadRows {
    batch::TableFormat format = batch::TableFormat::csv;
    std::uint64_t headerRow = 1;  // as TableMeta's
};

// For the commands that read CSV: a workbook or statistics file (by its
// extension) is read into a temporary CSV file, which replaces `in` (closed).
// Any other file is left as it is. False with the problem, worded. `rows`,
// when given, gets how the file numbers its rows.
bool ReadTableAsCsv(const std::string &path, const std::string &inputName, std::FILE *&in,
                    std::string &problem, ReadRows *rows = nullptr);

// The refused rows of a run over the temporary CSV file ReadTableAsCsv made,
// renumbered from its lines to the rows of the file it was read from.
void NumberRowsAsTheFileDoes(std::FILE *spool, const ReadRows &rows, std::vector<batch::RowNote> &refused);

}  // namespace morvane::cli
