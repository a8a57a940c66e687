// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/row_converter.h"

#include <algorithm>
#include <bit>

#include "engine/batch/cell_number.h"
#include "engine/batch/column_rule.h"
#include "engine/batch/csv_output.h"
#include "engine/batch/percentile_rank.h"
#include "engine/batch/row_messages.h"
#include "engine/batch/score_text.h"
#include "engine/conversion_text.h"

namespace morvane::batch {
namespace {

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

RowConverter::RowConverter(const RowPlan &plan)
    : plan_(plan), mean_(ShortDecimal(plan.mean)), sd_(ShortDecimal(plan.sd)), cache_(kCacheSize) {
    for (const ScaleId scale : plan.outputs) patterns_.push_back(ScaleOf(scale).outputPattern);
}

void RowConverter::convert(const CsvBlock &block, BlockResult &result) {
    // Output rows are longer than input rows; growing once saves copies.
    result.bytes.reserve(block.bytes.size() * 4 + 256);
    BlockRecords records(block, plan_.delimiter, plan_.recordLimit);
    CsvRecord record;
    CsvError error;
    BlockRecords::Step step;
    std::uint64_t line = 0;
    // Read once: the compiler cannot know that appending leaves the plan alone.
    const bool ownLineBreaks = plan_.keepRowLineBreaks;
    const std::string_view planLineBreak = plan_.lineBreak;
    while ((step = records.next(record, error)) == BlockRecords::Step::record) {
        std::string_view lineBreak = record.lineBreak();
        if (lineBreak.empty() || !ownLineBreaks) lineBreak = planLineBreak;
        // A blank line stays one: as a row of empty cells, other readers
        // would take it for a record.
        if (record.bytes().empty()) {
            ++result.tally.empty;
            result.bytes.append(lineBreak);
            line = records.linesRead();
            continue;
        }
        const std::size_t rowStart = ownLineBreaks ? 0 : result.bytes.size();
        result.bytes.append(record.bytes());
        if (record.fieldCount() < plan_.headerWidth)
            result.bytes.append(plan_.headerWidth - record.fieldCount(), plan_.delimiter);
        convertRow(record, line, result);
        // A quoted line break in an old Mac file goes back as the CR it was,
        // in its cell and in a message quoting the cell.
        if (!ownLineBreaks) [[unlikely]]
            std::replace(result.bytes.begin() + static_cast<std::ptrdiff_t>(rowStart), result.bytes.end(),
                         '\n', '\r');
        result.bytes.append(lineBreak);
        line = records.linesRead();
    }
    if (step == BlockRecords::Step::error) result.error = error;
    result.lineBreaks = records.linesRead();
}

void RowConverter::convertRow(const CsvRecord &record, std::uint64_t line, BlockResult &result) {
    // A cell more than the header names shifts every cell after it: the
    // scores written would stand under the wrong scales' names.
    if (record.fieldCount() > plan_.headerWidth) {
        const std::size_t columns = record.fieldCount(), headerColumns = plan_.headerWidth;
        return refuse([=](const Wording &w) { return TooManyColumnsMessage(columns, headerColumns, w); },
                      line, result);
    }

    const std::array<std::pair<std::optional<std::size_t>, std::string_view>, 3> needed{
        {{plan_.scoreIndex, kRoleScore}, {plan_.meanIndex, kRoleMean}, {plan_.sdIndex, kRoleSd}}};
    for (const auto &[index, role] : needed) {
        if (index && *index >= record.fieldCount()) {
            // Copies: a lambda may not capture a structured binding in every compiler.
            const std::size_t columns = record.fieldCount(), column = *index + 1;
            const std::string_view missing = role;
            return refuse([=](const Wording &w) { return TooFewColumnsMessage(columns, missing, column, w); },
                          line, result);
        }
    }

    const std::string_view scoreCell = record.field(plan_.scoreIndex);
    const CellNumber score = ReadCellNumber(scoreCell, plan_.decimalSeparator);
    if (score.kind == CellKind::empty) return leaveEmpty(result);
    if (score.kind == CellKind::notNumber) {
        if (isMissingMarker(scoreCell)) return leaveEmpty(result);
        countIfDecimalComma(scoreCell, result);
        return refuse([&](const Wording &w) { return NotANumberMessage(scoreCell, w); }, line, result);
    }
    if (plan_.norms) return convertThroughNorms(record, score.value, scoreCell, line, result);

    double distribution[2] = {plan_.mean, plan_.sd};
    // The decimals the cells were written as, for the exact z of a raw score
    // with its own mean and SD.
    std::optional<Decimal> decimals[3] = {std::nullopt, mean_, sd_};
    if (score.places >= 0) decimals[0] = Decimal{score.digits, score.places};
    const std::array<std::pair<std::optional<std::size_t>, std::string_view>, 2> perRow{
        {{plan_.meanIndex, kRoleMean}, {plan_.sdIndex, kRoleSd}}};
    for (std::size_t k = 0; k < perRow.size(); ++k) {
        const auto &[index, role] = perRow[k];
        if (!index) continue;
        const std::string_view cell = record.field(*index);
        const CellNumber number = ReadCellNumber(cell, plan_.decimalSeparator);
        if (number.kind == CellKind::empty || (number.kind == CellKind::notNumber && isMissingMarker(cell))) {
            const std::string_view empty = role;
            return refuse([=](const Wording &w) { return EmptyDistributionMessage(empty, w); }, line, result);
        }
        if (number.kind == CellKind::notNumber) {
            countIfDecimalComma(cell, result);
            return refuse([&](const Wording &w) { return NotANumberMessage(cell, w); }, line, result);
        }
        distribution[k] = number.value;
        decimals[k + 1] =
            number.places >= 0 ? std::optional(Decimal{number.digits, number.places}) : std::nullopt;
    }
    std::optional<Fraction> exactZ;
    if (!plan_.scale && decimals[0] && decimals[1] && decimals[2])
        exactZ = ExactZ(*decimals[0], *decimals[1], *decimals[2]);
    convertNumbers(score.value, distribution[0], distribution[1], line, result, exactZ);
}

void RowConverter::convertThroughNorms(const CsvRecord &record, double raw, std::string_view rawCell,
                                       std::uint64_t line, BlockResult &result) {
    const auto trimmed = [](std::string_view text) {
        const auto first = text.find_first_not_of(" \t");
        return first == std::string_view::npos ? std::string_view()
                                               : text.substr(first, text.find_last_not_of(" \t") - first + 1);
    };
    std::string_view group = plan_.group;
    if (plan_.groupIndex)
        group = *plan_.groupIndex < record.fieldCount() ? trimmed(record.field(*plan_.groupIndex)) : "";
    NormsLookup::Reading reading;
    if (!group.empty()) reading = plan_.norms->read(group, raw);
    if (group.empty() || reading.miss != NormsLookup::Miss::none) {
        return refuse([&](const Wording &w) { return NormsMissMessage(reading, group, trimmed(rawCell), w); },
                      line, result);
    }
    const ConversionResult converted = Convert(StandardScoreInput{ScaleId::z, reading.z}, plan_.method);
    if (const auto &refusal = converted.refusal)
        return refuse([&](const Wording &w) { return RefusalMessage(*refusal, w); }, line, result);
    writeCells(converted, result.bytes);
    ++result.tally.converted;
}

void RowConverter::convertNumbers(double score, double mean, double sd, std::uint64_t line,
                                  BlockResult &result, const std::optional<Fraction> &exactZ) {
    const ConversionInput input = plan_.scale ? ConversionInput{StandardScoreInput{*plan_.scale, score}}
                                              : ConversionInput{RawScoreInput{score, mean, sd}};
    // With a mean and SD per row, inputs hardly ever repeat: no cache.
    if (plan_.meanIndex || plan_.sdIndex) {
        const ConversionResult converted =
            exactZ ? Convert(input, plan_.method, exactZ) : Convert(input, plan_.method);
        if (const auto &refusal = converted.refusal)
            return refuse([&](const Wording &w) { return RefusalMessage(*refusal, w); }, line, result);
        writeCells(converted, result.bytes);
        ++result.tally.converted;
        return;
    }

    const auto scoreBits = std::bit_cast<std::uint64_t>(score);
    CachedCells &entry = cache_[Mixed(scoreBits) % cache_.size()];
    if (!entry.filled || entry.score != scoreBits) {
        const std::optional<ConversionResult> converted =
            plan_.percentileRank ? ConvertPercentileRank(score) : Convert(input, plan_.method);
        // Field by field, so that the strings keep their buffers.
        entry.score = scoreBits;
        entry.filled = true;
        entry.refused = !converted || !converted->converted();
        entry.cells.clear();
        entry.message.clear();
        entry.refusal = converted ? converted->refusal : std::nullopt;
        if (!converted)
            entry.message = PercentileRankRangeMessage();
        else if (converted->refusal)
            entry.message = RefusalMessage(*converted->refusal);
        else
            writeCells(*converted, entry.cells);
    }
    if (entry.refused) {
        return refuse(
            [&](const Wording &w) {
                if (&w == &EnglishWording()) return entry.message;
                return entry.refusal ? RefusalMessage(*entry.refusal, w) : PercentileRankRangeMessage(w);
            },
            line, result);
    }
    result.bytes.append(entry.cells);
    ++result.tally.converted;
}

void RowConverter::writeCells(const ConversionResult &converted, std::string &out) const {
    // A z text holds the decimal separator, so only when that is also the
    // delimiter does it need quotes; whole numbers never do, and no score text
    // holds a quote to double.
    const bool quoteZ = plan_.decimalSeparator == plan_.delimiter;
    constexpr std::size_t kCellRoom = kScoreTextCapacity + 3;  // delimiter and quotes
    char cells[kScaleCount * kCellRoom + 1];
    char *end = cells;
    for (std::size_t k = 0; k < patterns_.size(); ++k) {
        // Room for seven; a list that names scales more than once gets more.
        if (end + kCellRoom + 1 > cells + sizeof cells) {
            out.append(cells, static_cast<std::size_t>(end - cells));
            end = cells;
        }
        const ScaleValue &value = converted[plan_.outputs[k]];
        const OutputPattern pattern = patterns_[k];
        const bool quoted = quoteZ && pattern == OutputPattern::signedTwoDecimals;
        *end++ = plan_.delimiter;
        if (quoted) *end++ = '"';
        end = value.shownUnits
                  ? AppendRoundedText(end, *value.shownUnits, pattern, value.heldAtLimit,
                                      plan_.decimalSeparator)
                  : AppendScoreText(end, value.value, pattern, value.heldAtLimit, plan_.decimalSeparator);
        if (quoted) *end++ = '"';
    }
    *end++ = plan_.delimiter;  // the empty message
    out.append(cells, static_cast<std::size_t>(end - cells));
}

template <typename Words>
void RowConverter::refuse(const Words &words, std::uint64_t line, BlockResult &result) const {
    std::string message = words(EnglishWording());
    result.bytes.append(plan_.outputs.size() + 1, plan_.delimiter);
    AppendCsvField(result.bytes, message, plan_.delimiter);
    ++result.tally.refused;
    if (result.tally.firstRefusals.size() < plan_.refusalsKept) {
        if (plan_.noteWording) message = words(*plan_.noteWording);
        result.tally.firstRefusals.push_back({line, std::move(message)});
    }
}

bool RowConverter::isMissingMarker(std::string_view cell) const {
    if (plan_.missingMarkers.empty()) return false;
    const std::string loose = LooseName(cell);
    for (const std::string &marker : plan_.missingMarkers)
        if (loose == marker) return true;
    return false;
}

void RowConverter::countIfDecimalComma(std::string_view cell, BlockResult &result) const {
    if (plan_.decimalSeparator == ',') return;
    if (ReadCellNumber(cell, ',').kind == CellKind::number) ++result.tally.refusedButCommaNumbers;
}

void RowConverter::leaveEmpty(BlockResult &result) const {
    result.bytes.append(plan_.outputs.size() + 1, plan_.delimiter);
    ++result.tally.empty;
}

}  // namespace morvane::batch
