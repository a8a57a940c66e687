// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/text_encoding.h"

#include <cerrno>

#include "engine/batch/text_check.h"

namespace morvane::batch {
namespace {

constexpr std::size_t kRawBlock = std::size_t{64} << 10;
const auto kNoConverter = reinterpret_cast<iconv_t>(-1);

//: The file's bytes are not text in the encoding it is read in: %1 names it ("UTF-16", "Windows-1252").
constexpr MarkedText kNotInEncoding = MarkText("morvane::FileProblems", "the file is not %1 text");
//: A character of the output that the file's encoding has no code for: %1 names the encoding.
constexpr MarkedText kCannotEncode =
    MarkText("morvane::FileProblems", "a character of the output cannot be written in %1");

const char *IconvName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::utf8:
            return "UTF-8";
        case TextEncoding::windows1252:
            return "WINDOWS-1252";
        case TextEncoding::latin1:
            return "ISO-8859-1";
        case TextEncoding::utf16le:
            return "UTF-16LE";
        case TextEncoding::utf16be:
            return "UTF-16BE";
    }
    return "UTF-8";
}

std::string_view ByteOrderMark(TextEncoding encoding) {
    if (encoding == TextEncoding::utf16le) return "\xFF\xFE";
    if (encoding == TextEncoding::utf16be) return "\xFE\xFF";
    return {};
}

}  // namespace

std::string_view EncodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::utf8:
            return "UTF-8";
        case TextEncoding::windows1252:
            return "Windows-1252";
        case TextEncoding::latin1:
            return "Latin-1";
        case TextEncoding::utf16le:
        case TextEncoding::utf16be:
            return "UTF-16";
    }
    return "UTF-8";
}

DecodedSource::DecodedSource(ByteSource &raw, EncodingChoice choice, const Wording &wording)
    : raw_(raw), choice_(choice), wording_(wording) {}

DecodedSource::~DecodedSource() {
    if (converter_ != kNoConverter) iconv_close(converter_);
}

bool DecodedSource::refill() {
    if (rawEnded_) return false;
    in_.erase(0, inStart_);
    inStart_ = 0;
    const std::size_t old = in_.size();
    in_.resize(old + kRawBlock);
    const std::size_t got = raw_.read(in_.data() + old, kRawBlock);
    in_.resize(old + got);
    rawEnded_ = got == 0;
    return got != 0;
}

void DecodedSource::start() {
    started_ = true;
    while (in_.size() < kRawBlock && refill()) {
    }
    const std::string_view head(in_);
    switch (choice_) {
        case EncodingChoice::utf8:
            encoding_ = TextEncoding::utf8;
            break;
        case EncodingChoice::windows1252:
            encoding_ = TextEncoding::windows1252;
            break;
        case EncodingChoice::latin1:
            encoding_ = TextEncoding::latin1;
            break;
        case EncodingChoice::automatic:
            if (head.starts_with("\xFF\xFE")) {
                encoding_ = TextEncoding::utf16le;
            } else if (head.starts_with("\xFE\xFF")) {
                encoding_ = TextEncoding::utf16be;
            } else if (!head.starts_with("\xEF\xBB\xBF") && CheckText(head).fault == TextFault::invalidUtf8) {
                // A NUL byte is left to the reader, which refuses binary files.
                encoding_ = TextEncoding::windows1252;
                fellBack_ = true;
            }
            break;
    }
    inStart_ = ByteOrderMark(encoding_).size();
    if (encoding_ == TextEncoding::utf8) return;
    converter_ = iconv_open("UTF-8", IconvName(encoding_));
    if (converter_ == kNoConverter) failure_ = wording_.compose(kNotInEncoding, {EncodingName(encoding_)});
}

std::size_t DecodedSource::read(char *buffer, std::size_t capacity) {
    if (!started_) start();
    if (!failure_.empty()) return 0;
    if (encoding_ == TextEncoding::utf8) {
        if (inStart_ == in_.size()) return raw_.read(buffer, capacity);
        const std::size_t count = std::min(capacity, in_.size() - inStart_);
        in_.copy(buffer, count, inStart_);
        inStart_ += count;
        return count;
    }
    return decode(buffer, capacity);
}

std::size_t DecodedSource::decode(char *buffer, std::size_t capacity) {
    char *out = buffer;
    std::size_t outLeft = capacity;
    while (true) {
        char *in = in_.data() + inStart_;
        std::size_t inLeft = in_.size() - inStart_;
        const std::size_t done = iconv(converter_, &in, &inLeft, &out, &outLeft);
        inStart_ = in_.size() - inLeft;
        const std::size_t produced = capacity - outLeft;
        if (done == static_cast<std::size_t>(-1) && errno == EILSEQ) {
            // The five bytes Windows-1252 leaves undefined are read as the
            // C1 controls of Latin-1, as web browsers do, so that they come
            // back unchanged.
            const auto byte = static_cast<unsigned char>(in_[inStart_]);
            if (encoding_ != TextEncoding::windows1252 || byte < 0x80 || byte > 0x9F) {
                failure_ = wording_.compose(kNotInEncoding, {EncodingName(encoding_)});
                return 0;
            }
            if (outLeft < 2) return produced;
            *out++ = static_cast<char>(0xC2);
            *out++ = static_cast<char>(byte);
            outLeft -= 2;
            ++inStart_;
            continue;
        }
        if (produced > 0 && (outLeft < 4 || inStart_ == in_.size())) return produced;
        if (!refill()) {
            if (inStart_ != in_.size() && raw_.failure().empty())
                failure_ = wording_.compose(kNotInEncoding, {EncodingName(encoding_)});
            return produced;
        }
    }
}

EncodedSink::EncodedSink(ByteSink &out, TextEncoding encoding, const Wording &wording)
    : out_(out), encoding_(encoding), wording_(wording) {
    if (encoding != TextEncoding::utf8) converter_ = iconv_open(IconvName(encoding), "UTF-8");
}

EncodedSink::~EncodedSink() {
    if (converter_ != kNoConverter) iconv_close(converter_);
}

bool EncodedSink::write(std::string_view bytes) {
    if (encoding_ == TextEncoding::utf8) return out_.write(bytes);
    if (converter_ == kNoConverter) {
        failure_ = wording_.compose(kCannotEncode, {EncodingName(encoding_)});
        return false;
    }
    encoded_.assign(ByteOrderMark(started_ ? TextEncoding::utf8 : encoding_));
    started_ = true;
    std::size_t written = encoded_.size();
    encoded_.resize(written + bytes.size() * 2 + 16);
    char *in = const_cast<char *>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char *out = encoded_.data() + written;
        std::size_t outLeft = encoded_.size() - written;
        const std::size_t done = iconv(converter_, &in, &inLeft, &out, &outLeft);
        written = encoded_.size() - outLeft;
        if (done != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) {
            encoded_.resize(encoded_.size() * 2);
            continue;
        }
        // The C1 controls a Windows-1252 file was read with go back as the
        // bytes they came from.
        const auto *next = reinterpret_cast<const unsigned char *>(in);
        if (errno == EILSEQ && encoding_ == TextEncoding::windows1252 && inLeft >= 2 && next[0] == 0xC2 &&
            next[1] >= 0x80 && next[1] <= 0x9F) {
            if (written == encoded_.size()) encoded_.resize(encoded_.size() * 2);
            encoded_[written++] = static_cast<char>(next[1]);
            in += 2;
            inLeft -= 2;
            continue;
        }
        failure_ = wording_.compose(kCannotEncode, {EncodingName(encoding_)});
        return false;
    }
    encoded_.resize(written);
    return out_.write(encoded_);
}

}  // namespace morvane::batch
