// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/norms_command_line.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "cli/norms_texts.h"
#include "cli/users_language.h"
#include "engine/batch/cell_number.h"
#include "engine/number_reading.h"
#include "engine/wording.h"

namespace morvane::cli {
namespace {

namespace nt = norms_texts;

std::optional<double> Number(const std::string &text) {
    const NumberReading read = ReadNumber(text, {DecimalMark::either, true});
    if (read.kind != NumberKind::number) return std::nullopt;
    return read.value;
}

// "6,7,8" or "6.5,7" (the comma separates, so a band edge takes a point).
std::optional<std::vector<double>> Edges(const std::string &text) {
    std::vector<double> edges;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const batch::CellNumber edge = batch::ReadCellNumber(text.substr(start, comma - start), '.');
        if (edge.kind != batch::CellKind::number) return std::nullopt;
        if (!edges.empty() && !(edge.value > edges.back())) return std::nullopt;
        edges.push_back(edge.value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (edges.size() < 2) return std::nullopt;
    return edges;
}

bool ReadDelimiter(const std::string &text, std::optional<char> &delimiter, std::string &problem) {
    if (text.empty()) return true;
    if (text == "tab" || text == "\\t") {
        delimiter = '\t';
        return true;
    }
    if (text.size() != 1 || text[0] == '"' || text[0] == '\n' || text[0] == '\r') {
        problem = FillIn(Translated(texts::kBadDelimiter), {text});
        return false;
    }
    delimiter = text[0];
    return true;
}

}  // namespace

CommandLineEnd ParseNormsCommandLine(int argc, const char *const *argv, NormsCommandLine &line,
                                     std::string &problem) {
    // The help text is the program's own (norms_texts.h), so CLI11 only parses.
    CLI::App app;
    app.set_help_flag();
    bool help = false;
    bool version = false;
    app.add_flag("--help", help);
    app.add_flag("--version", version);
    app.add_option("-c,--score", line.score);
    app.add_option("-g,--group", line.group);
    app.add_option("--age", line.age);
    app.add_option("--age-bands", line.ageBands);
    app.add_option("--method", line.method);
    app.add_flag("--lower-is-better", line.lowerIsBetter);
    app.add_option("--reliability", line.reliability);
    app.add_option("--small-group", line.smallGroup);
    app.add_option("-d,--delimiter", line.delimiter);
    app.add_option("-o,--output", line.outputPath);
    app.add_option("--norms-file", line.normsPath);
    app.add_option("--summary", line.summaryPath);
    app.add_option("--plot", line.plotFolder);
    app.add_flag("-q,--quiet", line.quiet);
    app.add_option("SAMPLE", line.samplePath);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError &error) {
        if (help) return CommandLineEnd::help;
        problem = error.what();
        return CommandLineEnd::error;
    }
    if (help) return CommandLineEnd::help;
    if (version) return CommandLineEnd::version;
    return CommandLineEnd::run;
}

bool MakeNormsRequest(const NormsCommandLine &line, NormsRequest &request, std::string &problem) {
    if (line.score.empty()) {
        problem = Translated(nt::kScoreMissing);
        return false;
    }
    request.sample.score.text = line.score;
    if (!line.group.empty() && !line.age.empty()) {
        problem = Translated(nt::kGroupAndAge);
        return false;
    }
    if (!line.age.empty() && line.ageBands.empty()) {
        problem = Translated(nt::kAgeNeedsBands);
        return false;
    }
    if (line.age.empty() && !line.ageBands.empty()) {
        problem = Translated(nt::kBandsNeedAge);
        return false;
    }
    if (!line.group.empty()) request.sample.group = batch::ColumnChoice{line.group};
    if (!line.age.empty()) {
        const auto edges = Edges(line.ageBands);
        if (!edges) {
            problem = FillIn(Translated(nt::kBadBands), {line.ageBands});
            return false;
        }
        request.sample.group = batch::ColumnChoice{line.age};
        request.sample.ageBands = *edges;
    }
    const auto method = stats::RankMethodNamed(line.method);
    if (!method) {
        problem = FillIn(Translated(nt::kUnknownMethod), {line.method});
        return false;
    }
    request.options = {*method, line.lowerIsBetter};
    if (line.reliability) {
        const auto r = Number(*line.reliability);
        if (!r || !(*r > 0 && *r < 1)) {
            problem = FillIn(Translated(nt::kBadReliability), {*line.reliability});
            return false;
        }
        request.reliability = r;
    }
    if (line.smallGroup) {
        const auto n = Number(*line.smallGroup);
        if (!n || *n < 0 || *n != std::floor(*n) || *n > 1e15) {
            problem = FillIn(Translated(nt::kBadSmallGroup), {*line.smallGroup});
            return false;
        }
        request.limits.smallGroup = static_cast<std::uint64_t>(*n);
    }
    return ReadDelimiter(line.delimiter, request.sample.delimiter, problem);
}

}  // namespace morvane::cli
