// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV reader on arbitrary bytes, read twice: in blocks of 1 to 16 bytes
// and in one block. The first input byte picks the small block size (low four
// bits) and the record limit (16 to 256 bytes, high four bits), so that cuts
// and the limit land everywhere; the rest is the file.
//
// Both reads must give the same records and the same error; an error names a
// line the input has; the records' bytes and line breaks, put back after the
// header, are the input up to the error; and writing a record's fields back
// with AppendCsvField and reading them again gives the same fields.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/batch/csv_input.h"
#include "engine/batch/csv_output.h"
#include "fuzz/fuzz_check.h"

namespace morvane::fuzz {
namespace {

using batch::CsvError;
using Fields = std::vector<std::string>;

struct Reading {
    std::vector<Fields> records;  // the header's fields first
    std::string rejoined;
    std::optional<CsvError> error;
    bool byteOrderMark = false;
    bool crLines = false;
};

// The input as the reader reads a file whose lines end with a CR alone: CR
// and CRLF become LF.
std::string WithLineFeeds(std::string_view bytes) {
    std::string out;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        if (bytes[k] != '\r') {
            out += bytes[k];
            continue;
        }
        out += '\n';
        if (k + 1 < bytes.size() && bytes[k + 1] == '\n') ++k;
    }
    return out;
}

Fields FieldsOf(const batch::CsvRecord &record) {
    Fields fields;
    for (std::size_t k = 0; k < record.fieldCount(); ++k) fields.emplace_back(record.field(k));
    return fields;
}

// Written back as the program writes its own columns, the fields read the same.
void CheckRoundTrip(const Fields &fields, char delimiter) {
    std::string written;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) written += delimiter;
        batch::AppendCsvField(written, fields[k], delimiter);
    }
    written += '\n';
    batch::CsvRecord record;
    CsvError error;
    const batch::CsvParser parser(delimiter, written.size());
    Require(parser.parse(written, true, 1, record, error) == batch::CsvParser::Step::record,
            "fields written back do not parse");
    Require(record.size() == written.size(), "fields written back parse as a different record");
    Require(FieldsOf(record) == fields, "fields written back read differently");
}

Reading Read(std::string_view bytes, batch::CsvLimits limits) {
    Reading reading;
    batch::MemorySource source(bytes);
    batch::CsvInput input(source, limits);
    batch::CsvHeader header;
    CsvError error;
    const auto headerStep = input.readHeader(std::nullopt, header, error);
    reading.byteOrderMark = header.byteOrderMark;
    reading.crLines = header.crLines;
    // The "sep=" line and the header as they came, the CR of a CR-only file
    // read as LF, as the rows after them are.
    reading.rejoined = header.separatorLine;
    if (header.crLines && !reading.rejoined.empty()) reading.rejoined.back() = '\n';
    if (headerStep == batch::CsvInput::Step::error) reading.error = error;
    if (headerStep != batch::CsvInput::Step::ok) return reading;
    reading.records.push_back(header.names);
    reading.rejoined +=
        header.bytes + (header.crLines && !header.lineBreak.empty() ? "\n" : header.lineBreak);

    std::uint64_t line = header.bodyLine;
    batch::CsvBlock block;
    while (input.nextBlock(block) == batch::CsvInput::Step::ok) {
        batch::BlockRecords records(block, header.delimiter, limits.recordLimit);
        batch::CsvRecord record;
        batch::BlockRecords::Step step;
        while ((step = records.next(record, error)) == batch::BlockRecords::Step::record) {
            reading.records.push_back(FieldsOf(record));
            reading.rejoined.append(record.bytes());
            reading.rejoined.append(record.lineBreak());
        }
        if (step == batch::BlockRecords::Step::error) {
            reading.error = CsvError{error.kind, line + error.line};
            break;
        }
        line += records.linesRead();
    }
    for (const Fields &fields : reading.records) CheckRoundTrip(fields, header.delimiter);
    return reading;
}

}  // namespace
}  // namespace morvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace morvane::fuzz;
    if (size == 0) return 0;
    const std::size_t blockSize = 1 + (data[0] & 15);
    const std::size_t recordLimit = 16 * (1 + (data[0] >> 4));
    const std::string_view file(reinterpret_cast<const char *>(data + 1), size - 1);

    const Reading small = Read(file, {recordLimit, blockSize});
    const Reading whole = Read(file, {recordLimit, file.size() + 1});
    Require(small.records == whole.records, "the block size changed the records");
    Require(small.error.has_value() == whole.error.has_value(), "the block size changed whether it fails");

    std::string_view body = file.substr(whole.byteOrderMark ? 3 : 0);
    const std::string lineFeeds = whole.crLines ? WithLineFeeds(body) : std::string();
    if (whole.crLines) body = lineFeeds;
    Require(body.substr(0, whole.rejoined.size()) == whole.rejoined, "records do not give back the input");
    if (!whole.error) {
        Require(whole.rejoined.size() == body.size(), "records do not cover the input");
        return 0;
    }
    Require(small.error->kind == whole.error->kind && small.error->line == whole.error->line,
            "the block size changed the error");
    const auto lines = 1 + static_cast<std::uint64_t>(std::count(body.begin(), body.end(), '\n'));
    Require(whole.error->line >= 1 && whole.error->line <= lines, "an error names a line the input lacks");
    return 0;
}
