// SPDX-License-Identifier: GPL-3.0-or-later
// morvane-norms: a sample of raw scores in, a norm table per group out, and
// the same norms as a .morvane-norms file for morvane-convert to apply.
// Exit status 0 when every row with a score was used, 1 when some rows were
// refused, 2 when no norms could be built.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_texts.h"
#include "cli/norms_command_line.h"
#include "cli/norms_output.h"
#include "cli/norms_plot.h"
#include "cli/norms_sample.h"
#include "cli/norms_texts.h"
#include "cli/output_file.h"
#include "cli/table_run.h"
#include "cli/users_language.h"
#include "engine/batch/byte_stream.h"
#include "engine/batch/same_file.h"
#include "engine/number_text.h"
#include "engine/stats/norms_file.h"
#include "engine/wording.h"
#include "morvane_version.h"

namespace morvane::cli {
namespace {

namespace nt = norms_texts;

constexpr int kBuilt = 0;
constexpr int kSomeRefused = 1;
constexpr int kNoNorms = 2;

void Say(std::string_view text) {
    std::cerr << nt::kProgram << ": " << text;
    if (text.empty() || text.back() != '\n') std::cerr << '\n';
}

int BadUsage(std::string_view problem) {
    Say(problem);
    std::cerr << Translated(nt::kTryHelp);
    return kNoNorms;
}

bool IsStandardStream(const std::string &path) { return path.empty() || path == "-"; }

// The files the run writes, each replaced only when it is whole.
struct Written {
    std::string path;
    std::string bytes;
};

bool WriteAll(const std::vector<Written> &files) {
    for (const Written &file : files) {
        std::string problem;
        if (IsStandardStream(file.path)) {
            if (std::fwrite(file.bytes.data(), 1, file.bytes.size(), stdout) != file.bytes.size() ||
                std::fflush(stdout) != 0) {
                Say(FillIn(Translated(texts::kCannotWrite),
                           {Translated(texts::kStandardOutputName), std::strerror(errno)}));
                return false;
            }
            continue;
        }
        ReplacedFile replaced;
        bool done = replaced.open(file.path, problem);
        if (done) {
            batch::FileSink sink(replaced.stream());
            done = sink.write(file.bytes);
            if (!done) problem = sink.failure();
        }
        if (done) done = replaced.commit(problem);
        if (!done) {
            Say(FillIn(Translated(texts::kCannotWrite), {file.path, problem}));
            return false;
        }
    }
    return true;
}

void SayWarnings(const stats::NormGroup &group, const stats::WarningLimits &limits) {
    const stats::GroupSummary &s = group.summary;
    const auto percent = [](double share) { return FixedDecimal(100 * share, 1); };
    for (stats::GroupWarning warning : s.warnings) switch (warning) {
            case stats::GroupWarning::smallGroup:
                Say(FillIn(Translated(nt::kSmallGroup),
                           {group.name, std::to_string(s.n), std::to_string(limits.smallGroup)}));
                break;
            case stats::GroupWarning::floorEffect:
                Say(FillIn(Translated(nt::kFloorEffect),
                           {group.name, PlainDecimal(s.min), percent(s.atMin)}));
                break;
            case stats::GroupWarning::ceilingEffect:
                Say(FillIn(Translated(nt::kCeilingEffect),
                           {group.name, PlainDecimal(s.max), percent(s.atMax)}));
                break;
            case stats::GroupWarning::strongSkew:
                Say(FillIn(Translated(nt::kStrongSkew), {group.name, FixedDecimal(*s.skewness, 2)}));
                break;
        }
}

int Build(const NormsCommandLine &line, const NormsRequest &request, std::FILE *in,
          const std::string &inputName, const ReadRows &rows) {
    batch::FileSource source(in);
    SampleTally tally = ReadSample(source, request.sample, UsersWording());
    NumberRowsAsTheFileDoes(in, rows, tally.firstRefusals);
    switch (tally.end) {
        case SampleTally::End::finished:
            break;
        case SampleTally::End::emptyInput:
            Say(FillIn(Translated(nt::kEmptySample), {inputName}));
            return kNoNorms;
        case SampleTally::End::noColumn:
        case SampleTally::End::badInput:
            Say(FillIn(Translated(texts::kInputProblem), {inputName, tally.problem}));
            return kNoNorms;
        case SampleTally::End::readFailed:
            Say(FillIn(Translated(texts::kCannotRead), {inputName, tally.problem}));
            return kNoNorms;
    }

    stats::Norms norms;
    norms.scoreColumn = tally.scoreName;
    norms.groupColumn = tally.groupName;
    norms.ageBands = request.sample.ageBands;
    norms.options = request.options;
    norms.reliability = request.reliability;
    std::vector<std::string> empty;
    for (std::size_t i = 0; i < tally.groups.size(); ++i) {
        if (tally.tallies[i].size() == 0) {
            empty.push_back(tally.groups[i]);
            continue;
        }
        stats::GroupSummary summary = stats::Summarise(tally.tallies[i], request.limits);
        // A row for every whole number between: a stray score of 99999 in a
        // test of 40 points must not make a table of a hundred thousand rows.
        if (summary.max - summary.min > stats::kWidestNormTable) {
            Say(FillIn(Translated(nt::kTooWide),
                       {tally.groups[i], PlainDecimal(summary.min), PlainDecimal(summary.max),
                        PlainDecimal(stats::kWidestNormTable)}));
            return kNoNorms;
        }
        norms.groups.push_back(
            {tally.groups[i], std::move(summary), stats::BuildNormRows(tally.tallies[i], request.options)});
    }

    if (!line.quiet) {
        if (tally.refused > 0)
            Say(FillIn(Translated(nt::kRefusedSummary, tally.rows),
                       {std::to_string(tally.refused), std::to_string(tally.rows)}));
        for (const batch::RowNote &note : tally.firstRefusals)
            Say(FillIn(RefusedRowText(rows.format), {std::to_string(note.line), note.message}));
        if (tally.refused > tally.firstRefusals.size())
            Say(FillIn(Translated(texts::kMoreRefused),
                       {std::to_string(tally.refused - tally.firstRefusals.size())}));
        if (tally.leftOut > 0)
            Say(FillIn(Translated(nt::kLeftOut, tally.leftOut), {std::to_string(tally.leftOut)}));
    }
    if (norms.groups.empty()) {
        Say(FillIn(Translated(nt::kNoScores), {inputName}));
        return kNoNorms;
    }
    if (!line.quiet) {
        for (const std::string &name : empty) Say(FillIn(Translated(nt::kEmptyGroup), {name}));
        for (const stats::NormGroup &group : norms.groups) SayWarnings(group, request.limits);
    }

    const CsvStyle style{tally.delimiter, tally.decimalSeparator};
    std::vector<Written> files{{line.outputPath, NormTableCsv(norms, style)}};
    if (!line.normsPath.empty()) files.push_back({line.normsPath, stats::NormsToJson(norms)});
    if (!line.summaryPath.empty()) files.push_back({line.summaryPath, SummaryCsv(norms, style)});
    if (!line.plotFolder.empty())
        for (const stats::NormGroup &group : norms.groups)
            files.push_back({line.plotFolder + '/' + PlotFileName(group.name),
                             NormsPlotSvg(group, request.options.lowerIsBetter)});
    if (!WriteAll(files)) return kNoNorms;
    return tally.refused > 0 ? kSomeRefused : kBuilt;
}

// Two of the files named the same, or an output that is the sample.
std::optional<std::string> Clash(const NormsCommandLine &line) {
    std::vector<std::string> outputs;
    for (const std::string &path : {line.outputPath, line.normsPath, line.summaryPath})
        if (!IsStandardStream(path)) outputs.push_back(path);
    if (IsStandardStream(line.outputPath) && (line.normsPath == "-" || line.summaryPath == "-"))
        return FillIn(Translated(nt::kSameFile), {"-"});
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (!IsStandardStream(line.samplePath) &&
            (outputs[i] == line.samplePath || batch::IsSameFile(outputs[i], line.samplePath)))
            return std::string(Translated(texts::kOutputIsInput));
        for (std::size_t j = i + 1; j < outputs.size(); ++j)
            if (outputs[i] == outputs[j] || batch::IsSameFile(outputs[i], outputs[j]))
                return FillIn(Translated(nt::kSameFile), {outputs[j]});
    }
    return std::nullopt;
}

int Run(int argc, char **argv) {
    UseUsersLanguage();
    NormsCommandLine line;
    std::string problem;
    switch (ParseNormsCommandLine(argc, argv, line, problem)) {
        case CommandLineEnd::help:
            std::cout << Translated(nt::kUsage) << Translated(nt::kSummary) << Translated(nt::kOptions)
                      << Translated(texts::kBugReport);
            return std::cout.flush() ? kBuilt : kNoNorms;
        case CommandLineEnd::version:
            std::cout << nt::kProgram << ' ' << release::kVersion << '\n';
            return std::cout.flush() ? kBuilt : kNoNorms;
        case CommandLineEnd::error:
            return BadUsage(problem);
        case CommandLineEnd::run:
            break;
    }
    NormsRequest request;
    if (!MakeNormsRequest(line, request, problem)) return BadUsage(problem);
    if (const auto clash = Clash(line)) return BadUsage(*clash);

    const bool fromStandardInput = IsStandardStream(line.samplePath);
    const std::string inputName =
        fromStandardInput ? std::string(Translated(texts::kStandardInputName)) : line.samplePath;
    std::FILE *in = fromStandardInput ? stdin : std::fopen(line.samplePath.c_str(), "rb");
    if (in == nullptr) {
        Say(FillIn(Translated(texts::kCannotOpen), {inputName, std::strerror(errno)}));
        return kNoNorms;
    }
    ReadRows rows;
    if (!fromStandardInput && !ReadTableAsCsv(line.samplePath, inputName, in, problem, &rows)) {
        Say(problem);
        std::fclose(in);
        return kNoNorms;
    }
    const int status = Build(line, request, in, inputName, rows);
    if (!fromStandardInput) std::fclose(in);
    return status;
}

}  // namespace
}  // namespace morvane::cli

int main(int argc, char **argv) { return morvane::cli::Run(argc, argv); }
