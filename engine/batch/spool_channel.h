// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>

namespace morvane::batch {

// A temporary file one thread writes while another reads it behind the
// writer, so that reading a workbook, converting its rows and writing the
// output run at once on their own cores. Both ends are ordinary C streams:
// the readers and writers of each format take them as they would a file.
// The file has no capacity to fill, so a writer never waits for its reader
// and a reader that stops early cannot hold the writer up.
class SpoolChannel {
public:
    SpoolChannel();
    SpoolChannel(const SpoolChannel &) = delete;
    SpoolChannel &operator=(const SpoolChannel &) = delete;
    ~SpoolChannel();  // closes both ends; the writer must have finished

    bool ok() const { return file_ != nullptr && in_ != nullptr && out_ != nullptr; }
    // The writing end. Writes fail once the channel is abandoned.
    std::FILE *in() const { return in_; }
    // The reading end: a read waits for the writer, and the end of the
    // stream is the writer's finish. A writer that finishes with `complete`
    // false makes the rest of the reading a read error, so that nothing
    // downstream takes a cut-off file for a whole one. It can be rewound to
    // read the file again.
    std::FILE *out() const { return out_; }
    // Flushes the writing end and ends the stream; false when a write failed.
    bool finish(bool complete);
    // The reader has gone: the writer's writes fail from now on, which
    // stops it early.
    void abandon();
    // The whole file, once finished, for reading it again from its start.
    std::FILE *file() const { return file_; }

private:
    static ssize_t Write(void *self, const char *bytes, std::size_t size);
    static ssize_t Read(void *self, char *bytes, std::size_t size);
    static int Seek(void *self, off64_t *offset, int whence);

    std::FILE *file_ = nullptr;
    std::FILE *in_ = nullptr;
    std::FILE *out_ = nullptr;
    std::mutex mutex_;
    std::condition_variable grown_;
    std::uint64_t written_ = 0;  // bytes in the file, readable
    std::uint64_t readAt_ = 0;   // the reading end's place
    bool finished_ = false;
    bool complete_ = false;
    bool abandoned_ = false;
    bool writeFailed_ = false;
};

}  // namespace morvane::batch
