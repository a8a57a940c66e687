// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/batch/csv_parser.h"

namespace morvane::batch {

// A number as a spreadsheet shows it, the text a CSV spool holds for it;
// `digits` needs room for 64 bytes. Returns the text's end.
char *NumberCellText(double value, char *digits);

// A spreadsheet or statistics file is read into a CSV file on disk, which
// the CSV conversion then reads as any other: memory stays bounded, and a
// file that cannot be read is refused before anything is written. Text cells
// are quoted and numbers are not, so that the quoting, which the conversion
// writes back as it came, still tells a text "12" from the number 12. The
// header row alone is quoted only where it must be. A sheet leaves a row's
// trailing empty cells out; they are put back up to the header's width, so
// that an empty score is empty and not missing, while a blank row stays
// blank.
class CsvSpoolWriter {
public:
    explicit CsvSpoolWriter(std::FILE *file) : file_(file) {}
    void number(double value);
    void text(std::string_view text);
    void empty();
    void endRow();
    bool finish();  // false when the disk is full
    // A write has failed: the reader has no use for more rows.
    bool failed() const { return failed_; }
    std::uint64_t rows() const { return rows_; }

private:
    void separate();
    void flushSome();

    std::FILE *file_;
    std::string buffer_;
    bool rowStarted_ = false;
    std::size_t cells_ = 0;        // in the row being written
    std::size_t headerWidth_ = 0;  // the first row's cells
    bool failed_ = false;
    std::uint64_t rows_ = 0;
};

// A number as a user typed it into a CSV cell: a plain decimal number, not
// "007" (an id), "+5" or "inf". Nothing otherwise.
// With a decimal comma, "1,5" is one and a half.
std::optional<double> PlainNumber(std::string_view text, char decimalSeparator = '.');

// A record of a spooled file, each field with whether it was quoted.
struct SpoolRow {
    const CsvRecord *record = nullptr;
    std::vector<bool> quoted;
};

// Reads a converted spool back: the header's names, then every row in
// order. `row` returns false to stop. False with `failure` on a read error
// or a file the conversion itself did not write.
bool ReadSpool(std::FILE *file, char delimiter, std::vector<std::string> &header,
               const std::function<bool(const SpoolRow &)> &row, std::string &failure);

// The records (from 1, the header's) of a spool that start on the given
// lines, which are in order: a cell holding a line break makes one row of a
// sheet two lines of the spool. A line no record starts on maps to 0.
std::vector<std::uint64_t> SpoolRecordsOnLines(std::FILE *file, const std::vector<std::uint64_t> &lines);

// A temporary file that is gone once closed, in $TMPDIR or /tmp.
std::FILE *TemporaryFile();

}  // namespace morvane::batch
