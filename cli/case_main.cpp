// SPDX-License-Identifier: GPL-3.0-or-later
// morvane-case: the report of a saved case, without a display. Exit status 0
// when it was written, 1 when some rows have no results, 2 when the case
// could not be read or the report not written.

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "cli/case_report.h"
#include "cli/case_texts.h"
#include "cli/users_language.h"
#include "engine/case/atomic_file.h"
#include "engine/case/case_file.h"
#include "engine/wording.h"
#include "morvane_version.h"

namespace morvane::cli {
namespace {

// Runs the command line that turns a saved case into a report. Run parses the arguments, answers
// help and version requests itself, and hands a complete request to Report. Report reads the case,
// computes its results, formats and writes them, and chooses the exit status. The program's own
// messages go to standard error, so a report sent to standard output is not mixed with them.
constexpr int kWritten = 0;
constexpr int kSomeRowsWithout = 1;
constexpr int kCannotReport = 2;

void Say(std::string_view text) {
    std::cerr << case_texts::kProgram << ": " << text;
    // The empty test comes first because back() on an empty view is undefined. Text that already
    // ends its line gets no second line end.
    if (text.empty() || text.back() != '\n') std::cerr << '\n';
}

int BadUsage(std::string_view problem) {
    Say(problem);
    std::cerr << Translated(case_texts::kTryHelp);
    return kCannotReport;
}

std::string Problem(const std::string &file, const CaseFileError &error) {
    // Each case returns, so the empty text after the switch is only for a value that no case
    // names.
    switch (error.problem) {
        case CaseFileProblem::cannotRead:
        case CaseFileProblem::cannotWrite:
            return FillIn(Translated(texts::kCannotRead), {file, error.detail});
        case CaseFileProblem::damaged:
            return FillIn(Translated(case_texts::kCaseDamaged), {file, error.detail});
        case CaseFileProblem::notACase:
            return FillIn(Translated(case_texts::kNotACase), {file});
        case CaseFileProblem::newerVersion:
            return FillIn(Translated(case_texts::kCaseNewer),
                          {file, error.detail, std::to_string(kCaseFormatVersion)});
        case CaseFileProblem::missingField:
            return FillIn(Translated(case_texts::kCaseIncomplete), {file, error.where, error.detail});
        case CaseFileProblem::wrongType:
            return FillIn(Translated(case_texts::kCaseWrongKind), {file, error.where, error.detail});
        case CaseFileProblem::badValue:
            return FillIn(Translated(case_texts::kCaseBadValue), {file, error.where, error.detail});
    }
    return {};
}

struct ReportLine {
    std::string casePath;
    std::string format = "text";
    // Empty, like "-", means standard output.
    std::string outputPath;
};

int Report(const ReportLine &line) {
    // Checked before the file is opened, so a mistyped format is reported even if the case cannot
    // be read.
    if (line.format != "text" && line.format != "csv" && line.format != "html")
        return BadUsage(FillIn(Translated(case_texts::kUnknownFormat), {line.format}));
    auto reading = ReadCaseFile(line.casePath);
    if (const auto *error = std::get_if<CaseFileError>(&reading)) {
        Say(Problem(line.casePath, *error));
        return kCannotReport;
    }
    // A reference into reading, which must therefore live as long as theCase is used.
    const Case &theCase = std::get<Case>(reading);
    const CaseResults results = ResultsOf(theCase);
    // The check at the top leaves only "text" for the last branch.
    const std::string report = line.format == "csv"    ? CaseReportCsv(results)
                               : line.format == "html" ? CaseReportHtml(theCase, results)
                                                       : CaseReportText(theCase, results);

    if (line.outputPath.empty() || line.outputPath == "-") {
        std::cout << report;
        // Output is buffered, so a full disk or a closed pipe may show only on the flush; without
        // it the run could end with status 0 and a lost report.
        if (!std::cout.flush()) return kCannotReport;
    } else if (const auto reason = WriteFileAtomically(line.outputPath, report)) {
        Say(FillIn(Translated(texts::kCannotWrite), {line.outputPath, *reason}));
        return kCannotReport;
    }
    // Counted after writing, since rows without results do not hold the report back. With 1 such
    // row out of 3 the report is complete, the message gives 1 and 3, and the status is 1.
    const auto without = std::count_if(results.rows.begin(), results.rows.end(),
                                       [](const RowResult &row) { return row.problem != RowProblem::none; });
    if (without == 0) return kWritten;
    Say(FillIn(Translated(case_texts::kRowsWithoutResults, results.rows.size()),
               {std::to_string(without), std::to_string(results.rows.size())}));
    return kSomeRowsWithout;
}

int Run(int argc, char **argv) {
    UseUsersLanguage();
    // The help text is the program's own (case_texts.h), so CLI11 only parses.
    CLI::App app;
    // Called without a name, this removes CLI11's built-in help flag, which frees --help for the
    // plain flag below.
    app.set_help_flag();
    bool help = false, version = false;
    app.add_flag("--help", help);
    app.add_flag("--version", version);
    CLI::App *report = app.add_subcommand("report");
    report->set_help_flag();
    // Shares its variable with the flag of the main program, so --help works before and after the
    // word report.
    report->add_flag("--help", help);
    ReportLine line;
    report->add_option("-f,--format", line.format);
    report->add_option("-o,--output", line.outputPath);
    report->add_option("CASE", line.casePath);
    std::vector<std::string> command;  // anything but report, and what follows it
    app.add_option("COMMAND", command);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError &error) {
        // A --help that was already recorded wins over a parse error.
        if (!help) return BadUsage(error.what());
    }
    if (help) {
        std::cout << Translated(case_texts::kUsage) << Translated(case_texts::kSummary)
                  << Translated(case_texts::kOptions) << Translated(cli::texts::kBugReport);
        return std::cout.flush() ? kWritten : kCannotReport;
    }
    if (version) {
        std::cout << case_texts::kProgram << ' ' << release::kVersion << '\n';
        return std::cout.flush() ? kWritten : kCannotReport;
    }
    // This goes before the check for report, so that a mistyped command is named in the message
    // instead of being called absent.
    if (!command.empty()) return BadUsage(FillIn(Translated(case_texts::kUnknownCommand), {command.front()}));
    if (!report->parsed()) return BadUsage(Translated(case_texts::kNoCommand));
    // CASE is not marked as required for CLI11, so a call without it arrives here and gets the
    // program's own message.
    if (line.casePath.empty()) return BadUsage(Translated(case_texts::kNoCase));
    return Report(line);
}

}  // namespace
}  // namespace morvane::cli

int main(int argc, char **argv) { return morvane::cli::Run(argc, argv); }
