// SPDX-License-Identifier: GPL-3.0-or-later
#include "case_window/case_report_page.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

#include "case_window/case_picture.h"
#include "case_window/case_texts.h"
#include "engine/descriptive_bands.h"
#include "engine/number_text.h"
#include "ui/desktop_wording.h"

namespace morvane {
namespace {

// Turns a case and its results into sentences, a table of cells, clipboard data and a printable
// document. ReportTable and Sentences build the content once, and both CaseMimeData and FillReport
// take it from there, so that Copy and the report agree. FillReport adds the person, the picture
// and the methods note; PrintCaseReport puts that document on a printer, and ExportCaseReport
// calls it with a printer set up for PDF. The code relies on the order of the result rows: first
// one per test, in the order of the tests, then the composites.
struct ReportWords {
    Q_DECLARE_TR_FUNCTIONS(morvane::CaseReport)
};

// Zero counts as positive and gets a plus sign. For negative values the hyphen from the number
// text becomes a true minus sign, so that both signs have a similar width in print.
QString Signed(double value) {
    QString text = LocalNumber(FixedDecimal(value, 2));
    if (value >= 0) return QLatin1Char('+') + text;
    return text.replace(QLatin1Char('-'), QChar(0x2212));
}

QString Q(const std::string &text) { return QString::fromStdString(text); }

// Only a key: FillReport registers the picture under it and writes the same text into the img tag.
// If the two differ, the document finds no picture.
const QUrl kPictureUrl(QStringLiteral("morvane-case:picture"));

}  // namespace

QString StrengthsSentence(const Case &theCase, const CaseResults &results) {
    // Without an ipsative result there is no mean to compare with, and the code below reads
    // through this optional.
    if (!results.ipsative)
        return ReportWords::tr(
            "Strengths and weaknesses need at least two scores with a reliability in the person\u2019s "
            "mean.");
    QStringList strengths, weaknesses;
    // Counts the ipsative scores, which have fewer entries than the rows as soon as a test is
    // skipped.
    std::size_t n = 0;
    for (std::size_t i = 0; i < theCase.tests.size() && i < results.rows.size(); ++i) {
        const RowResult &row = results.rows[i];
        // This must pass the same tests that have an entry in the ipsative scores, since those are
        // matched by order alone. With three tests, the second without a reliability, rows 0 and 2
        // take scores 0 and 1. A different condition here would put differences beside the wrong
        // names.
        if (row.problem != RowProblem::none || !row.reliability) continue;
        const IpsativeResult &score = results.ipsative->scores[n++];
        const QString named = QStringLiteral("%1 (%2)").arg(Q(row.name), Signed(score.difference));
        if (score.deviation == Deviation::strength) strengths << named;
        if (score.deviation == Deviation::weakness) weaknesses << named;
    }
    // Stands in for an empty list, so that the sentence says outright that nothing was significant
    // on that side.
    const QString none = ReportWords::tr("none");
    const QString level = QString::number(theCase.settings.confidenceLevel);
    const QString mean = Signed(results.ipsative->mean);
    const QString count = QString::number(results.ipsativeCount);
    const QString judged =
        theCase.settings.bonferroni
            ? ReportWords::tr(
                  "Against the mean of %1 scores (z = %2), significant at %3 % for the whole profile:")
                  .arg(count, mean, level)
            : ReportWords::tr("Against the mean of %1 scores (z = %2), significant at %3 %:")
                  .arg(count, mean, level);
    // All three texts go into one arg() call, which fills the places in a single pass. A percent
    // sign and digit inside a test's name is then not taken for a place to fill.
    return ReportWords::tr("%1 strengths: %2; weaknesses: %3.")
        .arg(judged, strengths.isEmpty() ? none : strengths.join(QStringLiteral(", ")),
             weaknesses.isEmpty() ? none : weaknesses.join(QStringLiteral(", ")));
}

QStringList CompositeSentences(const Case &theCase, const CaseResults &results) {
    QStringList sentences;
    // Composites follow the tests in the rows, so the first one has the index tests.size(). With
    // no composites the loop does not run and the list stays empty.
    for (std::size_t i = theCase.tests.size(); i < results.rows.size(); ++i) {
        const RowResult &row = results.rows[i];
        // A composite that could not be worked out still gets its sentence, with the reason in
        // place of the numbers.
        if (row.problem != RowProblem::none) {
            sentences << QStringLiteral("%1: %2").arg(Q(row.name), case_texts::ProblemText(row.problem));
            continue;
        }
        // The range's name is put in lower case because it stands inside the sentence.
        sentences << ReportWords::tr("%1: %2 (percentile rank %3, %4), %5 % interval %6, reliability %7.")
                         .arg(Q(row.name), LocalNumber(row.score), LocalNumber(row.percentile),
                              case_texts::RangeText(theCase.settings.bandSystem, row.range).toLower(),
                              QString::number(theCase.settings.confidenceLevel),
                              case_texts::IntervalText(row),
                              LocalNumber(FixedDecimal(row.reliability.value_or(0), 2)));
    }
    return sentences;
}

// Only the name and source of the ranges depend on the case; the other methods are named whether
// or not the case uses them.
QString MethodsNote(const Case &theCase) {
    const BandSystemInfo &bands = BandSystemOf(BandSystemByKey(theCase.settings.bandSystem));
    return ReportWords::
        tr("Ranges: %1 (%2). Intervals from each test\u2019s reliability. Strengths and weaknesses: the "
           "ipsative method of Davis (1959) as Silverstein (1982) gives it. Composites: Tellegen & Briggs "
           "(1967), reliability by Mosier (1943). How common low scores are: Crawford, Garthwaite & "
           "Gault (2007).")
            .arg(Translated(bands.shortName), Q(std::string(bands.source)));
}

QList<QStringList> ReportTable(const Case &theCase, const CaseResults &results) {
    QList<QStringList> table;
    table << QStringList{ReportWords::tr("Test"),
                         ReportWords::tr("Domain"),
                         ReportWords::tr("Scale"),
                         ReportWords::tr("Score"),
                         QStringLiteral("z"),
                         ReportWords::tr("PR"),
                         ReportWords::tr("Range"),
                         ReportWords::tr("%1 % interval").arg(theCase.settings.confidenceLevel),
                         ReportWords::tr("Strength or weakness")};
    for (const RowResult &row : results.rows) {
        QStringList cells{Q(row.name), row.isComposite ? ReportWords::tr("Composite") : Q(row.domain),
                          case_texts::ScaleName(row.scale), LocalNumber(row.score)};
        // A row with a problem ends here with five cells, four that identify it and the reason; a
        // full row has nine, like the headers. HtmlTable recognises the short row by its count of
        // five, so a change to the columns must be made there too.
        if (row.problem != RowProblem::none)
            cells << case_texts::ProblemText(row.problem);
        else
            cells << LocalNumber(row.zText) << LocalNumber(row.percentile)
                  << case_texts::RangeText(theCase.settings.bandSystem, row.range)
                  << case_texts::IntervalText(row) << case_texts::DeviationText(row.deviation);
        table << cells;
    }
    return table;
}

namespace {

// Fixes the order for both Copy and the report: strengths and weaknesses, then the composites,
// then how common low scores are.
QStringList Sentences(const Case &theCase, const CaseResults &results) {
    QStringList sentences{StrengthsSentence(theCase, results)};
    sentences << CompositeSentences(theCase, results);
    sentences << case_texts::LowScoreSentence(theCase, results.lowScores);
    return sentences;
}

QString HtmlTable(const QList<QStringList> &table) {
    QString html = QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    for (qsizetype row = 0; row < table.size(); ++row) {
        html += QStringLiteral("<tr>");
        const QString cell = row == 0 ? QStringLiteral("th") : QStringLiteral("td");
        for (qsizetype column = 0; column < table[row].size(); ++column) {
            // A row without results says why across the result columns.
            const bool spans = row > 0 && table[row].size() == 5 && column == 4;
            // A row of five cells fills nine columns: four single cells and a last one across
            // five. The cell text is escaped because names and domains are free text and could
            // contain < or &.
            html += QStringLiteral("<%1%2>%3</%1>")
                        .arg(cell, spans ? QStringLiteral(" colspan=\"5\"") : QString(),
                             table[row][column].toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString PersonHtml(const Case &theCase, const CaseResults &results) {
    const CasePerson &person = theCase.person;
    QString html;
    // Writes a line only for a value that is there, so that fields left empty do not leave bare
    // labels in the report. The value is escaped, since it is shown as typed.
    const auto line = [&html](const QString &label, const std::string &value) {
        if (!value.empty())
            html += QStringLiteral("<b>%1</b> %2<br>").arg(label.toHtmlEscaped(), Q(value).toHtmlEscaped());
    };
    line(ReportWords::tr("Name or code:"), person.name);
    line(ReportWords::tr("Date of birth:"), person.birthDate);
    line(ReportWords::tr("Date of testing:"), person.testDate);
    line(ReportWords::tr("Age at testing (years;months):"), results.age);
    line(ReportWords::tr("Examiner:"), person.examiner);
    line(ReportWords::tr("Notes:"), person.notes);
    return html;
}

}  // namespace

QMimeData *CaseMimeData(const Case &theCase, const CaseResults &results) {
    const QList<QStringList> table = ReportTable(theCase, results);
    const QStringList sentences = Sentences(theCase, results);
    QString text;
    // The plain text has one line per row with tabs between the cells, which spreadsheets split
    // into columns. An empty line then separates the table from the sentences.
    for (const QStringList &row : table) text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    text += QLatin1Char('\n') + sentences.join(QLatin1Char('\n')) + QLatin1Char('\n');
    QString html = HtmlTable(table);
    for (const QString &sentence : sentences)
        html += QStringLiteral("<p>%1</p>").arg(sentence.toHtmlEscaped());
    // The object has no parent, so the caller owns it until it passes it on, for example to the
    // clipboard, which takes ownership.
    auto *data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    return data;
}

void FillReport(QTextDocument &document, const Case &theCase, const CaseResults &results) {
    // Drawn at twice the saved size, so that it stays sharp when printed, while the img tag below
    // sets its size on the page.
    const QImage picture = RenderCasePicture(theCase, results, 2);
    document.addResource(QTextDocument::ImageResource, kPictureUrl, picture);
    QFont font = QApplication::font();
    font.setPointSizeF(9);
    document.setDefaultFont(font);
    QString html = QStringLiteral("<h2>%1</h2>").arg(ReportWords::tr("Test results").toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>").arg(PersonHtml(theCase, results));
    // Dividing by the pixel ratio gives the width in layout units, of which 85 % is used. An image
    // 1520 pixels wide with a ratio of 2 counts as 760 and is shown at about 646. The height is
    // left out and follows in proportion.
    html += QStringLiteral("<p><img src=\"%1\" width=\"%2\"></p>")
                .arg(kPictureUrl.toString())
                .arg(int(picture.width() / picture.devicePixelRatio() * 0.85));
    // Smaller than the text, so that the names fit their column on paper.
    html += QStringLiteral("<div style=\"font-size: 7pt\">%1</div>")
                .arg(HtmlTable(ReportTable(theCase, results)));
    for (const QString &sentence : Sentences(theCase, results))
        html += QStringLiteral("<p>%1</p>").arg(sentence.toHtmlEscaped());
    html += QStringLiteral("<p><small>%1</small></p>").arg(MethodsNote(theCase).toHtmlEscaped());
    document.setHtml(html);
}

// Only the US system selects Letter; every other one, the UK imperial system included, gets A4.
QPageSize::PageSizeId ReportPageSize() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

void PrintCaseReport(QPrinter &printer, const Case &theCase, const CaseResults &results) {
    // The document can be local because print() lays it out and draws all its pages before it
    // returns.
    QTextDocument document;
    FillReport(document, theCase, results);
    document.print(&printer);
}

QString ExportCaseReport(const QString &path, const Case &theCase, const CaseResults &results) {
    QPrinter printer(QPrinter::HighResolution);
    // PDF output goes to the named file and needs no installed printer. The format, path and page
    // size must be set before printing starts, as the pages are laid out for them.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(ReportPageSize()));
    printer.setDocName(ReportWords::tr("Test results"));
    printer.setCreator(QCoreApplication::applicationName());
    PrintCaseReport(printer, theCase, results);
    return QFileInfo(path).size() > 0 ? QString() : ReportWords::tr("The report could not be written.");
}

}  // namespace morvane
