// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/case/case_results.h"

#include <cmath>

#include "engine/case/case_age.h"
#include "engine/normal_curve.h"
#include "engine/number_text.h"
#include "engine/stats/composite.h"
#include "engine/stats/low_score_base_rate.h"

namespace morvane {
namespace {

// Where a test's scale puts its scores, and how its own numbers are written.
struct ScaleReading {
    ConversionInput input;
    std::optional<ScaleId> shownOn;  // the interval's ends on this scale
    std::optional<OwnScale> own;     // or on this own scale
    bool percentile = false;         // or as percentile ranks
};

RowProblem ReadScore(const CaseTest &test, ScaleReading &reading) {
    if (test.score.find_first_not_of(" \t") == std::string::npos) return RowProblem::noScore;
    const std::optional<double> score = StrictNumber(test.score);
    if (!score) return RowProblem::scoreNotANumber;
    if (test.scale == "raw" || test.scale == "own") {
        const std::optional<double> mean = StrictNumber(test.mean), sd = StrictNumber(test.sd);
        if (!mean || !sd) return RowProblem::noNorm;
        if (!(*sd > 0)) return RowProblem::normSdNotPositive;
        reading.own = OwnScale{*mean, *sd};
        reading.input = test.scale == "raw"
                            ? ConversionInput{RawScoreInput{*score, *mean, *sd}}
                            : ConversionInput{StandardScoreInput{ScaleId::z, (*score - *mean) / *sd}};
        return RowProblem::none;
    }
    const ScoreScale *scale = ScaleByKey(test.scale, Appearance::form | Appearance::profile);
    if (!scale) return RowProblem::scoreOutOfRange;
    if (scale->kind == ScaleKind::percentile) {
        // Manuals print ranks such as 0.5 and 99.9; only 0 and 100 have no z.
        if (!(*score > 0 && *score < 100)) return RowProblem::scoreOutOfRange;
        reading.percentile = true;
        reading.input = StandardScoreInput{scale->id, *score};
        return RowProblem::none;
    }
    if (!scale->isLinear()) return RowProblem::scoreOutOfRange;
    if (!(*score >= scale->lower && *score <= scale->upper)) return RowProblem::scoreOutOfRange;
    reading.shownOn = scale->id;
    // A conversion starts from the form's scales; a scaled score comes as its z.
    reading.input = scale->appearsIn(Appearance::form)
                        ? StandardScoreInput{scale->id, *score}
                        : StandardScoreInput{ScaleId::z, (*score - scale->mean) / scale->sd};
    return RowProblem::none;
}

std::string MessageOf(RowProblem problem) {
    switch (problem) {
        case RowProblem::none:
            return {};
        case RowProblem::noScore:
            return "No score.";
        case RowProblem::scoreNotANumber:
            return "The score is not a number.";
        case RowProblem::scoreOutOfRange:
            return "The score is outside its scale's range.";
        case RowProblem::noNorm:
            return "A raw score or own scale needs its mean and SD.";
        case RowProblem::normSdNotPositive:
            return "The SD must be above 0.";
        case RowProblem::badReliability:
            return "The reliability must be a number between 0 and 1.";
        case RowProblem::partsUnreadable:
            return "A test of the composite has no result.";
        case RowProblem::noCorrelations:
            return "A composite needs the tests' intercorrelations.";
        case RowProblem::compositeRefused:
            return "These correlations give the composite no variance.";
    }
    return {};
}

ProfileSettings SettingsOf(const CaseSettings &settings, std::optional<double> reliability) {
    ProfileSettings profile;
    profile.bandSystem = BandSystemByKey(settings.bandSystem);
    if (reliability)
        profile.interval = IntervalSettings{*reliability, LevelByPercent(settings.confidenceLevel),
                                            settings.aroundTrueScore};
    return profile;
}

// The results a profile gives, with the interval's ends on the row's scale.
void Fill(RowResult &row, const ScoreProfile &profile, const ScaleReading &reading) {
    row.z = profile.z;
    row.zText = profile[ScaleId::z].score.text;
    row.percentile = profile.percentileText;
    row.range = EnglishWording().text(profile.band->label);
    if (const auto &interval = profile.interval) {
        auto end = [&](double z) {
            if (reading.percentile) return PercentileText(100 * ExactProportionBelow(z));
            if (reading.shownOn) return ScoreOn(*reading.shownOn, z).text;
            return ScoreOn(ScaleId::own, z, reading.own).text;
        };
        row.low = end(interval->lower);
        row.lowZ = interval->lower;
        row.highZ = interval->upper;
        row.high = end(interval->upper);
    }
}

RowResult TestRow(const CaseTest &test, const CaseSettings &settings) {
    RowResult row;
    row.name = test.name;
    row.domain = test.domain;
    row.scale = test.scale;
    row.score = test.score;
    ScaleReading reading{StandardScoreInput{ScaleId::z, 0}, {}, {}, false};
    row.problem = ReadScore(test, reading);
    if (row.problem == RowProblem::none && !test.reliability.empty()) {
        const ReliabilityReading reliability = ReadReliability(test.reliability);
        if (reliability.problem == ReliabilityProblem::none)
            row.reliability = reliability.value;
        else
            row.problem = RowProblem::badReliability;
    }
    row.message = MessageOf(row.problem);
    if (row.problem != RowProblem::none) return row;
    Fill(row, MakeProfile(reading.input, SettingsOf(settings, row.reliability)), reading);
    return row;
}

std::optional<CorrelationMatrix> CorrelationsAmong(const CaseCorrelations &correlations,
                                                   const std::vector<std::size_t> &tests) {
    if (!correlations.matrix.empty()) {
        const auto matrix = CorrelationMatrix::FromRows(correlations.matrix);
        if (matrix) return matrix->Among(tests);
    }
    if (correlations.average) return CorrelationMatrix::Uniform(tests.size(), *correlations.average);
    return std::nullopt;
}

RowResult CompositeRow(const CaseComposite &composite, const Case &theCase,
                       const std::vector<RowResult> &tests) {
    RowResult row;
    row.name = composite.name;
    row.domain = "composite";
    row.scale = "wechsler";
    row.isComposite = true;
    std::vector<double> z;
    std::vector<std::optional<double>> reliabilities;
    for (std::size_t part : composite.tests) {
        if (part >= tests.size() || tests[part].problem != RowProblem::none) {
            row.problem = RowProblem::partsUnreadable;
            break;
        }
        z.push_back(tests[part].z);
        reliabilities.push_back(tests[part].reliability);
    }
    std::optional<CompositeScore> score;
    if (row.problem == RowProblem::none) {
        const auto correlations = CorrelationsAmong(theCase.correlations, composite.tests);
        if (!correlations)
            row.problem = RowProblem::noCorrelations;
        else if (!(score = MakeComposite(z, *correlations, reliabilities)))
            row.problem = RowProblem::compositeRefused;
    }
    row.message = MessageOf(row.problem);
    if (!score) return row;
    row.reliability = score->reliability;
    const ScoreProfile profile = CompositeProfile(*score, SettingsOf(theCase.settings, score->reliability));
    row.score = profile[ScaleId::wechsler].score.text;
    Fill(row, profile,
         ScaleReading{
             StandardScoreInput{ScaleId::wechsler, score->standardScore}, ScaleId::wechsler, {}, false});
    return row;
}

std::string Ordinal(double value) {
    const std::string number = PlainDecimal(value);
    if (number.find('.') != std::string::npos) return number + "th";
    const long whole = std::lround(value);
    if (whole % 100 >= 11 && whole % 100 <= 13) return number + "th";
    switch (whole % 10) {
        case 1:
            return number + "st";
        case 2:
            return number + "nd";
        case 3:
            return number + "rd";
        default:
            return number + "th";
    }
}

LowScoreCount CountLowScores(const Case &theCase, const std::vector<RowResult> &rows) {
    const CaseCutOff &cutOff = theCase.settings.cutOff;
    const double c = cutOff.scale == "z" ? cutOff.value : ExactZFromProportion(cutOff.value / 100);
    LowScoreCount count;
    std::vector<std::size_t> scored;
    for (std::size_t i = 0; i < theCase.tests.size(); ++i) {
        if (rows[i].problem != RowProblem::none) continue;
        scored.push_back(i);
        if (rows[i].z <= c) ++count.low;
    }
    count.tests = static_cast<int>(scored.size());
    const std::string where = CutOffText(cutOff);
    if (count.low == 0) {
        count.sentence = "None of " + std::to_string(count.tests) + " scores is at or below " + where + ".";
        return count;
    }
    count.sentence = std::to_string(count.low) + " of " + std::to_string(count.tests) +
                     (count.low == 1 ? " score is" : " scores are") + " at or below " + where;
    const auto &correlations = theCase.correlations;
    if (!correlations.matrix.empty()) {
        if (const auto matrix = CorrelationsAmong(correlations, scored)) {
            const auto simulated = SimulateLowScoreBaseRate(
                *matrix, count.low, c, theCase.settings.simulationTrials, theCase.settings.simulationStart);
            if (simulated) {
                count.share = simulated->share;
                count.simulated = true;
            }
        }
    } else if (correlations.average) {
        count.share = ExactLowScoreBaseRate(count.tests, count.low, c, *correlations.average);
    }
    if (count.share)
        count.sentence +=
            "; " + PercentileText(100 * *count.share) + " % of healthy people show at least as many" +
            (count.simulated
                 ? " (Monte Carlo, " + std::to_string(theCase.settings.simulationTrials) + " draws)."
                 : ".");
    else
        count.sentence +=
            "; how common that is needs the tests' intercorrelations (an average r of 0 or more, or a "
            "positive definite matrix).";
    return count;
}

}  // namespace

std::string CutOffText(const CaseCutOff &cutOff) {
    if (cutOff.scale == "z") return PlainDecimal(cutOff.value) + " SD";
    return "the " + Ordinal(cutOff.value) + " percentile";
}

CaseResults ResultsOf(const Case &theCase) {
    CaseResults results;
    const auto birth = ReadIsoDate(theCase.person.birthDate), testing = ReadIsoDate(theCase.person.testDate);
    if (birth && testing)
        if (const auto age = AgeAt(*birth, *testing)) results.age = AgeText(*age);

    for (const CaseTest &test : theCase.tests) results.rows.push_back(TestRow(test, theCase.settings));

    std::vector<IpsativeScore> scores;
    std::vector<std::size_t> compared;
    for (std::size_t i = 0; i < results.rows.size(); ++i) {
        const RowResult &row = results.rows[i];
        if (row.problem != RowProblem::none || !row.reliability) continue;
        scores.push_back({row.z, *row.reliability, theCase.tests[i].inMean});
        compared.push_back(i);
        results.ipsativeCount += theCase.tests[i].inMean;
    }
    results.ipsative =
        Ipsative(scores, {LevelByPercent(theCase.settings.confidenceLevel), theCase.settings.bonferroni});
    if (results.ipsative)
        for (std::size_t n = 0; n < compared.size(); ++n)
            results.rows[compared[n]].deviation = results.ipsative->scores[n].deviation;

    results.lowScores = CountLowScores(theCase, results.rows);
    const std::vector<RowResult> tests = results.rows;
    for (const CaseComposite &composite : theCase.composites)
        results.rows.push_back(CompositeRow(composite, theCase, tests));
    return results;
}

}  // namespace morvane
