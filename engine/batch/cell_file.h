// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/batch/output_cells.h"

namespace morvane::batch {

// The converted rows as a statistics file will hold them, in a temporary
// file of their own: the file's header and column widths must be known
// before its first row is written, and reading the cells back from here is
// much cheaper than reading the CSV again. A row is its length, then its
// cells: each a tag, then for a number its value and, where it came as text
// (a column of text can hold a number), that text; for a text its bytes.
// Whole numbers (ids, raw scores, IQs) take one or four bytes, not eight,
// a short text's length one byte, and an empty text (most messages) none:
// every byte is written out and read back once more, through the kernel.
// Texts end in NUL, as the library takes them, and a row is read back whole:
// a million rows should spend their time in the library, not here.
class CellFile {
public:
    // Where a row starts in the file: one is kept every kMarkRows rows, so
    // that the rows can be read back in parts, each from its own place.
    struct Mark {
        std::uint64_t row = 0;
        std::uint64_t offset = 0;
    };
    static constexpr std::uint64_t kMarkRows = 4096;

    CellFile() : file_(std::tmpfile()) { buffer_.resize(kChunk + kChunk / 4); }
    ~CellFile() {
        if (file_ != nullptr) std::fclose(file_);
    }
    CellFile(const CellFile &) = delete;
    CellFile &operator=(const CellFile &) = delete;
    bool ok() const { return file_ != nullptr && !failed_; }

    // The most bytes a cell takes.
    static std::size_t Room(const OutputCells::Cell &cell, std::string_view field) {
        return 1 + sizeof cell.number + 1 + sizeof(std::uint32_t) + std::max(cell.text.size(), field.size()) +
               1;
    }
    // Room for a row of at most `most` bytes: its cells are put from the
    // place returned, and endRow() is given where they end.
    char *startRow(std::size_t most) {
        if (rows_ % kMarkRows == 0) marks_.push_back({rows_, written_ + used_});
        rowStart_ = used_;
        return room(sizeof(std::uint32_t) + most) + sizeof(std::uint32_t);
    }
    static char *put(char *at, const OutputCells::Cell &cell, std::string_view field) {
        switch (cell.kind) {
            case OutputCells::Kind::empty:
                *at++ = kEmpty;
                return at;
            case OutputCells::Kind::number:
                at = putNumber(at, cell.number, field.empty() ? 0 : kWithText);
                return field.empty() ? at : putText(at, field);
            case OutputCells::Kind::text:
                if (cell.text.empty()) {
                    *at++ = kEmptyText;
                    return at;
                }
                *at++ = kText;
                return putText(at, cell.text);
        }
        return at;
    }
    void endRow(const char *end) {
        used_ = static_cast<std::size_t>(end - buffer_.data());
        const auto length = static_cast<std::uint32_t>(used_ - rowStart_ - sizeof(std::uint32_t));
        std::memcpy(buffer_.data() + rowStart_, &length, sizeof length);
        ++rows_;
        if (used_ >= kChunk) flush();
    }
    // After the last row, before reading back.
    bool finish() {
        flush();
        buffer_ = std::string();
        return ok() && std::fflush(file_) == 0;
    }
    std::uint64_t rows() const { return rows_; }
    const std::vector<Mark> &marks() const { return marks_; }

    // The rows put, read back from a mark on; readers of the same file
    // may read at once, each on its own thread.
    class Reader {
    public:
        Reader(const CellFile &file, const Mark &from);
        // The next row's cells, back as they were put; false at the end of
        // the file or when it cannot be read. `next` reads them in order.
        bool row(std::string_view &cells) {
            std::uint32_t length = 0;
            if (!fill(sizeof length)) return false;
            std::memcpy(&length, buffer_.data() + at_, sizeof length);
            at_ += sizeof length;
            if (!fill(length)) return false;
            cells = std::string_view(buffer_.data() + at_, length);
            at_ += length;
            return true;
        }

    private:
        // At least `wanted` unread bytes in the buffer, or false.
        bool fill(std::size_t wanted) { return buffer_.size() - at_ >= wanted || refill(wanted); }
        bool refill(std::size_t wanted);

        int descriptor_;
        std::uint64_t offset_;  // in the file, of the buffer's end
        std::string buffer_;
        std::size_t at_ = 0;
    };

    // The cell at `at`, which then moves past it; false when the bytes up
    // to `end` are not a cell.
    static bool next(const char *&at, const char *end, OutputCells::Kind &kind, double &number,
                     const char *&text) {
        if (at == end) return false;
        const char tag = *at++;
        text = "";
        switch (tag & ~kWithText) {
            case kEmpty:
                kind = OutputCells::Kind::empty;
                return true;
            case kEmptyText:
                kind = OutputCells::Kind::text;
                return true;
            case kText:
                kind = OutputCells::Kind::text;
                return nextText(at, end, text);
            case kInt8:
                if (at == end) return false;
                number = static_cast<std::int8_t>(*at++);
                break;
            case kInt32: {
                std::int32_t whole = 0;
                if (end - at < static_cast<std::ptrdiff_t>(sizeof whole)) return false;
                std::memcpy(&whole, at, sizeof whole);
                at += sizeof whole;
                number = whole;
                break;
            }
            case kDouble:
                if (end - at < static_cast<std::ptrdiff_t>(sizeof number)) return false;
                std::memcpy(&number, at, sizeof number);
                at += sizeof number;
                break;
            default:
                return false;
        }
        kind = OutputCells::Kind::number;
        return (tag & kWithText) == 0 || nextText(at, end, text);
    }

private:
    // Small enough that its buffers cost few first touches of fresh pages,
    // which cost more than the calls to read and write them out do.
    static constexpr std::size_t kChunk = std::size_t{1} << 18;
    static constexpr char kEmpty = 0, kEmptyText = 1, kText = 2, kInt8 = 3, kInt32 = 4, kDouble = 5;
    static constexpr char kWithText = 8;             // on a number's tag: its text follows
    static constexpr unsigned char kLongText = 255;  // a text's length in four bytes follows

    // `size` bytes to write into, at the end of what has been put.
    char *room(std::size_t size) {
        if (used_ + size > buffer_.size()) buffer_.resize(std::max(buffer_.size() * 2, used_ + size));
        char *at = buffer_.data() + used_;
        used_ += size;
        return at;
    }
    // A whole number as one that comes back the same; -0 is not one.
    static char *putNumber(char *at, double number, char withText) {
        const bool negativeZero = number == 0 && std::signbit(number);
        if (number >= -128 && number <= 127 && number == static_cast<std::int8_t>(number) && !negativeZero) {
            *at++ = static_cast<char>(kInt8 | withText);
            *at++ = static_cast<char>(static_cast<std::int8_t>(number));
        } else if (number >= -2147483648.0 && number <= 2147483647.0 &&
                   number == static_cast<std::int32_t>(number) && !negativeZero) {
            *at++ = static_cast<char>(kInt32 | withText);
            const auto whole = static_cast<std::int32_t>(number);
            std::memcpy(at, &whole, sizeof whole);
            at += sizeof whole;
        } else {
            *at++ = static_cast<char>(kDouble | withText);
            std::memcpy(at, &number, sizeof number);
            at += sizeof number;
        }
        return at;
    }
    static char *putText(char *at, std::string_view text) {
        if (text.size() < kLongText) {
            *at++ = static_cast<char>(text.size());
        } else {
            *at++ = static_cast<char>(kLongText);
            const auto length = static_cast<std::uint32_t>(text.size());
            std::memcpy(at, &length, sizeof length);
            at += sizeof length;
        }
        std::memcpy(at, text.data(), text.size());
        at += text.size();
        *at++ = '\0';
        return at;
    }
    static bool nextText(const char *&at, const char *end, const char *&text) {
        if (at == end) return false;
        std::uint32_t size = static_cast<unsigned char>(*at++);
        if (size == kLongText) {
            if (end - at < static_cast<std::ptrdiff_t>(sizeof size)) return false;
            std::memcpy(&size, at, sizeof size);
            at += sizeof size;
        }
        if (static_cast<std::size_t>(end - at) <= size) return false;
        text = at;
        at += size + 1;
        return true;
    }
    // Writes out the whole rows put so far.
    void flush();

    std::FILE *file_;
    std::string buffer_;
    std::size_t used_ = 0;      // of the buffer
    std::size_t rowStart_ = 0;  // where the row being put starts in it
    std::uint64_t written_ = 0;
    std::uint64_t rows_ = 0;
    std::vector<Mark> marks_;
    bool failed_ = false;
};

}  // namespace morvane::batch
