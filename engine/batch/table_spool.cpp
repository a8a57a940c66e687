// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/table_spool.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/batch/byte_stream.h"
#include "engine/batch/csv_input.h"

namespace morvane::batch {

void CsvSpoolWriter::separate() {
    if (rowStarted_) buffer_ += ',';
    rowStarted_ = true;
    ++cells_;
}

void CsvSpoolWriter::flushSome() {
    if (buffer_.size() < (std::size_t{1} << 16)) return;
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) failed_ = true;
    buffer_.clear();
}

char *NumberCellText(double value, char *digits) {
    // As a spreadsheet shows a number: an id of 1000000 is not "1e+06", nor
    // 0.0001 "1e-04", though those are the shortest texts of them. Digits
    // stay the fewest that read back as the same number; only numbers no
    // table of scores holds get an exponent. Whole numbers, the most common
    // cells by far, take the quicker integer path.
    const double magnitude = std::fabs(value);
    char *const end = digits + 64;
    if (magnitude < 1e15 && value == std::trunc(value) && !(value == 0 && std::signbit(value)))
        return std::to_chars(digits, end, static_cast<std::int64_t>(value)).ptr;
    if (magnitude >= 1e-5 && magnitude < 1e15)
        return std::to_chars(digits, end, value, std::chars_format::fixed).ptr;
    return std::to_chars(digits, end, value).ptr;
}

void CsvSpoolWriter::number(double value) {
    separate();
    if (!std::isfinite(value)) return;  // no cell says "inf"; left empty
    char digits[64];
    buffer_.append(digits, NumberCellText(value, digits));
}

void CsvSpoolWriter::text(std::string_view text) {
    separate();
    // The header's names are names whatever they look like, and come out in
    // CSV as a CSV file's would: quoted only where they must be, and where
    // the first would read as Excel's "sep=" line.
    if (rows_ == 0 && !text.empty() && text.find_first_of(",\"\r\n") == std::string_view::npos &&
        text.find('\0') == std::string_view::npos && text.substr(0, 4) != "sep=") {
        buffer_.append(text);
        return;
    }
    buffer_ += '"';
    // NUL is no text any CSV reader accepts; a spreadsheet cell never means
    // one. Most cells hold neither it nor a quote, and go in whole.
    for (std::size_t next;
         (next = text.find_first_of(std::string_view("\"\0", 2))) != std::string_view::npos;) {
        buffer_.append(text.substr(0, next));
        if (text[next] == '"') buffer_.append("\"\"");
        text.remove_prefix(next + 1);
    }
    buffer_.append(text);
    buffer_ += '"';
}

void CsvSpoolWriter::empty() { separate(); }

void CsvSpoolWriter::endRow() {
    if (rows_ == 0) headerWidth_ = cells_;
    if (cells_ > 0)
        for (; cells_ < headerWidth_; ++cells_) buffer_ += ',';
    cells_ = 0;
    buffer_ += '\n';
    rowStarted_ = false;
    ++rows_;
    flushSome();
}

bool CsvSpoolWriter::finish() {
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
        failed_ = true;
    buffer_.clear();
    return !failed_ && std::fflush(file_) == 0;
}

std::optional<double> PlainNumber(std::string_view text, char decimalSeparator) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    std::string pointed;
    if (decimalSeparator != '.') {
        if (text.find('.') != std::string_view::npos) return std::nullopt;
        pointed.assign(text);
        std::replace(pointed.begin(), pointed.end(), decimalSeparator, '.');
        text = pointed;
    }
    std::string_view digits = text.front() == '-' ? text.substr(1) : text;
    if (digits.size() > 1 && digits[0] == '0' && digits[1] != '.') return std::nullopt;
    if (digits.empty() || (digits.front() < '0' || digits.front() > '9')) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool ReadSpool(std::FILE *file, char delimiter, std::vector<std::string> &header,
               const std::function<bool(const SpoolRow &)> &row, std::string &failure) {
    std::rewind(file);
    FileSource source(file);
    CsvInput input(source);
    CsvHeader head;
    CsvError error;
    switch (input.readHeader(delimiter, head, error)) {
        case CsvInput::Step::ok:
            break;
        case CsvInput::Step::end:
            return true;
        case CsvInput::Step::error:
            failure = CsvErrorMessage(error);
            return false;
        case CsvInput::Step::failed:
            failure = input.failure();
            return false;
    }
    header = head.names;
    SpoolRow spooled;
    CsvRecord record;
    spooled.record = &record;
    for (;;) {
        CsvBlock block;
        const CsvInput::Step step = input.nextBlock(block);
        if (step == CsvInput::Step::end) return true;
        if (step != CsvInput::Step::ok) {
            failure = input.failure();
            return false;
        }
        BlockRecords records(block, delimiter);
        for (;;) {
            const BlockRecords::Step next = records.next(record, error);
            if (next == BlockRecords::Step::end) break;
            if (next == BlockRecords::Step::error) {
                failure = CsvErrorMessage(error);
                return false;
            }
            // A field's view lies within the record's bytes unless its
            // quotes were undone into a buffer of its own; one that starts
            // right after a quote was quoted too.
            const std::string_view bytes = record.bytes();
            spooled.quoted.assign(record.fieldCount(), false);
            for (std::size_t k = 0; k < record.fieldCount(); ++k) {
                const char *start = record.field(k).data();
                const bool within = start >= bytes.data() && start <= bytes.data() + bytes.size();
                spooled.quoted[k] = !within || (start > bytes.data() && start[-1] == '"');
            }
            if (!row(spooled)) return true;
        }
    }
}

std::vector<std::uint64_t> SpoolRecordsOnLines(std::FILE *file, const std::vector<std::uint64_t> &lines) {
    std::vector<std::uint64_t> records(lines.size(), 0);
    if (lines.empty()) return records;
    std::rewind(file);
    FileSource source(file);
    CsvInput input(source);
    CsvHeader head;
    CsvError error;
    if (input.readHeader(',', head, error) != CsvInput::Step::ok) return records;
    std::size_t wanted = 0;
    std::uint64_t line = head.bodyLine;
    std::uint64_t number = 2;
    CsvBlock block;
    CsvRecord record;
    while (wanted < lines.size() && input.nextBlock(block) == CsvInput::Step::ok) {
        BlockRecords inBlock(block, ',');
        for (;;) {
            const std::uint64_t starts = line + inBlock.linesRead();
            if (inBlock.next(record, error) != BlockRecords::Step::record) break;
            for (; wanted < lines.size() && lines[wanted] <= starts; ++wanted)
                if (lines[wanted] == starts) records[wanted] = number;
            ++number;
        }
        line += inBlock.linesRead();
    }
    std::rewind(file);
    return records;
}

std::FILE *TemporaryFile() { return std::tmpfile(); }

}  // namespace morvane::batch
