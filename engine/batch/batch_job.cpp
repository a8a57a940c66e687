// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/batch_job.h"

#include <algorithm>
#include <memory>
#include <set>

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

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// The scale of a score column: the one asked for, the one the column is
// named after, or none for raw scores.
std::optional<End> ScaleOfColumn(ScoreSource source, ScaleId asked, const std::string &name,
                                 std::optional<ScaleId> &scale, std::string &problem,
                                 const Wording &wording) {
    scale.reset();
    if (source == ScoreSource::scale) scale = asked;
    if (source != ScoreSource::columnsScale) return std::nullopt;
    const ScoreScale *named = ScaleNamedBy(name);
    if (named == nullptr) {
        problem = wording.compose(kNotAScale, {name});
        return End::noScale;
    }
    scale = named->id;
    return std::nullopt;
}

// Added columns never take a name the file already has: scripts find
// columns by name, and a second run over an output file would otherwise
// write a second "z". The first free name_2, name_3, ... is taken instead.
void GiveDistinctNames(const std::vector<std::string> &inputNames, std::vector<std::string> &added,
                       std::vector<std::pair<std::string, std::string>> &renamed) {
    std::set<std::string> taken(inputNames.begin(), inputNames.end());
    for (std::string &name : added) {
        if (taken.count(name) != 0) {
            std::string distinct;
            for (int n = 2; distinct.empty() || taken.count(distinct) != 0; ++n)
                distinct = name + "_" + std::to_string(n);
            renamed.emplace_back(name, distinct);
            name = distinct;
        }
        taken.insert(name);
    }
}

}  // namespace

std::optional<End> PlanRows(const BatchOptions &options, const CsvHeader &header, RowPlan &plan,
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
            plan.groupIndex =
                FindColumn(ColumnChoice{*options.norms->groupColumn}, header.names, summary, wording);
            if (!plan.groupIndex) return End::noColumn;
        }
    } else if (const auto end = ScaleOfColumn(options.source, options.scale, header.names[*score], plan.scale,
                                              summary.problem, wording)) {
        return end;
    }
    plan.percentileRank = options.source == ScoreSource::percentileRank && !options.norms;
    plan.scoreNames = {Trimmed(header.names[*score])};
    for (const MoreScoreColumn &more : options.moreScores) {
        const auto index = FindColumn(more.column, header.names, summary, wording);
        if (!index) return End::noColumn;
        MoreScore planned{*index, std::nullopt, more.source == ScoreSource::percentileRank};
        if (const auto end = ScaleOfColumn(more.source, more.scale, header.names[*index], planned.scale,
                                           summary.problem, wording))
            return end;
        plan.moreScores.push_back(planned);
        plan.scoreNames.push_back(Trimmed(header.names[*index]));
    }
    const bool anyRaw = !plan.scale || std::any_of(plan.moreScores.begin(), plan.moreScores.end(),
                                                   [](const MoreScore &more) { return !more.scale; });
    if (anyRaw) {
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
    plan.profile = options.profile;
    std::vector<std::string> group = AddedColumnNames(plan.outputs, plan.profile);
    group.emplace_back(kMessageColumn);
    plan.groupWidth = group.size();
    for (const std::string &scoreName : plan.scoreNames) {
        for (const std::string &name : group)
            plan.addedNames.push_back(plan.scoreNames.size() > 1 ? scoreName + "_" + name : name);
    }
    GiveDistinctNames(header.names, plan.addedNames, summary.renamedColumns);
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
    if (&wording != &EnglishWording()) plan.noteWording = &wording;
    return std::nullopt;
}

namespace {

// A block's output is its input times the columns added; with many more than
// the seven scales (the profile's, intervals, several score columns) smaller
// blocks keep the blocks in flight within the same memory.
CsvLimits LimitsFor(const BatchOptions &options) {
    constexpr std::size_t kUsualWidth = kScaleCount + 1;
    constexpr std::size_t kSmallestBlock = std::size_t{8} << 10;
    const std::size_t width =
        (AddedColumnNames(options.outputs, options.profile).size() + 1) * (1 + options.moreScores.size());
    CsvLimits limits = options.limits;
    if (width > kUsualWidth)
        limits.blockSize = std::max(kSmallestBlock, limits.blockSize * kUsualWidth / width);
    return limits;
}

std::string HeaderLine(const CsvHeader &header, const RowPlan &plan) {
    std::string line(header.byteOrderMark ? kByteOrderMark : "");
    line += header.separatorLine;
    const std::size_t headerStart = line.size();
    line += header.bytes;
    if (header.crLines)
        std::replace(line.begin() + static_cast<std::ptrdiff_t>(headerStart), line.end(), '\n', '\r');
    for (const std::string &name : plan.addedNames) {
        line += plan.delimiter;
        AppendCsvField(line, name, plan.delimiter);
    }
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
    CsvInput input(text, LimitsFor(options));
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
    if (const auto end = PlanRows(options, header, plan, summary, wording)) {
        summary.end = *end;
        return summary;
    }
    EncodedSink encoded(output, text.encoding(), wording);
    if (!encoded.write(HeaderLine(header, plan))) {
        summary.end = End::writeFailed;
        summary.problem = encoded.failure();
        return summary;
    }

    const std::optional<std::uint64_t> total = source.size();
    const auto written = [&](const CsvBlock &block, const BlockResult &result, std::uint64_t firstLine) {
        RowTally &tally = summary.tally;
        tally.add(result.tally, firstLine, options.refusalsKept);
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
