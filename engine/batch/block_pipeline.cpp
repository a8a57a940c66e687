// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/block_pipeline.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace morvane::batch {
namespace {

using End = PipelineOutcome::End;

// The calling thread's part, shared by both ways of running: write one
// converted block and tell whether to go on.
class Writer {
public:
    Writer(ByteSink &output, std::uint64_t firstLine, const BlockWritten &written)
        : output_(output), line_(firstLine), written_(written) {}

    // Bytes go out before the error is looked at, so the rows before a fault still reach the
    // output. Once this returns false, outcome() holds the reason.
    bool write(const CsvBlock &block, const BlockResult &result) {
        if (!result.bytes.empty() && !output_.write(result.bytes)) {
            outcome_ = {End::writeFailed, {}, output_.failure()};
            return false;
        }
        if (written_) written_(block, result, line_);
        if (result.error) {
            outcome_ = {End::csvError, {result.error->kind, line_ + result.error->line}, {}};
            return false;
        }
        // Moved on only after the callback and the error have used the block's own first line; the
        // sum is right because blocks arrive here in input order.
        line_ += result.lineBreaks;
        return true;
    }

    PipelineOutcome outcome() const { return outcome_; }

private:
    ByteSink &output_;
    std::uint64_t line_;
    const BlockWritten &written_;
    PipelineOutcome outcome_;
};

PipelineOutcome ReadFailure(const CsvInput &input) { return {End::readFailed, {}, input.failure()}; }

// A stop request is seen between blocks only, so a block once read is still converted and written.
PipelineOutcome RunInTurn(CsvInput &input, Writer &writer, BlockWorker &worker, std::stop_token stop) {
    CsvBlock block;
    BlockResult result;
    while (true) {
        if (stop.stop_requested()) return {End::cancelled, {}, {}};
        const CsvInput::Step step = input.nextBlock(block);
        if (step == CsvInput::Step::end) return {};
        if (step != CsvInput::Step::ok) return ReadFailure(input);
        result.clear();
        worker.convert(block, result);
        if (!writer.write(block, result)) return writer.outcome();
    }
}

// Blocks travel through a ring of slots: the reader fills slot k % size once
// block k - size has been written out of it, a worker converts it in place,
// and the writer empties the slots strictly in sequence order.
class Ring {
public:
    struct Slot {
        bool converted = false;
        CsvBlock block;
        BlockResult result;
    };

    explicit Ring(unsigned size) : slots_(size) {}

    void read(CsvInput &input) {
        while (true) {
            {
                std::unique_lock lock(mutex_);
                // The difference is the number of blocks in flight. With 4 slots, 6 blocks read
                // and 2 written, block 6 would need slot 2, which block 2 still holds, so the
                // reader waits.
                changed_.wait(lock, [&] { return stopping_ || readCount_ - writeCount_ < slots_.size(); });
                if (stopping_) return;
            }
            Slot &slot = slots_[readCount_ % slots_.size()];
            const CsvInput::Step step = input.nextBlock(slot.block);
            std::lock_guard lock(mutex_);
            if (step != CsvInput::Step::ok) {
                // Blocks read before the end or a failure stay queued, and the workers empty the
                // queue before they leave. A read failure is therefore reported only after those
                // blocks are written.
                readEnd_ = step == CsvInput::Step::end ? End::complete : End::readFailed;
                changed_.notify_all();
                return;
            }
            slot.converted = false;
            todo_.push_back(readCount_++);
            changed_.notify_all();
        }
    }

    void convert(BlockWorker &worker) {
        while (true) {
            std::uint64_t sequence;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return stopping_ || !todo_.empty() || readEnd_; });
                if (stopping_ || todo_.empty()) return;
                sequence = todo_.front();
                todo_.pop_front();
            }
            Slot &slot = slots_[sequence % slots_.size()];
            slot.result.clear();
            worker.convert(slot.block, slot.result);
            std::lock_guard lock(mutex_);
            slot.converted = true;
            changed_.notify_all();
        }
    }

    PipelineOutcome write(const CsvInput &input, Writer &writer, std::stop_token stop) {
        while (true) {
            Slot *next = nullptr;
            {
                std::unique_lock lock(mutex_);
                // Wakes for the next block in order, or once all blocks read are written and no
                // more will come. The stop token also ends the wait, perhaps with neither true, so
                // it is checked before readEnd_ is dereferenced.
                changed_.wait(lock, stop, [&] {
                    return (writeCount_ < readCount_ && slots_[writeCount_ % slots_.size()].converted) ||
                           (readEnd_ && writeCount_ == readCount_);
                });
                if (stop.stop_requested()) return {End::cancelled, {}, {}};
                if (writeCount_ == readCount_)
                    return *readEnd_ == End::complete ? PipelineOutcome{} : ReadFailure(input);
                next = &slots_[writeCount_ % slots_.size()];
            }
            // The slot stays the writer's until the count moves past it.
            if (!writer.write(next->block, next->result)) return writer.outcome();
            std::lock_guard lock(mutex_);
            next->converted = false;
            ++writeCount_;
            changed_.notify_all();
        }
    }

    void stop() {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
    }

private:
    std::vector<Slot> slots_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::uint64_t> todo_;
    std::uint64_t readCount_ = 0;
    std::uint64_t writeCount_ = 0;
    std::optional<End> readEnd_;
    bool stopping_ = false;
};

}  // namespace

PipelineOutcome RunBlockPipeline(CsvInput &input, ByteSink &output, std::uint64_t firstLine,
                                 const PipelineSettings &settings,
                                 const std::function<std::unique_ptr<BlockWorker>()> &makeWorker,
                                 const BlockWritten &written, std::stop_token stop) {
    Writer writer(output, firstLine, written);
    if (settings.workers == 0) return RunInTurn(input, writer, *makeWorker(), stop);

    std::vector<std::unique_ptr<BlockWorker>> workers;
    for (unsigned k = 0; k < settings.workers; ++k) workers.push_back(makeWorker());

    // At least one slot more than there are workers, so that a finished block can wait for its
    // turn while every worker has another: 4 workers and 2 blocks in flight give 5 slots.
    Ring ring(std::max(settings.blocksInFlight, settings.workers + 1));
    PipelineOutcome outcome;
    {
        // This inner scope ends before the ring and the workers do, so the threads are joined
        // before what they use is destroyed.
        std::vector<std::jthread> threads;
        threads.emplace_back([&] { ring.read(input); });
        for (auto &worker : workers) threads.emplace_back([&ring, &worker] { ring.convert(*worker); });
        outcome = ring.write(input, writer, stop);
        // Must come before the join: after a failed write or a cancellation, the reader and the
        // workers may still be waiting for slots or blocks and would not return.
        ring.stop();
    }  // joins the threads
    return outcome;
}

// The counts are added in full even when no more notes are kept. Notes stay in line order only if
// blocks are added in input order.
void RowTally::add(const RowTally &block, std::uint64_t firstLine, std::size_t kept) {
    converted += block.converted;
    empty += block.empty;
    refused += block.refused;
    refusedButCommaNumbers += block.refusedButCommaNumbers;
    for (const RowNote &note : block.firstRefusals) {
        if (firstRefusals.size() >= kept) break;
        firstRefusals.push_back({firstLine + note.line, note.message});
    }
}

PipelineSettings PipelineForThisMachine() {
    const unsigned cores = std::thread::hardware_concurrency();
    PipelineSettings settings;
    // hardware_concurrency() gives 0 when it cannot tell, which is treated like one core. 16 cores
    // give 8 workers and 10 blocks in flight.
    settings.workers = cores <= 1 ? 0 : std::min(cores, 8u);
    settings.blocksInFlight = settings.workers + 2;
    return settings;
}

}  // namespace morvane::batch
