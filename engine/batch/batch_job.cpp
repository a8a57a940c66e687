// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/batch_job.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/batch/csv_output.h"
#include "engine/batch/row_converter.h"

namespace morvane::batch {
namespace {

using End = BatchSummary::End;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsAllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

//: A column asked for by number that the header does not have: %1 the number asked for, %2 how many
//: columns the header has (1).
constexpr MarkedText kNoColumnNumberOfOne =
    MarkText("morvane::FileProblems", "line 1: no column %1: the header has %2 column");
//: The same with a header of any other number of columns.
constexpr MarkedText kNoColumnNumber =
    MarkText("morvane::FileProblems", "line 1: no column %1: the header has %2 columns");
//: A column asked for by name that the header does not have.
constexpr MarkedText kNoColumnName =
    MarkText("morvane::FileProblems", "line 1: no column '%1' in the header");
constexpr MarkedText kNotAScale =
    MarkText("morvane::FileProblems",
             "line 1: the column '%1' is not named after a scale, so the scale of its scores is not known");

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    for (char &c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The options made concrete against the header; the end of the run when they
// cannot be.
std::optional<End> Plan(const BatchOptions &options, const CsvHeader &header, RowPlan &plan,
                        std::string &problem, const Wording &wording) {
    const auto score = FindColumn(options.scoreColumn, header.names, problem, wording);
    if (!score) return End::noColumn;
    plan.scoreIndex = *score;
    if (options.norms) {
        plan.norms = options.norms->norms;
        plan.group = options.norms->group;
        if (options.norms->groupColumn) {
            plan.groupIndex =
                FindColumn(ColumnChoice{*options.norms->groupColumn}, header.names, problem, wording);
            if (!plan.groupIndex) return End::noColumn;
        }
    } else if (options.source == ScoreSource::scale) {
        plan.scale = options.scale;
    }
    if (options.source == ScoreSource::columnsScale && !options.norms) {
        const std::string name = Lowercase(header.names[*score]);
        const ScoreScale *scale =
            ScaleByKey(std::string_view(name).substr(0, name.find_last_not_of(" \t") + 1));
        if (scale == nullptr) {
            problem = wording.compose(kNotAScale, {header.names[*score]});
            return End::noScale;
        }
        plan.scale = scale->id;
    }
    if (options.source == ScoreSource::raw) {
        plan.mean = options.mean.value_or(0);
        plan.sd = options.sd.value_or(1);
        if (options.meanColumn) {
            plan.meanIndex = FindColumn(*options.meanColumn, header.names, problem, wording);
            if (!plan.meanIndex) return End::noColumn;
        }
        if (options.sdColumn) {
            plan.sdIndex = FindColumn(*options.sdColumn, header.names, problem, wording);
            if (!plan.sdIndex) return End::noColumn;
        }
    }
    plan.outputs = options.outputs;
    plan.method = options.method;
    plan.delimiter = header.delimiter;
    plan.decimalSeparator = options.decimalComma.value_or(header.delimiter == ';') ? ',' : '.';
    plan.headerWidth = header.names.size();
    if (!header.lineBreak.empty()) plan.lineBreak = header.lineBreak;
    plan.refusalsKept = options.refusalsKept;
    plan.recordLimit = options.limits.recordLimit;
    return std::nullopt;
}

std::string HeaderLine(const CsvHeader &header, const RowPlan &plan) {
    std::string line(header.byteOrderMark ? kByteOrderMark : "");
    line += header.bytes;
    for (const ScaleId scale : plan.outputs) {
        line += plan.delimiter;
        AppendCsvField(line, ScaleOf(scale).key, plan.delimiter);
    }
    line += plan.delimiter;
    AppendCsvField(line, kMessageColumn, plan.delimiter);
    line += plan.lineBreak;
    return line;
}

}  // namespace

std::optional<std::size_t> FindColumn(const ColumnChoice &choice, const std::vector<std::string> &names,
                                      std::string &problem, const Wording &wording) {
    const auto named = std::find(names.begin(), names.end(), choice.text);
    if (named != names.end()) return static_cast<std::size_t>(named - names.begin());
    if (IsAllDigits(choice.text) && choice.text.size() < 10) {
        const std::size_t number = std::stoul(choice.text);
        if (number >= 1 && number <= names.size()) return number - 1;
        problem = wording.compose(names.size() == 1 ? kNoColumnNumberOfOne : kNoColumnNumber,
                                  {choice.text, std::to_string(names.size())});
        return std::nullopt;
    }
    problem = wording.compose(kNoColumnName, {choice.text});
    return std::nullopt;
}

BatchSummary ConvertCsv(ByteSource &source, ByteSink &output, const BatchOptions &options,
                        const BatchProgressCallback &progress, std::stop_token stop, const Wording &wording) {
    BatchSummary summary;
    CsvInput input(source, options.limits);
    CsvHeader header;
    CsvError error;
    switch (input.readHeader(options.delimiter, header, error)) {
        case CsvInput::Step::ok:
            break;
        case CsvInput::Step::end:
            summary.end = End::emptyInput;
            summary.problem = wording.text(kEmptyFileProblem);
            return summary;
        case CsvInput::Step::error:
            summary.end = End::badInput;
            summary.problem = CsvErrorMessage(error, options.limits.recordLimit, wording);
            return summary;
        case CsvInput::Step::failed:
            summary.end = End::readFailed;
            summary.problem = input.failure();
            return summary;
    }
    summary.delimiter = header.delimiter;

    RowPlan plan;
    if (const auto end = Plan(options, header, plan, summary.problem, wording)) {
        summary.end = *end;
        return summary;
    }
    if (&wording != &EnglishWording()) plan.noteWording = &wording;
    if (!output.write(HeaderLine(header, plan))) {
        summary.end = End::writeFailed;
        summary.problem = output.failure();
        return summary;
    }

    const std::optional<std::uint64_t> total = source.size();
    const auto written = [&](const CsvBlock &block, const BlockResult &result, std::uint64_t firstLine) {
        RowTally &tally = summary.tally;
        tally.converted += result.tally.converted;
        tally.empty += result.tally.empty;
        tally.refused += result.tally.refused;
        for (const RowNote &note : result.tally.firstRefusals) {
            if (tally.firstRefusals.size() == options.refusalsKept) break;
            tally.firstRefusals.push_back({firstLine + note.line, note.message});
        }
        summary.rows = tally.converted + tally.empty + tally.refused;
        if (progress) progress({summary.rows, block.endOffset, total});
    };
    const PipelineOutcome outcome = RunBlockPipeline(
        input, output, header.bodyLine, options.pipeline,
        [&plan] { return std::make_unique<RowConverter>(plan); }, written, stop);

    switch (outcome.end) {
        case PipelineOutcome::End::complete:
            summary.end = End::finished;
            break;
        case PipelineOutcome::End::csvError:
            summary.end = End::badInput;
            summary.problem = CsvErrorMessage(outcome.error, options.limits.recordLimit, wording);
            break;
        case PipelineOutcome::End::readFailed:
            summary.end = End::readFailed;
            summary.problem = outcome.failure;
            break;
        case PipelineOutcome::End::writeFailed:
            summary.end = End::writeFailed;
            summary.problem = outcome.failure;
            break;
        case PipelineOutcome::End::cancelled:
            summary.end = End::cancelled;
            break;
    }
    return summary;
}

}  // namespace morvane::batch
