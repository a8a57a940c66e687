// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/report_text.h"

#include <optional>

#include "engine/number_text.h"
#include "engine/profile.h"

namespace morvane {
namespace {

//: An ordinal number ending in 1, as in "the 21st percentile". A language that writes percentile ranks
//: without an ordinal ending keeps %1 alone.
constexpr MarkedText kFirst = MarkText("morvane::ReportSentence", "%1st");
//: An ordinal number ending in 2, as in "the 2.2nd percentile".
constexpr MarkedText kSecond = MarkText("morvane::ReportSentence", "%1nd");
//: An ordinal number ending in 3, as in "the 93.3rd percentile".
constexpr MarkedText kThird = MarkText("morvane::ReportSentence", "%1rd");
//: Any other ordinal number, as in "the 97.7th percentile".
constexpr MarkedText kOther = MarkText("morvane::ReportSentence", "%1th");

//: Where the score falls; %1 is the percentile rank as an ordinal, "97.7th".
constexpr MarkedText kAtPercentile = MarkText("morvane::ReportSentence", "at the %1 percentile");
//: Where a score below the lowest rank shown falls; %1 is "0.1st".
constexpr MarkedText kBelowPercentile = MarkText("morvane::ReportSentence", "below the %1 percentile");
//: Where a score above the highest rank shown falls; %1 is "99.9th".
constexpr MarkedText kAbovePercentile = MarkText("morvane::ReportSentence", "above the %1 percentile");

//: %1 is the label of the descriptive range, "exceptionally high"; %2 the short name of its system, "AACN".
constexpr MarkedText kInRange = MarkText("morvane::ReportSentence", "in the %1 range (%2)");
//: A score held at the top of its scale: "199 or more".
constexpr MarkedText kOrMore = MarkText("morvane::ReportSentence", "%1 or more");
//: A score held at the bottom of its scale: "1 or less".
constexpr MarkedText kOrLess = MarkText("morvane::ReportSentence", "%1 or less");
//: The end of the sentence with a confidence interval: %1 is the level, "95"; %2 the interval, "123–137";
//: %3 the reliability it was computed with, ".96".
constexpr MarkedText kInterval = MarkText("morvane::ReportSentence", "; %1 % CI %2 (r = %3)");
//: The same around the estimated true score.
constexpr MarkedText kTrueScoreInterval =
    MarkText("morvane::ReportSentence", "; %1 % CI %2 around the estimated true score (r = %3)");
//: The test's name before the sentence: %1 "WISC-V FSIQ", %2 the sentence, "A Wechsler IQ of 130 falls …".
constexpr MarkedText kOnTest = MarkText("morvane::ReportSentence", "%1: %2");

// A raw score or a percentile rank may come from any test, so the score with
// mean 100 and SD 15 it comes to is a standard score, not a Wechsler IQ.
//: %1 the raw score, %2 its mean, %3 its SD, %4 the standard score (mean 100, SD 15), %5 where it falls
//: ("at the 97.7th percentile"), %6 the range ("in the average range (AACN)"), %7 the interval or nothing.
constexpr MarkedText kRawSentence =
    MarkText("morvane::ReportSentence",
             "A raw score of %1 (mean %2, SD %3) is a standard score of %4 and falls %5, %6%7.");
//: %1 the percentile rank entered, %2 the standard score (mean 100, SD 15), %3 the range, %4 the interval or
//: nothing.
constexpr MarkedText kPercentileSentence =
    MarkText("morvane::ReportSentence", "A percentile rank of %1 is a standard score of %2, %3%4.");

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The score as its row shows it; a score held at a limit is "199 or more".
std::string ScoreWords(const ShownScore &score, double z, const Wording &wording) {
    if (!score.held) return score.text;
    return wording.compose(z > 0 ? kOrMore : kOrLess, {score.text.substr(0, score.text.size() - 1)});
}

std::string IntervalWords(const ScoreProfile &profile, const ProfileRow &row, const Wording &wording) {
    if (!profile.interval) return {};
    const IntervalSettings &settings = *profile.settings.interval;
    return wording.compose(settings.aroundTrueScore ? kTrueScoreInterval : kInterval,
                           {std::to_string(LevelOf(settings.level).percent), row.interval,
                            ReliabilityText(settings.reliability, wording)});
}

std::string SentenceWithoutTest(const ConversionInput &input, const ScoreProfile &profile,
                                const Wording &wording);

}  // namespace

// A reliability as journals print it: APA style (Publication Manual, 7th ed.,
// 2020, section 6.36) drops the leading zero of a number that cannot exceed 1
// (".96"); where the decimal mark is a comma,
// ",96" would be read as a slip, so the zero stays ("0,96").
std::string ReliabilityText(double reliability, const Wording &wording) {
    std::string plain = PlainDecimal(reliability);
    const bool decimalPoint = wording.number("0.5").find('.') != std::string::npos;
    if (decimalPoint && plain.starts_with("0.")) plain.erase(0, 1);
    return wording.number(plain);
}

std::string_view OrdinalSuffix(std::string_view number) {
    if (number.empty() || !IsDigit(number.back())) return "th";
    const bool twoWholeDigits = number.size() >= 2 && IsDigit(number[number.size() - 2]) &&
                                number.find_first_of(".,") == std::string_view::npos;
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

std::string OrdinalNumber(std::string_view number, const Wording &wording) {
    const std::string_view suffix = OrdinalSuffix(number);
    const MarkedText &pattern = suffix == "st"   ? kFirst
                                : suffix == "nd" ? kSecond
                                : suffix == "rd" ? kThird
                                                 : kOther;
    return wording.compose(pattern, {number});
}

std::string PercentilePosition(std::string_view percentileText, const Wording &wording) {
    const MarkedText *where = &kAtPercentile;
    if (percentileText.starts_with("< ")) where = &kBelowPercentile;
    if (percentileText.starts_with("> ")) where = &kAbovePercentile;
    if (where != &kAtPercentile) percentileText.remove_prefix(2);
    return wording.compose(*where, {OrdinalNumber(percentileText, wording)});
}

std::string ReportSentence(const ConversionInput &input, const ScoreProfile &profile, const Wording &wording,
                           std::string_view testName) {
    std::string sentence = SentenceWithoutTest(input, profile, wording);
    if (testName.empty()) return sentence;
    return wording.compose(kOnTest, {testName, sentence});
}

namespace {

std::string SentenceWithoutTest(const ConversionInput &input, const ScoreProfile &profile,
                                const Wording &wording) {
    const ProfileRow &standardRow = profile[ScaleId::wechsler];
    const std::string range =
        wording.compose(kInRange, {wording.text(profile.band->label),
                                   wording.text(BandSystemOf(profile.settings.bandSystem).shortName)});
    const std::string position = PercentilePosition(profile.percentileText, wording);
    const std::string standard = ScoreWords(standardRow.score, profile.z, wording);

    if (const auto *raw = std::get_if<RawScoreInput>(&input)) {
        return wording.compose(
            kRawSentence, {wording.number(PlainDecimal(raw->score)), wording.number(PlainDecimal(raw->mean)),
                           wording.number(PlainDecimal(raw->sd)), standard, position, range,
                           IntervalWords(profile, standardRow, wording)});
    }
    const auto &entered = std::get<StandardScoreInput>(input);
    const std::optional<MarkedText> &sentence = ScaleOf(entered.scale).sentence;
    if (!sentence) {
        return wording.compose(kPercentileSentence, {wording.number(PlainDecimal(entered.value)), standard,
                                                     range, IntervalWords(profile, standardRow, wording)});
    }
    const ProfileRow &row = profile[entered.scale];
    return wording.compose(*sentence, {ScoreWords(row.score, profile.z, wording), position, range,
                                       IntervalWords(profile, row, wording)});
}

}  // namespace

}  // namespace morvane
