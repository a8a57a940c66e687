// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/batch/csv_error.h"

namespace morvane::batch {

// One CSV record as it came, and its fields with the quoting taken off. Views
// into the parsed input and into the record's own buffer, valid until the
// record or that input changes.
class CsvRecord {
public:
    // The record's bytes as they came, without its line break, so that writing
    // them back keeps the quoting exactly.
    std::string_view bytes() const { return bytes_; }
    // "\n", "\r\n", "\r\r\n", or empty for a last record with none.
    std::string_view lineBreak() const { return lineBreak_; }
    std::size_t size() const { return bytes_.size() + lineBreak_.size(); }
    // Line breaks read with the record, quoted ones and its own included.
    std::uint32_t lineBreaks() const { return lineBreaks_; }

    std::size_t fieldCount() const { return fieldCount_; }
    std::string_view field(std::size_t index) const {
        const FieldSpan &span = fields_[index];
        return span.unescaped ? std::string_view(unescaped_).substr(span.begin, span.length)
                              : bytes_.substr(span.begin, span.length);
    }

    // A record of cells that never were CSV, a typed file's row: their
    // texts laid end to end in `text`, cell k ending at `ends[k]`.
    void assignCells(std::string_view text, const std::vector<std::size_t> &ends);

private:
    friend class CsvParser;

    struct FieldSpan {
        std::size_t begin;
        std::size_t length;
        bool unescaped;  // in unescaped_: a quoted field that held ""
    };

    // Records are parsed by the million: the spans are reused, not cleared.
    void clear() {
        fieldCount_ = 0;
        unescaped_.clear();
    }
    void addField(FieldSpan span) {
        if (fieldCount_ < fields_.size())
            fields_[fieldCount_++] = span;
        else
            addFieldGrowing(span);
    }
    void addFieldGrowing(FieldSpan span);

    std::string_view bytes_;
    std::string_view lineBreak_;
    std::uint32_t lineBreaks_ = 0;
    std::vector<FieldSpan> fields_;
    std::size_t fieldCount_ = 0;
    std::string unescaped_;
};

// Reads records (RFC 4180) from memory: fields split by the delimiter, quoted
// fields holding delimiters, line breaks and doubled quotes, records ended by
// LF, CRLF or CRCRLF. Text after a closing quote, a quote inside an unquoted field, an
// unclosed quote at the end of the input, bytes that are not UTF-8 and NUL
// bytes are errors naming their line, and so is a record longer than the limit
// (line break included), unless a fault within the limit comes first.
class CsvParser {
public:
    enum class Step { record, needMore, error };

    explicit CsvParser(char delimiter, std::size_t recordLimit = kDefaultRecordLimit);
    char delimiter() const { return delimiter_; }

    // Parses the record at the start of `input`, which must not be empty.
    // `atEnd` says that no bytes follow `input`; without it, a record that
    // `input` may not hold whole gives needMore. `line` is the line the
    // record starts on, for errors. `textChecked` says that the caller has
    // checked all of `input` for being UTF-8 text, so the record need not be.
    Step parse(std::string_view input, bool atEnd, std::uint64_t line, CsvRecord &record, CsvError &error,
               bool textChecked = false) const;

private:
    Step parseWithin(std::string_view input, bool atEnd, std::uint64_t line, CsvRecord &record,
                     CsvError &error, bool textChecked) const;

    char delimiter_;
    std::size_t recordLimit_;
    // The bytes that end an unquoted field's text: the delimiter, LF and a
    // quote. One lookup a byte is what keeps the scan fast.
    std::array<bool, 256> endsField_{};
};

// The delimiter of a file from its header record: whichever of ",", ";" and
// tab occurs most outside quotes, "," on a tie or when none does.
char GuessDelimiter(std::string_view headerBytes);

}  // namespace morvane::batch
