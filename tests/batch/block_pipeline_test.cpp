// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "engine/batch/block_pipeline.h"

namespace morvane::batch {
namespace {

// Writes each record back with the line it started on, and takes longer on
// some blocks than on others, so that blocks finish out of order when
// several workers share them.
class LineNumberingWorker : public BlockWorker {
public:
    // Line numbers here count from 0 at the start of the block, because the worker is not told
    // where in the file its block begins. Putting them on the file's own lines is left to the code
    // that sees the blocks in order.
    void convert(const CsvBlock &block, BlockResult &result) override {
        // Blocks 0, 3, 6 and so on are held back 2 ms, so with two or more workers block 1 can be
        // ready before block 0.
        if (block.sequence % 3 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        BlockRecords records(block, ',');
        CsvRecord record;
        CsvError error;
        BlockRecords::Step step;
        std::uint64_t line = 0;
        while ((step = records.next(record, error)) == BlockRecords::Step::record) {
            result.bytes += std::to_string(block.sequence) + ":" + std::to_string(line) + ":";
            result.bytes += record.bytes();
            result.bytes += '\n';
            line = records.linesRead();
        }
        if (step == BlockRecords::Step::error) result.error = error;
        result.lineBreaks = records.linesRead();
    }
};

struct PipelineRun {
    PipelineOutcome outcome;
    std::string output;
    std::vector<std::uint64_t> firstLines;
};

// Runs the pipeline over a one-column file. The default cancelAfter of -1 can't equal a count of
// written blocks, so such a run is not stopped.
PipelineRun Convert(const std::string &body, unsigned workers, std::size_t blockSize, int cancelAfter = -1) {
    const std::string file = "h\n" + body;
    MemorySource source(file);
    CsvInput input(source, CsvLimits{kDefaultRecordLimit, blockSize});
    CsvHeader header;
    CsvError error;
    EXPECT_EQ(input.readHeader(',', header, error), CsvInput::Step::ok);
    StringSink sink;
    PipelineRun run;
    std::stop_source stop;
    const auto written = [&](const CsvBlock &, const BlockResult &, std::uint64_t firstLine) {
        run.firstLines.push_back(firstLine);
        // The count includes the block just reported, so a cancelAfter of 3 asks for the stop from
        // within the third call.
        if (static_cast<int>(run.firstLines.size()) == cancelAfter) stop.request_stop();
    };
    run.outcome = RunBlockPipeline(
        input, sink, header.bodyLine, PipelineSettings{workers, 4},
        [] { return std::make_unique<LineNumberingWorker>(); }, written, stop.get_token());
    run.output = sink.text;
    return run;
}

// Every seventh row, starting with row 0, is quoted and spans two lines, so row numbers and line
// numbers drift apart.
std::string Rows(int count) {
    std::string rows;
    for (int k = 0; k < count; ++k)
        rows += (k % 7 == 0 ? "\"q\n" + std::to_string(k) + "\"" : std::to_string(k)) + "\n";
    return rows;
}

TEST(BlockPipeline, WritesBlocksInInputOrderWhateverOrderTheyFinishIn) {
    const std::string body = Rows(400);
    const PipelineRun inTurn = Convert(body, 0, 16);
    ASSERT_EQ(inTurn.outcome.end, PipelineOutcome::End::complete);
    for (const unsigned workers : {1u, 2u, 4u}) {
        const PipelineRun parallel = Convert(body, workers, 16);
        EXPECT_EQ(parallel.outcome.end, PipelineOutcome::End::complete);
        EXPECT_EQ(parallel.output, inTurn.output) << workers << " workers";
        EXPECT_EQ(parallel.firstLines, inTurn.firstLines) << workers << " workers";
    }
    EXPECT_EQ(inTurn.output.substr(0, 10), "0:0:\"q\n0\"\n");
    EXPECT_EQ(inTurn.firstLines.front(), 2u);
    EXPECT_GT(inTurn.firstLines.size(), 100u);
}

TEST(BlockPipeline, StopsAtTheFirstFaultyBlockWithItsFileLine) {
    const std::string body = Rows(100) + "bad\"quote\n" + Rows(100);
    for (const unsigned workers : {0u, 2u}) {
        const PipelineRun run = Convert(body, workers, 16);
        EXPECT_EQ(run.outcome.end, PipelineOutcome::End::csvError);
        EXPECT_EQ(run.outcome.error.kind, CsvErrorKind::quoteInUnquotedField);
        // The first 100 rows hold 15 two-line ones (0, 7, ..., 98), so they fill 115 lines, 2 to
        // 116, and the bad row is on 117.
        EXPECT_EQ(run.outcome.error.line, 117u) << workers << " workers";
        EXPECT_EQ(run.output.find("quote"), std::string::npos);
    }
}

TEST(BlockPipeline, CancelledRunStopsWritingSoon) {
    for (const unsigned workers : {0u, 2u}) {
        const PipelineRun run = Convert(Rows(2000), workers, 16, 3);
        EXPECT_EQ(run.outcome.end, PipelineOutcome::End::cancelled) << workers << " workers";
        // Exactly three: blocks that workers have already converted when the stop is asked for
        // must not be written after it.
        EXPECT_EQ(run.firstLines.size(), 3u) << workers << " workers";
    }
}

}  // namespace
}  // namespace morvane::batch
