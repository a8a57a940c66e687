// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/compare_request.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <thread>

#include "cli/compare_texts.h"
#include "cli/scale_keys.h"
#include "cli/users_language.h"
#include "engine/batch/cell_number.h"
#include "engine/conversion_text.h"
#include "engine/number_reading.h"
#include "engine/stats/stats_text.h"
#include "engine/wording.h"

namespace morvane::cli {
namespace {

namespace words = compare_texts;

std::string Key(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    std::string key(text.substr(first, text.find_last_not_of(" \t") - first + 1));
    for (char &c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// A number in either notation, so that "--retest 0,9" works as well as .9.
bool ReadNumber(std::string_view option, const std::optional<std::string> &text,
                std::optional<double> &number, std::string &problem) {
    if (!text) return true;
    const NumberReading read = morvane::ReadNumber(*text, {DecimalMark::either, true});
    if (read.kind == NumberKind::number) {
        number = read.value;
        return true;
    }
    problem = FillIn(Translated(texts::kBadNumberOption), {option, *text});
    return false;
}

bool ReadNumber(std::string_view option, const std::optional<std::string> &text, double &number,
                std::string &problem) {
    std::optional<double> read;
    if (!ReadNumber(option, text, read, problem)) return false;
    if (read) number = *read;
    return true;
}

// The scale of a column of scores, or raw with the mean and SD of its options.
bool ReadUnits(const std::string &from, const std::optional<std::string> &mean,
               const std::optional<std::string> &sd, std::array<std::string_view, 3> options,
               stats::ScoreUnits &units, std::string &problem) {
    const std::string key = Key(from);
    if (key != "raw") {
        const ScoreScale *scale = ScaleByKey(key);
        if (scale == nullptr) {
            problem = FillIn(Translated(texts::kUnknownScale), {from, ScaleKeyList(ScaleKeys::input)});
            return false;
        }
        units.scale = scale->id;
        if (mean || sd)
            problem = FillIn(Translated(words::kDistributionNeedsRaw), {options[0], options[1], options[2]});
        return !mean && !sd;
    }
    if (!mean || !sd) {
        problem = FillIn(Translated(words::kRawNeedsDistribution), {options[0], options[1]});
        return false;
    }
    if (!ReadNumber(options[0], mean, units.mean, problem) || !ReadNumber(options[1], sd, units.sd, problem))
        return false;
    if (!(units.sd > 0)) problem = UsersWording().text(kRawSdNotPositiveMessage);
    return units.sd > 0;
}

bool ReadLevel(const std::optional<std::string> &text, ConfidenceLevel &level, std::string &problem) {
    if (!text) return true;
    for (const ConfidenceLevelInfo &info : kConfidenceLevels) {
        if (Key(*text) == std::to_string(info.percent)) {
            level = info.id;
            return true;
        }
    }
    problem = FillIn(Translated(words::kBadLevel), {*text});
    return false;
}

bool ReadSampleSize(const std::optional<std::string> &text, std::optional<double> &n, std::string &problem) {
    if (!text) return true;
    const batch::CellNumber read = batch::ReadCellNumber(*text);
    if (read.kind != batch::CellKind::number || read.value != std::floor(read.value) || read.value > 1e9) {
        problem = FillIn(Translated(words::kBadSampleSize), {*text});
        return false;
    }
    n = read.value;
    return true;
}

bool Refused(const std::optional<stats::StatsRefusal> &refusal, std::string &problem) {
    if (refusal) problem = stats::StatsRefusalMessage(*refusal, UsersWording());
    return !refusal;
}

// The first option given of those that belong to the other mode.
std::optional<std::string_view> Stray(std::initializer_list<std::pair<bool, std::string_view>> options) {
    for (const auto &[given, name] : options)
        if (given) return name;
    return std::nullopt;
}

bool MakeDifference(const CompareLine &line, CompareRequest &request, std::string &problem) {
    if (const auto stray = Stray({{!line.before.empty(), "--before"},
                                  {!line.after.empty(), "--after"},
                                  {line.retest.has_value(), "--retest"},
                                  {line.method.has_value(), "--method"},
                                  {line.sd1.has_value(), "--sd1"},
                                  {line.sd2.has_value(), "--sd2"},
                                  {line.practice.has_value(), "--practice"},
                                  {line.mean1.has_value(), "--mean1"},
                                  {line.mean2.has_value(), "--mean2"},
                                  {line.lowerIsBetter, "--lower-is-better"}})) {
        problem = FillIn(Translated(words::kOnlyWithChange), {*stray});
        return false;
    }
    if (line.a.empty() || line.b.empty()) {
        problem = Translated(words::kNeedScoreColumns);
        return false;
    }
    if (!line.reliabilityA || !line.reliabilityB) {
        problem = Translated(words::kNeedReliabilities);
        return false;
    }
    request.mode = CompareMode::difference;
    request.firstColumn = line.a;
    request.secondColumn = line.b;
    if (!ReadUnits(line.from, line.mean, line.sd, {"--mean", "--sd", "--from"}, request.firstUnits, problem))
        return false;
    // Score B is on A's scale, with A's distribution, unless it has its own.
    if (line.fromB.empty() && !line.meanB && !line.sdB) {
        request.secondUnits = request.firstUnits;
    } else if (!ReadUnits(line.fromB.empty() ? line.from : line.fromB, line.meanB, line.sdB,
                          {"--mean-b", "--sd-b", "--from-b"}, request.secondUnits, problem)) {
        return false;
    }
    stats::DifferenceSettings &s = request.difference;
    return ReadNumber("--reliability-a", line.reliabilityA, s.reliabilityA, problem) &&
           ReadNumber("--reliability-b", line.reliabilityB, s.reliabilityB, problem) &&
           ReadNumber("--correlation", line.correlation, s.correlation, problem) &&
           ReadSampleSize(line.sampleSize, s.sampleSize, problem) &&
           ReadLevel(line.level, s.level, problem) && Refused(stats::CheckDifferenceSettings(s), problem);
}

bool ReadMethod(const std::optional<std::string> &text, stats::ChangeMethod &method, std::string &problem) {
    if (!text) return true;
    constexpr std::array<std::pair<std::string_view, stats::ChangeMethod>, 4> kMethods{{
        {"jt", stats::ChangeMethod::jacobsonTruax},
        {"iverson", stats::ChangeMethod::iverson},
        {"chelune", stats::ChangeMethod::chelune},
        {"srb", stats::ChangeMethod::regression},
    }};
    const std::string key = Key(*text);
    for (const auto &[name, id] : kMethods) {
        if (key == name) {
            method = id;
            return true;
        }
    }
    problem = FillIn(Translated(words::kUnknownMethod), {*text});
    return false;
}

bool MakeChange(const CompareLine &line, CompareRequest &request, std::string &problem) {
    if (const auto stray = Stray({{!line.a.empty(), "--a"},
                                  {!line.b.empty(), "--b"},
                                  {!line.fromB.empty(), "--from-b"},
                                  {line.meanB.has_value(), "--mean-b"},
                                  {line.sdB.has_value(), "--sd-b"},
                                  {line.reliabilityA.has_value(), "--reliability-a"},
                                  {line.reliabilityB.has_value(), "--reliability-b"},
                                  {line.correlation.has_value(), "--correlation"}})) {
        problem = FillIn(Translated(words::kNotWithChange), {*stray});
        return false;
    }
    if (line.before.empty() || line.after.empty()) {
        problem = Translated(words::kNeedTestingColumns);
        return false;
    }
    if (!line.retest) {
        problem = Translated(words::kNeedRetest);
        return false;
    }
    request.mode = CompareMode::change;
    request.firstColumn = line.before;
    request.secondColumn = line.after;
    if (!ReadUnits(line.from, line.mean, line.sd, {"--mean", "--sd", "--from"}, request.firstUnits, problem))
        return false;
    request.secondUnits = request.firstUnits;

    stats::ChangeSettings &s = request.change;
    if (!ReadMethod(line.method, s.method, problem)) return false;
    if (line.practice && s.method != stats::ChangeMethod::chelune) {
        problem = Translated(words::kPracticeNotChelune);
        return false;
    }
    if (line.sampleSize && s.method != stats::ChangeMethod::regression) {
        problem = Translated(words::kSampleNotSrb);
        return false;
    }
    std::optional<double> sd1, sd2, practice, mean1, mean2;
    if (!ReadNumber("--retest", line.retest, s.retest, problem) ||
        !ReadNumber("--sd1", line.sd1, sd1, problem) || !ReadNumber("--sd2", line.sd2, sd2, problem) ||
        !ReadNumber("--practice", line.practice, practice, problem) ||
        !ReadNumber("--mean1", line.mean1, mean1, problem) ||
        !ReadNumber("--mean2", line.mean2, mean2, problem) ||
        !ReadSampleSize(line.sampleSize, s.sampleSize, problem) || !ReadLevel(line.level, s.level, problem))
        return false;
    // The retest statistics come in the scores' units; the engine takes them
    // on the metric. Without --sd1 the first testing's SD is the scale's, or
    // the raw scores' --sd.
    const stats::ScoreUnits &units = request.firstUnits;
    const ScaleId metric = s.metric;
    const auto spread = [&](const std::optional<double> &v) -> std::optional<double> {
        if (!v) return std::nullopt;
        return stats::SpreadToMetric(units, *v, metric);
    };
    const auto level = [&](const std::optional<double> &v) -> std::optional<double> {
        if (!v) return std::nullopt;
        return stats::LevelToMetric(units, *v, metric);
    };
    s.sd1 = spread(sd1);
    if (!units.scale && !sd1) s.sd1 = spread(units.sd);
    s.sd2 = spread(sd2);
    s.practice = spread(practice);
    s.mean1 = level(mean1);
    s.mean2 = level(mean2);
    s.better = line.lowerIsBetter ? stats::Better::lower : stats::Better::higher;
    return Refused(stats::CheckChangeSettings(s), problem);
}

}  // namespace

CompareLineEnd ParseCompareLine(int argc, const char *const *argv, CompareLine &line, std::string &problem) {
    // The help text is the program's own (compare_texts.h), so CLI11 only parses.
    CLI::App app;
    app.set_help_flag();
    bool help = false;
    bool version = false;
    app.add_flag("--help", help);
    app.add_flag("--version", version);
    app.add_flag("--change", line.change);
    app.add_option("--a", line.a);
    app.add_option("--b", line.b);
    app.add_option("--before", line.before);
    app.add_option("--after", line.after);
    app.add_option("-f,--from", line.from);
    app.add_option("--from-b", line.fromB);
    app.add_option("-m,--mean", line.mean);
    app.add_option("-s,--sd", line.sd);
    app.add_option("--mean-b", line.meanB);
    app.add_option("--sd-b", line.sdB);
    app.add_option("--reliability-a", line.reliabilityA);
    app.add_option("--reliability-b", line.reliabilityB);
    app.add_option("--correlation", line.correlation);
    app.add_option("--n", line.sampleSize);
    app.add_option("--retest", line.retest);
    app.add_option("--method", line.method);
    app.add_option("--sd1", line.sd1);
    app.add_option("--sd2", line.sd2);
    app.add_option("--practice", line.practice);
    app.add_option("--mean1", line.mean1);
    app.add_option("--mean2", line.mean2);
    app.add_flag("--lower-is-better", line.lowerIsBetter);
    app.add_option("--level", line.level);
    app.add_flag("--one-tailed", line.oneTailed);
    app.add_option("--metric", line.metric);
    app.add_option("-d,--delimiter", line.delimiter);
    app.add_option("-o,--output", line.outputPath);
    app.add_flag("--decimal-comma", line.decimalComma);
    app.add_flag("--decimal-point", line.decimalPoint);
    app.add_flag("-q,--quiet", line.quiet);
    app.add_option("FILE", line.inputPath);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError &error) {
        // A help request among bad options still gets the help.
        if (help) return CompareLineEnd::help;
        problem = error.what();
        return CompareLineEnd::error;
    }
    if (help) return CompareLineEnd::help;
    if (version) return CompareLineEnd::version;
    return CompareLineEnd::run;
}

bool MakeCompareRequest(const CompareLine &line, CompareRequest &request, std::string &problem) {
    ScaleId metric = ScaleId::wechsler;
    if (!line.metric.empty()) {
        const ScoreScale *scale = ScaleByKey(Key(line.metric));
        if (scale == nullptr || !scale->isLinear()) {
            problem =
                FillIn(Translated(words::kUnknownMetric), {line.metric, ScaleKeyList(ScaleKeys::linear)});
            return false;
        }
        metric = scale->id;
    }
    if (line.from.empty()) {
        problem = FillIn(Translated(texts::kScaleHint), {ScaleKeyList(ScaleKeys::standard)});
        if (!problem.empty() && problem.back() == '\n') problem.pop_back();
        return false;
    }
    const stats::Tails tails = line.oneTailed ? stats::Tails::one : stats::Tails::two;
    request.difference.metric = request.change.metric = metric;
    request.difference.tails = request.change.tails = tails;
    if (!(line.change ? MakeChange(line, request, problem) : MakeDifference(line, request, problem)))
        return false;

    if (!line.delimiter.empty()) {
        const std::string &text = line.delimiter;
        if (text == "tab" || text == "\\t") {
            request.delimiter = '\t';
        } else if (text.size() != 1 || text[0] == '"' || text[0] == '\n' || text[0] == '\r') {
            problem = FillIn(Translated(texts::kBadDelimiter), {text});
            return false;
        } else {
            request.delimiter = text[0];
        }
    }
    if (line.decimalComma && line.decimalPoint) {
        problem = Translated(texts::kBothDecimalMarks);
        return false;
    }
    if (line.decimalComma || line.decimalPoint) request.decimalComma = line.decimalComma;

    request.pipeline = batch::PipelineForThisMachine();
    return true;
}

}  // namespace morvane::cli
