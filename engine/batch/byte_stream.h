// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace morvane::batch {

// The whole of `in`, from its start, after what `out` holds: in the kernel
// where it can (a temporary part can be tens of megabytes), else through a
// buffer (a pipe, or an output opened for appending).
bool AppendFile(std::FILE *in, std::FILE *out);

// Where a conversion reads its bytes: a file, standard input, or memory.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `capacity` bytes into `buffer`; 0 at the end of the input or on a
    // failure, which failure() then describes.
    virtual std::size_t read(char *buffer, std::size_t capacity) = 0;
    virtual std::string failure() const { return {}; }
    // The whole size when it is known beforehand (a regular file), for progress.
    virtual std::optional<std::uint64_t> size() const { return std::nullopt; }
};

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // False on a failure, which failure() then describes.
    virtual bool write(std::string_view bytes) = 0;
    virtual std::string failure() const { return {}; }
};

class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : rest_(bytes) {}
    std::size_t read(char *buffer, std::size_t capacity) override;
    std::optional<std::uint64_t> size() const override { return total_; }

private:
    std::string_view rest_;
    std::uint64_t total_ = rest_.size();
};

class StringSink : public ByteSink {
public:
    bool write(std::string_view bytes) override {
        text.append(bytes);
        return true;
    }
    std::string text;
};

// A C stream opened elsewhere (standard input or output included); not closed
// here. `size` is the input's size when the opener knows it.
class FileSource : public ByteSource {
public:
    explicit FileSource(std::FILE *file, std::optional<std::uint64_t> size = std::nullopt)
        : file_(file), size_(size) {}
    std::size_t read(char *buffer, std::size_t capacity) override;
    std::string failure() const override { return failure_; }
    std::optional<std::uint64_t> size() const override { return size_; }

private:
    std::FILE *file_;
    std::optional<std::uint64_t> size_;
    std::string failure_;
};

class FileSink : public ByteSink {
public:
    explicit FileSink(std::FILE *file) : file_(file) {}
    bool write(std::string_view bytes) override;
    std::string failure() const override { return failure_; }

private:
    std::FILE *file_;
    std::string failure_;
};

}  // namespace morvane::batch
