// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <map>

#include "compare/compare_form.h"
#include "engine/stats/stats_text.h"
#include "ui/desktop_wording.h"

namespace morvane {
namespace {

// Turns what is typed into the form into a comparison, by one path for two scores and another for
// a change between two testings. Each path reads its number fields, gathers the engine's settings,
// has these and the scores checked, and puts a refusal at the field it concerns. Only when nothing
// is refused, missing or unreadable does it run the calculation and store the outcome in
// comparison_. An early return leaves comparison_ as it was, and a leftover entry in refusals_
// stops the calculation, so both have to be cleared before a path runs.
ScaleId ScaleIn(const QComboBox *box) {
    const ScoreScale *scale = ScaleByKey(box->currentData().toString().toStdString());
    return scale ? scale->id : ScaleId::wechsler;
}

QString Message(const stats::StatsRefusal &refusal) {
    return QString::fromStdString(stats::StatsRefusalMessage(refusal, DesktopWording::instance()));
}

// simplified() trims the ends and turns inner runs of white space into one space, so a name of
// blanks alone gets the fallback.
QString NameOr(const QLineEdit *field, const MarkedText &fallback) {
    const QString name = field->text().simplified();
    return name.isEmpty() ? Translated(fallback) : name;
}

// An input without an entry in the map gets the fallback, so a refusal that concerns no listed
// field still shows up somewhere.
QWidget *FieldFor(const std::map<stats::StatsInput, QWidget *> &fields, stats::StatsInput input,
                  QWidget *fallback) {
    const auto found = fields.find(input);
    return found == fields.end() ? fallback : found->second;
}

}  // namespace

void CompareForm::readTwoScores() {
    std::optional<double> a, b, rA, rB, rAB, n;
    bool numbers = readNumber(scoreA_, a);
    // The read has to stand before "&& numbers": the other way round, one bad field would skip the
    // reading of those after it, with their values and messages.
    numbers = readNumber(reliabilityA_, rA) && numbers;
    numbers = readNumber(scoreB_, b) && numbers;
    numbers = readNumber(reliabilityB_, rB) && numbers;
    numbers = readNumber(correlation_, rAB) && numbers;
    numbers = readNumber(sampleSize_, n) && numbers;

    stats::DifferenceSettings settings;
    settings.metric = ScaleIn(metric_);
    settings.level = LevelByPercent(level_->currentData().toInt());
    settings.tails = oneTailed_->isChecked() ? stats::Tails::one : stats::Tails::two;
    // A reliability not typed yet stands in as a harmless .5, so that what is
    // typed is judged already; the ceiling of r_AB waits for both.
    settings.reliabilityA = rA.value_or(0.5);
    settings.reliabilityB = rB.value_or(0.5);
    if (rA && rB) settings.correlation = rAB;
    settings.sampleSize = n;
    if (n && !rAB) settings.correlation.reset();
    const std::map<stats::StatsInput, QWidget *> fields{{stats::StatsInput::reliabilityA, reliabilityA_},
                                                        {stats::StatsInput::reliabilityB, reliabilityB_},
                                                        {stats::StatsInput::correlation, correlation_},
                                                        {stats::StatsInput::sampleSize, sampleSize_},
                                                        {stats::StatsInput::metric, metric_},
                                                        {stats::StatsInput::scoreA, scoreA_},
                                                        {stats::StatsInput::scoreB, scoreB_}};
    if (const auto refusal = stats::CheckDifferenceSettings(settings))
        refuse(FieldFor(fields, refusal->input, metric_), Message(*refusal));
    // With a reliability still missing, the correlation was left out of the settings above and so
    // went unchecked. Its plain range is tested here: 1.2 is refused at once, and so is exactly 1,
    // as both ends are excluded.
    if (rAB && (!rA || !rB) && !(*rAB > -1 && *rAB < 1))
        refuse(correlation_, Message(stats::Refused(stats::StatsReason::correlationOutOfRange,
                                                    stats::StatsInput::correlation)));
    const ScaleId scaleA = ScaleIn(scaleA_), scaleB = ScaleIn(scaleB_);
    // Each score is converted just to learn whether the metric refuses it; CompareScores later
    // gets the score on its own scale. A and B are tested apart, so one is judged while the other
    // is still empty.
    if (a) {
        if (const auto refusal =
                stats::ToMetric({scaleA, *a}, settings.metric, stats::StatsInput::scoreA).refusal)
            refuse(scoreA_, Message(*refusal));
    }
    if (b) {
        if (const auto refusal =
                stats::ToMetric({scaleB, *b}, settings.metric, stats::StatsInput::scoreB).refusal)
            refuse(scoreB_, Message(*refusal));
    }
    // The correlation and the sample size are optional and do not count as missing.
    missing_ = !a || !b || !rA || !rB;
    if (!numbers || missing_ || !refusals_.isEmpty()) return;

    settings.correlation = rAB;
    Comparison comparison;
    comparison.mode = CompareMode::twoScores;
    comparison.metric = settings.metric;
    comparison.level = settings.level;
    comparison.tails = settings.tails;
    // The text is kept beside the number because the report quotes a score as it was typed.
    comparison.first = {NameOr(nameA_, stats::kScoreAName), {scaleA, *a}, scoreA_->text().trimmed()};
    comparison.second = {NameOr(nameB_, stats::kScoreBName), {scaleB, *b}, scoreB_->text().trimmed()};
    comparison.firstReliability = *rA;
    comparison.secondReliability = *rB;
    const stats::DifferenceOutcome outcome =
        stats::CompareScores(comparison.first.given, comparison.second.given, settings);
    if (outcome.refusal) {
        refuse(FieldFor(fields, outcome.refusal->input, scoreA_), Message(*outcome.refusal));
        return;
    }
    comparison.differenceSettings = settings;
    comparison.difference = outcome.result;
    comparison_ = comparison;
}

void CompareForm::readChange() {
    std::optional<double> x1, x2, r, sd1, sd2, practice, mean1, mean2;
    bool numbers = readNumber(before_, x1);
    numbers = readNumber(after_, x2) && numbers;
    numbers = readNumber(retest_, r) && numbers;
    numbers = readNumber(sd1_, sd1) && numbers;
    numbers = readNumber(sd2_, sd2) && numbers;
    // Disabled fields are not read, so text left in them neither blocks the comparison nor reaches
    // the settings. mean1_ answers for both means here.
    if (practice_->isEnabled()) numbers = readNumber(practice_, practice) && numbers;
    if (mean1_->isEnabled()) {
        numbers = readNumber(mean1_, mean1) && numbers;
        numbers = readNumber(mean2_, mean2) && numbers;
    }

    stats::ChangeSettings settings;
    settings.metric = ScaleIn(metric_);
    settings.level = LevelByPercent(level_->currentData().toInt());
    settings.tails = oneTailed_->isChecked() ? stats::Tails::one : stats::Tails::two;
    settings.method = method();
    settings.better = higherIsBetter_->isChecked() ? stats::Better::higher : stats::Better::lower;
    // The .5 only lets the other settings be checked while the retest value is missing. It reaches
    // no result, since missing_ ends the function first.
    settings.retest = r.value_or(0.5);
    // The retest statistics are typed in the scale's units, as a test's
    // manual gives them; the engine takes them on the common metric.
    const ScaleId scale = ScaleIn(changeScale_);
    const stats::ScoreUnits units{scale, 0, 1};
    const auto spread = [&](const std::optional<double> &v) -> std::optional<double> {
        if (!v) return std::nullopt;
        return stats::SpreadToMetric(units, *v, settings.metric);
    };
    const auto level = [&](const std::optional<double> &v) -> std::optional<double> {
        if (!v) return std::nullopt;
        return stats::LevelToMetric(units, *v, settings.metric);
    };
    // An empty field stays empty through both conversions and does not turn into 0. Standard
    // deviations and practice are converted as distances, the means as positions on the scale.
    settings.sd1 = spread(sd1);
    settings.sd2 = spread(sd2);
    settings.practice = spread(practice);
    settings.mean1 = level(mean1);
    settings.mean2 = level(mean2);
    missing_ = !x1 || !x2 || !r;
    // A refusal about the means goes to mean 1 while that is empty, otherwise to mean 2.
    const std::map<stats::StatsInput, QWidget *> fields{{stats::StatsInput::retest, retest_},
                                                        {stats::StatsInput::sd1, sd1_},
                                                        {stats::StatsInput::sd2, sd2_},
                                                        {stats::StatsInput::practice, practice_},
                                                        {stats::StatsInput::means, mean1 ? mean2_ : mean1_},
                                                        {stats::StatsInput::metric, metric_},
                                                        {stats::StatsInput::before, before_},
                                                        {stats::StatsInput::after, after_}};
    if (const auto refusal = stats::CheckChangeSettings(settings)) {
        // What a method still needs is said once the scores are there, not
        // on an empty form.
        const bool needsMore = refusal->reason == stats::StatsReason::practiceMissing ||
                               refusal->reason == stats::StatsReason::meansMissing;
        // A missing practice value or mean is reported only when both scores and the retest value
        // are there; any other refusal shows at once.
        if (!needsMore || !missing_) refuse(FieldFor(fields, refusal->input, metric_), Message(*refusal));
        // This has to follow the test above, which looks at whether a score or the retest value
        // was missing. Set earlier, it would silence the message.
        if (needsMore) missing_ = true;
    }
    if (x1) {
        if (const auto refusal =
                stats::ToMetric({scale, *x1}, settings.metric, stats::StatsInput::before).refusal)
            refuse(before_, Message(*refusal));
    }
    if (x2) {
        if (const auto refusal =
                stats::ToMetric({scale, *x2}, settings.metric, stats::StatsInput::after).refusal)
            refuse(after_, Message(*refusal));
    }
    if (!numbers || missing_ || !refusals_.isEmpty()) return;

    Comparison comparison;
    comparison.mode = CompareMode::change;
    comparison.metric = settings.metric;
    comparison.level = settings.level;
    comparison.tails = settings.tails;
    comparison.first = {Translated(stats::kBeforeName), {scale, *x1}, before_->text().trimmed()};
    comparison.second = {Translated(stats::kAfterName), {scale, *x2}, after_->text().trimmed()};
    // One retest value serves as the reliability of both testings, so the picture draws both
    // intervals equally wide.
    comparison.firstReliability = *r;
    comparison.secondReliability = *r;
    const stats::ChangeOutcome outcome =
        stats::MeasureChange(comparison.first.given, comparison.second.given, settings);
    if (outcome.refusal) {
        refuse(FieldFor(fields, outcome.refusal->input, before_), Message(*outcome.refusal));
        return;
    }
    comparison.changeSettings = settings;
    comparison.change = outcome.result;
    comparison_ = comparison;
}

}  // namespace morvane
