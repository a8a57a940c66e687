// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/byte_stream.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace morvane::batch {

bool AppendFile(std::FILE *in, std::FILE *out) {
    // The kernel copy works on descriptors and bypasses the stream's buffer, so bytes still held
    // there must go out first to stay ahead of the copy.
    if (std::fflush(out) != 0) return false;
    loff_t from = 0;
    for (;;) {
        const ssize_t copied =
            ::copy_file_range(fileno(in), &from, fileno(out), nullptr, std::size_t{1} << 30, 0);
        if (copied == 0) return true;
        if (copied < 0) break;
    }
    // The buffered way is only for a kernel copy that failed at its first call; after some bytes
    // were copied, starting over would write them twice.
    if (from != 0 || std::fseek(in, 0, SEEK_SET) != 0) return false;
    std::string buffer(std::size_t{1} << 20, '\0');
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0)
        if (std::fwrite(buffer.data(), 1, got, out) != got) return false;
    return std::ferror(in) == 0;
}

std::size_t MemorySource::read(char *buffer, std::size_t capacity) {
    const std::size_t count = std::min(capacity, rest_.size());
    std::memcpy(buffer, rest_.data(), count);
    rest_.remove_prefix(count);
    return count;
}

std::size_t FileSource::read(char *buffer, std::size_t capacity) {
    const std::size_t count = std::fread(buffer, 1, capacity, file_);
    // A short count alone is no failure; the system's words are kept only when no byte came and
    // the stream reports an error.
    if (count == 0 && std::ferror(file_) != 0) failure_ = std::strerror(errno);
    return count;
}

bool FileSink::write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size()) return true;
    failure_ = std::strerror(errno);
    return false;
}

}  // namespace morvane::batch
