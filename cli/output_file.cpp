// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace morvane::cli {
namespace {

// An interrupted run must not leave its temporary behind either; the handler
// may only use what is safe in a signal, so the name waits in a fixed buffer.
char gTemporaryToRemove[4096];

extern "C" void RemoveTemporaryAndStop(int signal) {
    if (gTemporaryToRemove[0] != '\0') ::unlink(gTemporaryToRemove);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void RemoveOnInterrupt(const std::string &path) {
    if (path.size() >= sizeof gTemporaryToRemove) return;
    std::memcpy(gTemporaryToRemove, path.c_str(), path.size() + 1);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) std::signal(signal, RemoveTemporaryAndStop);
}

void ForgetOnInterrupt() { gTemporaryToRemove[0] = '\0'; }

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

ReplacedFile::~ReplacedFile() { discard(); }

bool ReplacedFile::open(const std::string &path, std::string &problem) {
    // Writing to a link writes the file it points to, as a plain open would;
    // renaming over the link itself would quietly replace it with a file.
    path_ = path;
    if (char *target = ::realpath(path.c_str(), nullptr)) {
        path_ = target;
        std::free(target);
    }
    std::vector<char> name(path_.begin(), path_.end());
    const std::string suffix = ".partial-XXXXXX";
    name.insert(name.end(), suffix.begin(), suffix.end());
    name.push_back('\0');
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0) {
        problem = std::strerror(errno);
        return false;
    }
    temporaryPath_ = name.data();
    RemoveOnInterrupt(temporaryPath_);
    stream_ = ::fdopen(descriptor, "wb");
    if (stream_ == nullptr) {
        problem = std::strerror(errno);
        ::close(descriptor);
        discard();
        return false;
    }
    return true;
}

bool ReplacedFile::commit(std::string &problem) {
    struct stat old {};
    const mode_t mode = ::stat(path_.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
    const bool flushed = std::fflush(stream_) == 0 && ::fchmod(::fileno(stream_), mode) == 0;
    const int flushError = errno;
    const bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    if (!flushed || !closed) {
        problem = std::strerror(flushed ? errno : flushError);
        discard();
        return false;
    }
    if (::rename(temporaryPath_.c_str(), path_.c_str()) != 0) {
        problem = std::strerror(errno);
        discard();
        return false;
    }
    ForgetOnInterrupt();
    temporaryPath_.clear();
    return true;
}

void ReplacedFile::discard() {
    if (stream_ != nullptr) std::fclose(stream_);
    stream_ = nullptr;
    if (!temporaryPath_.empty()) ::unlink(temporaryPath_.c_str());
    ForgetOnInterrupt();
    temporaryPath_.clear();
}

bool IsSameFile(const std::string &first, const std::string &second) {
    struct stat a {};
    struct stat b {};
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

bool IsRegularFile(std::FILE *stream) {
    struct stat status {};
    return ::fstat(::fileno(stream), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace morvane::cli
