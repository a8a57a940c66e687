// SPDX-License-Identifier: GPL-3.0-or-later
// File > Convert File… on workbooks and statistics files: the preview, the
// sheet, and what it writes, compared with morvane-convert and with the
// same rows converted as CSV.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>
#include <cstdio>
#include <memory>

#include "app/application.h"
#include "convert_file/file_preview.h"
#include "engine/batch/table_job.h"
#include "engine/batch/table_spool.h"
#include "tests/support/convert_file_support.h"
#include "tests/tables/table_fixtures.h"

using namespace morvane;
using morvane::testing::ConvertFileSession;
using morvane::testing::DialogButton;
using morvane::testing::DialogControl;
using morvane::testing::DialogLabel;

namespace {

using Rows = QList<QStringList>;

// A file's rows, header first, as the engine's readers give them back: a
// workbook or data file through its reader, CSV as written.
Rows ReadBack(const QString &path) {
    const std::string name = QFile::encodeName(path).toStdString();
    batch::TableRun run;
    run.input = batch::FormatOfPath(name).value_or(batch::TableFormat::csv);
    batch::TableProblem problem;
    std::FILE *file = run.input == batch::TableFormat::csv ? std::fopen(name.c_str(), "rb")
                                                           : batch::SpoolTable(name, run, problem);
    if (file == nullptr) return {{"(unreadable)", QString::fromStdString(problem.detail)}};
    std::vector<std::string> header;
    Rows rows;
    std::string failure;
    batch::ReadSpool(
        file, ',', header,
        [&rows](const batch::SpoolRow &row) {
            QStringList cells;
            for (std::size_t k = 0; k < row.record->fieldCount(); ++k)
                cells << QString::fromStdString(std::string(row.record->field(k)));
            rows << cells;
            return true;
        },
        failure);
    std::fclose(file);
    QStringList names;
    for (const std::string &column : header) names << QString::fromStdString(column);
    rows.prepend(names);
    if (!failure.empty()) rows << QStringList{"(failed)", QString::fromStdString(failure)};
    return rows;
}

// A score cell as a number, whether the file holds it as text ("+1.33",
// "99*": held at the scale's limit) or as a number cell; other text as it is.
QString ScoreValue(QString cell) {
    if (cell.startsWith('+')) cell.remove(0, 1);
    if (cell.endsWith('*')) cell.chop(1);
    bool number = false;
    const double value = cell.toDouble(&number);
    return number ? QString::number(value, 'g', 17) : cell;
}

// The added columns of two conversions of the same rows, cell by cell as
// scores; the message column's wording follows the format and is left out.
void CompareScores(const Rows &typed, const Rows &csv, qsizetype inputColumns) {
    QCOMPARE(typed.size(), csv.size());
    QCOMPARE(typed.first(), csv.first());
    for (qsizetype row = 1; row < typed.size(); ++row) {
        // A blank row in the input is blank in both.
        if (csv[row].size() <= 1) continue;
        for (qsizetype column = inputColumns; column + 1 < csv[row].size(); ++column) {
            const QString where = QStringLiteral("row %1, %2").arg(row).arg(csv.first().value(column));
            QVERIFY2(
                ScoreValue(typed[row].value(column)) == ScoreValue(csv[row].value(column)),
                qPrintable(where + ": " + typed[row].value(column) + " against " + csv[row].value(column)));
        }
    }
}

// The columns the preview shows, by their names.
QStringList PreviewHeader() {
    const auto *table = DialogControl<QTableWidget>("previewTable");
    QStringList shown;
    for (int column = 0; column < table->columnCount(); ++column)
        shown << table->horizontalHeaderItem(column)->text();
    return shown;
}

// A workbook whose sheets are the given names and sheet XML, as raw parts:
// a sheet's XML may be anything, or missing when it is empty.
void WriteWorkbook(const QString &path, const QList<std::pair<std::string, std::string>> &sheets) {
    std::string workbook = "<workbook><sheets>";
    std::string relations = "<Relationships>";
    std::vector<std::pair<std::string, std::string>> parts;
    for (qsizetype k = 0; k < sheets.size(); ++k) {
        const std::string id = "r" + std::to_string(k + 1);
        workbook += "<sheet name=\"" + sheets[k].first + "\" id=\"" + id + "\"/>";
        relations += "<Relationship Id=\"" + id + "\" Target=\"" + id + ".xml\"/>";
        if (!sheets[k].second.empty()) parts.emplace_back("xl/" + id + ".xml", sheets[k].second);
    }
    parts.emplace_back("xl/workbook.xml", workbook + "</sheets></workbook>");
    parts.emplace_back("xl/_rels/workbook.xml.rels", relations + "</Relationships>");
    test::WriteZip(QFile::encodeName(path).toStdString(), parts);
}

// A sheet of an id and a score column, header first.
std::string ScoresSheet(int rows) {
    std::string xml =
        "<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>pupil</t></is></c>"
        "<c t=\"inlineStr\"><is><t>wechsler</t></is></c></row>";
    for (int row = 1; row <= rows; ++row)
        xml += "<row><c><v>" + std::to_string(row) + "</v></c><c><v>" + std::to_string(70 + row % 60) +
               "</v></c></row>";
    return xml + "</sheetData></worksheet>";
}

// Large enough that its reading takes a noticeable while.
constexpr int kLargeSheetRows = 300000;

}  // namespace

class ConvertFileFormatsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ConvertFileSession> session;

    // A fixture of the given kind in the session's folder.
    QString fixture(const QString &name) {
        const std::string path = QFile::encodeName(session->path(name)).toStdString();
        if (name.endsWith(".xlsx")) test::WriteClassXlsx(path);
        if (name.endsWith(".ods")) test::WriteScoresOds(path);
        if (name.endsWith(".sav")) test::WriteClassStatFile(path, false);
        if (name.endsWith(".dta")) test::WriteClassStatFile(path, true);
        if (name.endsWith(".csv")) session->write(name, "id,name\n1,Anna\n\n3,Cleo\n");
        return session->path(name);
    }

private slots:
    void initTestCase() {
        morvane::testing::QuietOffscreenWarnings();
        QStandardPaths::setTestModeEnabled(true);
    }

    void init() { session = std::make_unique<ConvertFileSession>(); }

    void cleanup() {
        session->finish();
        session.reset();
    }

    // The header of a workbook's first sheet or a data file's variable
    // names, with the score column chosen by its name as in CSV.
    // The rows are numbered as the refused rows are named: a sheet's rows,
    // blank ones too, and a data file's cases from 1.
    void thePreviewShowsTheHeader_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<bool>("sheets");
        QTest::addColumn<QStringList>("rowNumbers");
        QTest::newRow("Excel workbook, two sheets")
            << "class.xlsx" << QStringList{"id", "name", "wechsler", "tested", "tenth"} << true
            << QStringList{"2", "3", "4", "5", "6"};
        QTest::newRow("SPSS data file") << "class.sav" << QStringList{"id", "sex", "wechsler", "name"}
                                        << false << QStringList{"1", "2", "3"};
        QTest::newRow("Stata data file") << "class.dta" << QStringList{"id", "sex", "wechsler", "name"}
                                         << false << QStringList{"1", "2", "3"};
    }

    void thePreviewShowsTheHeader() {
        QFETCH(QString, name);
        QFETCH(QStringList, header);
        QFETCH(bool, sheets);
        QFETCH(QStringList, rowNumbers);
        QVERIFY(session->open(fixture(name)));
        const auto *table = DialogControl<QTableWidget>("previewTable");
        QStringList shown;
        for (int column = 0; column < table->columnCount(); ++column)
            shown << table->horizontalHeaderItem(column)->text();
        QCOMPARE(shown, header);
        QStringList numbers;
        for (int row = 0; row < table->rowCount(); ++row) numbers << table->verticalHeaderItem(row)->text();
        QCOMPARE(numbers, rowNumbers);
        QCOMPARE(DialogLabel("previewNote"), "Every row of the file is shown.");
        QCOMPARE(DialogControl<QComboBox>("scoreColumn")->currentText(), "wechsler");
        QCOMPARE(DialogControl<QComboBox>("sheet")->isVisible(), sheets);
        QVERIFY(DialogButton("convertButton")->isEnabled());
    }

    // Written in the input's format unless the name says another, with the
    // rows morvane-convert writes for them and the scores the same rows give
    // as CSV.
    void writesWhatTheCommandAndTheCsvPathGive_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<qsizetype>("inputColumns");
        QTest::newRow("xlsx to xlsx") << "class.xlsx"
                                      << "class-converted.xlsx" << qsizetype(5);
        QTest::newRow("sav to sav") << "class.sav"
                                    << "class-converted.sav" << qsizetype(4);
        QTest::newRow("dta to dta") << "class.dta"
                                    << "class-converted.dta" << qsizetype(4);
        QTest::newRow("xlsx to sav, by the name") << "class.xlsx"
                                                  << "chosen.sav" << qsizetype(5);
        QTest::newRow("sav to csv, by the name") << "class.sav"
                                                 << "chosen.csv" << qsizetype(4);
        QTest::newRow("CSV to xlsx, by the name") << "class.csv"
                                                  << "chosen.xlsx" << qsizetype(5);
    }

    void writesWhatTheCommandAndTheCsvPathGive() {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(qsizetype, inputColumns);
        // The same rows as CSV, as the engine reads them from the workbook.
        const Rows rows = ReadBack(fixture(input.endsWith(".csv") ? "class.xlsx" : input));
        QFile csv(session->path("rows.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        for (const QStringList &row : rows) {
            if (row == QStringList{QString()}) {
                csv.write("\n");
                continue;
            }
            QStringList quoted;
            for (QString cell : row) quoted << '"' + cell.replace('"', "\"\"") + '"';
            csv.write((quoted.join(',') + '\n').toUtf8());
        }
        csv.close();
        if (input.endsWith(".csv")) QVERIFY(QFile::rename(session->path("rows.csv"), session->path(input)));

        session->outputAnswer = session->path(output);
        QVERIFY(session->open(session->path(input)));
        QVERIFY(session->convertAndWait());
        QCOMPARE(session->saveStarts.value(0), session->path(QFileInfo(input).completeBaseName() +
                                                             "-converted." + QFileInfo(input).suffix()));
        QVERIFY2(DialogLabel("reportHeading").startsWith("Some rows could not be converted") ||
                     DialogLabel("reportHeading").startsWith("Every row is converted"),
                 qPrintable(DialogLabel("reportHeading")));
        const Rows written = ReadBack(session->outputAnswer);

        QProcess command;
        const QString byCommand = session->path("by-command." + QFileInfo(output).suffix());
        command.start(QStringLiteral(MORVANE_CONVERT_EXECUTABLE),
                      QStringList{"-q", "-c", "wechsler", "-o", byCommand, session->path(input)});
        QVERIFY(command.waitForFinished());
        QVERIFY2(command.exitCode() < 2, command.readAllStandardError().constData());
        QCOMPARE(written, ReadBack(byCommand));

        if (input.endsWith(".csv")) return;
        session->outputAnswer = session->path("rows-converted.csv");
        session->saveStarts.clear();
        DialogButton("closeButton")->click();
        QTRY_VERIFY(!ConvertFileDialog::existing());
        QVERIFY(session->open(session->path("rows.csv")));
        QVERIFY(session->convertAndWait());
        CompareScores(written, ReadBack(session->outputAnswer), inputColumns);
    }

    // The rows not converted are listed by the number the file's own
    // program gives them: a CSV file's line, a sheet's row, an SPSS case, a
    // Stata observation. The names are no scores, so every row is refused.
    void refusedRowsAreNamedAsTheFileNamesThem_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("CSV, a blank line")
            << "class.csv"
            << QStringList{"Line 2: \"Anna\" is not a number.", "Line 4: \"Cleo\" is not a number."};
        QTest::newRow("Excel workbook, a blank row")
            << "class.xlsx"
            << QStringList{"Line 2: \"Anna \"Ann\" Berg, Jr.\" is not a number.",
                           "Line 4: \"Ben\" is not a number.", "Line 5: \"Cleo\" is not a number.",
                           "Line 6: \"Dora\" is not a number."};
        QTest::newRow("SPSS data file")
            << "class.sav"
            << QStringList{"Case 1: \"Anna\" is not a number.", "Case 2: \"Ben\" is not a number.",
                           "Case 3: \"Cleo\" is not a number."};
        QTest::newRow("Stata data file") << "class.dta"
                                         << QStringList{"Observation 1: \"Anna\" is not a number.",
                                                        "Observation 2: \"Ben\" is not a number.",
                                                        "Observation 3: \"Cleo\" is not a number."};
    }

    void refusedRowsAreNamedAsTheFileNamesThem() {
        QFETCH(QString, input);
        QFETCH(QStringList, listed);
        session->outputAnswer = session->path("converted." + QFileInfo(input).suffix());
        QVERIFY(session->open(fixture(input)));
        QVERIFY(morvane::testing::ApplyChoices({"scoreColumn=name", "scoreScale=z"}));
        QVERIFY(session->convertAndWait());
        const auto *list = DialogControl<QListWidget>("refusedRows");
        QVERIFY(list->isVisible());
        QStringList rows;
        for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
        QCOMPARE(rows, listed);
    }

    // A file that is not what its name says is refused in the preview, and
    // one spoilt after it was previewed when it converts: nothing is written.
    void aCorruptWorkbookSaysWhyAndWritesNothing() {
        const QString input = session->write("class.xlsx", "id,wechsler\n1,100\n");
        QVERIFY(session->open(input));
        QVERIFY2(
            DialogLabel("previewNote")
                .startsWith("This file cannot be converted: the file is not an .xlsx workbook (a renamed "
                            "file?): "),
            qPrintable(DialogLabel("previewNote")));
        QVERIFY(!DialogButton("convertButton")->isEnabled());
        DialogButton("closeButton")->click();
        QTRY_VERIFY(!ConvertFileDialog::existing());

        fixture("class.xlsx");
        QVERIFY(session->open(input));
        QVERIFY(DialogButton("convertButton")->isEnabled());
        QByteArray bytes = morvane::testing::FileContents(input);
        bytes.truncate(bytes.size() / 2);
        session->write("class.xlsx", bytes);
        session->outputAnswer = session->path("class-converted.xlsx");
        QVERIFY(session->convertAndWait());
        QVERIFY2(DialogLabel("reportHeading").startsWith("class.xlsx cannot be converted: the ") &&
                     DialogLabel("reportHeading").endsWith(". No file was written."),
                 qPrintable(DialogLabel("reportHeading")));
        QVERIFY(!DialogButton("openFolderButton")->isVisible());
        QCOMPARE(session->filesInFolder(), QStringList{"class.xlsx"});
    }

    // The second of two sheets, chosen in the dialog, is previewed and
    // converted; the name suggested keeps the input's kind, and the one
    // answered, an .xlsx workbook, decides what is written.
    void theSheetChooserPicksTheSecondSheet() {
        QVERIFY(session->open(fixture("marks.ods")));
        auto *sheet = DialogControl<QComboBox>("sheet");
        QVERIFY(sheet->isVisible());
        QCOMPARE(sheet->count(), 2);
        QCOMPARE(sheet->currentText(), "Notes");
        auto *table = DialogControl<QTableWidget>("previewTable");
        QCOMPARE(table->horizontalHeaderItem(0)->text(), "not this one");

        QVERIFY(morvane::testing::ApplyChoices({"sheet=Scores"}));
        QVERIFY(ConvertFileSession::previewRead());
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(table->horizontalHeaderItem(2)->text(), "wechsler");
        QCOMPARE(DialogControl<QComboBox>("scoreColumn")->currentText(), "wechsler");

        session->outputAnswer = session->path("marks-converted.xlsx");
        QVERIFY(session->convertAndWait());
        QCOMPARE(session->saveStarts, QStringList{session->path("marks-converted.ods")});
        QCOMPARE(DialogLabel("reportHeading"), "Every row is converted, in marks-converted.xlsx.");
        const Rows written = ReadBack(session->outputAnswer);
        QCOMPARE(written.value(0).mid(0, 4), (QStringList{"id", "tested", "wechsler", "z"}));
        QCOMPARE(written.value(1).mid(0, 4), (QStringList{"a  b", "2024-03-01", "85", "-1"}));
        QCOMPARE(written.size(), 4);
    }

    // An OpenDocument sheet is written back as one, its scores beside its own columns.
    void anOdsSheetIsWrittenBackAsOne() {
        QVERIFY(session->open(fixture("marks.ods")));
        QVERIFY(morvane::testing::ApplyChoices({"sheet=Scores"}));
        QVERIFY(ConvertFileSession::previewRead());
        session->outputAnswer = session->path("marks-converted.ods");
        QVERIFY(session->convertAndWait());
        QCOMPARE(session->saveStarts, QStringList{session->path("marks-converted.ods")});
        const Rows written = ReadBack(session->outputAnswer);
        QCOMPARE(written.value(0).mid(0, 4), (QStringList{"id", "tested", "wechsler", "z"}));
        QCOMPARE(written.value(1).mid(0, 4), (QStringList{"a  b", "2024-03-01", "85", "-1"}));
        QCOMPARE(written.size(), 4);
    }
    // A large workbook is read while the window goes on answering: the
    // preview says so, nothing can be converted yet, and the rows come in
    // when the reading is done.
    void aLargeWorkbookIsReadWhileTheWindowAnswers() {
        WriteWorkbook(session->path("large.xlsx"), {{"Scores", ScoresSheet(kLargeSheetRows)}});
        QVERIFY(session->open(session->write("small.csv", "id,wechsler\n1,100\n")));
        ConvertFileSession::pick(session->path("large.xlsx"));
        QCOMPARE(DialogLabel("previewNote"), morvane::testing::kReadingNote);
        QCOMPARE(DialogControl<QTableWidget>("previewTable")->columnCount(), 0);
        QVERIFY(!DialogButton("convertButton")->isEnabled());
        QVERIFY(DialogButton("chooseFileButton")->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(DialogLabel("previewNote"), "The first 10 rows are shown.",
                                  morvane::testing::kConversionTimeout);
        QCOMPARE(PreviewHeader(), (QStringList{"pupil", "wechsler"}));
        QCOMPARE(DialogControl<QComboBox>("scoreColumn")->currentText(), "wechsler");
        QVERIFY(DialogButton("convertButton")->isEnabled());
    }

    // A file picked while a large one is still being read replaces it: the
    // large one's rows, when they come, are not shown.
    void aSecondPickReplacesASlowFirst_data() {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QString>("note");
        QTest::newRow("a workbook") << "class.xlsx"
                                    << QStringList{"id", "name", "wechsler", "tested", "tenth"}
                                    << "Every row of the file is shown.";
        QTest::newRow("a CSV file, shown at once")
            << "class.csv" << QStringList{"id", "score"}
            << "Fields are separated by commas. Every row of the file is shown.";
    }

    void aSecondPickReplacesASlowFirst() {
        QFETCH(QString, second);
        QFETCH(QStringList, header);
        QFETCH(QString, note);
        WriteWorkbook(session->path("large.xlsx"), {{"Scores", ScoresSheet(kLargeSheetRows)}});
        if (second.endsWith(".csv"))
            session->write(second, "id,score\n1,100\n");
        else
            fixture(second);
        QVERIFY(session->open(session->path("large.xlsx"), false));
        QCOMPARE(DialogLabel("previewNote"), morvane::testing::kReadingNote);
        ConvertFileSession::pick(session->path(second));
        QTRY_COMPARE_WITH_TIMEOUT(DialogLabel("previewNote"), note, morvane::testing::kConversionTimeout);
        QCOMPARE(PreviewHeader(), header);
        // The large one's reading ends, and what it read is dropped.
        FilePreviewReader::waitForAll();
        QTest::qWait(50);
        QCOMPARE(DialogLabel("previewNote"), note);
        QCOMPARE(PreviewHeader(), header);
        QCOMPARE(DialogControl<QLineEdit>("fileName")->text(),
                 QDir::toNativeSeparators(session->path(second)));
        QVERIFY(DialogButton("convertButton")->isEnabled());
    }

    // Closing the window while its file is being read closes it at once,
    // and the reading ends on its own without reaching it.
    void closingWhileReadingIsSafe_data() {
        QTest::addColumn<bool>("byDesktop");
        QTest::newRow("Close") << false;
        QTest::newRow("by the desktop") << true;
    }

    void closingWhileReadingIsSafe() {
        QFETCH(bool, byDesktop);
        WriteWorkbook(session->path("large.xlsx"), {{"Scores", ScoresSheet(kLargeSheetRows)}});
        QPointer<ConvertFileDialog> dialog = session->open(session->path("large.xlsx"), false);
        QVERIFY(dialog);
        QCOMPARE(DialogLabel("previewNote"), morvane::testing::kReadingNote);
        if (byDesktop)
            dialog->close();
        else
            DialogButton("closeButton")->click();
        QTRY_VERIFY(dialog.isNull());
        FilePreviewReader::waitForAll();
        QTest::qWait(50);
        // And the next window reads its file as ever.
        QVERIFY(session->open(fixture("class.xlsx")));
        QCOMPARE(DialogLabel("previewNote"), "Every row of the file is shown.");
    }

    // A workbook whose first sheet cannot be read still offers its sheets:
    // the problem shows for that sheet, and another one picked is read.
    void anUnreadableFirstSheetStillOffersTheOthers_data() {
        QTest::addColumn<std::string>("firstSheet");
        QTest::addColumn<QString>("problem");
        QTest::newRow("XML cut short") << std::string("<worksheet><sheetData><row><c><v>1</v></row>")
                                       << "This file cannot be converted: the workbook is damaged: ";
        QTest::newRow("its part missing")
            << std::string()
            << "This file cannot be converted: the workbook is damaged: no part "
               "for the sheet 'Notes'";
    }

    void anUnreadableFirstSheetStillOffersTheOthers() {
        QFETCH(std::string, firstSheet);
        QFETCH(QString, problem);
        WriteWorkbook(session->path("broken.xlsx"),
                      {{"Notes", firstSheet}, {"Scores", ScoresSheet(3)}, {"Spare", ScoresSheet(1)}});
        QVERIFY(session->open(session->path("broken.xlsx")));
        auto *sheet = DialogControl<QComboBox>("sheet");
        QVERIFY(sheet->isVisible());
        QVERIFY(sheet->isEnabled());
        QCOMPARE(sheet->count(), 3);
        QCOMPARE(sheet->currentText(), "Notes");
        QVERIFY2(DialogLabel("previewNote").startsWith(problem), qPrintable(DialogLabel("previewNote")));
        QVERIFY(!DialogButton("convertButton")->isEnabled());

        QVERIFY(morvane::testing::ApplyChoices({"sheet=Scores"}));
        QVERIFY(ConvertFileSession::previewRead());
        QCOMPARE(DialogLabel("previewNote"), "Every row of the file is shown.");
        QCOMPARE(PreviewHeader(), (QStringList{"pupil", "wechsler"}));
        QCOMPARE(sheet->count(), 3);
        QVERIFY(DialogButton("convertButton")->isEnabled());
        session->outputAnswer = session->path("broken-converted.xlsx");
        QVERIFY(session->convertAndWait());
        QCOMPARE(DialogLabel("reportHeading"), "Every row is converted, in broken-converted.xlsx.");

        // Back on the broken sheet, its problem again and nothing to convert.
        QVERIFY(morvane::testing::ApplyChoices({"sheet=Notes"}));
        QVERIFY(ConvertFileSession::previewRead());
        QVERIFY2(DialogLabel("previewNote").startsWith(problem), qPrintable(DialogLabel("previewNote")));
        QVERIFY(!DialogButton("convertButton")->isEnabled());
    }
};

int main(int argc, char **argv) {
    MorvaneApplication app(argc, argv);
    ConvertFileFormatsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "convert_file_formats_test.moc"
