// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>
#include <variant>

#include "about/about_window.h"
#include "app/application.h"
#include "app/command_line.h"
#include "app/menu.h"
#include "case_window/case_picture.h"
#include "case_window/case_questions.h"
#include "case_window/case_table.h"
#include "case_window/case_window.h"
#include "converter/converter_window.h"
#include "engine/case/case_file.h"
#include "tests/support/widget_test_support.h"

using namespace morvane;
using morvane::testing::AlertRecorder;

namespace {

const QString kBattery = QStringLiteral(MORVANE_EXAMPLES_DIR "/battery.morvane");

QString Cell(const CaseWindow *window, int row, int column) {
    const QTableWidgetItem *item = window->table()->item(row, column);
    return item ? item->text() : QString();
}

int RowNamed(const CaseWindow *window, const QString &name) {
    for (int row = 0; row < window->table()->rowCount(); ++row)
        if (Cell(window, row, CaseTable::nameColumn) == name) return row;
    return -1;
}

QString Sentence(const CaseWindow *window, const char *name) {
    return window->findChild<QLabel *>(QString::fromLatin1(name))->text();
}

// Phi by the complementary error function, independent of the engine's curve.
double Phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// The share of healthy people with at least j of k scores at or below c when
// every pair correlates r (Crawford, Garthwaite & Gault 2007): the one-factor
// integral by Simpson's rule over a fine grid, the binomial tail summed term
// by term.
double LowScoreShareBySimpson(int k, int j, double c, double r) {
    const auto tail = [&](double f) {
        const double p = Phi((c - std::sqrt(r) * f) / std::sqrt(1 - r));
        double sum = 0;
        for (int i = j; i <= k; ++i)
            sum += std::tgamma(k + 1.0) / (std::tgamma(i + 1.0) * std::tgamma(k - i + 1.0)) * std::pow(p, i) *
                   std::pow(1 - p, k - i);
        return std::exp(-f * f / 2) / std::sqrt(2 * M_PI) * sum;
    };
    const int steps = 8000;
    const double from = -12, to = 12, h = (to - from) / steps;
    double sum = tail(from) + tail(to);
    for (int i = 1; i < steps; ++i) sum += (i % 2 ? 4 : 2) * tail(from + i * h);
    return sum * h / 3;
}

void EditCell(CaseWindow *window, int row, int column, const QString &text) {
    window->table()->item(row, column)->setText(text);
}

}  // namespace

class CaseWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AlertRecorder> alerts;
    std::unique_ptr<QTemporaryDir> folder;
    QStringList unsavedQuestions;
    UnsavedAnswer answer = UnsavedAnswer::cancel;
    QString savePath;
    QString copy;  // of the example, for the tests that save over it

private slots:
    void initTestCase() {
        morvane::testing::QuietOffscreenWarnings();
        AboutWindow::shown()->splashTimer()->stop();
        AboutWindow::instance()->hide();
    }

    void init() {
        alerts = std::make_unique<AlertRecorder>();
        folder = std::make_unique<QTemporaryDir>();
        unsavedQuestions.clear();
        answer = UnsavedAnswer::cancel;
        savePath = folder->filePath(QStringLiteral("saved.morvane"));
        copy = folder->filePath(QStringLiteral("battery.morvane"));
        QVERIFY(QFile::copy(kBattery, copy));
        SetUnsavedQuestion([this](QWidget *, const QString &name) {
            unsavedQuestions << name;
            return answer;
        });
        SetCasePathQuestion([this](QWidget *, CasePath, const QString &) { return savePath; });
    }

    void cleanup() {
        answer = UnsavedAnswer::discard;
        CaseWindow::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(alerts->unexpectedDialogs.isEmpty(), qPrintable(alerts->unexpectedDialogs.join(", ")));
        SetUnsavedQuestion({});
        SetCasePathQuestion({});
        alerts.reset();
    }

    void opensTheExampleBattery() {
        CaseWindow *window = CaseWindow::open(kBattery);
        QVERIFY(window);
        QCOMPARE(window->table()->rowCount(), 17);
        QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("nameField"))->text(),
                 QStringLiteral("C-0417"));
        // Born 21 September 2016, tested 12 January 2026: the ninth birthday
        // and three months since 21 December.
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("ageLabel"))->text(),
                 QStringLiteral("9;3 (years;months)"));
        const int vci = RowNamed(window, QStringLiteral("Verbal Comprehension Index"));
        QCOMPARE(Cell(window, vci, CaseTable::zColumn), QStringLiteral("+0.80"));
        QCOMPARE(Cell(window, vci, CaseTable::percentileColumn), QStringLiteral("78.8"));
        QCOMPARE(Cell(window, vci, CaseTable::rangeColumn), QStringLiteral("High average"));
        QCOMPARE(Cell(window, vci, CaseTable::intervalColumn), QStringLiteral("104\u2013120"));
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("C-0417")));
        QVERIFY(!window->isWindowModified());
        QCOMPARE(CaseWindow::recentFiles().value(0), QFileInfo(kBattery).absoluteFilePath());
        // The same file again brings the same window forward.
        QCOMPARE(CaseWindow::open(kBattery), window);
    }

    void editedCellGivesNewResults() {
        CaseWindow *window = CaseWindow::open(kBattery);
        const int row = RowNamed(window, QStringLiteral("Similarities"));
        EditCell(window, row, CaseTable::scoreColumn, QStringLiteral("15"));
        // (15 - 10) / 3
        QCOMPARE(Cell(window, row, CaseTable::zColumn), QStringLiteral("+1.67"));
        QVERIFY(window->isWindowModified());
        QCOMPARE(window->currentCase().tests[std::size_t(row)].score, std::string("15"));
    }

    void badCellSaysWhyAndKeepsTheText_data() {
        QTest::addColumn<QString>("test");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("score not a number") << "Coding" << int(CaseTable::scoreColumn) << "abc"
                                            << "The score is not a number.";
        QTest::newRow("scaled score beyond 19") << "Coding" << int(CaseTable::scoreColumn) << "25"
                                                << "The score is outside its scale\u2019s range.";
        QTest::newRow("no score") << "Coding" << int(CaseTable::scoreColumn) << ""
                                  << "Type the score.";
        QTest::newRow("reliability above 1") << "Coding" << int(CaseTable::reliabilityColumn) << "1.5"
                                             << "The reliability must be a number between 0 and 1.";
        QTest::newRow("raw score without its SD") << "Animal Naming" << int(CaseTable::sdColumn) << ""
                                                  << "A raw score or own scale needs its norm mean and SD.";
        QTest::newRow("raw score with SD 0") << "Animal Naming" << int(CaseTable::sdColumn) << "0"
                                             << "The SD must be above 0.";
    }

    void badCellSaysWhyAndKeepsTheText() {
        QFETCH(QString, test);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        CaseWindow *window = CaseWindow::open(kBattery);
        const int row = RowNamed(window, test);
        EditCell(window, row, column, typed);
        QCOMPARE(Cell(window, row, column), typed);
        QCOMPARE(window->table()->item(row, column)->toolTip(), message);
        QCOMPARE(Cell(window, row, CaseTable::zColumn), message);
        QCOMPARE(Cell(window, row, CaseTable::percentileColumn), QString());
        // Saved as typed, so that nothing the user wrote is lost.
        QVERIFY(window->saveTo(savePath));
        const auto reread = ReadCaseFile(savePath.toStdString());
        QVERIFY(std::holds_alternative<Case>(reread));
        QCOMPARE(std::get<Case>(reread), window->currentCase());
    }

    // A German desktop writes decimals with a comma; the file keeps a point.
    void decimalCommaOnAGermanDesktop() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        CaseWindow *window = CaseWindow::open(kBattery);
        const int row = RowNamed(window, QStringLiteral("Animal Naming"));
        EditCell(window, row, CaseTable::sdColumn, QStringLiteral("5,2"));
        EditCell(window, row, CaseTable::reliabilityColumn, QStringLiteral("0,75"));
        const CaseTest test = window->currentCase().tests[std::size_t(row)];
        QLocale::setDefault(QLocale::c());
        QCOMPARE(test.sd, std::string("5.2"));
        QCOMPARE(test.reliability, std::string("0.75"));
        QCOMPARE(Cell(window, row, CaseTable::sdColumn), QStringLiteral("5,2"));
        QCOMPARE(Cell(window, row, CaseTable::zColumn), QStringLiteral("-1,44"));
    }

    void saveAndReopenRoundTrip() {
        CaseWindow *window = CaseWindow::open(kBattery);
        EditCell(window, RowNamed(window, QStringLiteral("Coding")), CaseTable::scoreColumn,
                 QStringLiteral("5"));
        auto *examiner = window->findChild<QLineEdit *>(QStringLiteral("examinerField"));
        examiner->setText(QStringLiteral("B. Example"));
        emit examiner->textEdited(examiner->text());
        QVERIFY(window->saveAs());
        QVERIFY(!window->isWindowModified());
        const Case saved = window->currentCase();
        QStringList shown;
        for (int row = 0; row < window->table()->rowCount(); ++row)
            for (int column = 0; column < CaseTable::columnCount; ++column)
                shown << Cell(window, row, column);
        window->close();
        QVERIFY(unsavedQuestions.isEmpty());

        CaseWindow *reopened = CaseWindow::open(savePath);
        QVERIFY(reopened);
        QCOMPARE(reopened->currentCase(), saved);
        QCOMPARE(reopened->currentCase().person.examiner, std::string("B. Example"));
        QStringList again;
        for (int row = 0; row < reopened->table()->rowCount(); ++row)
            for (int column = 0; column < CaseTable::columnCount; ++column)
                again << Cell(reopened, row, column);
        QCOMPARE(again, shown);
        QVERIFY(!reopened->isWindowModified());
    }

    void unsavedChangesAreAskedAbout_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("staysOpen");
        QTest::addColumn<bool>("saved");
        QTest::newRow("close, cancel") << int(UnsavedAnswer::cancel) << "close" << true << false;
        QTest::newRow("close, don't save") << int(UnsavedAnswer::discard) << "close" << false << false;
        QTest::newRow("close, save") << int(UnsavedAnswer::save) << "close" << false << true;
        QTest::newRow("quit, cancel") << int(UnsavedAnswer::cancel) << "quit" << true << false;
        QTest::newRow("quit, save") << int(UnsavedAnswer::save) << "quit" << false << true;
        QTest::newRow("converter closed, cancel")
            << int(UnsavedAnswer::cancel) << "converter" << true << false;
    }

    void unsavedChangesAreAskedAbout() {
        QFETCH(int, answer);
        QFETCH(QString, how);
        QFETCH(bool, staysOpen);
        QFETCH(bool, saved);
        this->answer = UnsavedAnswer(answer);
        QPointer<CaseWindow> window = CaseWindow::open(copy);
        EditCell(window, 0, CaseTable::scoreColumn, QStringLiteral("113"));
        if (how == "quit") App()->menuCommand(menu_items::kQuit);
        if (how == "close") window->close();
        if (how == "converter") {
            ConverterWindow *converter = ConverterWindow::shown();
            QVERIFY(!converter->close());
            QVERIFY(converter->isVisible());
            delete converter;
        }
        QCOMPARE(unsavedQuestions, QStringList{QStringLiteral("C-0417")});
        QTest::qWait(0);
        QCOMPARE(!window.isNull() && window->isVisible(), staysOpen);
        // Saved over the file it came from, or left as it was.
        const auto reread = ReadCaseFile(copy.toStdString());
        QCOMPARE(std::get<Case>(reread).tests[0].score, std::string(saved ? "113" : "112"));
    }

    // Composites name their tests by position: moving and removing rows
    // keeps each composite on its own tests, and one that loses a test goes.
    void rowsMoveAndGoWithTheirComposites() {
        CaseWindow *window = CaseWindow::open(kBattery);
        QTableWidget *table = window->table();
        const int memory = RowNamed(window, QStringLiteral("Memory composite"));
        const QString memoryZ = Cell(window, memory, CaseTable::zColumn);
        table->setCurrentCell(RowNamed(window, QStringLiteral("Story Recall")), CaseTable::scoreColumn);
        window->moveCurrentRow(-1);
        QCOMPARE(Cell(window, 11, CaseTable::nameColumn), QStringLiteral("Story Recall"));
        QCOMPARE(Cell(window, 12, CaseTable::nameColumn), QStringLiteral("Coding"));
        QCOMPARE(table->currentRow(), 11);
        QCOMPARE(Cell(window, RowNamed(window, QStringLiteral("Memory composite")), CaseTable::zColumn),
                 memoryZ);

        table->setCurrentCell(RowNamed(window, QStringLiteral("Vocabulary")), CaseTable::nameColumn);
        window->removeSelectedRows();
        QCOMPARE(RowNamed(window, QStringLiteral("Vocabulary")), -1);
        QCOMPARE(RowNamed(window, QStringLiteral("Verbal composite")), -1);
        QCOMPARE(table->rowCount(), 15);
        QCOMPARE(Cell(window, RowNamed(window, QStringLiteral("Memory composite")), CaseTable::zColumn),
                 memoryZ);
        QCOMPARE(window->currentCase().composites.size(), std::size_t(1));
        QVERIFY(window->isWindowModified());
    }

    // The Memory composite of T 38 and T 32 with r = .45 (Tellegen & Briggs
    // 1967): z = -3 / sqrt(2 + 2 * .45), and Mosier's (1943) reliability
    // 1 - (.18 + .15) / 2.9; worked here, not taken from the engine.
    void compositeFromSelectedRows() {
        CaseWindow *window = CaseWindow::open(kBattery);
        const int story = RowNamed(window, QStringLiteral("Story Recall"));
        const int words = RowNamed(window, QStringLiteral("Word List Learning"));
        QTableWidget *table = window->table();
        table->clearSelection();
        table->setRangeSelected(QTableWidgetSelectionRange(story, 0, story, 0), true);
        table->setRangeSelected(QTableWidgetSelectionRange(words, 0, words, 0), true);
        window->makeComposite();
        const int row = table->rowCount() - 1;
        QCOMPARE(Cell(window, row, CaseTable::nameColumn),
                 QStringLiteral("Composite of Story Recall, Word List Learning"));
        const double z = -3 / std::sqrt(2 + 2 * 0.45);
        QCOMPARE(Cell(window, row, CaseTable::zColumn), QStringLiteral("%1").arg(z, 0, 'f', 2));
        QCOMPARE(Cell(window, row, CaseTable::scoreColumn), QString::number(std::lround(100 + 15 * z)));
        const double reliability = 1 - (0.18 + 0.15) / 2.9;
        QCOMPARE(Cell(window, row, CaseTable::reliabilityColumn), QString::number(reliability, 'f', 2));
        QCOMPARE(Cell(window, row, CaseTable::percentileColumn),
                 QString::number(100 * 0.5 * std::erfc(-z / std::sqrt(2.0)), 'f', 1));
        QVERIFY(Sentence(window, "compositeSentences").contains(QStringLiteral("Composite of Story Recall")));
        QVERIFY(window->isWindowModified());

        // One test alone makes no composite.
        table->clearSelection();
        table->setCurrentCell(story, 0);
        window->makeComposite();
        QCOMPARE(table->rowCount(), row + 1);
        QCOMPARE(alerts->messages.size(), 1);
    }

    // Coding (scaled 4, z = -2) and Word List Learning (T 32, z = -1.8) are
    // at or below the 5th percentile (z = -1.645) among the 15 tests.
    void baseRateSentence() {
        CaseWindow *window = CaseWindow::open(kBattery);
        const double c = -1.6448536269514722;
        const double share = LowScoreShareBySimpson(15, 2, c, 0.45);
        const QString expected =
            QStringLiteral(
                "2 of 15 scores at or below percentile rank 5; %1 % of healthy people show "
                "at least as many.")
                .arg(100 * share, 0, 'f', 1);
        QCOMPARE(Sentence(window, "lowScoreSentence"), expected);
        QCOMPARE(window->results().lowScores.low, 2);
        QVERIFY(std::abs(*window->results().lowScores.share - share) < 1e-9);

        auto *cutOff = window->findChild<QLineEdit *>(QStringLiteral("cutOffField"));
        cutOff->setText(QStringLiteral("16"));
        emit cutOff->textEdited(cutOff->text());
        // Now Processing Speed (79), Story Recall (T 38), Animal Naming and
        // Digit Span (7) join them: z <= -0.994.
        QCOMPARE(window->results().lowScores.low, 6);
        const double wider = LowScoreShareBySimpson(15, 6, -0.99445788320975304, 0.45);
        QVERIFY(Sentence(window, "lowScoreSentence")
                    .contains(QStringLiteral("%1 %").arg(100 * wider, 0, 'f', 1)));
    }

    void reportPictureAndCopy() {
        CaseWindow *window = CaseWindow::open(kBattery);
        const QString report = folder->filePath(QStringLiteral("report.pdf"));
        QCOMPARE(window->exportReportTo(report), QString());
        QFile pdf(report);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        for (const char *suffix : {"png", "svg", "pdf"}) {
            const QString path = folder->filePath(QStringLiteral("picture.") + QLatin1String(suffix));
            QCOMPARE(window->savePicture(path), QString());
            QVERIFY2(QFileInfo(path).size() > 1000, suffix);
        }
        window->copyCase();
        const QMimeData *copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied->text().startsWith(
            QStringLiteral("Test\tDomain\tScale\tScore\tz\tPR\tRange\t95 % interval")));
        QVERIFY(copied->text().contains(QStringLiteral("Coding\tProcessing Speed\tScaled score\t4\t-2.00")));
        QVERIFY(copied->text().contains(Sentence(window, "lowScoreSentence")));
        QVERIFY(copied->html().contains(QStringLiteral("<th>Test</th>")));
    }

    // The axis is in the metric chosen: its outermost marks are those of
    // z = -3 and +3 on that scale.
    void pictureAxis_data() {
        QTest::addColumn<QString>("axis");
        QTest::addColumn<QStringList>("marks");
        QTest::newRow("z") << "z" << QStringList{QStringLiteral("\u22123"), QStringLiteral("+3")};
        QTest::newRow("T") << "T" << QStringList{QStringLiteral("20"), QStringLiteral("80")};
        QTest::newRow("IQ") << "IQ" << QStringList{QStringLiteral("55"), QStringLiteral("145")};
        QTest::newRow("percentile rank")
            << "Percentile rank" << QStringList{QStringLiteral("1"), QStringLiteral("99")};
    }

    void pictureAxis() {
        QFETCH(QString, axis);
        QFETCH(QStringList, marks);
        CaseWindow *window = CaseWindow::open(kBattery);
        auto *axes = window->findChild<QComboBox *>(QStringLiteral("axisList"));
        axes->setCurrentIndex(axes->findText(axis));
        const QString path = folder->filePath(QStringLiteral("picture.svg"));
        QCOMPARE(window->savePicture(path), QString());
        QFile svg(path);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(svg.readAll());
        for (const QString &mark : marks)
            QVERIFY2(text.contains(QLatin1Char('>') + mark + QStringLiteral("</text>")), qPrintable(mark));
    }

    void damagedFilesOpenNothing_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        QTest::newRow("cut short") << QByteArray("{\"format\": \"morvane-case\", \"version\": 1, \"person\"")
                                   << "\u201ccase.morvane\u201d is damaged and was not opened";
        QTest::newRow("from a newer Morvane")
            << QByteArray("{\"format\": \"morvane-case\", \"version\": 2}")
            << "\u201ccase.morvane\u201d was saved by a newer Morvane (case format 2)";
        QTest::newRow("not a case") << QByteArray("{\"format\": \"something else\"}")
                                    << "\u201ccase.morvane\u201d is not a Morvane case.";
    }

    void damagedFilesOpenNothing() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        const QString path = folder->filePath(QStringLiteral("case.morvane"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        QVERIFY(!CaseWindow::open(path));
        QCOMPARE(alerts->messages.size(), 1);
        QVERIFY2(alerts->messages[0].startsWith(message), qPrintable(alerts->messages[0]));
        for (QWidget *widget : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<CaseWindow *>(widget));
    }

    void caseFilesOnTheCommandLine() {
        QCOMPARE(CaseFilesToOpen({QStringLiteral("morvane"), QStringLiteral("a.morvane"),
                                  QStringLiteral("--"), QStringLiteral("-b.morvane")}),
                 (QStringList{QStringLiteral("a.morvane"), QStringLiteral("-b.morvane")}));
        QCOMPARE(CaseFilesToOpen({QStringLiteral("morvane")}), QStringList());
    }

    // Tab reaches every control, and a screen reader hears a name for each.
    void everyControlIsReachedAndNamed() {
        CaseWindow *window = CaseWindow::open(kBattery);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget *start = QApplication::focusWidget();
        QSet<QWidget *> reached{start};
        for (int tab = 0; tab < 100; ++tab) {
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
            if (QApplication::focusWidget() == start) break;
            reached << QApplication::focusWidget();
        }
        QCOMPARE(QApplication::focusWidget(), start);
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (!control->isVisibleTo(window) || !(control->focusPolicy() & Qt::TabFocus) ||
                qobject_cast<QScrollBar *>(control) || control->focusProxy())
                continue;
            QVERIFY2(reached.contains(control),
                     qPrintable(control->objectName() + control->metaObject()->className()));
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(control->objectName() + control->metaObject()->className()));
        }
    }

    // A new case typed, its scale chosen and saved with the keyboard alone.
    void keyboardOnly() {
        CaseWindow *first = CaseWindow::open(kBattery);
        QVERIFY(QTest::qWaitForWindowActive(first));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        CaseWindow *window = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<CaseWindow *>(widget); found && found != first) window = found;
        QVERIFY(window);
        first->close();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("nameField"));
        // Through the window system, as a keyboard sends them: shortcuts and
        // mnemonics first, then the focused widget.
        const auto type = [window](const QString &keys) {
            for (const QChar key : keys) QTest::keyClick(window->windowHandle(), key.toLatin1());
        };
        const auto press = [window](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(window->windowHandle(), key, modifiers);
        };
        type(QStringLiteral("K-1"));
        press(Qt::Key_D, Qt::AltModifier);  // Add Test, which clicks after its press shows
        QTableWidget *table = window->table();
        QTRY_COMPARE(QApplication::focusWidget(), table);
        type(QStringLiteral("Story Recall"));
        press(Qt::Key_Return);
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        press(Qt::Key_F2);  // the scale's list, at Wechsler IQ
        press(Qt::Key_Up);
        press(Qt::Key_Return);
        press(Qt::Key_Right);
        type(QStringLiteral("62"));
        press(Qt::Key_Return);
        QCOMPARE(Cell(window, 0, CaseTable::nameColumn), QStringLiteral("Story Recall"));
        QCOMPARE(Cell(window, 0, CaseTable::scaleColumn), QStringLiteral("T"));
        QCOMPARE(Cell(window, 0, CaseTable::zColumn), QStringLiteral("+1.20"));
        press(Qt::Key_S, Qt::ControlModifier);
        const auto saved = ReadCaseFile(savePath.toStdString());
        QVERIFY(std::holds_alternative<Case>(saved));
        const Case &theCase = std::get<Case>(saved);
        QCOMPARE(theCase.person.name, std::string("K-1"));
        QCOMPARE(theCase.tests.size(), std::size_t(1));
        QCOMPARE(theCase.tests[0].name, std::string("Story Recall"));
        QCOMPARE(theCase.tests[0].scale, std::string("t"));
        QCOMPARE(theCase.tests[0].score, std::string("62"));
        QVERIFY(!window->isWindowModified());
    }
};

int main(int argc, char **argv) {
    MorvaneApplication app(argc, argv);
    CaseWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "case_window_test.moc"
