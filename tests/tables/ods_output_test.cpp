// SPDX-License-Identifier: GPL-3.0-or-later
// .ods output, read back by the program's own .ods reader, and its zip
// layout checked byte by byte where the format fixes it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/batch/table_job.h"
#include "engine/batch/xlsx_reader.h"
#include "tests/tables/table_fixtures.h"

namespace morvane::batch {
namespace {

using test::ReadAll;
using test::ScratchFolder;

BatchSummary ConvertToOds(const std::string &input, TableFormat format, const std::string &output,
                          TableProblem &problem) {
    BatchOptions options;
    options.outputs = {ScaleId::z, ScaleId::percentile};
    std::FILE *out = std::fopen(output.c_str(), "wb");
    const BatchSummary summary =
        ConvertTable(input, {format, TableFormat::ods, "", {}}, out, options, problem);
    std::fclose(out);
    return summary;
}

std::string ReadOdsBack(const std::string &path) {
    std::FILE *spool = std::tmpfile();
    TableMeta meta;
    TableProblem problem;
    EXPECT_TRUE(ReadOds(path, "", spool, meta, problem)) << problem.detail;
    std::rewind(spool);
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, spool)) > 0;) text.append(buffer, got);
    std::fclose(spool);
    return text;
}

struct RoundTrip {
    const char *name;
    TableFormat format;
    std::string input;  // CSV bytes; empty: the class workbook
    std::string readBack;
};

TEST(OdsOutput, ReadsBackAsItWasWritten) {
    const std::vector<RoundTrip> cases = {
        {"workbook with a blank row, a date, a formula and a missing cell", TableFormat::xlsx, "",
         "id,name,wechsler,tested,tenth,z,percentile,message\n"
         "1,\"Anna \"\"Ann\"\" Berg, Jr.\",115,\"2024-03-01\",11.5,1,84,\n"
         "\n"
         "\"007\",\"Ben\",70,,,-2,2,\n"
         "\"3\",\"Cleo\",\"n.v.\",,,,,\n"
         "\"4\",\"Dora\",,,,,,\n"},
        // Spaces a reader would fold, a line break, a tab and XML's own
        // characters: each comes back as the cell had it.
        {"texts ODF spells out", TableFormat::csv,
         "note,wechsler\n\" two  spaces \",100\n\"line\r\nbreak\",100\n\"tab\there & <b>\",160\n",
         "note,wechsler,z,percentile,message\n"
         "\" two  spaces \",100,0,50,\n"
         "\"line\nbreak\",100,0,50,\n"
         "\"tab\there & <b>\",160,4,99,\"Held at the scale's limit: percentile.\"\n"},
        {"header alone", TableFormat::csv, "name,wechsler\n", "name,wechsler,z,percentile,message\n"},
    };
    ScratchFolder scratch;
    for (const RoundTrip &trip : cases) {
        SCOPED_TRACE(trip.name);
        const std::string input = scratch.path(trip.format == TableFormat::xlsx ? "in.xlsx" : "in.csv");
        if (trip.format == TableFormat::xlsx)
            test::WriteClassXlsx(input);
        else
            test::WriteAll(input, trip.input);
        TableProblem problem;
        const BatchSummary summary = ConvertToOds(input, trip.format, scratch.path("out.ods"), problem);
        ASSERT_EQ(summary.end, BatchSummary::End::finished) << problem.detail << summary.problem;
        EXPECT_EQ(ReadOdsBack(scratch.path("out.ods")), trip.readBack);
    }
}

std::uint16_t Little16(const std::string &bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// A program tells an OpenDocument file by its first local entry: "mimetype",
// stored uncompressed and without extra fields, so that the media type sits
// at byte 38.
TEST(OdsOutput, StartsWithTheStoredMediaType) {
    ScratchFolder scratch;
    test::WriteAll(scratch.path("in.csv"), "wechsler\n100\n");
    TableProblem problem;
    ASSERT_EQ(ConvertToOds(scratch.path("in.csv"), TableFormat::csv, scratch.path("out.ods"), problem).end,
              BatchSummary::End::finished);
    const std::string bytes = ReadAll(scratch.path("out.ods"));
    const std::string mediaType = "application/vnd.oasis.opendocument.spreadsheet";
    ASSERT_GT(bytes.size(), 38 + mediaType.size());
    EXPECT_EQ(bytes.substr(0, 4), "PK\x03\x04");
    EXPECT_EQ(Little16(bytes, 8), 0) << "compression method";
    EXPECT_EQ(Little16(bytes, 26), 8) << "name length";
    EXPECT_EQ(Little16(bytes, 28), 0) << "extra field length";
    EXPECT_EQ(bytes.substr(30, 8), "mimetype");
    EXPECT_EQ(bytes.substr(38, mediaType.size()), mediaType);
}

}  // namespace
}  // namespace morvane::batch
