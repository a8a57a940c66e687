// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>

namespace morvane::cli {

// The -o file. A regular file (or a new one) is written unseen and put in
// place only when the conversion is complete, so that a failed or killed run
// never leaves a half-written file posing as a whole one, nor destroys an
// older one. Anything else (a device, a FIFO, a link to one) is written into
// in place, as other tools do: replacing /dev/null with a file would be a
// disaster, and a FIFO's reader waits for the bytes.
class ReplacedFile {
public:
    ReplacedFile() = default;
    ReplacedFile(const ReplacedFile &) = delete;
    ReplacedFile &operator=(const ReplacedFile &) = delete;
    ~ReplacedFile();  // drops the unfinished file unless committed

    // False with a message when the target cannot be written: a folder, a
    // write-protected file, a folder that does not let us write.
    bool open(const std::string &path, std::string &problem);
    std::FILE *stream() const { return stream_; }
    // Flushes, gives the file the permissions of the file it replaces (or of
    // a new file), and puts it in place.
    bool commit(std::string &problem);

private:
    bool openInPlace(std::string &problem);
    bool openUnnamed(const std::string &folder, std::string &problem);
    bool openNamed(std::string &problem);
    bool linkUnnamed(std::string &problem);
    void discard();

    std::string path_;  // the file written, past any links
    std::string temporaryPath_;
    std::FILE *stream_ = nullptr;
    bool inPlace_ = false;
    bool unnamed_ = false;
};

// Removes the unfinished files an earlier run beside `path` left when it was
// killed: those no running conversion holds. Returns how many.
int RemoveStalePartials(const std::string &path);

// Whether the path is a regular file: only those have a size to show
// progress against.
bool IsRegularFile(std::FILE *stream);

}  // namespace morvane::cli
