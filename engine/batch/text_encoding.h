// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iconv.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/batch/batch_options.h"
#include "engine/batch/byte_stream.h"
#include "engine/wording.h"

namespace morvane::batch {

enum class TextEncoding { utf8, windows1252, latin1, utf16le, utf16be };

// Reads a file's text as UTF-8, which the CSV reader takes, whatever it was
// saved in: UTF-8 (passed through untouched, byte-order mark and all), UTF-16
// with a byte-order mark (Excel's "Unicode text"), or the 8-bit codes of
// Excel's CSV saves in Western Europe. Left to itself it reads UTF-8 unless
// the first block of the file is not UTF-8 and has no byte-order mark; then
// Windows-1252. A later block that is not UTF-8 is still refused by the
// reader with its line, since rows before it may have been written.
class DecodedSource : public ByteSource {
public:
    DecodedSource(ByteSource &raw, EncodingChoice choice, const Wording &wording = EnglishWording());
    ~DecodedSource() override;
    DecodedSource(const DecodedSource &) = delete;
    DecodedSource &operator=(const DecodedSource &) = delete;

    std::size_t read(char *buffer, std::size_t capacity) override;
    std::string failure() const override { return failure_.empty() ? raw_.failure() : failure_; }
    std::optional<std::uint64_t> size() const override { return raw_.size(); }

    // Known once the first byte has been read.
    TextEncoding encoding() const { return encoding_; }
    // Windows-1252 was taken because the file is not UTF-8.
    bool fellBack() const { return fellBack_; }

private:
    void start();
    bool refill();  // false at the end of the raw input or on its failure
    std::size_t decode(char *buffer, std::size_t capacity);

    ByteSource &raw_;
    EncodingChoice choice_;
    const Wording &wording_;
    bool started_ = false;
    TextEncoding encoding_ = TextEncoding::utf8;
    bool fellBack_ = false;
    iconv_t converter_ = reinterpret_cast<iconv_t>(-1);
    std::string in_;  // raw bytes read and not yet decoded, from inStart_
    std::size_t inStart_ = 0;
    bool rawEnded_ = false;
    std::string failure_;
};

// Writes UTF-8 text in the file's own encoding, a UTF-16 byte-order mark
// first. Every cell written comes from the input or is plain ASCII, so a
// character the encoding cannot hold is a fault of the program, not of the
// file, and fails the write.
class EncodedSink : public ByteSink {
public:
    EncodedSink(ByteSink &out, TextEncoding encoding, const Wording &wording = EnglishWording());
    ~EncodedSink() override;
    EncodedSink(const EncodedSink &) = delete;
    EncodedSink &operator=(const EncodedSink &) = delete;

    bool write(std::string_view bytes) override;
    std::string failure() const override { return failure_.empty() ? out_.failure() : failure_; }

private:
    ByteSink &out_;
    TextEncoding encoding_;
    const Wording &wording_;
    iconv_t converter_ = reinterpret_cast<iconv_t>(-1);
    bool started_ = false;
    std::string encoded_;
    std::string failure_;
};

// The encoding's name as iconv and people know it: "UTF-8", "Windows-1252".
std::string_view EncodingName(TextEncoding encoding);

}  // namespace morvane::batch
