// SPDX-License-Identifier: GPL-3.0-or-later
// File > Convert File…: what it tells the user about a file, the choices
// made and the end of a conversion.
#include <QListWidget>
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

namespace {

// The rows the end lists as not converted, when it lists any.
QStringList ListedRows() {
    // A hidden list counts as empty, even if it still holds items, so a test that expects no rows
    // also proves that the user sees none. Items come back in the order of the list, which the
    // comparisons rely on.
    QStringList rows;
    const auto *list = DialogControl<QListWidget>("refusedRows");
    if (!list->isVisible()) return rows;
    for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
    return rows;
}

}  // namespace

// The tests write a CSV file into the session's folder, open the dialog on it, and then read the
// dialog's controls by object name. The _data slots supply the rows for the slot of the same name,
// and Qt Test runs init and cleanup around each row. A row therefore starts with an empty folder
// and no recorded alerts, and rows can reuse the name scores.csv.
class ConvertFileMessagesTest : public morvane::testing::ConvertFileTestCase {
    Q_OBJECT

private slots:
    void thePreviewShowsTheFirstRowsByLine() {
        QVERIFY(session->open(session->write(
            "scores.csv", "id;wechsler\n\"a\nb\";100\n" + QByteArray("c;85,5\n").repeated(12))));
        const auto *table = DialogControl<QTableWidget>("previewTable");
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->horizontalHeaderItem(1)->text(), "wechsler");
        // The file holds 13 records, the quoted one and 12 repeats, so this shows that the preview
        // stops at ten.
        QCOMPARE(table->rowCount(), 10);
        QCOMPARE(table->verticalHeaderItem(0)->text(), "2");
        // The line break within the cell is shown as a blank, which keeps the record on one table
        // row.
        QCOMPARE(table->item(0, 0)->text(), "a b");
        QCOMPARE(table->verticalHeaderItem(1)->text(), "4");
        QCOMPARE(table->item(1, 1)->text(), "85,5");
        QCOMPARE(DialogLabel("previewNote"),
                 "Fields are separated by semicolons. The first 10 rows are shown.");
        // No choice has been made at this point: column, scale and decimal comma come from the
        // header and from cells such as 85,5.
        QCOMPARE(DialogControl<QComboBox>("scoreColumn")->currentText(), "wechsler");
        QCOMPARE(DialogControl<QComboBox>("scoreScale")->currentText(), "Wechsler IQ");
        QVERIFY(DialogControl<QCheckBox>("decimalComma")->isChecked());
    }

    void unreadableFilesSayWhy_data() {
        QTest::addColumn<QByteArray>("input");  // "(none)": the file is gone, "(folder)": a folder
        QTest::addColumn<QString>("note");

        QTest::newRow("bad quoting")
            << QByteArray("id,z\n1,0\n2,\"1\"x\n")
            << "This file cannot be converted: line 3: text follows the closing quote of a field (a quote "
               "inside a quoted field is written \"\").";
        // A file that is not UTF-8 from the start is read as Windows-1252, so
        // only a binary file is refused within the rows previewed.
        QTest::newRow("binary")
            << QByteArray("z\n1\n\0\n", 6)
            << "This file cannot be converted: line 3: a NUL byte: this is a binary file, not CSV text.";
        QTest::newRow("empty") << QByteArray()
                               << "This file is empty: there is no header and nothing to convert.";
        // The notes for a missing file and for a folder end in the standard POSIX error texts, so
        // these two rows depend on the wording of the platform.
        QTest::newRow("gone before it was read")
            << QByteArray("(none)") << "This file cannot be opened: No such file or directory.";
        QTest::newRow("a folder") << QByteArray("(folder)") << "This file cannot be read: Is a directory.";
    }

    void unreadableFilesSayWhy() {
        QFETCH(QByteArray, input);
        QFETCH(QString, note);
        // The path is taken before anything exists there, so the "(none)" row still has a name to
        // open.
        QString inputPath = session->path("scores.csv");
        if (input == "(folder)")
            QVERIFY(QDir(session->folder.path()).mkdir("scores.csv"));
        else if (input != "(none)")
            session->write("scores.csv", input);
        // Opening succeeds even for a file that cannot be read: the dialog appears, gives the
        // reason in its note and keeps Convert disabled.
        QVERIFY(session->open(inputPath));
        QCOMPARE(DialogLabel("previewNote"), note);
        QVERIFY(!DialogButton("convertButton")->isEnabled());
    }

    // What the user is told when a conversion ends, and which rows are listed.
    void endSummary_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<bool>("written");

        QTest::newRow("every row converted")
            << QByteArray("wechsler\n100\n115\n") << "Every row is converted, in scores-converted.csv."
            << "Rows converted: 2" << QStringList() << true;
        QTest::newRow("some refused, one empty")
            << QByteArray("wechsler\n100\n\nabc\n250\n")
            << "Some rows could not be converted; the message column of scores-converted.csv says why for "
               "each."
            << "Rows converted: 1\nRows without a score, left empty: 1\nRows not converted: 2"
            << QStringList{"Line 4: \"abc\" is not a number.",
                           "Line 5: Wechsler IQ scores must range from 1 to 199."}
            << true;
        QTest::newRow("more refused than listed")
            << "z\n" + QByteArray("x\n").repeated(130)
            << "Some rows could not be converted; the message column of scores-converted.csv says why for "
               "each."
            << "Rows converted: 0\nRows not converted: 130"
            << QStringList{"Line 2: \"x\" is not a number.", "…", "Line 101: \"x\" is not a number.",
                           "Rows not converted and not listed here: 30"}
            << true;
        // The escape character and the carriage return must reach the list as visible \x1b and \r,
        // so that a cell cannot alter how the message is displayed.
        QTest::newRow("control characters in a cell, shown escaped")
            << QByteArray("wechsler\n\"1\x1b[2J\r2\"\n")
            << "Some rows could not be converted; the message column of scores-converted.csv says why for "
               "each."
            << "Rows converted: 0\nRows not converted: 1"
            << QStringList{"Line 2: \"1\\x1b[2J\\r2\" is not a number."} << true;
        // A header without rows is still a success: the output is written, and the counts stay
        // hidden because there is nothing to count.
        QTest::newRow("header alone")
            << QByteArray("wechsler\n")
            << "scores.csv has a header and no rows; scores-converted.csv holds the header alone."
            << "" << QStringList() << true;
        // Past the first 64 KiB, which settle the encoding as UTF-8.
        QTest::newRow("a fault past the rows previewed")
            << "z\n" + QByteArray("1\n").repeated(40000) + "\xC3(\n"
            << "scores.csv cannot be converted: line 40002: not UTF-8 text (save the file as UTF-8). "
               "No file was written."
            << "" << QStringList() << false;
    }

    void endSummary() {
        QFETCH(QByteArray, input);
        QFETCH(QString, heading);
        QFETCH(QString, counts);
        QFETCH(QStringList, listed);
        QFETCH(bool, written);
        // No column or scale is set before converting, so the inputs use the headers wechsler and
        // z, from which the dialog makes both choices itself.
        QVERIFY(session->open(session->write("scores.csv", input)));
        QVERIFY(session->convertAndWait());
        QCOMPARE(DialogLabel("reportHeading"), heading);
        // A hidden label is compared as empty text, so rows that expect no counts pass only when
        // the user sees none.
        QCOMPARE(DialogControl<QLabel>("reportCounts")->isVisible() ? DialogLabel("reportCounts") : QString(),
                 counts);
        QStringList rows = ListedRows();
        // Long lists are compared by their ends.
        if (listed.contains("…")) rows = rows.mid(0, 1) + QStringList{"…"} + rows.mid(rows.size() - 2);
        QCOMPARE(rows, listed);
        // The existence of the output is checked on disk as well as in the heading. The row with
        // 40000 good records before its fault must leave no partial file behind.
        QCOMPARE(QFile::exists(session->outputAnswer), written);
        QCOMPARE(DialogButton("openFolderButton")->isVisible(), written);
        // A screen reader hears the end where the focus lands.
        QCOMPARE(QApplication::focusWidget()->accessibleDescription(), heading);
    }

    // Choices that cannot be converted are asked for before any file is named.
    // The column the command would take without --column is the one chosen;
    // where the command would ask, so does the dialog.
    void theScoreColumnIsTheOneTheCommandTakes_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("chosen");

        // The header has a capital and a trailing blank: matching ignores both, and the name is
        // shown without the blank.
        QTest::newRow("named after a scale, any case") << QByteArray("id,Wechsler \n") << "Wechsler";
        QTest::newRow("named for raw scores") << QByteArray("id;Raw;mean;sd\n") << "Raw";
        QTest::newRow("the only column") << QByteArray("points\n") << "points";
        // A column named after a scale wins over one named for raw scores, even when the raw
        // column comes first.
        QTest::newRow("a scale before a raw column") << QByteArray("raw,t\n") << "t";
        QTest::newRow("no column named for its scores") << QByteArray("id,x,y\n") << "";
        // Two columns named after scales are a tie, and the dialog leaves the choice open instead
        // of taking the first.
        QTest::newRow("two scales") << QByteArray("t,z\n") << "";
    }

    void theScoreColumnIsTheOneTheCommandTakes() {
        QFETCH(QByteArray, header);
        QFETCH(QString, chosen);
        // The record below the header is the same whatever the header's separator or width, since
        // the column names alone decide what is tested here.
        QVERIFY(session->open(session->write("scores.csv", header + "1,2,3\n")));
        QCOMPARE(DialogControl<QComboBox>("scoreColumn")->currentText(), chosen);
        // Headers that settle the column are done here. The rest covers an open choice, where
        // Convert has to ask.
        if (!chosen.isEmpty()) return;
        // The scale is set first so that the column is the one choice still missing and the alert
        // must be about it.
        QVERIFY(ApplyChoices(QStringList{"scoreScale=z"}));
        DialogButton("convertButton")->click();
        QCOMPARE(session->alerts.messages, QStringList{"Choose the column that holds the scores."});
        // An empty list means that the question where to save was never put to the user.
        QCOMPARE(session->saveStarts, QStringList());
        QCOMPARE(QApplication::focusWidget()->objectName(), "scoreColumn");
    }

    void incompleteChoicesAreAskedFor_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");

        QTest::newRow("no scale") << QStringList{} << "Choose the scale the scores are on."
                                  << "scoreScale";
        QTest::newRow("raw scores without an SD")
            << QStringList{"scoreScale=Raw scores", "mean=50"} << "Type the SD of the raw scores as a number."
            << "sd";
        // Zero is a valid number but not a valid SD, so it gets a message of its own, different
        // from the one for a missing SD.
        QTest::newRow("raw scores with an SD of 0") << QStringList{"scoreScale=Raw scores", "mean=50", "sd=0"}
                                                    << "The SD of the raw scores must be greater than 0."
                                                    << "sd";
        QTest::newRow("a mean that is no number")
            << QStringList{"scoreScale=Raw scores", "mean=fifty", "sd=10"}
            << "Type the mean of the raw scores as a number."
            << "mean";
        // 1.5 reads as a number but lies outside 0 to 1, and it gets the message that asks for a
        // number in that range.
        QTest::newRow("an interval without a reliability")
            << QStringList{"scoreScale=z", "withInterval=on", "reliability=1.5"}
            << "Type the test's reliability as a number between 0 and 1, as 0.92."
            << "reliability";
        // z stays chosen as the input scale while the seven outputs are switched off, and the
        // focus goes to the z box.
        QTest::newRow("no scale to write")
            << QStringList{"scoreScale=z",  "zOutput=off",    "tOutput=off",    "wechslerOutput=off",
                           "nceOutput=off", "ceebOutput=off", "agctOutput=off", "percentileOutput=off"}
            << "Choose at least one scale to write."
            << "zOutput";
    }

    void incompleteChoicesAreAskedFor() {
        QFETCH(QStringList, settings);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        ConvertFileDialog *dialog = session->open(session->write("scores.csv", "id,score\n1,2\n"));
        QVERIFY(dialog);
        // The column is chosen here because the header "score" names no scale. Without it the
        // alert would ask for the column and hide the choice under test.
        QVERIFY(ApplyChoices(QStringList{"scoreColumn=score"} + settings));
        DialogButton("convertButton")->click();
        QCOMPARE(session->alerts.messages, QStringList{message});
        QCOMPARE(session->saveStarts, QStringList());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }
};

// QTEST_MAIN would create a plain QApplication. The dialog is tested under the program's own
// application class instead, which must exist before the first widget is made.
int main(int argc, char **argv) {
    MorvaneApplication app(argc, argv);
    ConvertFileMessagesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "convert_file_messages_test.moc"
