// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/norms_sample.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "cli/norms_texts.h"
#include "cli/users_language.h"
#include "engine/batch/batch_job.h"
#include "engine/batch/cell_number.h"
#include "engine/batch/csv_error.h"
#include "engine/batch/csv_input.h"
#include "engine/number_text.h"
#include "engine/stats/norms_table.h"
#include "engine/wording.h"

namespace morvane::cli {
namespace {

namespace nt = norms_texts;
using End = SampleTally::End;

constexpr std::size_t kRefusalsKept = 5;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Groups by name. Samples usually come sorted or in runs of one group, so
// the last group found is tried before the table.
class GroupIndex {
public:
    explicit GroupIndex(SampleTally &tally) : tally_(tally) {}

    stats::ScoreTally &named(std::string_view name) {
        if (last_ != nullptr && name == tally_.groups[lastIndex_]) return *last_;
        auto found = index_.find(name);
        if (found == index_.end()) {
            found = index_.emplace(std::string(name), tally_.groups.size()).first;
            tally_.groups.emplace_back(name);
            tally_.tallies.emplace_back();
        }
        lastIndex_ = found->second;
        last_ = &tally_.tallies[lastIndex_];
        return *last_;
    }

private:
    SampleTally &tally_;
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> index_;
    stats::ScoreTally *last_ = nullptr;
    std::size_t lastIndex_ = 0;
};

class Counter {
public:
    Counter(SampleTally &tally, const SampleRequest &request, std::size_t headerWidth, std::size_t scoreIndex,
            std::optional<std::size_t> groupIndex, const Wording &wording)
        : tally_(tally),
          request_(request),
          wording_(wording),
          headerWidth_(headerWidth),
          scoreIndex_(scoreIndex),
          groupIndex_(groupIndex),
          groups_(tally) {
        if (!request.ageBands.empty()) {
            // Every band is listed, in order, even one nobody falls in.
            for (std::size_t i = 0; i + 1 < request.ageBands.size(); ++i) {
                tally_.groups.push_back(stats::AgeBandName(request.ageBands[i], request.ageBands[i + 1]));
                tally_.tallies.emplace_back();
            }
        } else if (!groupIndex) {
            tally_.groups.emplace_back("all");
            tally_.tallies.emplace_back();
        }
    }

    void count(const batch::CsvRecord &record, std::uint64_t line) {
        ++tally_.rows;
        // A blank line has no score, like an empty cell.
        if (record.bytes().empty()) {
            ++tally_.leftOut;
            return;
        }
        // A cell more than the header names shifts the cells after it under
        // the wrong names.
        if (record.fieldCount() > headerWidth_) return refuse(line, wording_.text(nt::kLongRow));
        const std::size_t needed = std::max(scoreIndex_, groupIndex_.value_or(0)) + 1;
        if (record.fieldCount() < needed) return refuse(line, wording_.text(nt::kShortRow));
        const std::string_view scoreCell = record.field(scoreIndex_);
        const batch::CellNumber score = batch::ReadCellNumber(scoreCell, tally_.decimalSeparator);
        if (score.kind == batch::CellKind::empty) {
            ++tally_.leftOut;
            return;
        }
        if (score.kind != batch::CellKind::number || !std::isfinite(score.value))
            return refuse(line, wording_.compose(nt::kScoreNotNumber, {Trimmed(scoreCell)}));
        if (!groupIndex_) return tally_.tallies.front().add(score.value);
        const std::string_view cell = Trimmed(record.field(*groupIndex_));
        if (!request_.ageBands.empty()) {
            if (stats::ScoreTally *band = bandOf(cell, line)) band->add(score.value);
            return;
        }
        if (cell.empty()) return refuse(line, wording_.text(nt::kNoGroup));
        groups_.named(cell).add(score.value);
    }

private:
    stats::ScoreTally *bandOf(std::string_view cell, std::uint64_t line) {
        const batch::CellNumber age = batch::ReadCellNumber(cell, tally_.decimalSeparator);
        const std::vector<double> &edges = request_.ageBands;
        if (age.kind == batch::CellKind::empty) {
            refuse(line, wording_.text(nt::kNoAge));
            return nullptr;
        }
        if (age.kind != batch::CellKind::number) {
            refuse(line, wording_.compose(nt::kAgeNotNumber, {cell}));
            return nullptr;
        }
        const auto above = std::upper_bound(edges.begin(), edges.end(), age.value);
        if (above == edges.begin() || above == edges.end()) {
            refuse(line, wording_.compose(nt::kAgeOutside,
                                          {cell, PlainDecimal(edges.front()), PlainDecimal(edges.back())}));
            return nullptr;
        }
        return &tally_.tallies[static_cast<std::size_t>(above - edges.begin()) - 1];
    }

    void refuse(std::uint64_t line, std::string message) {
        ++tally_.refused;
        if (tally_.firstRefusals.size() < kRefusalsKept)
            tally_.firstRefusals.push_back({line, std::move(message)});
    }

    SampleTally &tally_;
    const SampleRequest &request_;
    const Wording &wording_;
    std::size_t headerWidth_;
    std::size_t scoreIndex_;
    std::optional<std::size_t> groupIndex_;
    GroupIndex groups_;
};

}  // namespace

SampleTally ReadSample(batch::ByteSource &source, const SampleRequest &request, const Wording &wording) {
    SampleTally tally;
    batch::CsvInput input(source);
    batch::CsvHeader header;
    batch::CsvError error;
    switch (input.readHeader(request.delimiter, header, error)) {
        case batch::CsvInput::Step::ok:
            break;
        case batch::CsvInput::Step::end:
            tally.end = End::emptyInput;
            return tally;
        case batch::CsvInput::Step::error:
            tally.end = End::badInput;
            tally.problem = batch::CsvErrorMessage(error, input.limits().recordLimit, wording);
            return tally;
        case batch::CsvInput::Step::failed:
            tally.end = End::readFailed;
            tally.problem = input.failure();
            return tally;
    }
    tally.delimiter = header.delimiter;
    tally.decimalSeparator = header.delimiter == ';' ? ',' : '.';
    const auto scoreIndex = batch::FindColumn(request.score, header.names, tally.problem, wording);
    if (!scoreIndex) {
        tally.end = End::noColumn;
        return tally;
    }
    tally.scoreName = header.names[*scoreIndex];
    std::optional<std::size_t> groupIndex;
    if (request.group) {
        groupIndex = batch::FindColumn(*request.group, header.names, tally.problem, wording);
        if (!groupIndex) {
            tally.end = End::noColumn;
            return tally;
        }
        tally.groupName = header.names[*groupIndex];
    }

    Counter counter(tally, request, header.names.size(), *scoreIndex, groupIndex, wording);
    batch::CsvBlock block;
    batch::CsvRecord record;
    std::uint64_t line = header.bodyLine;
    for (;;) {
        const batch::CsvInput::Step step = input.nextBlock(block);
        if (step == batch::CsvInput::Step::end) break;
        if (step != batch::CsvInput::Step::ok) {
            tally.end = End::readFailed;
            tally.problem = input.failure();
            return tally;
        }
        batch::BlockRecords records(block, header.delimiter, input.limits().recordLimit);
        for (;;) {
            const std::uint64_t recordLine = line + records.linesRead();
            const batch::BlockRecords::Step read = records.next(record, error);
            if (read == batch::BlockRecords::Step::end) break;
            if (read == batch::BlockRecords::Step::error) {
                error.line += line;
                tally.end = End::badInput;
                tally.problem = batch::CsvErrorMessage(error, input.limits().recordLimit, wording);
                return tally;
            }
            counter.count(record, recordLine);
        }
        line += records.linesRead();
    }
    return tally;
}

}  // namespace morvane::cli
