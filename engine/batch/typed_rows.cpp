// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/typed_rows.h"

#include <algorithm>

#include "engine/batch/table_spool.h"

namespace morvane::batch {

// Hands blocks of typed cells from a reading thread to a converting one through a bounded queue
// whose waits share one mutex and condition variable. The sink collects the first row as names and
// sends them as a block of their own, then fills blocks taken from the queue's spares and pushes
// each when it is full. After a pop, settle must run before the text cells are read.
bool TypedRowQueue::push(TypedBlock block) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return abandoned_ || blocks_.size() < kRoom; });
    if (abandoned_) return false;
    blocks_.push_back(std::move(block));
    changed_.notify_all();
    return true;
}

std::optional<TypedBlock> TypedRowQueue::pop() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return abandoned_ || finished_ || !blocks_.empty(); });
    // Finishing still lets queued blocks out; abandoning ends the taking at once.
    if (abandoned_ || blocks_.empty()) return std::nullopt;
    TypedBlock block = std::move(blocks_.front());
    blocks_.pop_front();
    changed_.notify_all();
    return block;
}

void TypedRowQueue::giveBack(TypedBlock block) {
    const std::lock_guard lock(mutex_);
    if (spares_.size() < kRoom) spares_.push_back(std::move(block));
}

TypedBlock TypedRowQueue::spare() {
    const std::lock_guard lock(mutex_);
    if (spares_.empty()) return {};
    TypedBlock block = std::move(spares_.back());
    spares_.pop_back();
    return block;
}

void TypedRowQueue::finish() {
    const std::lock_guard lock(mutex_);
    finished_ = true;
    changed_.notify_all();
}

void TypedRowQueue::abandon() {
    const std::lock_guard lock(mutex_);
    abandoned_ = true;
    blocks_.clear();
    changed_.notify_all();
}

void TypedBlock::settle() {
    std::size_t next = 0;
    for (std::size_t k = 0; k < filled && next < textStarts.size(); ++k) {
        if (cells[k].kind != TableCell::Kind::text) continue;
        const std::size_t start = textStarts[next++];
        // The last text ends where the bytes do: starts 0 and 3 over five bytes give lengths 3 and
        // 2.
        const std::size_t end = next < textStarts.size() ? textStarts[next] : texts.size();
        cells[k].text = std::string_view(texts).substr(start, end - start);
    }
}

void TypedRowSink::name(double value) {
    char digits[64];
    names_.emplace_back(digits, NumberCellText(value, digits));
}

void TypedRowSink::name(std::string_view text) { names_.emplace_back(text); }

void TypedRowSink::endHeader() {
    headerDone_ = true;
    width_ = names_.size();
    TypedBlock header;
    header.header = true;
    header.names = std::move(names_);
    failed_ = !queue_.push(std::move(header));
    startBlock();
}

void TypedRowSink::send() {
    if (block_.filled == 0 || failed_) return;
    failed_ = !queue_.push(std::move(block_));
    startBlock();
}

void TypedRowSink::startBlock() {
    block_ = queue_.spare();
    block_.width = width_;
    // Whole rows only, and at least one: width 3 gives 2730 rows, 8190 cells; width 10000 gives a
    // single row.
    block_.cells.resize(std::max<std::size_t>(1, kBlockCells / std::max<std::size_t>(width_, 1)) * width_);
    block_.filled = 0;
    block_.texts.clear();
    block_.textStarts.clear();
}

void TypedRowSink::finish() {
    // A row left open is padded to full width first. If that already sent the block, send finds
    // nothing filled.
    if (inRow_ > 0) endRow();
    send();
    queue_.finish();
}

}  // namespace morvane::batch
