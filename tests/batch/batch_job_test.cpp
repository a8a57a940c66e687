// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/batch/batch_job.h"

namespace morvane::batch {
namespace {

// A file of Wechsler scores where every seventh row is refused, some rows
// span two lines, and blocks are small: what a file dialog shows from the
// summary and the progress must not depend on how the work was split.
struct JobRun {
    BatchSummary summary;
    std::string output;
    std::vector<std::uint64_t> progressRows;
};

std::string File() {
    std::string file = "note,wechsler\n";
    for (int k = 0; k < 300; ++k) {
        const std::string note = k % 5 == 0 ? "\"two\nlines\"" : "row";
        const std::string score = k % 7 == 0 ? "250" : std::to_string(60 + k % 90);
        file += note + "," + score + "\n";
    }
    return file;
}

JobRun Convert(unsigned workers) {
    const std::string file = File();
    BatchOptions options;
    options.scoreColumn = ColumnChoice{"wechsler"};
    options.limits.blockSize = 64;
    options.pipeline = PipelineSettings{workers, workers + 2};
    options.refusalsKept = 10;
    MemorySource source(file);
    StringSink sink;
    JobRun run;
    run.summary = ConvertCsv(source, sink, options, [&](const BatchProgress &progress) {
        run.progressRows.push_back(progress.rows);
        EXPECT_EQ(progress.bytesTotal, file.size());
        EXPECT_LE(progress.bytesRead, file.size());
    });
    run.output = sink.text;
    return run;
}

TEST(ConvertCsv, SummaryNamesTheFileLinesOfRefusedRowsWhateverTheWorkers) {
    const JobRun inTurn = Convert(0);
    ASSERT_EQ(inTurn.summary.end, BatchSummary::End::finished);
    EXPECT_EQ(inTurn.summary.rows, 300u);
    EXPECT_EQ(inTurn.summary.tally.refused, 43u);  // k = 0, 7, ..., 294
    EXPECT_EQ(inTurn.summary.tally.converted, 257u);
    ASSERT_EQ(inTurn.summary.tally.firstRefusals.size(), 10u);
    // Row k starts on line 2 + k, plus one for each row before it that
    // spans two lines.
    std::vector<std::uint64_t> expected;
    for (std::uint64_t k = 0; expected.size() < 10; k += 7) expected.push_back(2 + k + (k + 4) / 5);
    std::vector<std::uint64_t> lines;
    for (const RowNote &note : inTurn.summary.tally.firstRefusals) lines.push_back(note.line);
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(inTurn.summary.tally.firstRefusals.front().message,
              "Wechsler IQ scores must range from 1 to 199.");
    EXPECT_EQ(inTurn.progressRows.back(), 300u);
    EXPECT_TRUE(std::is_sorted(inTurn.progressRows.begin(), inTurn.progressRows.end()));

    const JobRun parallel = Convert(3);
    EXPECT_EQ(parallel.output, inTurn.output);
    std::vector<std::uint64_t> parallelLines;
    for (const RowNote &note : parallel.summary.tally.firstRefusals) parallelLines.push_back(note.line);
    EXPECT_EQ(parallelLines, lines);
    EXPECT_EQ(parallel.progressRows.back(), 300u);
}

TEST(ConvertCsv, StopsWhenAskedAndSaysSo) {
    const std::string file = File();
    BatchOptions options;
    options.scoreColumn = ColumnChoice{"2"};
    options.source = ScoreSource::scale;
    options.scale = ScaleId::wechsler;
    options.limits.blockSize = 64;
    MemorySource source(file);
    StringSink sink;
    std::stop_source stop;
    const BatchSummary summary = ConvertCsv(
        source, sink, options, [&](const BatchProgress &) { stop.request_stop(); }, stop.get_token());
    EXPECT_EQ(summary.end, BatchSummary::End::cancelled);
    EXPECT_LT(summary.rows, 300u);
}

}  // namespace
}  // namespace morvane::batch
