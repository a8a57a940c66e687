// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_request.h"

#include <algorithm>
#include <cctype>
#include <thread>

#include "cli/cli_texts.h"
#include "cli/text_fill.h"
#include "cli/users_language.h"
#include "engine/batch/cell_number.h"

namespace morvane::cli {
namespace {

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::string Key(std::string_view text) {
    std::string key = Trimmed(text);
    for (char &c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

const ScoreScale *ScaleNamed(std::string_view text) { return ScaleByKey(Key(text)); }

// A number in either notation, so that "--mean 1,5" works as well as 1.5.
bool ReadNumber(const std::string &option, const std::string &text, double &number, std::string &problem) {
    for (const char separator : {'.', ','}) {
        const batch::CellNumber read = batch::ReadCellNumber(text, separator);
        if (read.kind == batch::CellKind::number) {
            number = read.value;
            return true;
        }
    }
    problem = Fill(Translated(texts::kBadNumberOption), {option, text});
    return false;
}

bool ReadDelimiter(const std::string &text, std::optional<char> &delimiter, std::string &problem) {
    if (text.empty()) return true;
    if (text == "tab" || text == "\\t") {
        delimiter = '\t';
        return true;
    }
    if (text.size() != 1 || text[0] == '"' || text[0] == '\n' || text[0] == '\r') {
        problem = Fill(Translated(texts::kBadDelimiter), {text});
        return false;
    }
    delimiter = text[0];
    return true;
}

bool ReadOutputs(const std::string &list, std::vector<ScaleId> &outputs, std::string &problem) {
    outputs.clear();
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string item = Trimmed(std::string_view(list).substr(start, comma - start));
        start = comma + 1;
        if (item.empty()) continue;
        const ScoreScale *scale = ScaleNamed(item);
        if (scale == nullptr) {
            problem = Fill(Translated(texts::kUnknownOutputScale), {item});
            return false;
        }
        outputs.push_back(scale->id);
    }
    if (outputs.empty()) problem = Translated(texts::kEmptyOutputList);
    return !outputs.empty();
}

// Comma-separated like --to; an empty list turns the markers off.
std::vector<std::string> ReadMissing(const std::string &list) {
    std::vector<std::string> markers;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        std::string item = Trimmed(std::string_view(list).substr(start, comma - start));
        start = comma + 1;
        if (!item.empty()) markers.push_back(std::move(item));
    }
    return markers;
}

bool ReadEncoding(const std::string &text, batch::EncodingChoice &encoding, std::string &problem) {
    const std::string key = Key(text);
    if (key.empty()) return true;
    if (key == "utf-8" || key == "utf8") {
        encoding = batch::EncodingChoice::utf8;
    } else if (key == "windows-1252" || key == "cp1252") {
        encoding = batch::EncodingChoice::windows1252;
    } else if (key == "latin-1" || key == "latin1" || key == "iso-8859-1") {
        encoding = batch::EncodingChoice::latin1;
    } else {
        problem = Fill(Translated(texts::kUnknownEncoding), {text});
        return false;
    }
    return true;
}

bool ReadSource(const CommandLine &line, batch::BatchOptions &options, std::string &problem) {
    const bool distributionGiven = line.mean || line.sd || !line.meanColumn.empty() || !line.sdColumn.empty();
    const std::string from = Key(line.from);
    if (from.empty()) {
        options.source = distributionGiven ? batch::ScoreSource::raw : batch::ScoreSource::columnsScale;
    } else if (from == "raw") {
        options.source = batch::ScoreSource::raw;
    } else if (from == batch::kPercentileRankKey) {
        options.source = batch::ScoreSource::percentileRank;
    } else if (const ScoreScale *scale = ScaleNamed(from)) {
        options.source = batch::ScoreSource::scale;
        options.scale = scale->id;
    } else {
        problem = Fill(Translated(texts::kUnknownScale), {line.from});
        return false;
    }

    if (options.source != batch::ScoreSource::raw) {
        if (distributionGiven) problem = Translated(texts::kDistributionNeedsRaw);
        return !distributionGiven;
    }
    if (line.mean && !line.meanColumn.empty()) problem = Translated(texts::kMeanTwice);
    if (line.sd && !line.sdColumn.empty()) problem = Translated(texts::kSdTwice);
    if (!problem.empty()) return false;
    if (!(line.mean || !line.meanColumn.empty()) || !(line.sd || !line.sdColumn.empty())) {
        problem = Translated(texts::kRawNeedsDistribution);
        return false;
    }
    double number = 0;
    if (line.mean) {
        if (!ReadNumber("--mean", *line.mean, number, problem)) return false;
        options.mean = number;
    }
    if (line.sd) {
        if (!ReadNumber("--sd", *line.sd, number, problem)) return false;
        options.sd = number;
    }
    if (!line.meanColumn.empty()) options.meanColumn = batch::ColumnChoice{line.meanColumn};
    if (!line.sdColumn.empty()) options.sdColumn = batch::ColumnChoice{line.sdColumn};
    return true;
}

}  // namespace

bool MakeBatchOptions(const CommandLine &line, batch::BatchOptions &options, std::string &problem) {
    if (!ReadSource(line, options, problem)) return false;
    if (!line.column.empty()) options.scoreColumn = batch::ColumnChoice{line.column};
    if (line.to && !ReadOutputs(*line.to, options.outputs, problem)) return false;
    options.method = line.exact ? NormalCurveMethod::exact : NormalCurveMethod::classic;
    if (!ReadDelimiter(line.delimiter, options.delimiter, problem)) return false;
    if (line.missing) options.missingMarkers = ReadMissing(*line.missing);
    if (!ReadEncoding(line.encoding, options.encoding, problem)) return false;
    if (line.decimalComma && line.decimalPoint) {
        problem = Translated(texts::kBothDecimalMarks);
        return false;
    }
    if (line.decimalComma || line.decimalPoint) options.decimalComma = line.decimalComma;

    // Reading and writing are light; the conversions share the cores.
    const unsigned cores = std::thread::hardware_concurrency();
    options.pipeline.workers = cores <= 1 ? 0 : std::min(cores, 8u);
    options.pipeline.blocksInFlight = options.pipeline.workers + 2;
    return true;
}

}  // namespace morvane::cli
