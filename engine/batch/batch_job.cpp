// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/batch_job.h"

#include <algorithm>
#include <memory>

#include "engine/batch/column_rule.h"
#include "engine/batch/csv_output.h"
#include "engine/batch/row_converter.h"

namespace morvane::batch {
namespace {

using End = BatchSummary::End;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

// The column's index, or nothing with the problem and the header's columns
// in the summary; a name the header repeats is noted.
std::optional<std::size_t> FindColumn(const ColumnChoice &choice, const std::vector<std::string> &names,
                                      BatchSummary &summary, const Wording &wording) {
    const ColumnFound found = FindNamedColumn(choice.text, names);
    if (found.index && found.alike > 1)
        summary.repeatedNames.push_back({names[*found.index], *found.index + 1, found.alike});
    const auto index = batch::FindColumn(choice, names, summary.problem, wording);
    if (!index) summary.columns = names;
    return index;
}

// The options made concrete against the header; the end of the run when they
// cannot be.
std::optional<End> Plan(const BatchOptions &options, const CsvHeader &header, RowPlan &plan,
                        BatchSummary &summary, const Wording &wording) {
    std::optional<std::size_t> score;
    if (options.scoreColumn.text.empty()) {
        const ColumnFound found = FindScoreColumn(header.names, options.source, options.scale);
        if (!found.index) {
            summary.columns = header.names;
            return End::columnNotChosen;
        }
        if (found.alike > 1)
            summary.repeatedNames.push_back({header.names[*found.index], *found.index + 1, found.alike});
        score = found.index;
    } else {
        score = FindColumn(options.scoreColumn, header.names, summary, wording);
    }
    if (!score) return End::noColumn;
    plan.scoreIndex = *score;
    if (options.norms) {
        plan.norms = options.norms->norms;
        plan.group = options.norms->group;
        if (options.norms->groupColumn) {
            plan.groupIndex = FindColumn(ColumnChoice{*options.norms->groupColumn}, header.names, summary, wording);
            if (!plan.groupIndex) return End::noColumn;
        }
    } else if (options.source == ScoreSource::scale) {
        plan.scale = options.scale;
    }
    plan.percentileRank = options.source == ScoreSource::percentileRank && !options.norms;
    if (options.source == ScoreSource::columnsScale && !options.norms) {
        const ScoreScale *scale = ScaleByKey(LooseName(header.names[*score]));
        if (scale == nullptr) {
            summary.problem = wording.compose(kNotAScale, {header.names[*score]});
            return End::noScale;
        }
        plan.scale = scale->id;
    }
    if (options.source == ScoreSource::raw) {
        plan.mean = options.mean.value_or(0);
        plan.sd = options.sd.value_or(1);
        if (options.meanColumn) {
            plan.meanIndex = FindColumn(*options.meanColumn, header.names, summary, wording);
            if (!plan.meanIndex) return End::noColumn;
        }
        if (options.sdColumn) {
            plan.sdIndex = FindColumn(*options.sdColumn, header.names, summary, wording);
            if (!plan.sdIndex) return End::noColumn;
        }
    }
    plan.outputs = options.outputs;
    plan.method = options.method;
    plan.delimiter = header.delimiter;
    plan.decimalSeparator = options.decimalComma.value_or(header.delimiter == ';') ? ',' : '.';
    plan.headerWidth = header.names.size();
    if (!header.lineBreak.empty()) plan.lineBreak = header.lineBreak;
    plan.keepRowLineBreaks = !header.crLines;
    for (const std::string &marker : options.missingMarkers)
        if (const std::string loose = LooseName(marker); !loose.empty()) plan.missingMarkers.push_back(loose);
    plan.refusalsKept = options.refusalsKept;
    plan.recordLimit = options.limits.recordLimit;
    return std::nullopt;
}

std::string HeaderLine(const CsvHeader &header, const RowPlan &plan) {
    std::string line(header.byteOrderMark ? kByteOrderMark : "");
    line += header.separatorLine;
    const std::size_t headerStart = line.size();
    line += header.bytes;
    if (header.crLines)
        std::replace(line.begin() + static_cast<std::ptrdiff_t>(headerStart), line.end(), '\n', '\r');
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
    if (const ColumnFound found = FindNamedColumn(choice.text, names); found.index) return found.index;
    const bool number =
        !choice.text.empty() && choice.text.find_first_not_of("0123456789") == std::string::npos;
    if (number && choice.text.size() < 10) {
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
    DecodedSource text(source, options.encoding, wording);
    CsvInput input(text, options.limits);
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
    summary.encoding = text.encoding();
    summary.encodingGuessed = text.fellBack();

    RowPlan plan;
    if (const auto end = Plan(options, header, plan, summary, wording)) {
        summary.end = *end;
        return summary;
    }
    if (&wording != &EnglishWording()) plan.noteWording = &wording;
    EncodedSink encoded(output, text.encoding(), wording);
    if (!encoded.write(HeaderLine(header, plan))) {
        summary.end = End::writeFailed;
        summary.problem = encoded.failure();
        return summary;
    }

    const std::optional<std::uint64_t> total = source.size();
    const auto written = [&](const CsvBlock &block, const BlockResult &result, std::uint64_t firstLine) {
        RowTally &tally = summary.tally;
        tally.converted += result.tally.converted;
        tally.empty += result.tally.empty;
        tally.refused += result.tally.refused;
        tally.refusedButCommaNumbers += result.tally.refusedButCommaNumbers;
        for (const RowNote &note : result.tally.firstRefusals) {
            if (tally.firstRefusals.size() == options.refusalsKept) break;
            tally.firstRefusals.push_back({firstLine + note.line, note.message});
        }
        summary.rows = tally.converted + tally.empty + tally.refused;
        if (progress) progress({summary.rows, block.endOffset, total});
    };
    const PipelineOutcome outcome = RunBlockPipeline(
        input, encoded, header.bodyLine, options.pipeline,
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
