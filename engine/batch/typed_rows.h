// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/batch/stat_file.h"

namespace morvane::batch {

// Rows of a typed file as its reader read them, a few thousand cells at a time.
// The header's names come first, in a block of their own.
struct TypedBlock {
    bool header = false;
    std::vector<std::string> names;  // the header's
    std::size_t width = 0;           // cells per row
    // Row after row, `filled` of them in use: a block's buffers are filled
    // again and again, and clearing them each time would cost as much as
    // filling them.
    std::vector<TableCell> cells;
    std::size_t filled = 0;
    std::string texts;                    // the text cells' bytes, end to end
    std::vector<std::size_t> textStarts;  // in `texts`, a text cell's after another
    std::size_t rows() const { return width == 0 ? 0 : filled / width; }
    // Points the text cells at their bytes, which may have moved with the
    // block: once it has come to stay.
    void settle();
};

// Blocks passed from a reading thread to a converting one, with room for a
// few, so that memory stays bounded whatever the file's length.
class TypedRowQueue {
public:
    // Waits for room; false once the taker has gone.
    bool push(TypedBlock block);
    // Waits for the next block; nothing once the reader has finished and
    // every block has been taken, or the taker has gone.
    std::optional<TypedBlock> pop();
    // A taken block's buffers back, for the reader to fill again: blocks
    // are large enough to be mapped and unmapped afresh each time otherwise.
    void giveBack(TypedBlock block);
    TypedBlock spare();
    // The reader's last word.
    void finish();
    // The taker has gone: the reader's pushes fail from now on.
    void abandon();

private:
    // Two: a long file is read in lanes, a queue each, and every block a
    // queue holds is a quarter megabyte of pages touched afresh.
    static constexpr std::size_t kRoom = 2;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<TypedBlock> blocks_;
    std::vector<TypedBlock> spares_;
    bool finished_ = false;
    bool abandoned_ = false;
};

// A reader's cells into blocks for a queue, as CsvSpoolWriter takes them
// into a spool: the first row is the header. A row short of the header's
// width is filled with empty cells, as the spool fills it; a number no cell
// can show (inf, NaN) is empty. Called once a cell, so the cells' calls are
// here to be inlined.
class TypedRowSink {
public:
    explicit TypedRowSink(TypedRowQueue &queue) : queue_(queue) {}
    void number(double value) {
        if (!headerDone_) return name(value);
        if (TableCell *cell = next())
            *cell = std::isfinite(value) ? TableCell{TableCell::Kind::number, value, {}} : TableCell{};
    }
    void text(std::string_view text) {
        if (!headerDone_) return name(text);
        if (TableCell *cell = next()) {
            *cell = {TableCell::Kind::text, 0, {}};
            block_.textStarts.push_back(block_.texts.size());
            block_.texts.append(text);
        }
    }
    void empty() {
        if (!headerDone_) return name(std::string_view());
        if (TableCell *cell = next()) *cell = {};
    }
    void endRow() {
        if (!headerDone_) return endHeader();
        for (; inRow_ < width_; ++inRow_) block_.cells[block_.filled++] = {};
        inRow_ = 0;
        if (block_.filled == block_.cells.size() || block_.texts.size() >= kBlockTextBytes) send();
    }
    // Nobody takes more rows: the reader stops.
    bool failed() const { return failed_; }
    // Hands over the last rows and ends the queue.
    void finish();

private:
    // A block is sent once it holds this many cells or this many bytes of
    // text, whichever comes first, so that a file of thousands of
    // variables, or of long strings, takes no more memory than a narrow one.
    static constexpr std::size_t kBlockCells = std::size_t{1} << 13;
    static constexpr std::size_t kBlockTextBytes = std::size_t{1} << 18;

    // Null past the header's width: a row wider than the header cannot come
    // from a file's variables, and its extra cells would have no column.
    TableCell *next() {
        if (inRow_ == width_) return nullptr;
        ++inRow_;
        return &block_.cells[block_.filled++];
    }
    void name(double value);
    void name(std::string_view text);
    void endHeader();
    void send();
    void startBlock();

    TypedRowQueue &queue_;
    bool headerDone_ = false;
    std::vector<std::string> names_;
    std::size_t width_ = 0;
    std::size_t inRow_ = 0;
    TypedBlock block_;
    bool failed_ = false;
};

}  // namespace morvane::batch
