// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert_file/conversion_report.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QVBoxLayout>

#include "engine/batch/shown_text.h"

namespace morvane {
namespace {

// Turns the summary of an ended conversion into sentences and shows them. DescribeConversionEnd
// builds the whole text from the summary, the input format and the two paths without touching a
// widget, so a caller can also use a part of it, such as the heading, elsewhere.
// ConversionReport::showText then puts that text into two labels and a list, and clear() empties
// and hides them until the next end. The engine's own problem and message texts pass through
// batch::ShownControls before they are placed in a sentence.
QString FromStd(const std::string &text) { return QString::fromStdString(text); }

// Written as the user's locale groups digits: 12345 becomes 12,345 in US English.
QString Count(std::uint64_t number) { return QLocale().toString(qulonglong(number)); }

// Both names go into one arg() call, which fills the places in a single pass. Chained calls would
// take a "%2" inside the input's file name for a place to fill.
QString Heading(const batch::BatchSummary &summary, const QString &input, const QString &output) {
    using End = batch::BatchSummary::End;
    switch (summary.end) {
        case End::finished:
            // Tested before the refusals: a file without rows has none refused either, and would
            // be said to have every row converted.
            if (summary.rows == 0)
                return ConversionReport::tr("%1 has a header and no rows; %2 holds the header alone.")
                    .arg(input, output);
            // Rows left empty for want of a score are not refusals, so a file with some still gets
            // this sentence; the counts below it tell of them.
            if (summary.tally.refused == 0)
                return ConversionReport::tr("Every row is converted, in %1.").arg(output);
            return ConversionReport::tr(
                       "Some rows could not be converted; the message column of %1 says why for each.")
                .arg(output);
        case End::cancelled:
            return ConversionReport::tr("The conversion was cancelled; no file was written.");
        case End::emptyInput:
            return ConversionReport::tr("%1 is empty: there is no header and nothing to convert.").arg(input);
        // These ends share one sentence, and the summary's problem text tells them apart.
        case End::noColumn:
        case End::columnNotChosen:  // the dialog always names its column
        case End::noScale:
        case End::badInput:
            return ConversionReport::tr("%1 cannot be converted: %2. No file was written.")
                .arg(input, FromStd(batch::ShownControls(summary.problem)));
        case End::readFailed:
            return ConversionReport::tr("%1 cannot be read: %2. No file was written.")
                .arg(input, FromStd(batch::ShownControls(summary.problem)));
        case End::writeFailed:
            return ConversionReport::tr("%1 cannot be written: %2.")
                .arg(output, FromStd(batch::ShownControls(summary.problem)));
    }
    // No case above falls through to here. The switch has no default, so a compiler can warn when
    // an End is added without a sentence.
    return {};
}

// A refused row by the number the file's own program gives it, with its message.
QString RefusedRow(batch::TableFormat input, const QString &number, const QString &message) {
    switch (input) {
        case batch::TableFormat::sav:
        case batch::TableFormat::zsav:
            return ConversionReport::tr("Case %1: %2").arg(number, message);
        case batch::TableFormat::dta:
            return ConversionReport::tr("Observation %1: %2").arg(number, message);
        case batch::TableFormat::csv:
        case batch::TableFormat::xlsx:
        case batch::TableFormat::ods:
            break;
    }
    return ConversionReport::tr("Line %1: %2").arg(number, message);
}

}  // namespace

ConversionReportText DescribeConversionEnd(const batch::BatchSummary &summary, batch::TableFormat input,
                                           const QString &inputPath, const QString &outputPath) {
    ConversionReportText text;
    text.heading = Heading(summary, QFileInfo(inputPath).fileName(), QFileInfo(outputPath).fileName());
    // Any other end, or a file without rows, has the heading alone. The lists stay empty, and
    // showText hides the widgets for them.
    if (summary.end != batch::BatchSummary::End::finished || summary.rows == 0) return text;

    const batch::RowTally &tally = summary.tally;
    text.counts << ConversionReport::tr("Rows converted: %1").arg(Count(tally.converted));
    if (tally.empty > 0)
        text.counts << ConversionReport::tr("Rows without a score, left empty: %1").arg(Count(tally.empty));
    if (tally.refused > 0)
        text.counts << ConversionReport::tr("Rows not converted: %1").arg(Count(tally.refused));
    for (const batch::RowNote &note : tally.firstRefusals)
        text.refusals << RefusedRow(input, Count(note.line), FromStd(batch::ShownControls(note.message)));
    // The list may hold fewer rows than were refused: with 250 refused and 100 listed, this says
    // 150. The comparison also keeps the unsigned subtraction from wrapping round.
    if (tally.refused > tally.firstRefusals.size())
        text.more = ConversionReport::tr("Rows not converted and not listed here: %1")
                        .arg(Count(tally.refused - tally.firstRefusals.size()));
    return text;
}

ConversionReport::ConversionReport(QWidget *parent) : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("reportHeading"));
    heading_->setWordWrap(true);
    // File names and messages go into these labels. As plain text, a "<b>" in one is shown and not
    // taken for markup.
    heading_->setTextFormat(Qt::PlainText);
    heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    counts_ = new QLabel(this);
    counts_->setObjectName(QStringLiteral("reportCounts"));
    counts_->setTextFormat(Qt::PlainText);
    counts_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    refusals_ = new QListWidget(this);
    refusals_->setObjectName(QStringLiteral("refusedRows"));
    refusals_->setAccessibleName(tr("Rows not converted"));
    refusals_->setWordWrap(true);
    // A few rows show; the list scrolls for the rest.
    refusals_->setMaximumHeight(refusals_->fontMetrics().lineSpacing() * 6);
    layout->addWidget(heading_);
    layout->addWidget(counts_);
    layout->addWidget(refusals_);
    // Starts hidden, since there is nothing to report before the first conversion ends.
    clear();
}

void ConversionReport::showText(const ConversionReportText &text) {
    heading_->setText(text.heading);
    counts_->setText(text.counts.join(QLatin1Char('\n')));
    counts_->setVisible(!text.counts.isEmpty());
    refusals_->clear();
    refusals_->addItems(text.refusals);
    // The remainder is the last item of the list, so it is read after the rows it follows from.
    if (!text.more.isEmpty()) refusals_->addItem(text.more);
    refusals_->setVisible(refusals_->count() > 0);
    setVisible(true);
}

// Hides the report as a whole. Whether the counts and the list show is settled anew by each
// showText.
void ConversionReport::clear() {
    heading_->clear();
    counts_->clear();
    refusals_->clear();
    setVisible(false);
}

}  // namespace morvane
