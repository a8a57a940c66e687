// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/spool_channel.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/batch/table_spool.h"

namespace morvane::batch {
namespace {

// Large buffers make the two threads meet once a megabyte rather than once
// a page.
constexpr std::size_t kBuffer = std::size_t{1} << 20;

}  // namespace

SpoolChannel::SpoolChannel() : file_(TemporaryFile()) {
    if (file_ == nullptr) return;
    in_ = fopencookie(this, "w", {nullptr, &SpoolChannel::Write, nullptr, nullptr});
    out_ = fopencookie(this, "r", {&SpoolChannel::Read, nullptr, &SpoolChannel::Seek, nullptr});
    if (in_ != nullptr) std::setvbuf(in_, nullptr, _IOFBF, kBuffer);
    if (out_ != nullptr) std::setvbuf(out_, nullptr, _IOFBF, kBuffer);
}

SpoolChannel::~SpoolChannel() {
    if (in_ != nullptr) {
        abandon();  // an unfinished writing end has nothing more worth saving
        std::fclose(in_);
    }
    if (out_ != nullptr) std::fclose(out_);
    if (file_ != nullptr) std::fclose(file_);
}

bool SpoolChannel::finish(bool complete) {
    const bool flushed = std::fflush(in_) == 0;
    const std::lock_guard lock(mutex_);
    finished_ = true;
    complete_ = complete && flushed && !writeFailed_;
    grown_.notify_all();
    return flushed && !writeFailed_;
}

void SpoolChannel::abandon() {
    const std::lock_guard lock(mutex_);
    abandoned_ = true;
}

ssize_t SpoolChannel::Write(void *self, const char *bytes, std::size_t size) {
    auto &channel = *static_cast<SpoolChannel *>(self);
    {
        const std::lock_guard lock(channel.mutex_);
        if (channel.abandoned_ || channel.writeFailed_) {
            errno = EPIPE;
            return -1;
        }
    }
    const int descriptor = fileno(channel.file_);
    for (std::size_t done = 0; done < size;) {
        const ssize_t wrote = ::write(descriptor, bytes + done, size - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            const std::lock_guard lock(channel.mutex_);
            channel.writeFailed_ = true;
            return -1;
        }
        done += static_cast<std::size_t>(wrote);
    }
    const std::lock_guard lock(channel.mutex_);
    channel.written_ += size;
    channel.grown_.notify_all();
    return static_cast<ssize_t>(size);
}

ssize_t SpoolChannel::Read(void *self, char *bytes, std::size_t size) {
    auto &channel = *static_cast<SpoolChannel *>(self);
    std::size_t ready = 0;
    {
        std::unique_lock lock(channel.mutex_);
        channel.grown_.wait(lock,
                            [&channel] { return channel.written_ > channel.readAt_ || channel.finished_; });
        ready = static_cast<std::size_t>(std::min<std::uint64_t>(size, channel.written_ - channel.readAt_));
        if (ready == 0) {
            if (channel.complete_) return 0;
            errno = EIO;
            return -1;
        }
    }
    const int descriptor = fileno(channel.file_);
    for (;;) {
        const ssize_t got = ::pread(descriptor, bytes, ready, static_cast<off_t>(channel.readAt_));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            errno = got == 0 ? EIO : errno;
            return -1;
        }
        channel.readAt_ += static_cast<std::uint64_t>(got);
        return got;
    }
}

int SpoolChannel::Seek(void *self, off64_t *offset, int whence) {
    auto &channel = *static_cast<SpoolChannel *>(self);
    const std::lock_guard lock(channel.mutex_);
    std::int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<std::int64_t>(channel.readAt_);
    } else if (whence == SEEK_END) {
        if (!channel.finished_) return -1;  // the end is not known yet
        base = static_cast<std::int64_t>(channel.written_);
    }
    const std::int64_t target = base + *offset;
    if (target < 0 || static_cast<std::uint64_t>(target) > channel.written_) return -1;
    channel.readAt_ = static_cast<std::uint64_t>(target);
    *offset = target;
    return 0;
}

}  // namespace morvane::batch
