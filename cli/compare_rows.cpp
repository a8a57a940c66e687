// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/compare_rows.h"

#include <algorithm>
#include <bit>

#include "engine/batch/batch_options.h"
#include "engine/batch/cell_number.h"
#include "engine/batch/csv_output.h"
#include "engine/batch/row_messages.h"
#include "engine/number_text.h"
#include "engine/stats/stats_text.h"

namespace morvane::cli {
namespace {

// The words in the files: English whatever the user's language, for the
// scripts that read them.
constexpr std::string_view kYes = "yes";
constexpr std::string_view kNo = "no";
constexpr std::string_view kImproved = "improved";
constexpr std::string_view kDeclined = "declined";
constexpr std::string_view kNone = "none";

std::string_view VerdictWord(stats::ChangeVerdict verdict) {
    switch (verdict) {
        case stats::ChangeVerdict::improved:
            return kImproved;
        case stats::ChangeVerdict::declined:
            return kDeclined;
        case stats::ChangeVerdict::none:
            break;
    }
    return kNone;
}

// Doubles of whole or short decimal numbers differ only in their high bits,
// so every bit is mixed into the low ones a cache slot is taken from.
std::uint64_t Mixed(std::uint64_t bits) {
    bits ^= bits >> 33;
    bits *= 0xFF51AFD7ED558CCDULL;
    bits ^= bits >> 33;
    bits *= 0xC4CEB9FE1A85EC53ULL;
    return bits ^ (bits >> 33);
}

}  // namespace

std::vector<std::string_view> AddedColumns(const CompareRequest &request) {
    std::vector<std::string_view> columns{"difference", "se", "critical", "index", "p", "reliable"};
    if (request.mode == CompareMode::change)
        columns.push_back("method");
    else if (request.difference.correlation)
        columns.push_back("base_rate");
    columns.push_back(batch::kMessageColumn);
    return columns;
}

CompareRows::CompareRows(const CompareRowPlan &plan)
    : plan_(plan), added_(AddedColumns(*plan.request).size()), cache_(kCacheSize) {}

void CompareRows::convert(const batch::CsvBlock &block, batch::BlockResult &result) {
    result.bytes.reserve(block.bytes.size() * 3 + 256);
    batch::BlockRecords records(block, plan_.delimiter, plan_.request->limits.recordLimit);
    batch::CsvRecord record;
    batch::CsvError error;
    batch::BlockRecords::Step step;
    std::uint64_t line = 0;
    while ((step = records.next(record, error)) == batch::BlockRecords::Step::record) {
        result.bytes.append(record.bytes());
        if (record.fieldCount() < plan_.headerWidth)
            result.bytes.append(plan_.headerWidth - record.fieldCount(), plan_.delimiter);
        compareRow(record, line, result);
        result.bytes.append(record.lineBreak().empty() ? std::string_view(plan_.lineBreak)
                                                       : record.lineBreak());
        line = records.linesRead();
    }
    if (step == batch::BlockRecords::Step::error) result.error = error;
    result.lineBreaks = records.linesRead();
}

void CompareRows::compareRow(const batch::CsvRecord &record, std::uint64_t line, batch::BlockResult &result) {
    if (record.bytes().empty()) return leaveEmpty(result);
    const std::size_t columns = record.fieldCount();
    // A cell more than the header names would put every result under the
    // wrong column's name.
    if (columns > plan_.headerWidth) {
        const std::size_t headerColumns = plan_.headerWidth;
        return refuse(
            [=](const Wording &w) { return batch::TooManyColumnsMessage(columns, headerColumns, w); }, line,
            result);
    }
    for (const std::size_t index : {plan_.firstIndex, plan_.secondIndex}) {
        if (index >= columns) {
            const std::size_t column = index + 1;
            return refuse(
                [=](const Wording &w) {
                    return batch::TooFewColumnsMessage(columns, batch::kRoleScore, column, w);
                },
                line, result);
        }
    }
    const std::string_view firstCell = record.field(plan_.firstIndex);
    const std::string_view secondCell = record.field(plan_.secondIndex);
    const batch::CellNumber first = batch::ReadCellNumber(firstCell, plan_.decimalSeparator);
    const batch::CellNumber second = batch::ReadCellNumber(secondCell, plan_.decimalSeparator);
    for (const auto &[number, cell] : {std::pair{first, firstCell}, std::pair{second, secondCell}}) {
        if (number.kind == batch::CellKind::notNumber) {
            const std::string_view bad = cell;
            return refuse([=](const Wording &w) { return batch::NotANumberMessage(bad, w); }, line, result);
        }
    }
    // Without both scores there is nothing to compare, and nothing wrong.
    if (first.kind == batch::CellKind::empty || second.kind == batch::CellKind::empty)
        return leaveEmpty(result);
    compareNumbers(first.value, second.value, line, result);
}

void CompareRows::appendNumber(std::string &out, double value, std::size_t decimals) const {
    std::string text = FixedDecimal(value, decimals);
    if (plan_.decimalSeparator != '.') std::replace(text.begin(), text.end(), '.', plan_.decimalSeparator);
    out += plan_.delimiter;
    batch::AppendCsvField(out, text, plan_.delimiter);
}

void CompareRows::computeCells(double first, double second, CachedCells &entry) const {
    const CompareRequest &request = *plan_.request;
    const auto given = [](const stats::ScoreUnits &units, double value) {
        return stats::GivenScore{units.scale, value, units.mean, units.sd};
    };
    const stats::GivenScore a = given(request.firstUnits, first);
    const stats::GivenScore b = given(request.secondUnits, second);
    std::string &out = entry.cells;
    out.clear();
    entry.message.clear();
    entry.refusal.reset();
    if (request.mode == CompareMode::difference) {
        const stats::DifferenceOutcome outcome = stats::CompareScores(a, b, request.difference);
        if ((entry.refusal = outcome.refusal)) {
            entry.message = stats::StatsRefusalMessage(*entry.refusal);
            return;
        }
        const stats::DifferenceResult &r = outcome.result;
        appendNumber(out, r.difference, 2);
        appendNumber(out, r.standardError, 2);
        appendNumber(out, r.critical, 2);
        appendNumber(out, r.index, 2);
        appendNumber(out, r.p, 4);
        out += plan_.delimiter;
        out += r.reliable ? kYes : kNo;
        if (r.baseRate) appendNumber(out, 100 * r.baseRate->proportion, 1);
    } else {
        const stats::ChangeOutcome outcome = stats::MeasureChange(a, b, request.change);
        if ((entry.refusal = outcome.refusal)) {
            entry.message = stats::StatsRefusalMessage(*entry.refusal);
            return;
        }
        const stats::ChangeResult &r = outcome.result;
        appendNumber(out, r.change, 2);
        appendNumber(out, r.standardError, 2);
        appendNumber(out, r.critical, 2);
        appendNumber(out, r.index, 2);
        appendNumber(out, r.p, 4);
        out += plan_.delimiter;
        out += VerdictWord(r.verdict);
        out += plan_.delimiter;
        batch::AppendCsvField(out, stats::MethodName(r.method, r.fromSample).english, plan_.delimiter);
    }
    out += plan_.delimiter;  // the empty message
}

void CompareRows::compareNumbers(double first, double second, std::uint64_t line,
                                 batch::BlockResult &result) {
    const auto firstBits = std::bit_cast<std::uint64_t>(first);
    const auto secondBits = std::bit_cast<std::uint64_t>(second);
    CachedCells &entry = cache_[Mixed(firstBits ^ Mixed(secondBits)) % cache_.size()];
    if (!entry.filled || entry.first != firstBits || entry.second != secondBits) {
        entry.first = firstBits;
        entry.second = secondBits;
        entry.filled = true;
        computeCells(first, second, entry);
    }
    if (entry.refusal) {
        return refuse(
            [&](const Wording &w) {
                return &w == &EnglishWording() ? entry.message
                                               : stats::StatsRefusalMessage(*entry.refusal, w);
            },
            line, result);
    }
    result.bytes.append(entry.cells);
    ++result.tally.converted;
}

template <typename Words>
void CompareRows::refuse(const Words &words, std::uint64_t line, batch::BlockResult &result) const {
    std::string message = words(EnglishWording());
    result.bytes.append(added_, plan_.delimiter);
    batch::AppendCsvField(result.bytes, message, plan_.delimiter);
    ++result.tally.refused;
    if (result.tally.firstRefusals.size() < plan_.refusalsKept) {
        if (plan_.noteWording) message = words(*plan_.noteWording);
        result.tally.firstRefusals.push_back({line, std::move(message)});
    }
}

void CompareRows::leaveEmpty(batch::BlockResult &result) const {
    result.bytes.append(added_, plan_.delimiter);
    ++result.tally.empty;
}

}  // namespace morvane::cli
