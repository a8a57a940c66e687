// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/batch/csv_input.h"

namespace morvane::batch {
namespace {

using Fields = std::vector<std::string>;

// What reading a whole input through header and blocks gives, error lines
// made absolute the way a converter does it.
struct ReadThrough {
    // Overwritten by the result of readHeader; when that is not ok, the fields below that describe
    // the body keep their initial values.
    CsvInput::Step headerStep = CsvInput::Step::end;
    CsvHeader header;
    std::vector<Fields> records;
    std::string rejoined;  // header, line break and block bytes put back together
    std::optional<CsvError> error;
    std::uint64_t bytesRead = 0;
};

// Reads the header first, since it gives the delimiter and the line the body starts on, then takes
// blocks one by one and splits each into records. With no delimiter given, the reader finds one
// itself.
ReadThrough Read(ByteSource &source, CsvLimits limits, std::optional<char> delimiter = std::nullopt) {
    ReadThrough result;
    CsvInput input(source, limits);
    CsvError error;
    result.headerStep = input.readHeader(delimiter, result.header, error);
    // A header fault already has its file line, unlike the block faults further down, which count
    // from their block.
    if (result.headerStep == CsvInput::Step::error) result.error = error;
    if (result.headerStep != CsvInput::Step::ok) return result;
    result.rejoined = result.header.bytes + result.header.lineBreak;

    std::uint64_t line = result.header.bodyLine;
    CsvBlock block;
    while (input.nextBlock(block) == CsvInput::Step::ok) {
        result.rejoined += block.bytes;
        // Two kinds of block may end without a line break: the last one, when the file has no
        // final break, and one cut because a record passed the limit.
        if (!block.last && !block.cutAtLimit) {
            EXPECT_EQ(block.bytes.back(), '\n') << "a block cut mid-record";
        }
        BlockRecords records(block, result.header.delimiter, limits.recordLimit);
        CsvRecord record;
        BlockRecords::Step step;
        while ((step = records.next(record, error)) == BlockRecords::Step::record) {
            Fields fields;
            // The fields are copied into strings because the same record object is filled again by
            // the next call.
            for (std::size_t k = 0; k < record.fieldCount(); ++k) fields.emplace_back(record.field(k));
            result.records.push_back(std::move(fields));
        }
        if (step == BlockRecords::Step::error) {
            result.error = CsvError{error.kind, line + error.line};
            // Leaves the loop over blocks, not just this block: later blocks may have been cut in
            // the wrong place by the bad quoting, so nothing after the first fault counts.
            break;
        }
        // Reached only when the block was read to its end, so the count covers all its line
        // breaks, those inside quotes included.
        line += records.linesRead();
    }
    result.bytesRead = input.bytesRead();
    return result;
}

ReadThrough Read(std::string_view bytes, CsvLimits limits, std::optional<char> delimiter = std::nullopt) {
    MemorySource source(bytes);
    return Read(source, limits, delimiter);
}

struct HeaderCase {
    std::string name;
    std::string input;
    CsvInput::Step step;
    bool byteOrderMark;
    char delimiter;
    Fields names;
    // File line, counted from 1, on which the first row after the header starts.
    std::uint64_t bodyLine;
};

void PrintTo(const HeaderCase &c, std::ostream *out) { *out << c.name; }

class HeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderTest, ReadsMarkDelimiterAndNames) {
    const HeaderCase &c = GetParam();
    const ReadThrough read = Read(c.input, CsvLimits{});
    ASSERT_EQ(read.headerStep, c.step);
    // Checked before the early return, because a file holding a mark and nothing else must still
    // report the mark.
    EXPECT_EQ(read.header.byteOrderMark, c.byteOrderMark);
    if (c.step != CsvInput::Step::ok) return;
    EXPECT_EQ(read.header.delimiter, c.delimiter);
    EXPECT_EQ(read.header.names, c.names);
    EXPECT_EQ(read.header.bodyLine, c.bodyLine);
}

// The body line is 2 after a plain header and 3 when a sep= line comes before it or a quoted name
// holds a line break. It is 1 when the header has no line break, since no new line has begun.
INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderTest,
    ::testing::Values(
        HeaderCase{"empty file", "", CsvInput::Step::end, false, ',', {}, 0},
        HeaderCase{"mark alone", "\xEF\xBB\xBF", CsvInput::Step::end, true, ',', {}, 0},
        HeaderCase{"header only, no line break", "score", CsvInput::Step::ok, false, ',', {"score"}, 1},
        HeaderCase{"mark and commas",
                   "\xEF\xBB\xBFid,score\n1,2\n",
                   CsvInput::Step::ok,
                   true,
                   ',',
                   {"id", "score"},
                   2},
        HeaderCase{"semicolons", "id;score\r\n1;2,5\r\n", CsvInput::Step::ok, false, ';', {"id", "score"}, 2},
        HeaderCase{"tabs", "id\tscore\n", CsvInput::Step::ok, false, '\t', {"id", "score"}, 2},
        HeaderCase{
            "Excel's sep= line", "sep=|\r\nid|score\r\n", CsvInput::Step::ok, false, '|', {"id", "score"}, 3},
        HeaderCase{"quoted line break in a name",
                   "\"raw\nscore\";sd\n",
                   CsvInput::Step::ok,
                   false,
                   ';',
                   {"raw\nscore", "sd"},
                   3}));

TEST(CsvInput, GivenDelimiterOverridesTheGuess) {
    // The header holds one semicolon and one comma, so counting them does not settle the matter
    // and the given delimiter must.
    const ReadThrough read = Read("a;b,c\n1;2,3\n", CsvLimits{}, ';');
    EXPECT_EQ(read.header.names, (Fields{"a", "b,c"}));
    EXPECT_EQ(read.records, (std::vector<Fields>{{"1", "2,3"}}));
}

// Inputs with records of every kind, read again with blocks from one byte to
// larger than the input: blocks always end on a record, and together they
// give back the input and the same records whatever their size.
TEST(CsvInput, BlocksOfAnySizeGiveTheSameRecords) {
    // Together these cover both kinds of line break, a blank line, a missing final break, doubled
    // quotes, and records of thousands of bytes, one of them made almost wholly of quoted line
    // breaks.
    const std::vector<std::string> inputs{
        "score\n1\n22\n333\n",
        "id,note\r\n1,\"a,\"\"b\"\"\r\nc\"\r\n2,\"\"\r\n\r\n3,last",
        "a;b\n\"x\n\n\ny\";1\n\"\";\"\"\"\"\n",
        "h\n" + std::string(5000, 'x') + "\n\"" + std::string(3000, '\n') + "\"\n",
    };
    for (const std::string &input : inputs) {
        const ReadThrough whole = Read(input, CsvLimits{});
        // The whole read is the yardstick for the split ones, so it has to succeed before
        // comparing means anything.
        ASSERT_FALSE(whole.error) << input;
        // At the small sizes most records are longer than the block asked for, so a block has to
        // grow until its record is complete.
        for (std::size_t blockSize : {1, 2, 3, 7, 64, 1000, 100000}) {
            const ReadThrough split = Read(input, CsvLimits{kDefaultRecordLimit, blockSize});
            EXPECT_EQ(split.rejoined, input) << "block size " << blockSize;
            EXPECT_EQ(split.records, whole.records) << "block size " << blockSize;
            EXPECT_FALSE(split.error) << "block size " << blockSize;
        }
    }
}

struct FaultCase {
    std::string name;
    std::string input;
    CsvErrorKind kind;
    std::uint64_t line;
    // Rows read before the fault; the header is not one of them.
    std::size_t recordsBefore;
};

void PrintTo(const FaultCase &c, std::ostream *out) { *out << c.name; }

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

// Blocks are cut by counting quotes alone, which bad quoting misleads; the
// first fault must still be the one reported, on its own line.
TEST_P(FaultTest, NamesTheLineOfTheFirstFaultWhateverTheBlockSize) {
    const FaultCase &c = GetParam();
    for (std::size_t blockSize : {1, 4, 16, 100000}) {
        // A limit of 1000 bytes, so that the 1500-byte records in the table go over it while the
        // other cases stay well below.
        const ReadThrough read = Read(c.input, CsvLimits{1000, blockSize});
        ASSERT_TRUE(read.error) << "block size " << blockSize;
        EXPECT_EQ(read.error->kind, c.kind) << "block size " << blockSize;
        EXPECT_EQ(read.error->line, c.line) << "block size " << blockSize;
        EXPECT_EQ(read.records.size(), c.recordsBefore) << "block size " << blockSize;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultTest,
    ::testing::Values(
        FaultCase{"stray quote then more quotes", "h\n1\n2\"x\n\"3\"\n4\n",
                  CsvErrorKind::quoteInUnquotedField, 3, 1},
        FaultCase{"text after closing quote", "h\n\"1\"2\n\"\n3\n", CsvErrorKind::textAfterClosingQuote, 2,
                  0},
        FaultCase{"ends inside quotes", "h\n1\n\"2\n3\n4", CsvErrorKind::endsInsideQuotes, 3, 1},
        FaultCase{"not utf-8 deep in the file", "h\n1\n2\n3\n\xC3(\n", CsvErrorKind::invalidUtf8, 5, 3},
        FaultCase{"sep= naming a byte of a UTF-8 character", "sep=\xA9\nh\n\r\xC3\xA9x\n",
                  CsvErrorKind::invalidUtf8, 1, 0},
        FaultCase{"fault in the header", "a\"b\n1\n", CsvErrorKind::quoteInUnquotedField, 1, 0},
        FaultCase{"record over the limit", "h\n1\n" + std::string(1500, '7') + "\n2\n",
                  CsvErrorKind::recordTooLong, 3, 1},
        FaultCase{"quoted record over the limit", "h\n1\n\"" + std::string(1500, '\n') + "\"\n",
                  CsvErrorKind::recordTooLong, 3, 1},
        FaultCase{"header over the limit", std::string(1500, 'h') + "\n1\n", CsvErrorKind::recordTooLong, 1,
                  0},
        FaultCase{"bad byte before the limit", "h\n\xFF" + std::string(1500, '7'), CsvErrorKind::invalidUtf8,
                  2, 0},
        FaultCase{"binary",
                  std::string("h\n\x7F"
                              "ELF\x02\x01\x01\0\0\0\n",
                              13),
                  CsvErrorKind::nulByte, 2, 0}));

// A source that never ends and never breaks a line, like a huge file with
// no line breaks: the reader must give up at the limit, not read it all.
class EndlessSource : public ByteSource {
public:
    // Fills the whole buffer each time, so the reader gets no short read and no 0 to tell it that
    // the input is over.
    std::size_t read(char *buffer, std::size_t capacity) override {
        std::fill(buffer, buffer + capacity, '9');
        if (!headerSent_) buffer[0] = 'h', buffer[1] = '\n', headerSent_ = true;
        return capacity;
    }

private:
    bool headerSent_ = false;
};

TEST(CsvInput, RefusesAnEndlessLineAtTheLimitWithoutReadingOn) {
    EndlessSource source;
    const CsvLimits limits{};
    const ReadThrough read = Read(source, limits);
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->kind, CsvErrorKind::recordTooLong);
    EXPECT_EQ(read.error->line, 2u);
    // The reader works in blocks, so it may pass the limit by a few of them, but the excess must
    // stay bounded.
    EXPECT_LE(read.bytesRead, limits.recordLimit + 3 * limits.blockSize);
    EXPECT_EQ(CsvErrorMessage(*read.error), "line 2: a record longer than 1 MiB, the most read as one row");
}

class FailingSource : public ByteSource {
public:
    // The first call hands over a header, a row and the start of another; later calls return 0,
    // which by itself looks just like the end of the file.
    std::size_t read(char *buffer, std::size_t capacity) override {
        if (calls_++ > 0) return 0;
        const std::string_view start = "h\n1\n2";
        const std::size_t count = std::min(capacity, start.size());
        std::copy_n(start.data(), count, buffer);
        return count;
    }
    // Empty until a second read has been made, so that the failure shows up only after good data
    // has been delivered.
    std::string failure() const override { return calls_ > 1 ? "Input/output error" : ""; }

private:
    int calls_ = 0;
};

TEST(CsvInput, ReportsASourceThatFails) {
    FailingSource source;
    CsvInput input(source);
    CsvHeader header;
    CsvError error;
    ASSERT_EQ(input.readHeader(std::nullopt, header, error), CsvInput::Step::ok);
    CsvBlock block;
    CsvInput::Step step;
    // Takes whatever blocks come before the failure; how many there are is not part of the test.
    // The step that ends the loop is the one checked.
    while ((step = input.nextBlock(block)) == CsvInput::Step::ok) {
    }
    EXPECT_EQ(step, CsvInput::Step::failed);
    EXPECT_EQ(input.failure(), "Input/output error");
}

}  // namespace
}  // namespace morvane::batch
