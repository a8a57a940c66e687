// SPDX-License-Identifier: GPL-3.0-or-later
// File > Convert File…: what it writes, compared with morvane-convert, and
// that every way of stopping it leaves no half-written file.
#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QProcess>
#include <QTableWidget>
#include <QtTest>

#include "app/application.h"
#include "tests/convert_file/convert_file_test_case.h"
#include "tests/support/convert_file_support.h"

using namespace morvane;
using morvane::testing::ApplyChoices;
using morvane::testing::DialogButton;
using morvane::testing::DialogControl;
using morvane::testing::DialogLabel;
using morvane::testing::FileContents;
using morvane::testing::kConversionTimeout;

namespace {

// The scores a conversion takes a while over: a cancel lands before its end.
QByteArray LongFile() { return "z\n" + QByteArray("0.5\n-1.25\n").repeated(1 << 20); }

// Text as Excel saves "Unicode text": UTF-16, little-endian, with its mark.
QByteArray Utf16(const char *text) {
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : QString::fromUtf8(text)) {
        // The low byte goes before the high one, as the mark promises: "z" (U+007A) becomes 7A 00
        // and "ë" (U+00EB) becomes EB 00. A character beyond U+FFFF arrives as two QChars, and
        // each half is written the same way.
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

}  // namespace

// The tests drive the real dialog through the inherited `session`, which opens files, answers the
// save question with `outputAnswer` and records alerts and suggested names. Controls are found by
// object name, so renaming one in the dialog breaks the tests that look it up.
class ConvertFileDialogTest : public morvane::testing::ConvertFileTestCase {
    Q_OBJECT

private slots:
    // The file written is byte for byte what morvane-convert writes when
    // given the same choices on its command line.
    void writesWhatTheCommandWrites_data() {
        // A row holds the file's bytes, the choices made in the dialog and the command line that
        // must mean the same. Where the settings are empty but the arguments are not, the dialog
        // has to arrive at those choices by itself.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("arguments");

        // The empty, non-numeric and extreme scores (rows 3 to 5) are there so that the handling
        // of problem rows is compared too, not just the arithmetic.
        QTest::newRow("column named after its scale, every scale")
            << QByteArray("id,wechsler\n1,100\n2,130\n3,\n4,abc\n5,250\n") << QStringList()
            << QStringList{"-c", "wechsler"};
        // "score" names no scale, so both sides have to be told that the values are z scores.
        QTest::newRow("scale chosen for a column named otherwise")
            << QByteArray("id,score\r\n1,0.5\r\n2,-1\r\n") << QStringList{"scoreColumn=score", "scoreScale=z"}
            << QStringList{"-c", "score", "--from", "z"};
        // Switching five outputs off leaves T and percentile, which the command has to list by
        // name. "12,5" and "2,5" use decimal commas, while "x" is no number at all.
        QTest::newRow("raw scores, typed mean and SD, two scales, exact curve")
            << QByteArray("name;score\r\nA;12,5\r\nB;7\r\nC;x\r\n")
            << QStringList{"scoreColumn=score", "scoreScale=Raw scores",
                           "mean=10",           "sd=2,5",
                           "zOutput=off",       "wechslerOutput=off",
                           "nceOutput=off",     "ceebOutput=off",
                           "agctOutput=off",    "exactCurve"}
            << QStringList{"-c",   "score", "--from", "raw",          "--mean", "10",
                           "--sd", "2,5",   "--to",   "t,percentile", "--exact"};
        // The dialog gets no settings here and must pair the mean and sd columns with the scores
        // unaided. The last two rows lack a score and an SD respectively.
        QTest::newRow("raw scores with each row's mean and SD")
            << QByteArray("score,mean,sd\n55,50,10\n40,50,5\n,50,10\n61,50,\n") << QStringList()
            << QStringList{"-c", "score", "--mean-column", "mean", "--sd-column", "sd"};
        QTest::newRow("semicolons with decimal points")
            << QByteArray("z;note\n1.5;a\n-0.5;b\n") << QStringList{"decimalComma=off"}
            << QStringList{"-c", "z", "--decimal-point"};
        QTest::newRow("tabs with decimal commas")
            << QByteArray("t\tid\n55,5\t1\n40\t2\n") << QStringList{"decimalComma=on"}
            << QStringList{"-c", "t", "--decimal-comma"};
        // A name cannot tell the two x columns apart, so the third is chosen by position, counted
        // from 1 on both sides. Their values differ (2 and 3, 5 and 60), so taking the wrong one
        // would change the output.
        QTest::newRow("byte order mark, quoted name, the second of two like-named columns")
            << QByteArray("\xEF\xBB\xBF\"my, score\",x,x\r\n1,2,3\r\n4,5,60\r\n")
            << QStringList{"scoreColumn=#3", "scoreScale=T"} << QStringList{"-c", "3", "--from", "t"};
        // Neither side is told the column: both must match "Wechsler " in spite of its capital and
        // trailing space.
        QTest::newRow("the column named after its scale, found as the command finds it")
            << QByteArray("id,Wechsler \n1,100\n2,\n") << QStringList() << QStringList();
        QTest::newRow("raw scores named raw, with each row's mean and SD")
            << QByteArray("id,raw,mean,sd\n1,55,50,10\n") << QStringList()
            << QStringList{"--mean-column", "mean", "--sd-column", "sd"};
        // The byte FC is "ü" in Windows-1252 but is not valid UTF-8, so reading this file as UTF-8
        // would spoil the name.
        QTest::newRow("old Mac line ends, Windows-1252, missing markers, a blank line")
            << QByteArray("name;t\rM\xFCller;55,5\rNA;n.v.\r\rB;60\r") << QStringList() << QStringList();
        // The first line just names the separator, a tab here; the column names are on the second.
        QTest::newRow("UTF-16 with a byte-order mark, Excel's sep= line")
            << Utf16("sep=\t\r\nz\tname\r\n1.5\tZo\u00EB\r\n") << QStringList() << QStringList();
        // Six outputs are switched off and five on; with wechsler left as it was, that gives the
        // six scales after --to. "0,9" and "90 %" in the dialog must be understood as the
        // command's 0.9 and 90.
        QTest::newRow("the profile's columns, WISC-V labels, 90 % interval around the true score")
            << QByteArray("id,wechsler\n1,130\n2,55\n3,199\n4,\n5,250\n")
            << QStringList{"zOutput=off",     "tOutput=off",      "nceOutput=off",
                           "ceebOutput=off",  "agctOutput=off",   "percentileOutput=off",
                           "scaledOutput=on", "stanineOutput=on", "stenOutput=on",
                           "prOutput=on",     "rangeOutput=on",   "rangeLabels=WISC-V",
                           "withInterval=on", "reliability=0,9",  "confidenceLevel=90 %",
                           "trueScore=on"}
            << QStringList{"-c",       "wechsler", "--to",          "wechsler,scaled,stanine,sten,pr,range",
                           "--ranges", "wisc-v",   "--reliability", "0.9",
                           "--level",  "90",       "--true-score"};
        // Percentiles 0 and 100 correspond to no finite z score; 50 and 99 do.
        QTest::newRow("percentiles, some refused")
            << QByteArray("percentile\n0\n50\n99\n100\n") << QStringList() << QStringList{"-c", "percentile"};
    }

    void writesWhatTheCommandWrites() {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, settings);
        QFETCH(QStringList, arguments);
        const QString inputPath = session->write("scores.csv", input);
        QVERIFY(session->open(inputPath));
        // Choices act on the open dialog's controls, so they come after the file is opened and
        // before the conversion starts.
        QVERIFY(ApplyChoices(settings));
        QVERIFY(session->convertAndWait());
        QCOMPARE(session->alerts.messages, QStringList());
        // One save question was asked, and it suggested the input's name with "-converted" before
        // the suffix.
        QCOMPARE(session->saveStarts, QStringList{session->path("scores-converted.csv")});

        QProcess command;
        command.start(QStringLiteral(MORVANE_CONVERT_EXECUTABLE),
                      arguments + QStringList{"-q", "-o", session->path("by-command.csv"), inputPath});
        QVERIFY(command.waitForFinished());
        // Exit code 1 is accepted, since several of the tables hold cells that cannot be
        // converted. From 2 upwards the test fails and shows the command's own error text.
        QVERIFY2(command.exitCode() < 2, command.readAllStandardError().constData());
        QCOMPARE(FileContents(session->outputAnswer), FileContents(session->path("by-command.csv")));
        // Listing the whole folder also catches a temporary file left beside the results.
        QCOMPARE(session->filesInFolder(),
                 (QStringList{"by-command.csv", "scores-converted.csv", "scores.csv"}));
    }

    // However the conversion is stopped, nothing is left half written and an
    // older file of the name keeps its contents.
    void stoppingLeavesNoFile_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("olderFile");
        QTest::newRow("Cancel button") << "cancel" << false;
        QTest::newRow("Escape, over an older file") << "escape" << true;
        QTest::newRow("closing the window") << "close" << false;
        QTest::newRow("quitting the program, over an older file") << "quit" << true;
    }

    void stoppingLeavesNoFile() {
        QFETCH(QString, how);
        QFETCH(bool, olderFile);
        // The file has 2,097,152 scores (two lines repeated 2^20 times), about 10 MB.
        const QString input = session->write("long.csv", LongFile());
        if (olderFile) session->write("scores-converted.csv", "older\n");
        ConvertFileDialog *dialog = session->open(input);
        QVERIFY(dialog);
        DialogButton("convertButton")->click();
        // The click has returned with Cancel on show, so the conversion is still running when the
        // stop below arrives.
        QVERIFY(DialogButton("cancelButton")->isVisible());

        if (how == "cancel") DialogButton("cancelButton")->click();
        // The key goes to whichever widget has the focus, as a user's would, rather than straight
        // to the dialog.
        if (how == "escape") QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        if (how == "close") dialog->close();
        if (how == "quit") {
            // Quitting has no effect on a loop that has not started, so the command is queued to
            // run once exec() below is processing events.
            QTimer::singleShot(0, [] { App()->menuCommand(menu_items::kQuit); });
            // If the quit does not end the loop, this does, and the code 99 fails the comparison
            // with 0 instead of leaving the test hanging.
            QTimer::singleShot(kConversionTimeout, [] { QCoreApplication::exit(99); });
            QCOMPARE(QCoreApplication::exec(), 0);
            // A quit ends the program without deleting its windows: the
            // conversion must be over when the loop is, not carry on.
            QVERIFY(!dialog->converting());
        }

        // Closing removes the dialog, so there is no report to read. Cancel and Escape leave it
        // open, and the return of the Close button marks the end of the stopping.
        if (how == "close") {
            QTRY_VERIFY(!ConvertFileDialog::existing());
        } else if (how != "quit") {
            QTRY_VERIFY_WITH_TIMEOUT(DialogButton("closeButton")->isVisible(), kConversionTimeout);
            QCOMPARE(DialogLabel("reportHeading"), "The conversion was cancelled; no file was written.");
            QVERIFY(!DialogButton("openFolderButton")->isVisible());
        }
        QStringList expected{"long.csv"};
        if (olderFile) expected << "scores-converted.csv";
        QCOMPARE(session->filesInFolder(), expected);
        if (olderFile) QCOMPARE(FileContents(session->path("scores-converted.csv")), QByteArray("older\n"));
    }

    void refusesToWriteOverTheInput() {
        const QByteArray bytes("wechsler\n100\n");
        // The save question will be answered with the input's own path.
        session->outputAnswer = session->write("scores.csv", bytes);
        QVERIFY(session->open(session->outputAnswer));
        DialogButton("convertButton")->click();
        QCOMPARE(
            session->alerts.messages,
            QStringList{
                "The converted file cannot replace the file it is converted from. Choose another name."});
        // Close is visible without any waiting: the refusal comes before a conversion begins.
        QVERIFY(DialogButton("closeButton")->isVisible());
        QCOMPARE(FileContents(session->outputAnswer), bytes);
        QCOMPARE(session->filesInFolder(), QStringList{"scores.csv"});
    }

    // Cancelling the first question closes the dialog; the user changed their mind.
    void cancellingTheFileQuestionClosesTheEmptyDialog() {
        // An empty path is how the file question reports that it was cancelled.
        SetCsvFileQuestion([](QWidget *, const QString &) { return QString(); });
        Menu::instance()->item(menu_items::kConvertFile)->trigger();
        QTRY_VERIFY(!ConvertFileDialog::existing());
    }

    void escapeClosesWhenIdle() {
        ConvertFileDialog *dialog = session->open(session->write("scores.csv", "z\n1\n"));
        QVERIFY(dialog);
        // Escape is sent to a control inside the dialog, so it must get past the combo box. With
        // no conversion running it closes the window, whereas during one it cancels and leaves the
        // window open.
        QTest::keyClick(DialogControl<QComboBox>("scoreColumn"), Qt::Key_Escape);
        QTRY_VERIFY(!ConvertFileDialog::existing());
    }

    // A long cell is cut in the preview; a column's name, which the user
    // chooses the score column by, never is.
    void previewShowsWholeColumnNames() {
        const QString longName = "Gesamt-IQ nach WISC-V in Normwerten (Mittelwert 100 und SD 15)";
        ConvertFileDialog *dialog = session->open(session->write(
            "scores.csv", ("Bemerkung;" + longName + ";Kind\n" + QString(60, 'x') + ";100;A\n").toUtf8()));
        QVERIFY(dialog);
        auto *preview = DialogControl<QTableWidget>("previewTable");
        QCOMPARE(preview->horizontalHeaderItem(1)->text(), longName);
        const QHeaderView *header = preview->horizontalHeader();
        // The item's text can be complete while the header paints it shortened, so the section
        // must also be wider than the name in the header's font.
        QVERIFY2(header->sectionSize(1) > header->fontMetrics().horizontalAdvance(longName),
                 qPrintable(QString::number(header->sectionSize(1))));
        // The 60 letters would need more width than the column has, which shows that long cells do
        // not stretch it.
        QVERIFY(preview->columnWidth(0) < preview->fontMetrics().horizontalAdvance(QString(60, 'x')));
    }

    void tabFollowsTheReadingOrder() {
        ConvertFileDialog *dialog = session->open(session->write("scores.csv", "id;t\n1;50\n"));
        QVERIFY(dialog);
        auto *start = DialogControl<QWidget>("fileName");
        start->setFocus();
        QStringList visited;
        // Tab is pressed until the focus is back at the start. The limit of 40, well above the 23
        // stops expected, ends the loop if it never gets back.
        for (QWidget *focus = start; visited.size() < 40; focus = QApplication::focusWidget()) {
            visited << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
            if (QApplication::focusWidget() == start) break;
        }
        // For a CSV file of T scores the route has no stop at the sheet, mean, sd, exactCurve or
        // reliability controls. A new control that takes Tab has to be added here in its place.
        QCOMPARE(visited,
                 (QStringList{"fileName",         "chooseFileButton", "previewTable", "scoreColumn",
                              "scoreScale",       "decimalComma",     "zOutput",      "tOutput",
                              "wechslerOutput",   "nceOutput",        "ceebOutput",   "agctOutput",
                              "percentileOutput", "classicCurve",     "scaledOutput", "stanineOutput",
                              "stenOutput",       "prOutput",         "rangeOutput",  "rangeLabels",
                              "withInterval",     "convertButton",    "closeButton"}));
    }

    void aFileThatCannotBeWrittenSaysWhy() {
        session->outputAnswer = session->path("no such folder/scores-converted.csv");
        QVERIFY(session->open(session->write("scores.csv", "z\n1\n")));
        // The conversion still runs to a report; the failure is told in its heading, not by an
        // alert.
        QVERIFY(session->convertAndWait());
        QCOMPARE(DialogLabel("reportHeading"),
                 "scores-converted.csv cannot be written: No such file or directory.");
        QCOMPARE(session->filesInFolder(), QStringList{"scores.csv"});
    }

    // Every control a screen reader lands on says what it is for.
    void everyControlHasAName() {
        ConvertFileDialog *dialog = session->open(session->write("scores.csv", "raw,mean,sd\n1,2,3\n"));
        QVERIFY(dialog);
        QStringList nameless;
        for (QWidget *widget : dialog->findChildren<QWidget *>()) {
            // Widgets that take no focus or are hidden within the dialog are passed over.
            if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(dialog)) continue;
            if (qobject_cast<QAbstractScrollArea *>(widget->parentWidget())) continue;  // a view's viewport
            const QString name = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
            // A name of spaces alone counts as missing. Offenders are collected by class and
            // object name, so one failure lists them together.
            if (name.trimmed().isEmpty())
                nameless << widget->metaObject()->className() + QStringLiteral(" ") + widget->objectName();
        }
        QCOMPARE(nameless, QStringList());
    }
};

int main(int argc, char **argv) {
    // The tests need the program's own application object, which App() and the menu rely on, so
    // main() is written out. It is built before the test object and outlives it.
    MorvaneApplication app(argc, argv);
    ConvertFileDialogTest test;
    // QTEST_MAIN would record the source path for Qt Test; a hand-written main() has to do it
    // itself.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "convert_file_dialog_test.moc"
