// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/batch/byte_stream.h"
#include "engine/batch/csv_error.h"
#include "engine/batch/csv_parser.h"

namespace morvane::batch {

struct CsvLimits {
    std::size_t recordLimit = kDefaultRecordLimit;
    // How many bytes of whole records a block gathers before it is handed on.
    std::size_t blockSize = std::size_t{64} << 10;
};

struct CsvHeader {
    bool byteOrderMark = false;  // the file started with one; written back on output
    char delimiter = ',';
    // Excel's "sep=;" line before the header, with its line break, as it came;
    // empty when there is none.
    std::string separatorLine;
    std::string bytes;      // the header record as it came, without its line break
    std::string lineBreak;  // its line break, or empty when the file is this one line
    // The file's lines end with a CR alone: the records after the header are
    // read with LF line breaks instead, and `lineBreak` is "\r".
    bool crLines = false;
    std::vector<std::string> names;
    std::uint64_t bodyLine = 2;  // the line the first record after it starts on
};

// Bytes of whole records, cut from the input after the header.
struct CsvBlock {
    std::string bytes;
    std::uint64_t sequence = 0;  // 0, 1, 2, ... in input order
    bool last = false;           // the input ends with it
    // Its last record runs past the record limit: parsing it must stop there
    // with recordTooLong, unless an earlier fault stops it first.
    bool cutAtLimit = false;
    std::uint64_t endOffset = 0;  // input bytes read up to its end, for progress
};

// The records of one block in order. Lines are counted from the block's
// start, 0 for its first line; whoever knows where the block sits adds that.
class BlockRecords {
public:
    enum class Step { record, end, error };

    BlockRecords(const CsvBlock &block, char delimiter, std::size_t recordLimit = kDefaultRecordLimit);
    Step next(CsvRecord &record, CsvError &error);
    std::uint64_t linesRead() const { return line_; }

private:
    const CsvBlock &block_;
    CsvParser parser_;
    // The whole block is checked for being text at once, which is much faster
    // than record by record; only a block that fails is checked per record,
    // to find the line and to let an earlier quoting fault come first.
    bool textChecked_;
    std::size_t offset_ = 0;
    std::uint64_t line_ = 0;
};

// Reads a CSV input in bounded memory: the optional byte-order mark and the
// header record first, then the rest in blocks of whole records that can be
// parsed apart from each other. A block is cut at a line break outside
// quotes, found by counting quotes alone, which is exact for well-formed
// input; ill-formed input is refused by the parser in the block that holds
// the first fault, so no misplaced cut is ever acted on.
class CsvInput {
public:
    enum class Step { ok, end, error, failed };

    explicit CsvInput(ByteSource &source, CsvLimits limits = {});

    // Reads up to the end of the header record, guessing the delimiter from
    // it unless one is given or a "sep=" line before it names one. `end` for an empty input (a byte-order
    // mark alone included), `failed` when the source failed (see failure()).
    Step readHeader(std::optional<char> delimiter, CsvHeader &header, CsvError &error);

    // The next block after the header; `end` when no bytes are left.
    Step nextBlock(CsvBlock &block);

    std::string failure() const { return source_.failure(); }
    std::uint64_t bytesRead() const { return bytesRead_; }
    const CsvLimits &limits() const { return limits_; }

private:
    bool fill(std::size_t wanted);       // false at the end of the input or on a failure
    void toLineFeeds(std::size_t from);  // CR and CRLF in pending_ from there on to LF
    void scanForBoundary();

    ByteSource &source_;
    CsvLimits limits_;
    std::string pending_;  // read and not yet handed out
    bool inputEnded_ = false;
    bool failed_ = false;
    bool finished_ = false;
    bool crLines_ = false;
    bool afterCr_ = false;  // the last byte toLineFeeds saw was a CR
    std::uint64_t bytesRead_ = 0;
    std::uint64_t bytesHandedOut_ = 0;
    std::uint64_t sequence_ = 0;
    // Progress of the boundary scan through pending_.
    std::size_t scanned_ = 0;
    bool insideQuotes_ = false;
    std::size_t lastBoundary_ = 0;  // just after the last line break outside quotes
};

}  // namespace morvane::batch
