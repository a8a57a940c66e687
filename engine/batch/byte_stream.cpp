// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/byte_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace morvane::batch {

std::size_t MemorySource::read(char *buffer, std::size_t capacity) {
    const std::size_t count = std::min(capacity, rest_.size());
    std::memcpy(buffer, rest_.data(), count);
    rest_.remove_prefix(count);
    return count;
}

std::size_t FileSource::read(char *buffer, std::size_t capacity) {
    const std::size_t count = std::fread(buffer, 1, capacity, file_);
    if (count == 0 && std::ferror(file_) != 0) failure_ = std::strerror(errno);
    return count;
}

bool FileSink::write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size()) return true;
    failure_ = std::strerror(errno);
    return false;
}

}  // namespace morvane::batch
