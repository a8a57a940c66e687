// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare/compare_report.h"

#include <QCoreApplication>
#include <QMimeData>
#include <cmath>

#include "engine/number_text.h"
#include "engine/stats/stats_text.h"
#include "ui/desktop_wording.h"

namespace morvane {
namespace {

// Puts a finished comparison into words: a title, one sentence and a table of two columns, built
// by one function for two scores and by another for a change. MakeCompareReport chooses between
// them by the mode, and only the result of that mode is read. Scores go through MetricText and
// distances through SpreadText, which the picture uses as well, so its figures match those in the
// text. ToPlainText and ToHtml write out the same CompareReport, and CompareMimeData offers both
// forms together.
struct ReportWords {
    Q_DECLARE_TR_FUNCTIONS(morvane::CompareReport)
};

QString Local(const std::string &plain) { return LocalNumber(plain); }

// A z score counts whole standard deviations, so a single decimal would be coarse: 0.1 there is as
// much as 1.5 points where the standard deviation is 15.
std::size_t Decimals(ScaleId metric) { return metric == ScaleId::z ? 2 : 1; }

// Expects the finished text together with the value it was made from. A leading hyphen becomes a
// true minus sign, a positive value such as 3.5 gets a plus, and 0 stays without a sign.
QString Signed(const QString &number, double value) {
    if (number.startsWith(QLatin1Char('-'))) return QChar(0x2212) + number.mid(1);
    return value > 0 && number != Local(FixedDecimal(0, 1)) ? QLatin1Char('+') + number : number;
}

// Only a one-tailed test is named; a level without that addition is two-tailed.
QString LevelText(const Comparison &c) {
    const int percent = LevelOf(c.level).percent;
    if (c.tails == stats::Tails::one) return ReportWords::tr("%1 % level, one-tailed").arg(percent);
    return ReportWords::tr("%1 % level").arg(percent);
}

// The score as typed, with its scale's name where it is not the metric.
QString TypedText(const NamedScore &score, ScaleId metric) {
    const QString &typed = score.typed;
    // A score that carries no scale, or is already on the metric, is quoted just as typed.
    if (score.given.scale && *score.given.scale != metric)
        return ReportWords::tr("%1 %2").arg(Translated(ScaleOf(*score.given.scale).name), typed);
    return typed;
}

// Takes a proportion from 0 to 1: 0.123 becomes 12.3, without the percent sign, which the patterns
// add.
QString PercentText(double proportion) { return Local(FixedDecimal(100 * proportion, 1)); }

CompareReport DifferenceReport(const Comparison &c) {
    const stats::DifferenceResult &r = c.difference;
    const QString metricName = Translated(ScaleOf(c.metric).name);
    CompareReport report;
    report.title = ReportWords::tr("Difference between two scores, on the %1 metric").arg(metricName);
    // The sentence gives the size of the difference without its sign; the table keeps the sign.
    const QString difference = MetricText(std::fabs(r.difference), c.metric);
    const QString critical = SpreadText(r.critical, c.metric);
    const QString nameA = c.first.name, typedA = TypedText(c.first, c.metric);
    const QString nameB = c.second.name, typedB = TypedText(c.second, c.metric);
    const QString level = LevelText(c), p = PText(r.p);
    // The pattern depends on whether there is a base rate, on the tails and on whether the
    // difference is reliable. Numbers 1 to 8 mean the same in each pattern, and %9 appears only
    // with a base rate, to match the two arg calls below. Whole sentences go to tr(), so a
    // translation can order its words freely.
    QString pattern;
    if (!r.baseRate)
        pattern = r.reliable ? ReportWords::tr(
                                   "The difference of %1 points between %2 (%3) and %4 (%5) is reliable at "
                                   "the %6 (critical difference %7, %8).")
                             : ReportWords::tr(
                                   "The difference of %1 points between %2 (%3) and %4 (%5) is not "
                                   "reliable at the %6 (critical difference %7, %8).");
    else if (c.tails == stats::Tails::two)
        pattern = r.reliable ? ReportWords::tr(
                                   "The difference of %1 points between %2 (%3) and %4 (%5) is reliable at "
                                   "the %6 (critical difference %7, %8) and is seen in %9 % of the "
                                   "population.")
                             : ReportWords::tr(
                                   "The difference of %1 points between %2 (%3) and %4 (%5) is not "
                                   "reliable at the %6 (critical difference %7, %8) and is seen in %9 % "
                                   "of the population.");
    else
        pattern = r.reliable ? ReportWords::tr(
                                   "The difference of %1 points between %2 (%3) and %4 (%5) is reliable at "
                                   "the %6 (critical difference %7, %8); %9 % of the population show a "
                                   "difference at least this large in this direction.")
                             : ReportWords::tr(
                                   "The difference of %1 points between %2 (%3) and %4 (%5) is not "
                                   "reliable at the %6 (critical difference %7, %8); %9 % of the "
                                   "population show a difference at least this large in this "
                                   "direction.");
    // One pass over the pattern: a name typed with a "%1" in it stays as typed.
    const QString sentence = r.baseRate
                                 ? pattern.arg(difference, nameA, typedA, nameB, typedB, level, critical, p,
                                               PercentText(r.baseRate->proportion))
                                 : pattern.arg(difference, nameA, typedA, nameB, typedB, level, critical, p);
    report.sentence = sentence;

    report.headers = QStringList{ReportWords::tr("Measure"), ReportWords::tr("Value")};
    const auto row = [&](const QString &label, const QString &value) {
        report.rows << QStringList{label, value};
    };
    row(c.first.name, MetricText(r.a, c.metric));
    row(c.second.name, MetricText(r.b, c.metric));
    row(ReportWords::tr("Difference"), Signed(MetricText(r.difference, c.metric), r.difference));
    row(ReportWords::tr("Standard error of the difference"), SpreadText(r.standardError, c.metric));
    row(ReportWords::tr("Critical difference (%1)").arg(LevelText(c)), critical);
    // The index is a ratio and not a score on the metric, so it has two decimals whatever the
    // metric.
    row(ReportWords::tr("z"), Signed(Local(FixedDecimal(r.index, 2)), r.index));
    row(ReportWords::tr("p"), PNumber(r.p));
    row(ReportWords::tr("Reliable"), r.reliable ? ReportWords::tr("yes") : ReportWords::tr("no"));
    // The base rate is optional in the result; without one the row is left out, as its part of the
    // sentence is.
    if (r.baseRate)
        row(ReportWords::tr("Base rate, %1").arg(Translated(stats::MethodName(r.baseRate->method))),
            ReportWords::tr("%1 %").arg(PercentText(r.baseRate->proportion)));
    return report;
}

CompareReport ChangeReport(const Comparison &c) {
    const stats::ChangeResult &r = c.change;
    const QString metricName = Translated(ScaleOf(c.metric).name);
    const QString method = Translated(stats::MethodName(r.method, r.fromSample));
    CompareReport report;
    report.title = ReportWords::tr("Change between two testings, on the %1 metric").arg(metricName);
    // For these two methods the change is worded as a distance from the expected second score, and
    // the table gets a row for that score. For the others the expected score is not mentioned.
    const bool expects =
        r.method == stats::ChangeMethod::chelune || r.method == stats::ChangeMethod::regression;
    const QString change = Signed(MetricText(r.change, c.metric), r.change);
    const QString amount =
        expects
            ? ReportWords::tr("%1 points from the expected %2").arg(change, MetricText(r.expected, c.metric))
            : ReportWords::tr("%1 points").arg(change);
    const QString critical = SpreadText(r.critical, c.metric);
    // The three patterns share the same seven places in the same meaning, because one arg call
    // fills whichever is chosen. A new verdict needs a case here, or the sentence stays empty, and
    // a wording in the table's verdict below, where it would otherwise read as no reliable change.
    QString pattern;
    switch (r.verdict) {
        case stats::ChangeVerdict::improved:
            pattern = ReportWords::tr(
                "The change from %1 to %2 (%3) is a reliable improvement at the %4 by %5 "
                "(critical change %6, %7).");
            break;
        case stats::ChangeVerdict::declined:
            pattern = ReportWords::tr(
                "The change from %1 to %2 (%3) is a reliable decline at the %4 by %5 "
                "(critical change %6, %7).");
            break;
        case stats::ChangeVerdict::none:
            pattern = ReportWords::tr(
                "The change from %1 to %2 (%3) is not reliable at the %4 by %5 (critical "
                "change %6, %7).");
            break;
    }
    report.sentence = pattern.arg(TypedText(c.first, c.metric), TypedText(c.second, c.metric), amount,
                                  LevelText(c), method, critical, PText(r.p));

    report.headers = QStringList{ReportWords::tr("Measure"), ReportWords::tr("Value")};
    const auto row = [&](const QString &label, const QString &value) {
        report.rows << QStringList{label, value};
    };
    row(c.first.name, MetricText(r.before, c.metric));
    row(c.second.name, MetricText(r.after, c.metric));
    if (expects) row(ReportWords::tr("Expected at the second testing"), MetricText(r.expected, c.metric));
    row(ReportWords::tr("Change"), change);
    row(ReportWords::tr("Standard error"), SpreadText(r.standardError, c.metric));
    row(ReportWords::tr("Critical change (%1)").arg(LevelText(c)), critical);
    // Degrees of freedom in the result mean that the index is a t value; without them it is a z
    // value.
    row(r.df ? ReportWords::tr("t (%1 df)").arg(Local(PlainDecimal(*r.df))) : ReportWords::tr("z"),
        Signed(Local(FixedDecimal(r.index, 2)), r.index));
    row(ReportWords::tr("p"), PNumber(r.p));
    const QString verdict =
        r.verdict == stats::ChangeVerdict::improved   ? ReportWords::tr("reliable improvement")
        : r.verdict == stats::ChangeVerdict::declined ? ReportWords::tr("reliable decline")
                                                      : ReportWords::tr("no reliable change");
    row(ReportWords::tr("Result"), verdict);
    row(ReportWords::tr("Method"), method);
    return report;
}

}  // namespace

// Keeps its decimals even for a whole number, unlike MetricText: a critical difference of 9 reads
// 9.0, or 9.00 on the z metric.
QString SpreadText(double value, ScaleId metric) { return Local(FixedDecimal(value, Decimals(metric))); }

// Whole scores lose their decimals except on the z metric: 112 reads 112, but a z of 1 reads 1.00.
// The tolerance takes in what a conversion leaves behind, so 109.9999999999 reads 110. A score of
// 112.96 is not whole and reads 113.0.
QString MetricText(double value, ScaleId metric) {
    if (metric != ScaleId::z && std::fabs(value - std::round(value)) < 1e-9)
        return Local(FixedDecimal(std::round(value), 0));
    return Local(FixedDecimal(value, Decimals(metric)));
}

// Gives the number without the letter p, for a table row that already names it: 0.0234 reads .023,
// and anything below .001 reads as less than that. A value that rounds to 1.000 keeps its first
// digit.
QString PNumber(double p) {
    // APA style: no leading zero for a number that cannot exceed 1.
    if (p < 0.001) return QStringLiteral("< ") + Local(".001");
    QString digits = Local(FixedDecimal(p, 3));
    if (digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
    return digits;
}

// Small values need their own wording, because PNumber already brings a "<" for them and the
// result would read "p = < .001".
QString PText(double p) {
    if (p < 0.001) return ReportWords::tr("p < %1").arg(Local(".001"));
    return ReportWords::tr("p = %1").arg(PNumber(p));
}

CompareReport MakeCompareReport(const Comparison &comparison) {
    return comparison.mode == CompareMode::twoScores ? DifferenceReport(comparison)
                                                     : ChangeReport(comparison);
}

// The sentence comes first, then an empty line, the title and the table with tabs between cells,
// which spreadsheets paste into columns. Cells are not escaped; the form's simplified() has
// already turned a tab in a typed name into a space.
QString ToPlainText(const CompareReport &report) {
    QStringList lines{report.sentence, QString(), report.title, report.headers.join(QLatin1Char('\t'))};
    for (const QStringList &row : report.rows) lines << row.join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Returns a fragment without html or body elements. Each text is escaped, since the names and
// scores in it are typed by the user: a name such as "A<B" would otherwise be read as markup.
QString ToHtml(const CompareReport &report) {
    QString html = QStringLiteral("<p>%1</p>\n<table>\n<caption>%2</caption>\n<tr>")
                       .arg(report.sentence.toHtmlEscaped(), report.title.toHtmlEscaped());
    for (const QString &header : report.headers)
        html += QStringLiteral("<th>%1</th>").arg(header.toHtmlEscaped());
    html += QStringLiteral("</tr>\n");
    for (const QStringList &row : report.rows) {
        // value() gives an empty text for a cell that a row does not have, where at() would be out
        // of range. Both cells are filled in by one arg call, so a "%2" in a name stays as it is.
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td></tr>\n")
                    .arg(row.value(0).toHtmlEscaped(), row.value(1).toHtmlEscaped());
    }
    return html + QStringLiteral("</table>\n");
}

// The caller owns the returned object until it hands it on, for instance to the clipboard, which
// takes ownership. With both forms present, the program that pastes can choose the one it
// supports.
QMimeData *CompareMimeData(const CompareReport &report) {
    auto *data = new QMimeData;
    data->setText(ToPlainText(report));
    data->setHtml(ToHtml(report));
    return data;
}

}  // namespace morvane
