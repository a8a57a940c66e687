// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/csv_input.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/batch/text_check.h"

namespace morvane::batch {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Whether `bytes` hold the end of their first line, outside quotes, and enough
// after a CR to tell a CR line end from CRLF and CRCRLF.
bool HoldsLineEnd(std::string_view bytes) {
    bool quoted = false;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        const char c = bytes[k];
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' || (c == '\r' && k + 2 < bytes.size())) return true;
    }
    return false;
}

// Whether the first line ends with a CR alone, as on the old Mac OS: a CR
// before LF, or two, are part of a CRLF line end. Looks for the line end in
// the first `within` bytes.
bool FirstLineEndsWithLoneCr(std::string_view bytes, std::size_t within) {
    bool quoted = false;
    for (std::size_t k = 0; k < bytes.size() && k < within; ++k) {
        const char c = bytes[k];
        if (c == '"') quoted = !quoted;
        if (quoted || (c != '\r' && c != '\n')) continue;
        if (c == '\n') return false;
        const std::string_view after = bytes.substr(k + 1, 2);
        return !(after.starts_with('\n') || after == "\r\n");
    }
    return false;
}

// Excel writes "sep=;" as a first line to name the delimiter; the length of
// that line with its line break, or 0 when the first line is not one. A byte
// past ASCII is part of a UTF-8 character, never one of its own: splitting
// fields on it would cut characters in two, and the cells written back
// around it would no longer be UTF-8.
std::size_t SeparatorLineLength(std::string_view bytes) {
    if (!bytes.starts_with("sep=") || bytes.size() < 6) return 0;
    const char delimiter = bytes[4];
    if (delimiter == '"' || delimiter == '\n' || delimiter == '\r' ||
        static_cast<unsigned char>(delimiter) >= 0x80)
        return 0;
    for (const std::string_view end : {"\n", "\r\n", "\r\r\n"})
        if (bytes.substr(5).starts_with(end)) return 5 + end.size();
    return 0;
}

}  // namespace

CsvInput::CsvInput(ByteSource &source, CsvLimits limits) : source_(source), limits_(limits) {}

bool CsvInput::fill(std::size_t wanted) {
    if (inputEnded_) return false;
    const std::size_t old = pending_.size();
    pending_.resize(old + wanted);
    const std::size_t got = source_.read(pending_.data() + old, wanted);
    pending_.resize(old + got);
    bytesRead_ += got;
    if (crLines_) toLineFeeds(old);
    if (got == 0) {
        inputEnded_ = true;
        failed_ = !source_.failure().empty();
    }
    return got != 0;
}

CsvInput::Step CsvInput::readHeader(std::optional<char> delimiter, CsvHeader &header, CsvError &error) {
    while (pending_.size() < kByteOrderMark.size() && fill(limits_.blockSize)) {
    }
    if (failed_) return Step::failed;
    if (std::string_view(pending_).substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        header.byteOrderMark = true;
        pending_.erase(0, kByteOrderMark.size());
        bytesHandedOut_ += kByteOrderMark.size();
    }

    // The guess looks at the header line alone, so it waits for all of it:
    // a guess from part of it could differ from one from the whole.
    const auto waitForLineEnd = [&] {
        while (!HoldsLineEnd(pending_) && pending_.size() <= limits_.recordLimit && fill(limits_.blockSize)) {
        }
        return !failed_;
    };
    if (!waitForLineEnd()) return Step::failed;
    // Lines that end with a CR alone are read as LF lines, and every line of
    // the output ends with a CR again.
    // Only a line end within the record limit counts, so that how much was
    // read cannot change the answer; a longer first line is refused anyway.
    const std::size_t decided = limits_.recordLimit > 1 ? limits_.recordLimit - 1 : 0;
    if (FirstLineEndsWithLoneCr(std::string_view(pending_).substr(0, decided + 2), decided)) {
        crLines_ = true;
        toLineFeeds(0);
    }
    header.crLines = crLines_;  // an error's line is counted in LF lines too
    std::uint64_t line = 1;
    if (const std::size_t length = SeparatorLineLength(pending_)) {
        header.separatorLine = pending_.substr(0, length);
        if (crLines_) header.separatorLine.back() = '\r';
        if (!delimiter) delimiter = pending_[4];
        pending_.erase(0, length);
        bytesHandedOut_ += length;
        line = 2;
        if (!waitForLineEnd()) return Step::failed;
    }
    const std::string_view headerStart = std::string_view(pending_).substr(0, limits_.recordLimit);
    const CsvParser parser(delimiter.value_or(GuessDelimiter(headerStart)), limits_.recordLimit);

    CsvRecord record;
    while (true) {
        if (pending_.empty() && inputEnded_) return Step::end;
        const auto step = pending_.empty() ? CsvParser::Step::needMore
                                           : parser.parse(pending_, inputEnded_, line, record, error);
        if (step == CsvParser::Step::error) return Step::error;
        if (step == CsvParser::Step::record) {
            header.delimiter = parser.delimiter();
            break;
        }
        if (!fill(limits_.blockSize) && failed_) return Step::failed;
    }

    header.bytes = record.bytes();
    header.lineBreak = crLines_ && !record.lineBreak().empty() ? "\r" : record.lineBreak();
    header.bodyLine = line + record.lineBreaks();
    header.names.clear();
    for (std::size_t k = 0; k < record.fieldCount(); ++k) header.names.emplace_back(record.field(k));
    bytesHandedOut_ += record.size();
    pending_.erase(0, record.size());
    scanned_ = 0;
    insideQuotes_ = false;
    lastBoundary_ = 0;
    return Step::ok;
}

void CsvInput::toLineFeeds(std::size_t from) {
    std::size_t to = from;
    for (std::size_t k = from; k < pending_.size(); ++k) {
        const char c = pending_[k];
        // The CR of a CRLF has become an LF already.
        if (c == '\n' && afterCr_) {
            afterCr_ = false;
            continue;
        }
        afterCr_ = c == '\r';
        pending_[to++] = afterCr_ ? '\n' : c;
    }
    pending_.resize(to);
}

void CsvInput::scanForBoundary() {
    const char *const data = pending_.data();
    const std::size_t size = pending_.size();
    std::size_t at = scanned_;
    while (at < size) {
        const auto *quote = static_cast<const char *>(std::memchr(data + at, '"', size - at));
        const std::size_t stop = quote != nullptr ? static_cast<std::size_t>(quote - data) : size;
        if (!insideQuotes_) {
            for (std::size_t k = stop; k > at; --k) {
                if (data[k - 1] == '\n') {
                    lastBoundary_ = k;
                    break;
                }
            }
        }
        if (quote == nullptr) break;
        insideQuotes_ = !insideQuotes_;
        at = stop + 1;
    }
    scanned_ = size;
}

CsvInput::Step CsvInput::nextBlock(CsvBlock &block) {
    if (finished_) return Step::end;
    while (true) {
        scanForBoundary();
        if (inputEnded_ || lastBoundary_ >= limits_.blockSize) break;
        if (pending_.size() - lastBoundary_ > limits_.recordLimit) break;
        if (!fill(limits_.blockSize) && failed_) return Step::failed;
    }

    block.sequence = sequence_++;
    block.last = false;
    block.cutAtLimit = false;
    std::size_t cut = lastBoundary_;
    if (pending_.size() - lastBoundary_ > limits_.recordLimit) {
        if (lastBoundary_ == 0) {
            cut = pending_.size();
            block.cutAtLimit = true;
            finished_ = true;
        }
    } else if (inputEnded_) {
        if (pending_.empty()) {
            finished_ = true;
            --sequence_;
            return Step::end;
        }
        cut = pending_.size();
        block.last = true;
        finished_ = true;
    }

    block.bytes.assign(pending_, 0, cut);
    pending_.erase(0, cut);
    scanned_ -= cut;
    lastBoundary_ = 0;  // the cut is always there, or nothing follows
    bytesHandedOut_ += cut;
    block.endOffset = bytesHandedOut_;
    return Step::ok;
}

BlockRecords::BlockRecords(const CsvBlock &block, char delimiter, std::size_t recordLimit)
    : block_(block),
      parser_(delimiter, recordLimit),
      textChecked_(CheckText(block.bytes).fault == TextFault::none) {}

BlockRecords::Step BlockRecords::next(CsvRecord &record, CsvError &error) {
    if (offset_ == block_.bytes.size()) return Step::end;
    const std::string_view rest = std::string_view(block_.bytes).substr(offset_);
    // A block holds whole records, so only a cut one can need more.
    const bool atEnd = !block_.cutAtLimit;
    switch (parser_.parse(rest, atEnd, line_, record, error, textChecked_)) {
        case CsvParser::Step::record:
            offset_ += record.size();
            line_ += record.lineBreaks();
            return Step::record;
        case CsvParser::Step::error:
            return Step::error;
        case CsvParser::Step::needMore:
            break;
    }
    // Only a record cut short by the block reader can need more, and the
    // parser refuses that itself as too long; anything else would be a bug.
    error = {CsvErrorKind::recordTooLong, line_};
    return Step::error;
}

}  // namespace morvane::batch
