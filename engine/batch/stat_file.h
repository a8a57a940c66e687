// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/batch/table_format.h"

namespace morvane::batch {

class TypedRowSink;

// Reads an SPSS .sav or .zsav or a Stata .dta file through libreadstat into
// `spool` as CSV (see CsvSpoolWriter): the variable names as the header,
// numbers as numbers, strings as UTF-8 text whatever the file's own
// encoding (a file whose text does not convert is refused), missing values
// empty. `meta` keeps what a statistics file says of its columns, for the
// output. `progress`, when given, follows the share of the file read.
bool ReadStatFile(const std::string &path, TableFormat format, std::FILE *spool, TableMeta &meta,
                  TableProblem &problem, ReadProgress *progress = nullptr);
// A share of a file's rows: `count` rows from row `first` (from 0), or every
// row from there when `count` is 0.
struct RowShare {
    std::uint64_t first = 0;
    std::uint64_t count = 0;
};
// The same into typed rows, the header's names first; only the rows of
// `share`, for readers of the same file on threads of their own. A user-missing
// value's row in `meta` is its row in the file.
bool ReadStatFile(const std::string &path, TableFormat format, TypedRowSink &sink, TableMeta &meta,
                  TableProblem &problem, ReadProgress *progress = nullptr, const RowShare &share = {});
// How many rows the file says it has; nothing when it does not say, or
// cannot be read.
std::optional<std::uint64_t> StatFileRows(const std::string &path, TableFormat format);

// A cell as a typed file holds it.
struct TableCell {
    enum class Kind { empty, number, text };
    Kind kind = Kind::empty;
    double number = 0;
    std::string_view text;
};

// An added column of the output: its variable label and whether its cells
// are scores (numbers, a held one marked "*") or the message.
struct AddedColumn {
    std::string label;
    bool score = false;
    bool message = false;
};

// What the writers know of the output's columns before the input has been
// read: the added ones, and how the conversion writes its rows.
struct OutputColumns {
    std::vector<AddedColumn> added;
    // As the conversion wrote the rows: a CSV input's own delimiter and
    // decimal separator.
    char delimiter = ',';
    char decimalSeparator = '.';
};

// A typed output (.xlsx, .ods, .sav, .zsav, .dta) written in two steps. The
// converted rows (CSV as the conversion writes them) are taken as they come,
// on a thread of their own while the input is still being read; the file is
// written into `out` only once every row has converted, so that a conversion
// that fails writes nothing.
class TableWriter {
public:
    virtual ~TableWriter() = default;
    // Reads `converted` to its end; false with the reason.
    virtual bool take(std::FILE *converted, std::string &failure) = 0;
    // `input`: what the input file said of its columns (a statistics
    // file's variable labels, value labels, missing values), known once it
    // has been read whole.
    virtual bool write(const TableMeta &input, std::FILE *out, TableProblem &problem) = 0;

    // Instead of take(), for a typed input: the rows handed over already
    // typed, with no CSV in between. The header's names first, then each
    // row's cells with the text each number was written as, where a column
    // of text may have to show it. Only where takesCells() says so.
    virtual bool takesCells() const { return false; }
    virtual void takeHeader(const std::vector<std::string> & /*header*/) {}
    // The rows of a file of `rows` rows may come in lanes, each a share of
    // them read and converted on a thread of its own: where each lane's
    // rows start, the first at row 0. Asked once, before any cells.
    virtual std::vector<std::uint64_t> takeLanes(std::uint64_t /*rows*/) { return {0}; }
    // A row of lane `lane`, whose rows come in order.
    virtual void takeCells(std::size_t /*lane*/, const std::vector<TableCell> & /*cells*/,
                           const std::vector<std::string_view> & /*texts*/) {}
    // After the last row; false with the reason.
    virtual bool endCells(std::string &failure) {
        failure = "no typed rows";
        return false;
    }
};

// The writer of a typed output format; null for CSV.
std::unique_ptr<TableWriter> MakeTableWriter(TableFormat format, const OutputColumns &columns);

// The writers, one per kind of file.
std::unique_ptr<TableWriter> MakeStatWriter(TableFormat format, const OutputColumns &columns);
std::unique_ptr<TableWriter> MakeXlsxWriter(const OutputColumns &columns);
std::unique_ptr<TableWriter> MakeOdsWriter(const OutputColumns &columns);

// A score cell as its number: a held score ("160*") is its limit.
bool ScoreCellNumber(std::string_view cell, char decimalSeparator, double &number, bool &held);

}  // namespace morvane::batch
