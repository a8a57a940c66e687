// SPDX-License-Identifier: GPL-3.0-or-later
// morvane-compare: a CSV file with two scores per person in, the same file
// with whether they differ reliably (or changed reliably) out. Exit status 0
// when every row was compared, 1 when some were refused, 2 when the input
// could not be read at all.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "cli/cli_texts.h"
#include "cli/compare_job.h"
#include "cli/compare_texts.h"
#include "cli/output_file.h"
#include "cli/progress_bar.h"
#include "cli/table_run.h"
#include "cli/users_language.h"
#include "engine/batch/same_file.h"
#include "engine/wording.h"
#include "morvane_version.h"

namespace morvane::cli {
namespace {

constexpr int kCompared = 0;
constexpr int kSomeRefused = 1;
constexpr int kCannotCompare = 2;
constexpr std::size_t kRefusalsShown = 5;

void Say(std::string_view text) {
    std::cerr << compare_texts::kProgram << ": " << text;
    if (text.empty() || text.back() != '\n') std::cerr << '\n';
}

int BadUsage(std::string_view problem) {
    Say(problem);
    std::cerr << Translated(compare_texts::kTryHelp);
    return kCannotCompare;
}

void ReportRefusals(const batch::BatchSummary &summary, batch::TableFormat input) {
    const batch::RowTally &tally = summary.tally;
    Say(FillIn(Translated(compare_texts::kRefusedSummary, summary.rows),
               {std::to_string(tally.refused), std::to_string(summary.rows)}));
    std::size_t shown = 0;
    for (const batch::RowNote &note : tally.firstRefusals) {
        if (shown++ == kRefusalsShown) break;
        Say(FillIn(RefusedRowText(input), {std::to_string(note.line), note.message}));
    }
    if (tally.refused > kRefusalsShown)
        Say(FillIn(Translated(texts::kMoreRefused), {std::to_string(tally.refused - kRefusalsShown)}));
}

struct Files {
    std::FILE *in = stdin;
    std::string inputName;
    std::FILE *out = stdout;
    ReplacedFile *replaced = nullptr;  // the -o file, when there is one
    std::string outputName;
    ReadRows rows;  // a workbook's or statistics file's, read into `in`
};

int Compare(const CompareLine &line, const CompareRequest &request, const Files &files) {
    const bool regular = IsRegularFile(files.in);
    std::optional<std::uint64_t> size;
    if (regular) {
        std::fseek(files.in, 0, SEEK_END);
        size = static_cast<std::uint64_t>(std::ftell(files.in));
        std::rewind(files.in);
    }
    batch::FileSource source(files.in, size);
    batch::FileSink sink(files.out);

    std::unique_ptr<ProgressBar> bar;
    if (!line.quiet && regular && ::isatty(STDERR_FILENO) == 1)
        bar = std::make_unique<ProgressBar>(stderr, *size);
    const auto progress = [&bar](const batch::BatchProgress &done) {
        if (bar) bar->update(done.rows, done.bytesRead);
    };
    const UsersWording wording;
    batch::BatchSummary summary = CompareCsv(source, sink, request, progress, wording);
    NumberRowsAsTheFileDoes(files.in, files.rows, summary.tally.firstRefusals);
    if (bar) bar->finish();

    using End = batch::BatchSummary::End;
    switch (summary.end) {
        case End::finished:
        case End::cancelled:
            break;
        case End::emptyInput:
            Say(FillIn(Translated(texts::kEmptyInput), {files.inputName}));
            return kCannotCompare;
        case End::noColumn:
        case End::columnNotChosen:
        case End::noScale:
        case End::badInput:
            Say(FillIn(Translated(texts::kInputProblem), {files.inputName, summary.problem}));
            return kCannotCompare;
        case End::readFailed:
            Say(FillIn(Translated(texts::kCannotRead), {files.inputName, summary.problem}));
            return kCannotCompare;
        case End::writeFailed:
            Say(FillIn(Translated(texts::kCannotWrite), {files.outputName, summary.problem}));
            return kCannotCompare;
    }

    std::string problem;
    const bool written =
        files.replaced != nullptr ? files.replaced->commit(problem) : std::fflush(files.out) == 0;
    if (!written) {
        Say(FillIn(Translated(texts::kCannotWrite),
                   {files.outputName, problem.empty() ? std::strerror(errno) : problem}));
        return kCannotCompare;
    }
    if (line.quiet) return summary.tally.refused > 0 ? kSomeRefused : kCompared;
    if (summary.rows == 0) Say(FillIn(Translated(texts::kHeaderOnly), {files.inputName}));
    if (summary.tally.refused == 0) return kCompared;
    ReportRefusals(summary, files.rows.format);
    return kSomeRefused;
}

int Run(int argc, char **argv) {
    UseUsersLanguage();
    CompareLine line;
    std::string problem;
    switch (ParseCompareLine(argc, argv, line, problem)) {
        case CompareLineEnd::help:
            std::cout << Translated(compare_texts::kUsage) << Translated(compare_texts::kSummary)
                      << Translated(compare_texts::kOptions) << Translated(texts::kBugReport);
            return std::cout.flush() ? kCompared : kCannotCompare;
        case CompareLineEnd::version:
            std::cout << compare_texts::kProgram << ' ' << release::kVersion << '\n';
            return std::cout.flush() ? kCompared : kCannotCompare;
        case CompareLineEnd::error:
            return BadUsage(problem);
        case CompareLineEnd::run:
            break;
    }
    CompareRequest request;
    if (!MakeCompareRequest(line, request, problem)) return BadUsage(problem);

    const bool fromStandardInput = line.inputPath.empty() || line.inputPath == "-";
    const bool toStandardOutput = line.outputPath.empty() || line.outputPath == "-";
    Files files;
    files.inputName = fromStandardInput ? std::string(Translated(texts::kStandardInputName)) : line.inputPath;
    files.outputName =
        toStandardOutput ? std::string(Translated(texts::kStandardOutputName)) : line.outputPath;
    if (!fromStandardInput && !toStandardOutput && batch::IsSameFile(line.inputPath, line.outputPath))
        return BadUsage(Translated(texts::kOutputIsInput));

    if (!fromStandardInput) files.in = std::fopen(line.inputPath.c_str(), "rb");
    if (files.in == nullptr) {
        Say(FillIn(Translated(texts::kCannotOpen), {files.inputName, std::strerror(errno)}));
        return kCannotCompare;
    }
    if (!fromStandardInput &&
        !ReadTableAsCsv(line.inputPath, files.inputName, files.in, problem, &files.rows)) {
        Say(problem);
        std::fclose(files.in);
        return kCannotCompare;
    }
    ReplacedFile replaced;
    if (!toStandardOutput) {
        if (!replaced.open(line.outputPath, problem)) {
            Say(FillIn(Translated(texts::kCannotWrite), {files.outputName, problem}));
            return kCannotCompare;
        }
        files.out = replaced.stream();
        files.replaced = &replaced;
    }
    const int status = Compare(line, request, files);
    if (!fromStandardInput) std::fclose(files.in);
    return status;
}

}  // namespace
}  // namespace morvane::cli

int main(int argc, char **argv) { return morvane::cli::Run(argc, argv); }
