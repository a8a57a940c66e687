// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/report_text.h"

#include "engine/number_text.h"
#include "engine/profile.h"

namespace morvane {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// How a report names a score on each linear scale, with its article.
std::string_view ScoreNoun(ScaleId scale) {
    switch (scale) {
        case ScaleId::z:
            return "a z score";
        case ScaleId::t:
            return "a T score";
        case ScaleId::wechsler:
            return "a Wechsler IQ";
        case ScaleId::nce:
            return "an NCE";
        case ScaleId::ceeb:
            return "a CEEB score";
        case ScaleId::agct:
            return "an AGCT score";
        case ScaleId::percentile:
            return "a percentile rank";
    }
    return "a score";
}

std::string Capitalised(std::string_view text) {
    std::string out(text);
    if (!out.empty() && out.front() >= 'a' && out.front() <= 'z') out.front() = char(out.front() - 'a' + 'A');
    return out;
}

// The score as its row shows it; a score held at a limit is "199 or more".
std::string ScoreWords(const ShownScore &score, double z) {
    if (!score.held) return score.text;
    return score.text.substr(0, score.text.size() - 1) + (z > 0 ? " or more" : " or less");
}

std::string IntervalWords(const ScoreProfile &profile, const ProfileRow &row) {
    if (!profile.interval) return {};
    const IntervalSettings &settings = *profile.settings.interval;
    std::string words = "; " + std::to_string(LevelOf(settings.level).percent) + " % CI " + row.interval;
    if (settings.aroundTrueScore) words += " around the estimated true score";
    return words;
}

}  // namespace

std::string_view OrdinalSuffix(std::string_view number) {
    if (number.empty() || !IsDigit(number.back())) return "th";
    const bool twoWholeDigits = number.size() >= 2 && IsDigit(number[number.size() - 2]) &&
                                number.find('.') == std::string_view::npos;
    if (twoWholeDigits && number[number.size() - 2] == '1') return "th";
    switch (number.back()) {
        case '1':
            return "st";
        case '2':
            return "nd";
        case '3':
            return "rd";
        default:
            return "th";
    }
}

std::string PercentilePosition(std::string_view percentileText) {
    std::string_view where = "at";
    if (percentileText.starts_with("< ")) where = "below";
    if (percentileText.starts_with("> ")) where = "above";
    if (where != "at") percentileText.remove_prefix(2);
    return std::string(where) + " the " + std::string(percentileText) +
           std::string(OrdinalSuffix(percentileText)) + " percentile";
}

std::string ReportSentence(const ConversionInput &input, const ScoreProfile &profile) {
    const ProfileRow &standardRow = profile[ProfileScale::wechsler];
    const std::string range = "in the " + std::string(profile.band->label) + " range (" +
                              std::string(BandSystemOf(profile.settings.bandSystem).shortName) + ")";
    const std::string position = PercentilePosition(profile.percentileText);
    const std::string asStandard = "a Wechsler IQ of " + ScoreWords(standardRow.score, profile.z);

    std::string sentence;
    if (const auto *raw = std::get_if<RawScoreInput>(&input)) {
        sentence = "A raw score of " + PlainDecimal(raw->score) + " (mean " + PlainDecimal(raw->mean) +
                   ", SD " + PlainDecimal(raw->sd) + ") is " + asStandard + " and falls " + position + ", " +
                   range + IntervalWords(profile, standardRow);
    } else {
        const auto &standard = std::get<StandardScoreInput>(input);
        const std::string subject = Capitalised(ScoreNoun(standard.scale)) + " of ";
        if (standard.scale == ScaleId::percentile) {
            sentence = subject + PlainDecimal(standard.value) + " is " + asStandard + ", " + range +
                       IntervalWords(profile, standardRow);
        } else {
            const ProfileRow &row = profile[static_cast<ProfileScale>(ScaleIndex(standard.scale))];
            sentence = subject + ScoreWords(row.score, profile.z) + " falls " + position + ", " + range +
                       IntervalWords(profile, row);
        }
    }
    return sentence + ".";
}

}  // namespace morvane
