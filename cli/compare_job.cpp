// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/compare_job.h"

#include <algorithm>
#include <memory>

#include "cli/compare_rows.h"
#include "cli/compare_texts.h"
#include "cli/users_language.h"
#include "engine/batch/csv_output.h"
#include "engine/wording.h"

namespace morvane::cli {
namespace {

using End = batch::BatchSummary::End;

// A column by its header name, or by its number from 1 when no header has
// that name, as morvane-convert finds its columns.
std::optional<std::size_t> FindColumn(const std::string &choice, const std::vector<std::string> &names,
                                      std::string &problem) {
    // Names come first, so a column headed "2" is found by that name even if it is the fifth. The
    // match is exact, and of several equal names the first is taken.
    const auto named = std::find(names.begin(), names.end(), choice);
    if (named != names.end()) return static_cast<std::size_t>(named - names.begin());
    // At most nine digits, so the number fits an unsigned long of 32 bits and stoul cannot throw.
    // A longer run of digits is treated as a name.
    const bool digits =
        !choice.empty() && choice.size() < 10 &&
        std::all_of(choice.begin(), choice.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits) {
        const std::size_t number = std::stoul(choice);
        // "3" gives index 2; "0" and numbers past the last column fall through to the message.
        if (number >= 1 && number <= names.size()) return number - 1;
        // The number of columns picks the plural form and is also put in as %2.
        problem = FillIn(Translated(compare_texts::kNoColumnNumber, names.size()),
                         {choice, std::to_string(names.size())});
        return std::nullopt;
    }
    problem = FillIn(Translated(compare_texts::kNoColumnName), {choice});
    return std::nullopt;
}

std::string HeaderLine(const batch::CsvHeader &header, const CompareRowPlan &plan) {
    // A byte-order mark counts only as the very first bytes of a file, so it goes before
    // everything else.
    std::string line(header.byteOrderMark ? "\xEF\xBB\xBF" : "");
    // The input's header is copied byte for byte, quoting included; only the added names are
    // quoted anew, for the delimiter in use.
    line += header.bytes;
    for (const std::string_view name : AddedColumns(*plan.request)) {
        line += plan.delimiter;
        batch::AppendCsvField(line, name, plan.delimiter);
    }
    line += plan.lineBreak;
    return line;
}

}  // namespace

// Reads the header, finds the two columns, writes the widened header and then sends the rows
// through the block pipeline, each stage reporting its failure in summary.end and summary.problem.
// Nothing is written before both columns are found, so the earlier failures leave the output
// untouched.
batch::BatchSummary CompareCsv(batch::ByteSource &source, batch::ByteSink &output,
                               const CompareRequest &request, const batch::BatchProgressCallback &progress,
                               const Wording &wording) {
    batch::BatchSummary summary;
    batch::CsvInput input(source, request.limits);
    batch::CsvHeader header;
    batch::CsvError error;
    switch (input.readHeader(request.delimiter, header, error)) {
        case batch::CsvInput::Step::ok:
            break;
        case batch::CsvInput::Step::end:
            summary.end = End::emptyInput;
            summary.problem = wording.text(batch::kEmptyFileProblem);
            return summary;
        case batch::CsvInput::Step::error:
            summary.end = End::badInput;
            summary.problem = batch::CsvErrorMessage(error, request.limits.recordLimit, wording);
            return summary;
        case batch::CsvInput::Step::failed:
            summary.end = End::readFailed;
            summary.problem = input.failure();
            return summary;
    }
    // Set before the columns are looked up, so the caller has it even when one is not found.
    summary.delimiter = header.delimiter;

    CompareRowPlan plan;
    plan.request = &request;
    // The second column is looked up only once the first is found; otherwise its message would
    // overwrite the first one's.
    const auto first = FindColumn(request.firstColumn, header.names, summary.problem);
    const auto second =
        first ? FindColumn(request.secondColumn, header.names, summary.problem) : std::nullopt;
    if (!first || !second) {
        summary.end = End::noColumn;
        return summary;
    }
    plan.firstIndex = *first;
    plan.secondIndex = *second;
    plan.delimiter = header.delimiter;
    // An explicit choice wins, false included; without one, ';' means decimal commas, as 1,5 would
    // clash with a comma delimiter.
    plan.decimalSeparator = request.decimalComma.value_or(header.delimiter == ';') ? ',' : '.';
    plan.headerWidth = header.names.size();
    // A header that ends the file without a line break leaves the plan's own default in place.
    if (!header.lineBreak.empty()) plan.lineBreak = header.lineBreak;
    plan.refusalsKept = request.refusalsKept;
    // Compares addresses, not words: only the shared English object counts as English, and
    // noteWording is then left as it was.
    if (&wording != &EnglishWording()) plan.noteWording = &wording;
    // Comes before the pipeline, so an input with a header and no rows still gives a header.
    if (!output.write(HeaderLine(header, plan))) {
        summary.end = End::writeFailed;
        summary.problem = output.failure();
        return summary;
    }

    // Empty when the source cannot tell its size; progress then has no total to measure against.
    const std::optional<std::uint64_t> total = source.size();
    // Adds each block's counts to the run's totals as the pipeline hands it over.
    const auto written = [&](const batch::CsvBlock &block, const batch::BlockResult &result,
                             std::uint64_t firstLine) {
        batch::RowTally &tally = summary.tally;
        tally.converted += result.tally.converted;
        tally.empty += result.tally.empty;
        tally.refused += result.tally.refused;
        for (const batch::RowNote &note : result.tally.firstRefusals) {
            // Each block may bring up to the limit, so the cap is applied again over the run: with
            // a limit of 5, blocks of 3 and 4 refusals keep 3 and 2. The counts above still
            // include the rest.
            if (tally.firstRefusals.size() == request.refusalsKept) break;
            // A note's line counts from its block's start, so the block's first line is added to
            // give the line in the file.
            tally.firstRefusals.push_back({firstLine + note.line, note.message});
        }
        summary.rows = tally.converted + tally.empty + tally.refused;
        if (progress) progress({summary.rows, block.endOffset, total});
    };
    // The factory gives a new CompareRows at each call, built from the one plan; plan and summary
    // are locals that outlast this call.
    const batch::PipelineOutcome outcome = batch::RunBlockPipeline(
        input, output, header.bodyLine, request.pipeline,
        [&plan] { return std::make_unique<CompareRows>(plan); }, written);
    // Whatever the end, the tally keeps the rows counted so far. A cancelled run gets no problem
    // text, as nothing went wrong.
    switch (outcome.end) {
        case batch::PipelineOutcome::End::complete:
            summary.end = End::finished;
            break;
        case batch::PipelineOutcome::End::csvError:
            summary.end = End::badInput;
            summary.problem = batch::CsvErrorMessage(outcome.error, request.limits.recordLimit, wording);
            break;
        case batch::PipelineOutcome::End::readFailed:
            summary.end = End::readFailed;
            summary.problem = outcome.failure;
            break;
        case batch::PipelineOutcome::End::writeFailed:
            summary.end = End::writeFailed;
            summary.problem = outcome.failure;
            break;
        case batch::PipelineOutcome::End::cancelled:
            summary.end = End::cancelled;
            break;
    }
    return summary;
}

}  // namespace morvane::cli
