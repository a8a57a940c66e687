// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/cell_file.h"

#include <unistd.h>

#include <cerrno>

namespace morvane::batch {

void CellFile::flush() {
    // failed_ is never reset, so one lost write makes ok() false for good, even if later ones
    // succeed.
    if (used_ > 0 && (file_ == nullptr || std::fwrite(buffer_.data(), 1, used_, file_) != used_))
        failed_ = true;
    written_ += used_;
    used_ = 0;
}

CellFile::Reader::Reader(const CellFile &file, const Mark &from)
    : descriptor_(file.file_ != nullptr ? fileno(file.file_) : -1), offset_(from.offset) {}

bool CellFile::Reader::refill(std::size_t wanted) {
    if (descriptor_ < 0) return false;
    // Drops the bytes already read; offset_ belongs to the buffer's end, so it stays right.
    buffer_.erase(0, at_);
    at_ = 0;
    const std::size_t had = buffer_.size();
    buffer_.resize(std::max(kChunk, wanted));
    std::size_t got = had;
    // Positioned reads, so that readers on other threads keep their own places.
    while (got < buffer_.size()) {
        const ssize_t read =
            ::pread(descriptor_, buffer_.data() + got, buffer_.size() - got, static_cast<off_t>(offset_));
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) break;
        got += static_cast<std::size_t>(read);
        offset_ += static_cast<std::uint64_t>(read);
    }
    // Cuts off what resize() added but the file did not fill, so that zero bytes are not taken for
    // cells near the end of the file.
    buffer_.resize(got);
    return buffer_.size() >= wanted;
}

}  // namespace morvane::batch
