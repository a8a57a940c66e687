// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/profile_table.h"

#include "engine/number_text.h"
#include "engine/report_text.h"
#include "ui/desktop_wording.h"

namespace morvane {
namespace {

// The translation context of this file's texts.
struct TableWords {
    Q_DECLARE_TR_FUNCTIONS(morvane::ProfileTable)
};

QString FromStd(const std::string &text) { return QString::fromStdString(text); }
// A string_view need not end in a null character, so its length is passed along. Both overloads
// read the bytes as UTF-8.
QString FromStd(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// QString::arg fills only numbered places, so the bare percent sign in the pattern survives: 95
// gives "95 % CI".
QString IntervalHeader(const IntervalSettings &interval) {
    const QString level = QString::number(LevelOf(interval.level).percent);
    return interval.aroundTrueScore ? TableWords::tr("%1 % CI (true score)").arg(level)
                                    : TableWords::tr("%1 % CI").arg(level);
}

// Needs settings.interval to be set, as it is read without a check; MakeProfileTable calls this
// only when the profile has an interval.
QString IntervalNote(const ScoreProfile &profile) {
    const IntervalSettings &interval = *profile.settings.interval;
    const QString r = LocalNumber(PlainDecimal(interval.reliability));
    const QString reach = LocalNumber(FixedDecimal(LevelOf(interval.level).errors, 2));
    // The two choices differ in the centre and in the standard error. With r = 0.9 and SD 15, the
    // error is 15 × √(0.9 × 0.1) = 4.5 around the true score and 15 × √0.1 ≈ 4.74 around the
    // obtained one.
    if (interval.aroundTrueScore)
        return TableWords::tr(
                   "Interval around the estimated true score (r \u00d7 z, r = %1): \u00b1%2 standard errors "
                   "of "
                   "estimation, SD \u00d7 \u221a(r(1 \u2212 r)).")
            .arg(r, reach);
    return TableWords::tr(
               "Interval around the obtained score (r = %1): \u00b1%2 SEM, SEM = SD \u00d7 \u221a(1 \u2212 "
               "r).")
        .arg(r, reach);
}

}  // namespace

QString ProfileScaleName(ScaleId scale) { return Translated(ScaleOf(scale).name); }

QString ProfileScaleName(const ScoreProfile &profile, ScaleId scale) {
    if (scale != ScaleId::wechsler) return ProfileScaleName(scale);
    // get_if gives null when the input holds another kind of score, so the Wechsler name needs
    // both a standard score and the Wechsler scale.
    const auto *standard = std::get_if<StandardScoreInput>(&profile.input);
    if (standard && standard->scale == ScaleId::wechsler) return ProfileScaleName(scale);
    //: The scale with mean 100 and SD 15 when the score entered was not a Wechsler IQ.
    return TableWords::tr("Standard score");
}

ProfileTable MakeProfileTable(const ScoreProfile &profile, const QString &ownScaleName,
                              const QString &testName) {
    ProfileTable table;
    // simplified() also turns inner tabs and line breaks into single spaces, so the title stays on
    // one line in the plain text.
    table.title = testName.simplified();
    // Decides the column count once for headers and rows alike: three cells with an interval, two
    // without. The window sets its columns from the headers.
    const bool withInterval = profile.interval.has_value();
    table.headers = QStringList{TableWords::tr("Scale"), TableWords::tr("Score")};
    if (withInterval) table.headers << IntervalHeader(*profile.settings.interval);

    const auto addRow = [&](const QString &name, const QString &score, const QString &interval) {
        QStringList row{name, score};
        if (withInterval) row << interval;
        table.rows << row;
    };

    bool anyHeld = false;
    for (const ProfileRow &row : profile.rows) {
        // A scale without a score text gets no row, so the table may have fewer scale rows than
        // the profile.
        if (row.score.text.empty()) continue;
        QString name = ProfileScaleName(profile, row.scale);
        if (row.scale == ScaleId::own) {
            // A row for the user's own scale that has a score relies on settings.ownScale being
            // set.
            const OwnScale &own = *profile.settings.ownScale;
            // One arg call with all three texts fills the places in a single pass, so a scale name
            // that itself contains "%2" is left as typed.
            name = TableWords::tr("%1 (mean %2, SD %3)")
                       .arg(ownScaleName.trimmed().isEmpty() ? name : ownScaleName.trimmed(),
                            LocalNumber(PlainDecimal(own.mean)), LocalNumber(PlainDecimal(own.sd)));
        }
        // An interval's limits are checked by the asterisk in their text. One held value in any
        // row is enough for the note below.
        anyHeld = anyHeld || row.score.held || row.interval.find('*') != std::string::npos;
        addRow(name, FromStd(row.score.text), FromStd(row.interval));
    }
    addRow(TableWords::tr("Percentile rank"), FromStd(profile.percentileText),
           FromStd(profile.percentileInterval));
    const BandSystemInfo &system = BandSystemOf(profile.settings.bandSystem);
    addRow(TableWords::tr("Descriptive range (%1)").arg(Translated(system.shortName)),
           Capitalised(Translated(profile.band->label)), Capitalised(FromStd(profile.bandInterval)));

    table.sentence = FromStd(
        ReportSentence(profile.input, profile, DesktopWording::instance(), table.title.toStdString()));
    // This note must stay first: ProfileWindow::refresh drops the first note when norms are in use
    // and puts the norms' own in its place.
    table.notes << TableWords::tr(
        "Percentile ranks come from the exact normal curve; the Morvane window uses the classic "
        "approximations, which can differ in the last digit.");
    if (anyHeld) table.notes << TableWords::tr("* held at the scale's limit");
    if (withInterval) table.notes << IntervalNote(profile);
    table.source = TableWords::tr("Range labels: %1").arg(FromStd(system.source));
    return table;
}

QString ToPlainText(const ProfileTable &table) {
    // The empty string leaves a blank line between the sentence and the header row.
    QStringList lines{table.sentence, QString(), table.headers.join(QLatin1Char('\t'))};
    if (!table.title.isEmpty()) lines.prepend(table.title);
    for (const QStringList &row : table.rows) lines << row.join(QLatin1Char('\t'));
    lines << QString();
    lines << table.notes;
    lines << table.source;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString ToHtml(const ProfileTable &table) {
    QString html;
    if (!table.title.isEmpty()) html += QStringLiteral("<p><b>%1</b></p>\n").arg(table.title.toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n<tr>")
                .arg(table.sentence.toHtmlEscaped());
    for (const QString &header : table.headers)
        html += QStringLiteral("<th>%1</th>").arg(header.toHtmlEscaped());
    html += QStringLiteral("</tr>\n");
    for (const QStringList &row : table.rows) {
        html += QStringLiteral("<tr><td>%1</td>").arg(row.front().toHtmlEscaped());
        // Starts at 1 because the name in cell 0 is already written, aligned left; addRow gives
        // each row at least a name and a score.
        for (qsizetype k = 1; k < row.size(); ++k)
            html += QStringLiteral("<td align=\"right\">%1</td>").arg(row[k].toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n<p><small>");
    QStringList small = table.notes;
    small << table.source;
    // Each line is escaped before the join, so the line-break tags added there remain markup.
    for (QString &line : small) line = line.toHtmlEscaped();
    html += small.join(QStringLiteral("<br>\n")) + QStringLiteral("</small></p>\n");
    return html;
}

}  // namespace morvane
