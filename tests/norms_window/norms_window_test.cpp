// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/application.h"
#include "app/menu.h"
#include "norms_window/build_norms_dialog.h"
#include "profile/norms_panel.h"
#include "profile/profile_table.h"
#include "profile/profile_window.h"
#include "tests/support/widget_test_support.h"
#include "ui/menu_items.h"
#include "ui/opened_norms.h"

using namespace morvane;
using morvane::testing::AlertRecorder;

namespace {

// Three children aged 6 and two aged 7: the small sample whose norms
// docs/norms-format.md shows.
const QByteArray kSample = "id,age,raw\n1,6.2,10\n2,6.5,12\n3,6.9,12\n4,7.1,20\n5,7.8,22\n";

// A failed QVERIFY or QCOMPARE returns from this function alone. The failure is recorded, but the
// calling test goes on to its next line.
void WriteFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives an empty text, so in the tests it shows up as a failed check
// on the contents.
QString ReadText(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The norm table's cells by column name, for the row of a group and raw score.
QHash<QString, QString> TableRow(const QString &csv, const QString &group, const QString &raw) {
    // Skipping empty parts drops the blank piece after the last line break.
    const QStringList lines = csv.split('\n', Qt::SkipEmptyParts);
    // value(0) gives an empty text when there are no lines, so a missing table ends in an empty
    // result instead of a failed index.
    const QStringList names = lines.value(0).split(',');
    for (const QString &line : lines.mid(1)) {
        const QStringList cells = line.split(',');
        // The first two columns are the group and the raw score. They are compared as text, so the
        // raw score must be written as the table writes it, "11" and not "11.0".
        if (cells.value(0) != group || cells.value(1) != raw) continue;
        QHash<QString, QString> row;
        for (int k = 0; k < names.size(); ++k) row.insert(names[k], cells.value(k));
        return row;
    }
    // No such row. Callers that go on to compare cells check for this first, or compare with a
    // text that is not empty.
    return {};
}

// The profile table's score for a scale, by the start of its name.
QString ProfileCell(ProfileWindow *window, const QString &scale) {
    // Column 0 holds the scale's name and column 1 its score. The first row whose name starts with
    // the given text wins, so the text has to be long enough to tell the scales apart.
    auto *table = window->findChild<QTableWidget *>("profileTable");
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text().startsWith(scale)) return table->item(row, 1)->text();
    return {};
}

}  // namespace

// Drives the real dialog, norm table, norms file and profile window from end to end. The tests
// start from buildFromSample, apart from the one on unusable files, and then read the written
// files or open the norms through OpenedNorms. The files lie in one temporary folder shared by the
// whole run, so a later build writes over the sample of an earlier one, while cleanup deletes the
// windows after each test row.
class NormsWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    QString path(const QString &name) const { return folder_.filePath(name); }

    // The dialog's norms from the sample, by age band 6-<7 and 7-<8.
    BuildNormsDialog *buildFromSample(const QString &method = "blom", bool lowerIsBetter = false,
                                      const QByteArray &sample = kSample) {
        WriteFile(path("sample.csv"), sample);
        // The dialog is opened through its menu item, as a user would, and then fetched; a null
        // here means that the menu item did not build it.
        Menu::instance()->item(menu_items::kBuildNorms)->trigger();
        BuildNormsDialog *dialog = BuildNormsDialog::existing();
        if (!dialog) return nullptr;
        // The sample is opened before the group is chosen: a combo box that is not editable can
        // only be set to a text it already lists.
        dialog->openSample(path("sample.csv"));
        dialog->groupField()->setCurrentText("age");
        dialog->agesField()->setChecked(true);
        // Three edges make two bands, each with its lower edge inside and its upper edge outside:
        // 6.9 falls in 6-<7 and 7.1 in 7-<8.
        dialog->bandsField()->setText("6 7 8");
        dialog->reliabilityField()->setText("0.9");
        // The method is looked up by its data, not by the text shown. An unknown key gives -1,
        // which leaves the box with nothing chosen.
        dialog->methodField()->setCurrentIndex(dialog->methodField()->findData(method));
        dialog->lowerIsBetterField()->setChecked(lowerIsBetter);
        // The spy is in place before the click, so the signal cannot be missed. wait() counts a
        // signal that arrives while it runs the event loop, so the build has to end after click()
        // has returned.
        QSignalSpy finished(dialog, &BuildNormsDialog::buildEnded);
        dialog->findChild<QPushButton *>("buildButton")->click();
        // The signal's first argument says whether the build succeeded. A time-out after ten
        // seconds and a failed build both lead to the null result.
        if (!finished.wait(10000) || !finished.front().front().toBool()) {
            // Puts the dialog's own reason in the test log, since the caller sees no more than a
            // null pointer.
            qWarning("%s", qPrintable(dialog->messageLabel()->text()));
            return nullptr;
        }
        return dialog;
    }

private slots:
    // Qt Test calls this after each test function and data row, even a failed one, so the next row
    // starts with a new dialog and a new profile window.
    void cleanup() {
        if (auto *dialog = BuildNormsDialog::existing()) delete dialog;
        if (auto *profile = ProfileWindow::existing()) delete profile;
    }

    // p = (r - a) / (n + 1 - 2a) with ties at their mean rank, worked here as
    // exact fractions for the band 6-<7 (raw 10 once, raw 12 twice; raw 11,
    // which nobody had, half-way between). Blom, a = 3/8: raw 10 has r = 1,
    // p = 5/26; raw 12 has r = 2.5, p = 17/26; raw 11 is 11/26. Van der
    // Waerden, a = 0: 1/4, 5/8 and 7/16, a tie at 43.75 that rounds up.
    // Lower is better, Blom: raw 12 ranks first, r = 1.5, p = 9/26; raw 10
    // has r = 3, p = 21/26; raw 11 is 15/26.
    void dialogWritesTheNormTableAndTheNormsFile_data() {
        // The percentiles stand in the order of raw scores 10, 11 and 12. With lower scores better
        // they fall as the raw score rises.
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("lowerIsBetter");
        QTest::addColumn<QStringList>("percentiles");
        QTest::newRow("Blom") << "blom" << false << QStringList{"19.2", "42.3", "65.4"};
        QTest::newRow("van der Waerden") << "vdw" << false << QStringList{"25.0", "43.8", "62.5"};
        QTest::newRow("lower is better") << "blom" << true << QStringList{"80.8", "57.7", "34.6"};
    }

    // Builds the norms with the row's method and direction, then checks the two files written, the
    // summary table and the message in the dialog.
    void dialogWritesTheNormTableAndTheNormsFile() {
        QFETCH(QString, method);
        QFETCH(bool, lowerIsBetter);
        QFETCH(QStringList, percentiles);
        AlertRecorder alerts;
        BuildNormsDialog *dialog = buildFromSample(method, lowerIsBetter);
        QVERIFY(dialog);
        // Nobody typed this path: the dialog derives it from the sample's name, so sample.csv
        // leads to "sample norms.csv" in the same folder.
        QCOMPARE(dialog->tablePathField()->text(), QDir::toNativeSeparators(path("sample norms.csv")));
        const QString csv = ReadText(path("sample norms.csv"));
        // The header is compared whole because TableRow finds its cells by these names.
        QVERIFY(
            csv.startsWith("group,raw,n,cumulative,pr,z,t,wechsler,scaled,stanine,sten,t_lower,t_upper\n"));
        const QStringList raws{"10", "11", "12"};
        for (int k = 0; k < raws.size(); ++k)
            QCOMPARE(TableRow(csv, "6-<7", raws[k]).value("pr"), percentiles[k]);
        // One check serves all three data rows. The band holds 20 and 22, whose ranks lie evenly
        // about the middle, so 21 half-way between them is at 50 with either method and in either
        // direction: with Blom, (5/18 + 13/18) / 2 = 1/2.
        QCOMPARE(TableRow(csv, "7-<8", "21").value("pr"), QString("50.0"));
        const QString norms = ReadText(path("sample.morvane-norms"));
        QVERIFY(norms.contains("\"format\": \"morvane-norms\""));
        QVERIFY(norms.contains(QString("\"method\": \"%1\"").arg(method)));

        // Both bands are small groups, and the description says so.
        auto *summary = dialog->summaryTable();
        QCOMPARE(summary->rowCount(), 2);
        // Three children are aged 6; in the row below, 21.00 lies midway between the two raw
        // scores 20 and 22.
        QCOMPARE(summary->item(0, 1)->text(), QString("3"));
        QCOMPARE(summary->item(1, 2)->text(), QString("21.00"));
        const QString message = dialog->messageLabel()->text();
        // Small groups bring a warning but do not stop the build: the files are there and the
        // norms can be opened.
        QVERIFY2(message.contains("Group 6-<7 has only 3 people; norms want at least 50."),
                 qPrintable(message));
        QVERIFY(message.contains("sample norms.csv"));
        QVERIFY(dialog->openNormsButton()->isEnabled());
        QVERIFY(alerts.messages.isEmpty());
    }

    // The built norms opened at once, and a raw score read through them in
    // the profile: every value as the norm table has it.
    void profileReadsARawScoreAsTheNormTableDoes_data() {
        // The rows cover the lowest raw score, one that nobody had, one that two children share,
        // and the other group.
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("raw");
        QTest::newRow("lowest") << "6-<7"
                                << "10";
        QTest::newRow("interpolated") << "6-<7"
                                      << "11";
        QTest::newRow("tied") << "6-<7"
                              << "12";
        QTest::newRow("other band") << "7-<8"
                                    << "22";
    }

    // The expected values are read from the table just written, so this test shows that the
    // profile and the table agree. The numbers themselves are pinned by the test of the norm
    // table.
    void profileReadsARawScoreAsTheNormTableDoes() {
        QFETCH(QString, group);
        QFETCH(QString, raw);
        AlertRecorder alerts;
        BuildNormsDialog *dialog = buildFromSample();
        QVERIFY(dialog);
        dialog->openNormsButton()->click();
        ProfileWindow *profile = ProfileWindow::existing();
        QVERIFY(profile);
        NormsPanel *panel = profile->normsPanel();
        QVERIFY(panel->sourceLabel()->text().startsWith("sample.morvane-norms (Blom method), groups: 2."));
        panel->groupField()->setCurrentText(group);
        panel->rawField()->setText(raw);

        const QHash<QString, QString> row = TableRow(ReadText(path("sample norms.csv")), group, raw);
        // Without this check a row that was not found would yield empty texts, and an empty cell
        // in the profile would then count as a match.
        QVERIFY(!row.isEmpty());
        // The profile is dereferenced below for its scale names, so it has to exist first.
        QVERIFY(profile->profile());
        QCOMPARE(ProfileCell(profile, "Percentile rank"), row["pr"]);
        // Pairs a scale of the profile with the column of the norm table that must hold the same
        // text.
        const struct {
            ScaleId scale;
            const char *column;
        } scales[] = {{ScaleId::z, "z"},
                      {ScaleId::t, "t"},
                      {ScaleId::wechsler, "wechsler"},
                      {ScaleId::scaled, "scaled"},
                      {ScaleId::stanine, "stanine"},
                      {ScaleId::sten, "sten"}};
        for (const auto &scale : scales) {
            // The name comes from the profile itself, so the lookup follows whatever label the
            // window gives the scale.
            const QString shown = ProfileCell(profile, ProfileScaleName(*profile->profile(), scale.scale));
            QVERIFY2(shown == row[scale.column],
                     qPrintable(QString("%1: %2, the table %3").arg(scale.column, shown, row[scale.column])));
        }
        const QString notes = profile->findChild<QLabel *>("notes")->text();
        // The expected text stops before the count, which is 3 in one group and 2 in the other.
        QVERIFY2(notes.contains(QString("Norms: sample.morvane-norms, group %1 (n = ").arg(group)),
                 qPrintable(notes));
        QVERIFY(notes.contains(QString("raw score %1.").arg(raw)));
        QVERIFY(alerts.messages.isEmpty());
    }

    // No guess: a raw score the table has no row for, or no group chosen,
    // says why, and no profile shows.
    void aRawScoreTheNormsCannotReadIsAMessage_data() {
        // The ranges in the messages come from the sample: 10 to 12 in the first band and 20 to 22
        // in the second. 11.5 lies inside the range but between two rows, so it gets a message of
        // its own.
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("message");
        QTest::newRow("above the table")
            << "6-<7"
            << "13"
            << "The norms of group 6-<7 have no raw score of 13: their table runs from 10 to 12. A score "
               "outside the sample's range is not estimated.";
        QTest::newRow("below the table")
            << "7-<8"
            << "3"
            << "The norms of group 7-<8 have no raw score of 3: their table runs "
               "from 20 to 22. A score outside the sample's range is not estimated.";
        QTest::newRow("between rows")
            << "6-<7"
            << "11.5"
            << "The norm table of group 6-<7 has no row for the raw score 11.5; type a "
               "raw score as the table lists it.";
        QTest::newRow("no group") << ""
                                  << "11"
                                  << "Choose the group whose norms the raw score 11 is to be read in.";
        QTest::newRow("not a number") << "6-<7"
                                      << "ten"
                                      << "ten is not a raw score: type a number, such as 23.";
    }

    // Opens the norms directly instead of through the dialog's button, then types a raw score that
    // cannot be read and expects the same reason in the panel and in the profile's waiting
    // message.
    void aRawScoreTheNormsCannotReadIsAMessage() {
        QFETCH(QString, group);
        QFETCH(QString, raw);
        QFETCH(QString, message);
        AlertRecorder alerts;
        QVERIFY(buildFromSample());
        // Removed before the norms are opened, so that a group stored by an earlier test cannot
        // stand in for the one missing in the "no group" row.
        QSettings().remove("norms/group");
        // open() answers with an empty text on success and with the reason on failure.
        QCOMPARE(OpenedNorms::instance()->open(path("sample.morvane-norms")), QString());
        // The test does not show the profile window itself; it has to be there once the norms are
        // open.
        ProfileWindow *profile = ProfileWindow::existing();
        QVERIFY(profile);
        NormsPanel *panel = profile->normsPanel();
        // A text that is not in the box gives -1, which clears the choice.
        panel->groupField()->setCurrentIndex(panel->groupField()->findText(group));
        panel->rawField()->setText(raw);
        QCOMPARE(panel->messageLabel()->text(), message);
        // isHidden asks about the label's own state, so the answer does not depend on whether its
        // window is on screen.
        QVERIFY(!panel->messageLabel()->isHidden());
        QVERIFY(!profile->profile());
        QCOMPARE(profile->findChild<QLabel *>("waitingMessage")->text(), message);
        // Clearing the raw score gives the profile back to the converter.
        panel->rawField()->clear();
        QVERIFY(panel->messageLabel()->isHidden());
    }

    void aFileThatIsNotUsableNormsIsRefusedWithItsReason_data() {
        // %1 stands for the file's path. The texts that end in mid-sentence are enough, because
        // the test compares how the answer begins.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("not JSON") << QByteArray("group,raw\nall,3\n")
                                  << "The norms file %1 is damaged and cannot be used (";
        QTest::newRow("other JSON")
            << QByteArray("{\"format\": \"something else\"}")
            << "%1 is not a norms file. Norms files are written by File > Build Norms\u2026 "
               "or morvane-norms and end in .morvane-norms.";
        QTest::newRow("newer")
            << QByteArray("{\"format\": \"morvane-norms\", \"version\": 2}")
            << "The norms file %1 was written by a newer version of Morvane (format 2); this "
               "version reads format 1. Use a newer Morvane, or build the norms again here.";
        QTest::newRow("incomplete") << QByteArray("{\"format\": \"morvane-norms\", \"version\": 1}")
                                    << "The norms file %1 is incomplete: the field ";
    }

    // Writes the bytes under the proper ending, so the refusal has to come from the contents and
    // not from the file's name.
    void aFileThatIsNotUsableNormsIsRefusedWithItsReason() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString bad = path("bad.morvane-norms");
        WriteFile(bad, bytes);
        const QString answer = OpenedNorms::instance()->open(bad);
        QVERIFY2(answer.startsWith(message.arg(QDir::toNativeSeparators(bad))), qPrintable(answer));
        // A file that does not exist is answered in the same manner. The 46 characters are the 15
        // of "The norms file " and the start of the path, so the reason after them is left open.
        QCOMPARE(OpenedNorms::instance()->open(path("missing.morvane-norms")).left(46),
                 QString("The norms file %1")
                     .arg(QDir::toNativeSeparators(path("missing.morvane-norms")))
                     .left(46));
    }

    // Counts of one read in the singular, others in the plural: two children
    // aged 6, one aged 7, a row without a score and one whose score is not a
    // number, named by its line.
    void countsOfOneReadInTheSingular() {
        BuildNormsDialog *dialog =
            buildFromSample("blom", false, "id,age,raw\n1,6.2,10\n2,6.5,12\n3,6.9,\n4,7.1,20\n5,7.5,x\n");
        QVERIFY(dialog);
        const QString message = dialog->messageLabel()->text();
        for (const char *line : {"1 of 5 rows could not be used:", "Line 6: the score 'x' is not a number",
                                 "1 row without a raw score was left out.",
                                 "Group 6-<7 has only 2 people; norms want at least 50.",
                                 "Group 7-<8 has only 1 person; norms want at least 50."})
            QVERIFY2(message.contains(line), qPrintable(line + QString(" in: ") + message));
    }

    // A file refused leaves the norms open before in place.
    void aRefusedFileKeepsTheNormsOpenBefore() {
        QVERIFY(buildFromSample());
        QCOMPARE(OpenedNorms::instance()->open(path("sample.morvane-norms")), QString());
        WriteFile(path("bad.morvane-norms"), "[]");
        // An empty JSON array is well-formed but holds none of the fields of a norms file, so
        // open() has to answer with a reason.
        QVERIFY(!OpenedNorms::instance()->open(path("bad.morvane-norms")).isEmpty());
        QCOMPARE(OpenedNorms::instance()->name(), QString("sample.morvane-norms"));
        QVERIFY(OpenedNorms::instance()->norms());
    }
};

// Written out instead of using QTEST_MAIN, because the windows need a MorvaneApplication where the
// macro would build a plain QApplication. The application is built before the test object and
// outlives it.
int main(int argc, char **argv) {
    MorvaneApplication app(argc, argv);
    NormsWindowTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "norms_window_test.moc"
