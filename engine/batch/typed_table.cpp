// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/typed_table.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/batch/csv_parser.h"
#include "engine/batch/output_cells.h"
#include "engine/batch/row_converter.h"
#include "engine/batch/typed_rows.h"

namespace morvane::batch {
namespace {

using End = BatchSummary::End;

// One row at a time through the converter, as the spool would have given
// it: the cells the plan reads as their spool texts, the others left empty,
// since the converter never looks at them. A row's added cells depend on
// those cells alone, and scores repeat a lot (whole IQ scores, say): the
// cells of a row that converted, or was empty, are kept for the next row
// whose cells are the same.
class TypedRowConverter {
public:
    TypedRowConverter(const RowPlan &plan, const OutputColumns &columns,
                      const std::vector<std::string> &header, std::size_t width)
        : converter_(plan), cells_(columns, header), parser_(','), width_(width), remembered_(kSlots) {
        read_.push_back(plan.scoreIndex);
        for (const MoreScore &more : plan.moreScores) read_.push_back(more.index);
        for (const auto &index : {plan.meanIndex, plan.sdIndex, plan.groupIndex})
            if (index) read_.push_back(*index);
        read_.erase(std::remove_if(read_.begin(), read_.end(), [&](std::size_t k) { return k >= width; }),
                    read_.end());
        std::sort(read_.begin(), read_.end());
        read_.erase(std::unique(read_.begin(), read_.end()), read_.end());
        ends_.resize(width);
        input_.resize(width);
        out_.resize(header.size());
        fieldTexts_.resize(header.size());
    }

    // The row's output cells, valid until the next row; `number` is the
    // row's case number.
    const std::vector<TableCell> &convert(const TableCell *row, std::uint64_t number, BlockResult &result) {
        key_.clear();
        for (const std::size_t k : read_) {
            key_ += static_cast<char>(row[k].kind);
            if (row[k].kind == TableCell::Kind::number)
                key_.append(reinterpret_cast<const char *>(&row[k].number), sizeof row[k].number);
            else if (row[k].kind == TableCell::Kind::text)
                key_.append(row[k].text).append(1, '\0');
        }
        // A long text (a group column of long names, say) is converted
        // afresh each time rather than kept.
        if (key_.size() > kLongestKey) return convertAfresh(row, number, result);
        Remembered &kept = remembered_[std::hash<std::string>{}(key_) % kSlots];
        if (kept.filled && kept.key == key_) {
            ++(kept.converted ? result.tally.converted : result.tally.empty);
        } else {
            const std::uint64_t refused = result.tally.refused, converted = result.tally.converted;
            const std::vector<TableCell> &fresh = convertAfresh(row, number, result);
            if (result.tally.refused != refused) return fresh;
            kept.filled = true;
            kept.key = key_;
            kept.converted = result.tally.converted != converted;
            kept.cells.assign(fresh.begin() + static_cast<std::ptrdiff_t>(width_), fresh.end());
            kept.texts.resize(kept.cells.size());
            for (std::size_t j = 0; j < kept.cells.size(); ++j)
                kept.texts[j] = kept.cells[j].kind == TableCell::Kind::text ? kept.cells[j].text
                                                                            : fieldTexts_[width_ + j];
        }
        std::copy_n(row, width_, out_.begin());
        for (std::size_t j = 0; j < kept.cells.size(); ++j) {
            out_[width_ + j] = kept.cells[j];
            if (kept.cells[j].kind == TableCell::Kind::text) out_[width_ + j].text = kept.texts[j];
            fieldTexts_[width_ + j] = kept.texts[j];
        }
        return out_;
    }
    const std::vector<std::string_view> &texts() const { return fieldTexts_; }

private:
    static constexpr std::size_t kSlots = 4096;
    static constexpr std::size_t kLongestKey = 256;
    struct Remembered {
        bool filled = false;
        bool converted = false;  // else empty
        std::string key;
        std::vector<TableCell> cells;    // the added ones, their texts in `texts`
        std::vector<std::string> texts;  // a text cell's, or the text a number was written as
    };

    const std::vector<TableCell> &convertAfresh(const TableCell *row, std::uint64_t number,
                                                BlockResult &result) {
        std::copy_n(row, width_, input_.begin());
        texts_.clear();
        std::size_t next = 0;
        for (std::size_t k = 0; k < width_; ++k) {
            if (next < read_.size() && read_[next] == k) {
                ++next;
                if (input_[k].kind == TableCell::Kind::number) {
                    char digits[64];
                    texts_.append(digits, NumberCellText(input_[k].number, digits));
                } else if (input_[k].kind == TableCell::Kind::text) {
                    texts_.append(input_[k].text);
                }
            }
            ends_[k] = texts_.size();
        }
        record_.assignCells(texts_, ends_);
        result.bytes.clear();
        converter_.convertCells(record_, number, result);
        // The added cells come as CSV fields, each after a comma.
        const std::string_view fields = std::string_view(result.bytes).substr(1);
        CsvError error;
        if (fields.empty() ||
            parser_.parse(fields, true, number, addedRecord_, error, true) != CsvParser::Step::record)
            addedRecord_.assignCells({}, {0});
        const std::vector<TableCell> &out = cells_.cells(input_, addedRecord_);
        std::fill(fieldTexts_.begin(), fieldTexts_.end(), std::string_view());
        for (std::size_t k = width_; k < out.size() && k - width_ < addedRecord_.fieldCount(); ++k)
            fieldTexts_[k] = addedRecord_.field(k - width_);
        return out;
    }

    RowConverter converter_;
    OutputCells cells_;
    CsvParser parser_;
    std::size_t width_;
    std::vector<std::size_t> read_;  // the columns the plan reads, in order
    std::vector<TableCell> input_, out_;
    std::string texts_, key_;
    std::vector<std::size_t> ends_;
    CsvRecord record_, addedRecord_;
    std::vector<std::string_view> fieldTexts_;
    std::vector<Remembered> remembered_;
};

// One lane: a share of the file's rows, read on a thread of its own and
// converted on another.
struct Lane {
    RowShare share;
    TypedRowQueue queue;
    TableMeta meta;
    TableProblem readProblem;
    ReadProgress readShare{0.0};
    RowTally tally;
    std::atomic<std::uint64_t> rows{0};
    std::jthread reader;
};

// A lane's rows through `converter` to the writer, until its reader has
// finished or the job is stopped. `afterBlock` is called after each block.
template <typename AfterBlock>
void ConvertLane(Lane &lane, std::size_t index, TypedRowConverter &converter, TableWriter &writer,
                 std::size_t kept, std::stop_token stop, const AfterBlock &afterBlock) {
    BlockResult result;
    std::uint64_t row = lane.share.first;
    std::optional<TypedBlock> block;
    while ((block = lane.queue.pop())) {
        if (stop.stop_requested()) break;
        block->settle();
        result.tally = {};
        for (std::size_t k = 0; k < block->rows(); ++k) {
            ++row;
            const std::vector<TableCell> &cells =
                converter.convert(&block->cells[k * block->width], row, result);
            writer.takeCells(index, cells, converter.texts());
        }
        // The notes' lines are the rows' case numbers already.
        lane.tally.add(result.tally, 0, kept);
        lane.rows.fetch_add(block->rows(), std::memory_order_relaxed);
        lane.queue.giveBack(std::move(*block));
        afterBlock();
    }
}

}  // namespace

BatchSummary ConvertTypedTable(const std::string &inputPath, const TableRun &run, TableWriter &writer,
                               const OutputColumns &columns, std::FILE *out, const BatchOptions &options,
                               TableProblem &problem, const BatchProgressCallback &progress,
                               const Wording &wording, std::stop_token stop) {
    // A long file's rows may be read in shares at once: the library reads a
    // file's rows on one thread, and reading is most of the work.
    const std::optional<std::uint64_t> fileRows = StatFileRows(inputPath, run.input);
    const std::vector<std::uint64_t> starts = writer.takeLanes(fileRows.value_or(0));
    std::vector<std::unique_ptr<Lane>> lanes;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        lanes.push_back(std::make_unique<Lane>());
        Lane &lane = *lanes.back();
        lane.share = {starts[k], k + 1 < starts.size() ? starts[k + 1] - starts[k] : 0};
        lane.reader = std::jthread([&] {
            TypedRowSink sink(lane.queue);
            if (ReadStatFile(inputPath, run.input, sink, lane.meta, lane.readProblem, &lane.readShare,
                             lane.share))
                sink.finish();
            lane.queue.finish();
        });
    }

    BatchSummary summary;
    std::vector<std::string> names, outputNames;
    RowPlan plan;
    std::unique_ptr<TypedRowConverter> converter;
    std::optional<TypedBlock> block = lanes.front()->queue.pop();
    if (block && block->header) {
        CsvHeader header;
        header.names = block->names;
        header.delimiter = ',';
        names = header.names;
        if (const auto end = PlanRows(options, header, plan, summary, wording)) {
            summary.end = *end;
        } else {
            outputNames = names;
            outputNames.insert(outputNames.end(), plan.addedNames.begin(), plan.addedNames.end());
            writer.takeHeader(outputNames);
            converter = std::make_unique<TypedRowConverter>(plan, columns, outputNames, names.size());
        }
    }

    // The other lanes convert on threads of their own, each after its own
    // header, which is the first lane's.
    std::vector<std::jthread> converting;
    for (std::size_t k = 1; converter && k < lanes.size(); ++k) {
        converting.emplace_back([&, k] {
            TypedRowConverter own(plan, columns, outputNames, names.size());
            Lane &lane = *lanes[k];
            const std::optional<TypedBlock> header = lane.queue.pop();
            if (header && header->header)
                ConvertLane(lane, k, own, writer, options.refusalsKept, stop, [] {});
        });
    }
    if (converter) {
        const std::uint64_t inputSize = FileSize(inputPath);
        const auto shown = [&] {
            if (!progress) return;
            std::uint64_t rows = 0;
            for (const auto &lane : lanes) rows += lane->rows.load(std::memory_order_relaxed);
            // A share's reader reads past the rows before it, so the rows
            // converted say how far the whole is.
            const double read = lanes.size() > 1 && fileRows && *fileRows > 0
                                    ? std::min(1.0, double(rows) / double(*fileRows))
                                    : lanes.front()->readShare.load(std::memory_order_relaxed);
            progress({rows, static_cast<std::uint64_t>(read * double(inputSize)), inputSize});
        };
        ConvertLane(*lanes.front(), 0, *converter, writer, options.refusalsKept, stop, shown);
    }
    // The rows and notes in the file's order, lane after lane.
    const auto tallied = [&] {
        for (const auto &lane : lanes) {
            summary.tally.add(lane->tally, 0, options.refusalsKept);
            summary.rows += lane->rows.load(std::memory_order_relaxed);
        }
    };
    // A cancel stops the reading too, and what the readers then say is no
    // problem of the file's. Any other end still reads the file to its end,
    // so that a file that turns out unreadable is refused as such, whatever
    // its rows said before.
    if (stop.stop_requested()) {
        for (const auto &lane : lanes) lane->queue.abandon();
        converting.clear();
        tallied();
        lanes.clear();
        summary.end = End::cancelled;
        return summary;
    }
    converting.clear();
    tallied();
    for (const auto &lane : lanes) {
        while (lane->queue.pop()) {
        }
        lane->reader.join();
    }
    for (const auto &lane : lanes) {
        if (lane->readProblem) {
            problem = lane->readProblem;
            summary.end = problem.kind == TableProblem::Kind::writeFailed ? End::writeFailed : End::badInput;
            return summary;
        }
    }
    if (summary.end != End::finished) return summary;
    TableMeta meta = std::move(lanes.front()->meta);
    for (std::size_t k = 1; k < lanes.size(); ++k)
        meta.keptMissing.insert(meta.keptMissing.end(), lanes[k]->meta.keptMissing.begin(),
                                lanes[k]->meta.keptMissing.end());
    std::string failure;
    if (!writer.endCells(failure)) {
        summary.end = End::writeFailed;
        problem = {TableProblem::Kind::writeFailed, failure, {}};
        return summary;
    }
    if (!writer.write(meta, out, problem)) summary.end = End::writeFailed;
    return summary;
}

}  // namespace morvane::batch
