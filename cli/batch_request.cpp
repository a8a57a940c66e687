// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_request.h"

#include <algorithm>
#include <cctype>
#include <thread>

#include "cli/cli_texts.h"
#include "cli/scale_keys.h"
#include "cli/users_language.h"
#include "engine/batch/column_rule.h"
#include "engine/confidence_interval.h"
#include "engine/descriptive_bands.h"
#include "engine/number_reading.h"
#include "engine/wording.h"

namespace morvane::cli {
namespace {

// Turns the typed text of a command line into batch::BatchOptions. MakeBatchOptions calls one
// reader for each group of options, the score source first, and stops at the first one that fails.
// A reader that can fail returns false and leaves a translated message in problem, which has to be
// empty on entry because ReadSource also tests it for errors. After a failure the options may be
// partly filled. Options that were not typed mostly leave the matching field as the caller set it.
// Trimming here concerns spaces and tabs only, and text made of nothing else becomes empty.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// A number in either notation, so that "--mean 1,5" works as well as 1.5.
bool ReadNumber(const std::string &option, const std::string &text, double &number, std::string &problem) {
    const NumberReading read = morvane::ReadNumber(text, {DecimalMark::either, true});
    // A reading of another kind fails and leaves number untouched; the message names both the
    // option and the text.
    if (read.kind == NumberKind::number) {
        number = read.value;
        return true;
    }
    problem = FillIn(Translated(texts::kBadNumberOption), {option, text});
    return false;
}

// Empty text is a success that leaves delimiter as it was. Tab can be typed as a word or as a
// backslash and a t, since a real tab is awkward to type in a shell.
bool ReadDelimiter(const std::string &text, std::optional<char> &delimiter, std::string &problem) {
    if (text.empty()) return true;
    if (text == "tab" || text == "\\t") {
        delimiter = '\t';
        return true;
    }
    // A letter or digit would split the scores and words written; a quote
    // or a line end cannot separate fields; blanks are trimmed by readers.
    const auto c = text.empty() ? '\0' : text[0];
    // Tab is the one blank and the one control character let through. ";" passes, while ";;" fails
    // on its size, as does any character that takes several bytes in UTF-8. The casts matter
    // because isalnum and isspace are undefined for negative char values.
    if (text.size() != 1 || std::isalnum(static_cast<unsigned char>(c)) || c == '"' || c == '\'' ||
        (std::isspace(static_cast<unsigned char>(c)) && c != '\t') || static_cast<unsigned char>(c) >= 0x80 ||
        (static_cast<unsigned char>(c) < 0x20 && c != '\t')) {
        problem = FillIn(Translated(texts::kBadDelimiter), {text});
        return false;
    }
    delimiter = text[0];
    return true;
}

bool ReadOutputs(const std::string &list, std::vector<ScaleId> &outputs,
                 std::vector<batch::ProfileColumn> &more, std::string &problem) {
    // Both lists are emptied first, so the typed list replaces what they held instead of adding to
    // it.
    outputs.clear();
    more.clear();
    std::size_t start = 0;
    // The last item ends at list.size(), which sets start to size + 1 and ends the loop. For
    // "a,b", of size 3, start goes 0, 2, 4. An empty list still takes one pass, with an empty item
    // that is skipped.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string item = Trimmed(std::string_view(list).substr(start, comma - start));
        start = comma + 1;
        if (item.empty()) continue;
        const std::string key = batch::LooseName(item);
        // A scale found here that does not appear in the form is not an error yet: the same key is
        // then tried as a profile column.
        const ScoreScale *scale = ScaleByKey(key, Appearance::toOption);
        // The converter's scales are written as it writes them; the others
        // come from the score profile, with the percentile rank and range.
        if (scale && scale->appearsIn(Appearance::form)) {
            outputs.push_back(scale->id);
        } else if (const std::optional<batch::ProfileColumn> column = batch::ProfileColumnByKey(key)) {
            // Typed order is kept within each of the two lists, but not between them.
            more.push_back(*column);
        } else {
            problem = FillIn(Translated(texts::kUnknownOutputScale), {item, ScaleKeyList(ScaleKeys::output)});
            return false;
        }
    }
    // Reached with nothing in either list when the text held only commas and blanks.
    if (outputs.empty() && more.empty()) problem = Translated(texts::kEmptyOutputList);
    return !outputs.empty() || !more.empty();
}

// The range labels and the confidence interval the profile columns use.
bool ReadProfileChoices(const CommandLine &line, batch::ProfileCells &cells, std::string &problem) {
    if (line.ranges) {
        const std::string key = batch::LooseName(*line.ranges);
        if (key == "aacn") {
            cells.bands = BandSystem::aacn;
        } else if (key == "wisc-v" || key == "wisc5" || key == "wiscv") {
            cells.bands = BandSystem::wiscV;
        } else if (key == "wechsler") {
            cells.bands = BandSystem::traditionalWechsler;
        } else {
            problem = FillIn(Translated(texts::kUnknownRanges), {*line.ranges});
            return false;
        }
    }
    // Without a reliability there is no interval to compute. That is fine when nothing else about
    // the interval was typed, but a level or a true-score request on its own is an error.
    if (!line.reliability) {
        if (line.level || line.trueScore) problem = Translated(texts::kIntervalNeedsReliability);
        return !(line.level || line.trueScore);
    }
    const ReliabilityReading reliability = ReadReliability(Trimmed(*line.reliability));
    if (reliability.problem != ReliabilityProblem::none) {
        problem = FillIn(Translated(texts::kBadReliability), {*line.reliability});
        return false;
    }
    // Used when a reliability is given without a level.
    ConfidenceLevel level = ConfidenceLevel::p95;
    if (line.level) {
        const std::string text = Trimmed(*line.level);
        const auto known = std::find_if(
            kConfidenceLevels.begin(), kConfidenceLevels.end(), [&](const ConfidenceLevelInfo &info) {
                // The comparison is on exact text: "95" and "95%" match the 95 percent level, but
                // "95 %" and "95.0" do not.
                return text == std::to_string(info.percent) || text == std::to_string(info.percent) + "%";
            });
        if (known == kConfidenceLevels.end()) {
            problem = FillIn(Translated(texts::kBadLevel), {*line.level});
            return false;
        }
        level = known->id;
    }
    // Set only after both the reliability and the level were accepted, so a failure leaves no
    // half-made interval.
    cells.interval = IntervalSettings{reliability.value, level, line.trueScore};
    return true;
}

// Empty text means raw scores when a mean or SD was given, and otherwise the column's own scale.
// The scale argument is written only when the text names one; for the other sources it keeps its
// value.
bool ReadSourceOf(const std::string &text, bool distributionGiven, batch::ScoreSource &source, ScaleId &scale,
                  std::string &problem) {
    const std::string from = batch::LooseName(text);
    if (from.empty()) {
        source = distributionGiven ? batch::ScoreSource::raw : batch::ScoreSource::columnsScale;
    } else if (from == "raw") {
        source = batch::ScoreSource::raw;
    } else if (const ScoreScale *named = batch::ScaleNamedBy(from)) {
        source = batch::ScoreSource::scale;
        scale = named->id;
    } else {
        problem = FillIn(Translated(texts::kUnknownScale), {text, ScaleKeyList(ScaleKeys::input)});
        return false;
    }
    return true;
}

// The further score columns: one --from for all, or one for each.
bool ReadMoreScores(const CommandLine &line, bool distributionGiven, batch::BatchOptions &options,
                    std::string &problem) {
    // With three further columns there must be three sources or none. With none, the loop below
    // uses the main column's --from for all of them.
    if (!line.moreFroms.empty() && line.moreFroms.size() != line.moreColumns.size()) {
        problem = Translated(texts::kFromPerColumn);
        return false;
    }
    for (std::size_t k = 0; k < line.moreColumns.size(); ++k) {
        batch::MoreScoreColumn more{batch::ColumnChoice{line.moreColumns[k]}};
        const std::string &from = line.moreFroms.empty() ? line.from : line.moreFroms[k];
        if (!ReadSourceOf(from, distributionGiven, more.source, more.scale, problem)) return false;
        options.moreScores.push_back(more);
    }
    return true;
}

// Comma-separated like --to; an empty list turns the markers off.
std::vector<std::string> ReadMissing(const std::string &list) {
    std::vector<std::string> markers;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        std::string item = Trimmed(std::string_view(list).substr(start, comma - start));
        start = comma + 1;
        // Empty items are dropped, so "NA,,-99" yields the two markers "NA" and "-99".
        if (!item.empty()) markers.push_back(std::move(item));
    }
    return markers;
}

bool ReadEncoding(const std::string &text, batch::EncodingChoice &encoding, std::string &problem) {
    const std::string key = batch::LooseName(text);
    // No encoding typed: the caller's choice stands.
    if (key.empty()) return true;
    if (key == "utf-8" || key == "utf8") {
        encoding = batch::EncodingChoice::utf8;
    } else if (key == "windows-1252" || key == "cp1252") {
        encoding = batch::EncodingChoice::windows1252;
    } else if (key == "latin-1" || key == "latin1" || key == "iso-8859-1") {
        encoding = batch::EncodingChoice::latin1;
    } else {
        problem = FillIn(Translated(texts::kUnknownEncoding), {text});
        return false;
    }
    return true;
}

bool ReadSource(const CommandLine &line, batch::BatchOptions &options, std::string &problem) {
    // One of the four options is enough here; whether both a mean and an SD are present is checked
    // further down.
    const bool distributionGiven = line.mean || line.sd || !line.meanColumn.empty() || !line.sdColumn.empty();
    // The further columns are read first because the checks below must know whether any of them
    // holds raw scores.
    if (!ReadMoreScores(line, distributionGiven, options, problem)) return false;
    const bool otherRaw = std::any_of(
        options.moreScores.begin(), options.moreScores.end(),
        [](const batch::MoreScoreColumn &more) { return more.source == batch::ScoreSource::raw; });
    const std::string from = batch::LooseName(line.from);
    if (from.empty()) {
        options.source = distributionGiven ? batch::ScoreSource::raw : batch::ScoreSource::columnsScale;
    } else if (from == "raw") {
        options.source = batch::ScoreSource::raw;
    } else if (from == batch::kPercentileRankKey) {
        options.source = batch::ScoreSource::percentileRank;
    } else if (const ScoreScale *scale = batch::ScaleNamedBy(from)) {
        options.source = batch::ScoreSource::scale;
        options.scale = scale->id;
    } else {
        problem = FillIn(Translated(texts::kUnknownScale), {line.from, ScaleKeyList(ScaleKeys::input)});
        return false;
    }

    // A mean and SD serve raw scores only. If neither the main column nor a further one is raw,
    // giving them is reported instead of ignored; if just a further column is raw, they are still
    // required.
    if (options.source != batch::ScoreSource::raw && !otherRaw) {
        if (distributionGiven) problem = Translated(texts::kDistributionNeedsRaw);
        return !distributionGiven;
    }
    // Each figure may come from a fixed value or from a column, not both. If both figures are
    // doubled, the SD message replaces the one about the mean.
    if (line.mean && !line.meanColumn.empty()) problem = Translated(texts::kMeanTwice);
    if (line.sd && !line.sdColumn.empty()) problem = Translated(texts::kSdTwice);
    if (!problem.empty()) return false;
    // The two figures are judged separately, so a fixed mean together with a column of SDs is
    // accepted.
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
    // Without --to the output lists are not touched, whereas a typed but empty list is an error.
    if (line.to && !ReadOutputs(*line.to, options.outputs, options.profile.outputs, problem)) return false;
    if (!ReadProfileChoices(line, options.profile, problem)) return false;
    options.method = line.exact ? NormalCurveMethod::exact : NormalCurveMethod::classic;
    if (!ReadDelimiter(line.delimiter, options.delimiter, problem)) return false;
    // Leaving the option out keeps the markers already in options; typing an empty list replaces
    // them with none.
    if (line.missing) options.missingMarkers = ReadMissing(*line.missing);
    if (!ReadEncoding(line.encoding, options.encoding, problem)) return false;
    if (line.decimalComma && line.decimalPoint) {
        problem = Translated(texts::kBothDecimalMarks);
        return false;
    }
    // With neither flag the field keeps its earlier value. With one of them, decimalComma is true
    // for the comma and false for the point.
    if (line.decimalComma || line.decimalPoint) options.decimalComma = line.decimalComma;

    options.pipeline = batch::PipelineForThisMachine();
    return true;
}

}  // namespace morvane::cli
