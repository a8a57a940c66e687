// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>

namespace morvane::cli {

// The -o file, written under a temporary name beside it and renamed over it
// only when the conversion is complete, so that a failed run never leaves a
// half-written file posing as a whole one, nor destroys an older one.
class ReplacedFile {
public:
    ReplacedFile() = default;
    ReplacedFile(const ReplacedFile &) = delete;
    ReplacedFile &operator=(const ReplacedFile &) = delete;
    ~ReplacedFile();  // removes the temporary unless committed

    // False with a message from the system when the temporary cannot be made.
    bool open(const std::string &path, std::string &problem);
    std::FILE *stream() const { return stream_; }
    // Flushes, gives the file the permissions a new or the old file would
    // have, and renames it into place.
    bool commit(std::string &problem);

private:
    void discard();

    std::string path_;
    std::string temporaryPath_;
    std::FILE *stream_ = nullptr;
};

// Whether the two paths name the same existing file (links included).
bool IsSameFile(const std::string &first, const std::string &second);

// Whether the path is a regular file: only those have a size to show
// progress against.
bool IsRegularFile(std::FILE *stream);

}  // namespace morvane::cli
