// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <random>
#include <string_view>

#include "cli/cli_texts.h"
#include "cli/users_language.h"

namespace morvane::cli {
namespace {

constexpr std::string_view kPartialMark = ".partial-";
constexpr std::size_t kPartialRandom = 6;

// An interrupted run must not leave a named unfinished file behind either;
// the handler may only use what is safe in a signal, so the name waits in a
// fixed buffer.
char gTemporaryToRemove[4096];

extern "C" void RemoveTemporaryAndStop(int signal) {
    if (gTemporaryToRemove[0] != '\0') ::unlink(gTemporaryToRemove);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// A signal the parent set to be ignored (nohup, a background job's SIGINT)
// stays ignored: catching it would end a run its user asked to survive it.
void RemoveOnInterrupt(const std::string &path) {
    if (path.size() >= sizeof gTemporaryToRemove) return;
    std::memcpy(gTemporaryToRemove, path.c_str(), path.size() + 1);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        struct sigaction old {};
        if (::sigaction(signal, nullptr, &old) != 0) continue;
        if ((old.sa_flags & SA_SIGINFO) == 0 && old.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = RemoveTemporaryAndStop;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
}

void ForgetOnInterrupt() { gTemporaryToRemove[0] = '\0'; }

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string FolderOf(const std::string &path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string &path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a chain of links ends at, whether or not it exists yet: writing to
// a link writes the file it points to, as a plain open would, and the link
// stays a link.
std::string LinkTarget(const std::string &path) {
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<std::size_t>(length) == sizeof target) break;
        std::string next(target, static_cast<std::size_t>(length));
        if (next.front() != '/') next = FolderOf(current) + "/" + next;
        current = std::move(next);
    }
    return current;
}

std::string PartialName(const std::string &path) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::string name = path + std::string(kPartialMark);
    for (std::size_t k = 0; k < kPartialRandom; ++k) name += kLetters[random() % (sizeof kLetters - 1)];
    return name;
}

// Root may write anything, so for root a file without any write permission
// counts as protected: its owner meant it to stay as it is.
bool WriteProtected(const std::string &path, const struct stat &status) {
    if (::geteuid() == 0) return (status.st_mode & 0222) == 0;
    return ::access(path.c_str(), W_OK) != 0 && errno == EACCES;
}

}  // namespace

ReplacedFile::~ReplacedFile() { discard(); }

bool ReplacedFile::open(const std::string &path, std::string &problem) {
    path_ = LinkTarget(path);
    struct stat status {};
    if (::stat(path_.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            problem = Translated(texts::kOutputIsFolder);
            return false;
        }
        if (!S_ISREG(status.st_mode)) return openInPlace(problem);
        if (WriteProtected(path_, status)) {
            problem = Translated(texts::kOutputWriteProtected);
            return false;
        }
    }
    RemoveStalePartials(path_);
    const std::string folder = FolderOf(path_);
    return openUnnamed(folder, problem) || openNamed(problem);
}

bool ReplacedFile::openInPlace(std::string &problem) {
    const int descriptor = ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0 || (stream_ = ::fdopen(descriptor, "wb")) == nullptr) {
        problem = std::strerror(errno);
        if (descriptor >= 0) ::close(descriptor);
        return false;
    }
    inPlace_ = true;
    return true;
}

bool ReplacedFile::openUnnamed(const std::string &folder, std::string &problem) {
#ifdef O_TMPFILE
    const int descriptor = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    // Held until the process ends, so that the file, once linked under its
    // partial name for the last step, is never taken for a stale one.
    ::flock(descriptor, LOCK_EX | LOCK_NB);
    stream_ = ::fdopen(descriptor, "wb");
    if (stream_ == nullptr) {
        problem = std::strerror(errno);
        ::close(descriptor);
        return false;
    }
    unnamed_ = true;
    return true;
#else
    (void)folder;
    (void)problem;
    return false;
#endif
}

// Where files cannot be made without a name: a name the next run recognises,
// locked while this run lives, so that a run killed outright leaves a file
// the next run finds unlocked and removes.
bool ReplacedFile::openNamed(std::string &problem) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = PartialName(path_);
        const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor < 0 && errno == EEXIST) continue;
        if (descriptor < 0) {
            problem = std::strerror(errno);
            return false;
        }
        ::flock(descriptor, LOCK_EX | LOCK_NB);
        temporaryPath_ = name;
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
    problem = std::strerror(EEXIST);
    return false;
}

// An unnamed file gets its name in two steps: a partial name first, since a
// link cannot replace an existing file, then the rename over the old file.
bool ReplacedFile::linkUnnamed(std::string &problem) {
    const int descriptor = ::fileno(stream_);
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = PartialName(path_);
        int linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        // Without /proc, a privileged process can still link the descriptor itself.
        if (linked != 0 && errno == ENOENT)
            linked = ::linkat(descriptor, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
        if (linked != 0 && errno == EEXIST) continue;
        if (linked != 0) {
            problem = std::strerror(errno);
            return false;
        }
        temporaryPath_ = name;
        RemoveOnInterrupt(temporaryPath_);
        return true;
    }
    problem = std::strerror(EEXIST);
    return false;
}

bool ReplacedFile::commit(std::string &problem) {
    if (inPlace_) {
        const bool flushed = std::fflush(stream_) == 0;
        const int flushError = errno;
        const bool closed = std::fclose(stream_) == 0;
        stream_ = nullptr;
        if (!flushed || !closed) problem = std::strerror(flushed ? errno : flushError);
        return flushed && closed;
    }
    struct stat old {};
    const mode_t mode = ::stat(path_.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
    if (std::fflush(stream_) != 0 || ::fchmod(::fileno(stream_), mode) != 0) {
        problem = std::strerror(errno);
        discard();
        return false;
    }
    if (unnamed_ && !linkUnnamed(problem)) {
        discard();
        return false;
    }
    if (std::fclose(stream_) != 0) {
        stream_ = nullptr;
        problem = std::strerror(errno);
        discard();
        return false;
    }
    stream_ = nullptr;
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

int RemoveStalePartials(const std::string &path) {
    const std::string folder = FolderOf(path);
    const std::string prefix = NameOf(path) + std::string(kPartialMark);
    DIR *listing = ::opendir(folder.c_str());
    if (listing == nullptr) return 0;
    int removed = 0;
    while (const dirent *entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + kPartialRandom || !name.starts_with(prefix)) continue;
        const int descriptor = ::openat(::dirfd(listing), entry->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) continue;
        struct stat status {};
        // Unlocked: the run that wrote it has ended without finishing it.
        if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
            ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
            ::unlinkat(::dirfd(listing), entry->d_name, 0) == 0)
            ++removed;
        ::close(descriptor);
    }
    ::closedir(listing);
    return removed;
}

bool IsRegularFile(std::FILE *stream) {
    struct stat status {};
    return ::fstat(::fileno(stream), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace morvane::cli
