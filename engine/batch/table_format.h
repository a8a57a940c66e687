// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::batch {

// How far a reader has got through its file, from 0 to 1: the rows convert
// right behind it, so it is the conversion's progress too.
using ReadProgress = std::atomic<double>;

// The kinds of file a conversion reads and writes besides CSV.
enum class TableFormat { csv, xlsx, ods, sav, zsav, dta };

// By the file name's extension, any case; nothing for one that names no format.
std::optional<TableFormat> FormatOfPath(std::string_view path);
// By the name a user types after --format: "xlsx", ".sav", "CSV".
std::optional<TableFormat> FormatByName(std::string_view name);
std::string_view FormatName(TableFormat format);  // "xlsx"
// The format a conversion writes: the output name's, by its extension;
// without one (or with no name, as on standard output) the input's.
TableFormat OutputFormatOf(TableFormat input, std::string_view outputPath);

// The size of a file on disk; 0 when it cannot be told.
std::uint64_t FileSize(const std::string &path);

// A column as a statistics file describes it; from CSV and spreadsheets
// only the name is known and `typed` is false.
struct ValueLabel {
    double number = 0;  // for numeric columns
    std::string text;   // for string columns
    std::string label;
};

struct ColumnMeta {
    std::string name;
    bool typed = false;  // the input said whether it is numeric
    bool numeric = false;
    std::string label;
    std::string format;  // SPSS's or Stata's display format: "F8.2", "%9.0g"
    int displayWidth = 0;
    int measure = 0;  // readstat's measure and alignment, kept as they came
    int alignment = 0;
    std::vector<ValueLabel> valueLabels;
    std::vector<std::pair<double, double>> missingRanges;  // a single value is a range of one
    std::vector<std::string> missingTexts;
};

// A user-missing cell: read as empty, so that no score is taken from it, and
// written back with its value, so that the output keeps it.
struct KeptMissing {
    std::uint64_t row = 0;  // after the header, from 0
    std::size_t column = 0;
    double number = 0;
    std::string text;
};

struct TableMeta {
    std::vector<std::string> sheets;  // a workbook's, in the order of its tabs
    std::vector<ColumnMeta> columns;
    std::vector<KeptMissing> keptMissing;  // in row order
    std::string fileLabel;
    // The header's row as the file's own program numbers rows, for the
    // rows' messages: a sheet's row (below any empty ones); 0 in a
    // statistics file, whose first case is case 1.
    std::uint64_t headerRow = 1;
};

// Why a spreadsheet or statistics file cannot be read or written; the
// command words it. `detail` is the library's English reason where there is one.
struct TableProblem {
    enum class Kind {
        none,
        notWorkbook,        // not a zip archive, or one without a workbook in it
        passwordProtected,  // an encrypted workbook or zip entry
        damaged,            // a corrupt zip, a missing part, XML that is not well-formed
        noSheet,            // `detail` the sheet asked for, `more` the sheets there are
        sheetTooLarge,      // `more` the limit in MB
        notStatFile,        // the file is not what its extension says, or damaged
        newerVersion,       // a .sav or .dta version the library does not read
        writeFailed,
    };
    Kind kind = Kind::none;
    std::string detail;
    std::string more;
    explicit operator bool() const { return kind != Kind::none; }
};

}  // namespace morvane::batch
