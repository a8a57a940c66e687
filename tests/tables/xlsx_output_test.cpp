// SPDX-License-Identifier: GPL-3.0-or-later
// The .xlsx sheet the program writes as XML of its own: texts XML would
// change or refuse come back as they were, and a cell Excel cannot hold is
// refused rather than cut.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/batch/table_job.h"
#include "engine/batch/xlsx_reader.h"
#include "tests/tables/table_fixtures.h"

namespace morvane::batch {
namespace {

using test::ScratchFolder;

// Each test drives a whole conversion through real files in a scratch folder. CsvToXlsx writes the
// csv, has ConvertTable turn it into an .xlsx sheet with a z score, and hands back the summary
// with the problem. ReadXlsxBack then turns the sheet into csv text again, so a test can compare
// what went in with what came out. A refused conversion is judged by its summary, its message and
// the bytes left in the output file.
struct Written {
    BatchSummary summary;
    TableProblem problem;
};

Written CsvToXlsx(const std::string &csv, const std::string &input, const std::string &output) {
    test::WriteAll(input, csv);
    BatchOptions options;
    options.outputs = {ScaleId::z};
    Written written;
    std::FILE *out = std::fopen(output.c_str(), "wb");
    written.summary =
        ConvertTable(input, {TableFormat::csv, TableFormat::xlsx, "", {}}, out, options, written.problem);
    // Closing flushes the stream, so the sheet must be closed before a test opens the same path to
    // read it.
    std::fclose(out);
    return written;
}

std::string ReadXlsxBack(const std::string &path) {
    std::FILE *spool = std::tmpfile();
    TableMeta meta;
    TableProblem problem;
    EXPECT_TRUE(ReadXlsx(path, "", spool, meta, problem)) << problem.detail;
    // ReadXlsx leaves the spool positioned after what it wrote; without the rewind the loop below
    // would read nothing.
    std::rewind(spool);
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, spool)) > 0;) text.append(buffer, got);
    std::fclose(spool);
    return text;
}

TEST(XlsxOutput, TextsComeBackAsTheyWere) {
    ScratchFolder scratch;
    // A doubled quote is csv for one quote, so the last note holds "q" in single quotes marks. A
    // wechsler score of 100 is the mean, hence z 0, and the message column stays empty.
    const Written written = CsvToXlsx(
        "note,wechsler\n\" lead and trail \",100\n\"cr\rlf\r\nlf\n\",100\n\"tab\t& <b> \"\"q\"\"\",100\n",
        scratch.path("in.csv"), scratch.path("out.xlsx"));
    ASSERT_EQ(written.summary.end, BatchSummary::End::finished) << written.problem.detail;
    EXPECT_EQ(ReadXlsxBack(scratch.path("out.xlsx")),
              "note,wechsler,z,message\n"
              "\" lead and trail \",100,0,\n"
              "\"cr\rlf\r\nlf\n\",100,0,\n"
              "\"tab\t& <b> \"\"q\"\"\",100,0,\n");
}

TEST(XlsxOutput, CellLongerThanExcelHoldsIsRefused) {
    ScratchFolder scratch;
    // 32767 characters fit; one more does not. "é" is two bytes and one character.
    const std::string fits(32767, 'x');
    std::string tooLong;
    // 32768 characters make 65536 bytes, one character over the limit.
    for (int k = 0; k < 32768; ++k) tooLong += "\xC3\xA9";
    const Written kept =
        CsvToXlsx("note,wechsler\n" + fits + ",100\n", scratch.path("in.csv"), scratch.path("kept.xlsx"));
    EXPECT_EQ(kept.summary.end, BatchSummary::End::finished) << kept.problem.detail;
    const Written refused = CsvToXlsx("note,wechsler\n" + tooLong + ",100\n", scratch.path("in.csv"),
                                      scratch.path("refused.xlsx"));
    EXPECT_EQ(refused.summary.end, BatchSummary::End::writeFailed);
    EXPECT_EQ(refused.problem.detail, "a cell longer than an .xlsx cell holds (32767 characters)");
    // Opening with "wb" creates the file, so a refusal shows as an empty file, with no partial
    // sheet in it.
    EXPECT_EQ(test::ReadAll(scratch.path("refused.xlsx")), "");
}

}  // namespace
}  // namespace morvane::batch
