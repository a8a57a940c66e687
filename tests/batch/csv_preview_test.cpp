// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/batch/csv_preview.h"

namespace morvane::batch {
namespace {

using Cells = std::vector<std::string>;

// What the preview of one small file must hold, failures included: a fault still leaves the header
// and the rows read before it.
struct PreviewCase {
    std::string name;
    std::string input;
    CsvPreview::End end;
    // Empty when the preview was read; otherwise the full message, line number included.
    std::string problem;
    char delimiter;
    Cells header;
    std::vector<std::uint64_t> lines;  // where each row kept starts
    std::vector<Cells> rows;
    // True when the file goes on after the rows kept, even if what follows can't be parsed.
    bool moreRows;
};

void PrintTo(const PreviewCase &c, std::ostream *out) { *out << c.name; }

class PreviewTest : public ::testing::TestWithParam<PreviewCase> {};

// The table is built around this number, with files of fewer than three rows, exactly three, and
// more. Changing it means changing the expected rows and moreRows too.
constexpr std::size_t kRowsWanted = 3;

// Blocks from a few bytes to the whole file: rows that straddle blocks must
// keep their cells and their line numbers.
TEST_P(PreviewTest, ShowsWhatTheConversionWillRead) {
    const PreviewCase &c = GetParam();
    // Each case gives the same result at all three sizes. At 3 bytes nearly every row is longer
    // than the block asked for; 100000 takes any of these files in one piece.
    for (std::size_t blockSize : {3, 16, 100000}) {
        MemorySource source(c.input);
        const CsvPreview preview =
            ReadCsvPreview(source, kRowsWanted, CsvLimits{kDefaultRecordLimit, blockSize});
        // Stops the case here if the outcome differs, since the checks below would only repeat the
        // failure.
        ASSERT_EQ(preview.end, c.end) << "block size " << blockSize;
        EXPECT_EQ(preview.problem, c.problem) << "block size " << blockSize;
        EXPECT_EQ(preview.header, c.header) << "block size " << blockSize;
        // Compared only for files that were read; in the other cases the delimiter in the table is
        // just a filler.
        if (c.end == CsvPreview::End::read) {
            EXPECT_EQ(preview.delimiter, c.delimiter);
        }
        // The rows are split into two plain lists, so that a failure shows whether the line
        // numbers or the cells went wrong.
        std::vector<std::uint64_t> lines;
        std::vector<Cells> rows;
        for (const CsvPreview::Row &row : preview.rows) {
            lines.push_back(row.line);
            rows.push_back(row.cells);
        }
        EXPECT_EQ(lines, c.lines) << "block size " << blockSize;
        EXPECT_EQ(rows, c.rows) << "block size " << blockSize;
        EXPECT_EQ(preview.moreRows, c.moreRows) << "block size " << blockSize;
    }
}

using End = CsvPreview::End;

INSTANTIATE_TEST_SUITE_P(
    Files, PreviewTest,
    ::testing::Values(
        PreviewCase{"fewer rows than asked",
                    "id,score\n1,2\n",
                    End::read,
                    "",
                    ',',
                    {"id", "score"},
                    {2},
                    {{"1", "2"}},
                    false},
        PreviewCase{"exactly the rows asked",
                    "t\n40\n50\n60\n",
                    End::read,
                    "",
                    ',',
                    {"t"},
                    {2, 3, 4},
                    {{"40"}, {"50"}, {"60"}},
                    false},
        PreviewCase{"more rows than asked",
                    "\xEF\xBB\xBFid;iq\r\n1;100\r\n2;85,5\r\n3;\r\n4;120\r\n",
                    End::read,
                    "",
                    ';',
                    {"id", "iq"},
                    {2, 3, 4},
                    {{"1", "100"}, {"2", "85,5"}, {"3", ""}},
                    true},
        PreviewCase{"quoted line breaks move the lines on",
                    "note\tz\n\"two\nlines\"\t1\n\"\"\"quoted\"\"\"\t-1\n",
                    End::read,
                    "",
                    '\t',
                    {"note", "z"},
                    {2, 4},
                    {{"two\nlines", "1"}, {"\"quoted\"", "-1"}},
                    false},
        PreviewCase{"header alone", "wechsler", End::read, "", ',', {"wechsler"}, {}, {}, false},
        PreviewCase{"empty file", "", End::emptyInput, "the file is empty", ',', {}, {}, {}, false},
        PreviewCase{"fault among the rows shown",
                    "id,z\n1,0\n2,\"1\"x\n3,2\n",
                    End::badInput,
                    "line 3: text follows the closing quote of a field (a quote inside a quoted field is "
                    "written \"\")",
                    ',',
                    {"id", "z"},
                    {2},
                    {{"1", "0"}},
                    false},
        PreviewCase{"fault in the header",
                    "i\"d,z\n1,0\n",
                    End::badInput,
                    "line 1: a quote inside a field that does not start with one (quote the whole field and "
                    "write the quote as \"\")",
                    ',',
                    {},
                    {},
                    {},
                    false},
        PreviewCase{"fault after the rows shown",
                    "z\n1\n2\n3\n\xC3(\n",
                    End::read,
                    "",
                    ',',
                    {"z"},
                    {2, 3, 4},
                    {{"1"}, {"2"}, {"3"}},
                    true}));

// Fails from the very first read, so not even a header arrives.
class FailingSource : public ByteSource {
public:
    // Returning 0 is also what an empty file does; only failure() tells the two apart.
    std::size_t read(char *, std::size_t) override { return 0; }
    std::string failure() const override { return "Input/output error"; }
};

TEST(CsvPreview, ASourceThatFailsGivesTheSystemsWords) {
    FailingSource source;
    const CsvPreview preview = ReadCsvPreview(source, kRowsWanted);
    // Must not come out as emptyInput, which would tell the user that the file is empty when it
    // could not be read.
    EXPECT_EQ(preview.end, End::readFailed);
    // The source's own words are passed on unchanged, with no line number added.
    EXPECT_EQ(preview.problem, "Input/output error");
}

}  // namespace
}  // namespace morvane::batch
