// SPDX-License-Identifier: GPL-3.0-or-later
// morvane-convert: a CSV file of scores in (or a workbook or statistics
// file), the same file with every scale added out. Exit status 0 when every
// row converted, 1 when some were refused, 2 when the input could not be read
// at all.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch_request.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/loaded_norms.h"
#include "cli/norms_texts.h"
#include "cli/output_file.h"
#include "cli/progress_bar.h"
#include "cli/scale_keys.h"
#include "cli/table_run.h"
#include "cli/table_texts.h"
#include "cli/users_language.h"
#include "engine/batch/batch_job.h"
#include "engine/batch/same_file.h"
#include "engine/batch/shown_text.h"
#include "engine/wording.h"
#include "morvane_version.h"

namespace morvane::cli {
namespace {

constexpr int kConverted = 0;
constexpr int kSomeRefused = 1;
constexpr int kCannotConvert = 2;
constexpr std::size_t kRefusalsShown = 5;

// Cells and file names reach the messages: their control characters are shown
// escaped, never sent to the terminal.
void Say(std::string_view text) {
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    std::cerr << texts::kProgram << ": " << batch::ShownControls(text) << '\n';
}

// --help and --version into a full disk or a closed pipe say why they failed.
int Print(const std::string &text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
        return kConverted;
    const int error = errno != 0 ? errno : EIO;
    Say(FillIn(Translated(texts::kCannotWrite),
               {std::string(Translated(texts::kStandardOutputName)), std::strerror(error)}));
    return kCannotConvert;
}

int BadUsage(std::string_view problem) {
    Say(problem);
    std::cerr << Translated(texts::kTryHelp);
    return kCannotConvert;
}

void ReportRefusals(const batch::BatchSummary &summary, batch::TableFormat input) {
    const batch::RowTally &tally = summary.tally;
    Say(FillIn(Translated(texts::kRefusedSummary, summary.rows),
               {std::to_string(tally.refused), std::to_string(summary.rows)}));
    std::size_t shown = 0;
    for (const batch::RowNote &note : tally.firstRefusals) {
        if (shown++ == kRefusalsShown) break;
        Say(FillIn(RefusedRowText(input), {std::to_string(note.line), note.message}));
    }
    if (tally.refused > kRefusalsShown)
        Say(FillIn(Translated(texts::kMoreRefused), {std::to_string(tally.refused - kRefusalsShown)}));
}

// The header's names as a user would type them after --column; a very wide
// header is cut short.
std::string ColumnList(const std::vector<std::string> &names) {
    constexpr std::size_t kShown = 30;
    std::string list;
    for (std::size_t k = 0; k < names.size() && k < kShown; ++k) {
        if (k > 0) list += ", ";
        list += '\'' + names[k] + '\'';
    }
    if (names.size() > kShown) list += ", ...";
    return list;
}

// What the user should know about a run that went ahead: which of several
// alike columns was taken, how the file was read.
void SayNotices(const batch::BatchSummary &summary, const std::string &inputName) {
    for (const auto &repeated : summary.repeatedNames)
        Say(FillIn(Translated(texts::kRepeatedName),
                   {std::to_string(repeated.alike), repeated.name, std::to_string(repeated.number)}));
    if (summary.encodingGuessed) Say(FillIn(Translated(texts::kReadAsWindows1252), {inputName}));
}

// Where the run reads and writes, and the names messages give them.
struct Files {
    std::FILE *in = stdin;
    std::string inputName;
    std::FILE *out = stdout;
    ReplacedFile *replaced = nullptr;  // the -o file, when there is one
    std::string outputName;
    // A spreadsheet or statistics file on either side: read from this path.
    const batch::TableRun *table = nullptr;
    std::string tablePath;
};

// The run once options, input and output are settled.
int ConvertFiles(const CommandLine &line, const batch::BatchOptions &options, const Files &files) {
    std::FILE *const in = files.in;
    const std::string &inputName = files.inputName;
    const std::string &outputName = files.outputName;
    const bool regular = IsRegularFile(in);
    std::optional<std::uint64_t> size;
    if (regular) {
        std::fseek(in, 0, SEEK_END);
        size = static_cast<std::uint64_t>(std::ftell(in));
        std::rewind(in);
    }
    batch::FileSource source(in, size);
    batch::FileSink sink(files.out);

    std::unique_ptr<ProgressBar> bar;
    if (!line.quiet && regular && files.table == nullptr && ::isatty(STDERR_FILENO) == 1)
        bar = std::make_unique<ProgressBar>(stderr, *size);
    const auto progress = [&bar](const batch::BatchProgress &done) {
        if (bar) bar->update(done.rows, done.bytesRead);
    };
    batch::TableProblem tableProblem;
    const batch::BatchSummary summary =
        files.table != nullptr ? batch::ConvertTable(files.tablePath, *files.table, files.out, options,
                                                     tableProblem, progress, UsersWording())
                               : batch::ConvertCsv(source, sink, options, progress, {}, UsersWording());
    if (bar) bar->finish();
    if (tableProblem) {
        Say(TableProblemText(tableProblem, *files.table, inputName, outputName));
        return kCannotConvert;
    }
    SayNotices(summary, inputName);

    using End = batch::BatchSummary::End;
    const bool rowsOnStandardOutput = files.replaced == nullptr && summary.rows > 0;
    switch (summary.end) {
        case End::finished:
        case End::cancelled:
            break;
        case End::emptyInput:
            Say(FillIn(Translated(texts::kEmptyInput), {inputName}));
            return kCannotConvert;
        case End::columnNotChosen:
            Say(FillIn(Translated(texts::kColumnNotChosen), {inputName}));
            Say(FillIn(Translated(texts::kHeaderColumns), {ColumnList(summary.columns)}));
            Say(Translated(texts::kColumnHint));
            return kCannotConvert;
        case End::noColumn:
            Say(FillIn(Translated(texts::kInputProblem), {inputName, summary.problem}));
            Say(FillIn(Translated(texts::kHeaderColumns), {ColumnList(summary.columns)}));
            return kCannotConvert;
        case End::badInput:
            Say(FillIn(Translated(texts::kInputProblem), {inputName, summary.problem}));
            if (rowsOnStandardOutput) Say(Translated(texts::kRowsAlreadyWritten));
            return kCannotConvert;
        case End::noScale:
            Say(FillIn(Translated(texts::kInputProblem), {inputName, summary.problem}));
            Say(FillIn(Translated(texts::kScaleHint), {ScaleKeyList(ScaleKeys::standard)}));
            return kCannotConvert;
        case End::readFailed:
            Say(FillIn(Translated(texts::kCannotRead), {inputName, summary.problem}));
            if (rowsOnStandardOutput) Say(Translated(texts::kRowsAlreadyWritten));
            return kCannotConvert;
        case End::writeFailed:
            Say(FillIn(Translated(texts::kCannotWrite), {outputName, summary.problem}));
            return kCannotConvert;
    }

    if (!line.quiet) {
        for (const auto &[name, distinct] : summary.renamedColumns)
            Say(FillIn(Translated(texts::kColumnRenamed), {name, distinct}));
    }
    std::string problem;
    const bool written =
        files.replaced != nullptr ? files.replaced->commit(problem) : std::fflush(files.out) == 0;
    if (!written) {
        Say(FillIn(Translated(texts::kCannotWrite),
                   {outputName, problem.empty() ? std::strerror(errno) : problem}));
        return kCannotConvert;
    }
    if (line.quiet) return summary.tally.refused > 0 ? kSomeRefused : kConverted;
    if (summary.rows == 0) Say(FillIn(Translated(texts::kHeaderOnly), {inputName}));
    if (summary.tally.refused == 0) return kConverted;
    ReportRefusals(summary, files.table != nullptr ? files.table->input : batch::TableFormat::csv);
    const batch::RowTally &tally = summary.tally;
    if (tally.converted == 0 && tally.refusedButCommaNumbers == tally.refused)
        Say(Translated(texts::kDecimalCommaHint));
    return kSomeRefused;
}

int Run(int argc, char **argv) {
    UseUsersLanguage();
    CommandLine line;
    std::string problem;
    switch (ParseCommandLine(argc, argv, line, problem)) {
        case CommandLineEnd::help:
            return Print(std::string(Translated(texts::kUsage)) + std::string(Translated(texts::kSummary)) +
                         std::string(Translated(texts::kOptions)) +
                         std::string(Translated(norms_texts::kConvertNormsOptions)) +
                         std::string(Translated(texts::kTableOptions)) +
                         std::string(Translated(texts::kBugReport)));
        case CommandLineEnd::version:
            return Print(std::string(texts::kProgram) + ' ' + std::string(release::kVersion) + '\n');
        case CommandLineEnd::error:
            return BadUsage(problem);
        case CommandLineEnd::run:
            break;
    }
    batch::BatchOptions options;
    LoadedNorms norms;
    switch (SetUpNorms(line, norms, options, problem)) {
        case NormsSetUp::none:
        case NormsSetUp::ready:
            break;
        case NormsSetUp::badUsage:
            return BadUsage(problem);
        case NormsSetUp::unreadable:
            Say(problem);
            return kCannotConvert;
    }
    if (!MakeBatchOptions(line, options, problem)) return BadUsage(problem);
    batch::TableRun run;
    if (!ChooseTableRun(line, run, problem)) return BadUsage(problem);

    const bool fromStandardInput = line.inputPath.empty() || line.inputPath == "-";
    const bool toStandardOutput = line.outputPath.empty() || line.outputPath == "-";
    Files files;
    files.inputName = fromStandardInput ? std::string(Translated(texts::kStandardInputName)) : line.inputPath;
    files.outputName =
        toStandardOutput ? std::string(Translated(texts::kStandardOutputName)) : line.outputPath;
    if (!fromStandardInput && !toStandardOutput && batch::IsSameFile(line.inputPath, line.outputPath))
        return BadUsage(Translated(texts::kOutputIsInput));

    // The output first: a target that cannot be written is refused before
    // a long input is read (or a FIFO waited on).
    ReplacedFile replaced;
    if (!toStandardOutput) {
        if (!replaced.open(line.outputPath, problem)) {
            Say(FillIn(Translated(texts::kCannotWrite), {files.outputName, problem}));
            return kCannotConvert;
        }
        files.out = replaced.stream();
        files.replaced = &replaced;
    }
    if (!fromStandardInput) files.in = std::fopen(line.inputPath.c_str(), "rb");
    if (files.in == nullptr) {
        Say(FillIn(Translated(texts::kCannotOpen), {files.inputName, std::strerror(errno)}));
        return kCannotConvert;
    }
    std::string inputCopy;
    if (IsTableRun(run)) {
        files.table = &run;
        files.tablePath = line.inputPath;
        if (fromStandardInput) {
            inputCopy = StandardInputCopy(problem);
            if (inputCopy.empty()) {
                Say(FillIn(Translated(texts::kCannotRead), {files.inputName, problem}));
                return kCannotConvert;
            }
            files.tablePath = inputCopy;
        }
    }
    const int status = ConvertFiles(line, options, files);
    if (!fromStandardInput) std::fclose(files.in);
    if (!inputCopy.empty()) ::unlink(inputCopy.c_str());
    return status;
}

}  // namespace
}  // namespace morvane::cli

int main(int argc, char **argv) { return morvane::cli::Run(argc, argv); }
