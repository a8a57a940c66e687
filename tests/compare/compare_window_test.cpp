// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

#include "about/about_window.h"
#include "app/application.h"
#include "app/menu.h"
#include "compare/compare_form.h"
#include "compare/compare_picture.h"
#include "compare/compare_window.h"
#include "converter/converter_window.h"
#include "tests/support/private_folders.h"
#include "tests/support/widget_test_support.h"

using namespace morvane;
using morvane::testing::AlertRecorder;

namespace {

// The two-tailed p of a z from the complementary error function, which the
// program does not use: Phi(-|z|) = erfc(|z| / sqrt 2) / 2.
double TwoTailedP(double z) { return std::erfc(std::fabs(z) / std::sqrt(2.0)); }

// The normal quantile for 97.5 %, to the digits published (Abramowitz &
// Stegun 1964, table 26.5).
constexpr double kZ975 = 1.959963984540054;

// A number as the report writes it: to `places`, half away from zero; p with
// no leading zero.
QString Fixed(double value, int places) { return QString::number(value, 'f', places); }
// Formats p to three places and then drops the first character, so .0644 becomes "0.064" and then
// ".064". This works only for a p that rounds to less than 1, where that character is the zero
// before the point.
QString P(double p) { return Fixed(p, 3).mid(1); }

// The form's fields filled as a user types them: "scoreA=110;scaleA=t".
void Fill(CompareWindow *window, const QString &fields) {
    // Assignments are applied from left to right, so a row can append to a longer string and
    // override it: kCheckValue + ";scoreB=abc" first types 100 into scoreB and then replaces it.
    // The order also lets a scale be chosen before its score is typed.
    for (const QString &assignment : fields.split(';', Qt::SkipEmptyParts)) {
        const QString name = assignment.section('=', 0, 0), value = assignment.section('=', 1);
        // The name is the widget's object name, looked up among line edits first, then combo
        // boxes, check boxes and radio buttons. The widget's type decides how the value is read.
        if (auto *field = window->findChild<QLineEdit *>(name)) {
            field->setText(value);
        } else if (auto *box = window->findChild<QComboBox *>(name)) {
            int index = box->findData(value);
            // Item data may be text such as "t" or a whole number such as 90. If the text is not
            // found, the value is looked up again as an int.
            if (index < 0) index = box->findData(value.toInt());
            // A failed check here returns from Fill alone. The test is marked as failed, but its
            // caller carries on with the fields set so far.
            QVERIFY2(index >= 0, qPrintable(assignment));
            box->setCurrentIndex(index);
        } else if (auto *check = window->findChild<QCheckBox *>(name)) {
            // Any value other than "yes" clears the box, which is how "higherIsBetter=no" works.
            check->setChecked(value == "yes");
        } else if (auto *mode = window->findChild<QRadioButton *>(name)) {
            // Naming a radio button is enough to choose it. The value is ignored, so the rows
            // write "changeMode=" with nothing after the sign.
            mode->setChecked(true);
        } else {
            // A misspelt or renamed field fails the test at once instead of leaving a default
            // value in place unnoticed.
            QFAIL(qPrintable("no field " + name));
        }
    }
}

// The same label also holds the prompt for missing scores, so a sentence here does not by itself
// prove that there is a report.
QString Sentence(CompareWindow *window) { return window->findChild<QLabel *>("reportSentence")->text(); }

// The base of most two-score rows, which append their own changes. With these values SE = 15
// sqrt(2 - .95 - .92) = 5.41, so the critical difference is 1.96 * 5.41 = 10.6, and the 10 points
// fall just short of it.
const QString kCheckValue =
    "nameA=Verbal;scoreA=110;reliabilityA=.95;nameB=Nonverbal;scoreB=100;reliabilityB=.92;correlation=.65";

}  // namespace

// Qt Test runs the private slots as tests, taking the rows of a test from the slot of the same
// name ending in _data. initTestCase runs once before them all; init and cleanup run around each
// row, so no window, setting or recorded alert passes from one row to the next.
class CompareWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AlertRecorder> alerts;

    // The window is not the caller's to keep: cleanup finds it through existing() and deletes it.
    // Without fields, the window stays as it opened, with whatever it restored itself, which
    // remembersInputs relies on.
    static CompareWindow *opened(const QString &fields = {}) {
        CompareWindow *window = CompareWindow::shown();
        Fill(window, fields);
        return window;
    }

private slots:
    void initTestCase() {
        // Comes first, so that standard paths looked up by the windows below already point to Qt's
        // test locations.
        QStandardPaths::setTestModeEnabled(true);
        morvane::testing::QuietOffscreenWarnings();
        // With the timer stopped it cannot fire in the middle of a later test, and with the about
        // window hidden the window under test can become the active one, which the focus checks
        // need.
        AboutWindow::shown()->splashTimer()->stop();
        AboutWindow::instance()->hide();
    }

    void init() {
        // The compare window remembers its inputs. Without this, fields that a row does not name
        // would start with the values of the row before.
        QSettings().clear();
        // A new recorder for each row, since the tests compare exact counts, such as one beep in
        // badInputs.
        alerts = std::make_unique<AlertRecorder>();
    }

    void cleanup() {
        // Covers every test: a dialog that the recorder did not expect fails the row even if its
        // own checks passed.
        QVERIFY2(alerts->unexpectedDialogs.isEmpty(), qPrintable(alerts->unexpectedDialogs.join(", ")));
        // Either window may be missing, because a test never opened it or, as in keyboardOnly,
        // closed it; deleting a null pointer does nothing. The recorder goes last, so it is still
        // there while the windows are destroyed.
        delete CompareWindow::existing();
        delete ConverterWindow::existing();
        alerts.reset();
    }

    // The sentence a report takes, for the published check value and for
    // cases whose numbers the test works out itself: SE = 15 sqrt(2 - r_AA -
    // r_BB), the base rate 2 [1 - Phi(d / (15 sqrt(2 - 2 r_AB)))].
    void twoScores_data() {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("sentence");
        // Written out as a literal, not computed, so a mistake in the test's own formulas cannot
        // hide one in the program. The base rate is that of z = 10 / (15 sqrt(.7)) = 0.80, which
        // gives 42.6 %.
        QTest::newRow("check value, 10 points at .95/.92, r_AB .65")
            << kCheckValue
            << "The difference of 10 points between Verbal (110) and Nonverbal (100) is not reliable at the "
               "95 % "
               "level (critical difference 10.6, p = .064) and is seen in 42.6 % of the population.";
        // 15 sqrt(.2) = 6.71, so the critical difference is 13.1 and p is .025.
        const double se = 15 * std::sqrt(2 - 0.9 - 0.9);
        // T 60 lies one standard deviation above the mean, as IQ 115 does, hence 15 points from
        // 100. Without a correlation the sentence ends before the base rate. The row also checks
        // the names used when none are typed and a decimal comma, "0,9".
        QTest::newRow("T 60 against IQ 100, no correlation")
            << "scaleA=t;scoreA=60;reliabilityA=0.9;scoreB=100;reliabilityB=0,9"
            << QString(
                   "The difference of 15 points between Score A (T 60) and Score B (100) is reliable at the "
                   "95 % level (critical difference %1, p = %2).")
                   .arg(Fixed(kZ975 * se, 1), P(TwoTailedP(15 / se)));
        // The check value's 10 IQ points are 10 / 15 * 10 = 6.7 on the T metric. One-tailed, the
        // critical difference is 1.645 * 10 sqrt(.13) = 5.9, so the difference that was not
        // reliable above now is. Both p and the base rate are halved, the latter by the factor 50
        // in place of 100.
        QTest::newRow("on the T metric, one-tailed")
            << kCheckValue + ";metric=t;oneTailed=yes"
            << QString(
                   "The difference of 6.7 points between Verbal (Wechsler IQ 110) and Nonverbal (Wechsler IQ "
                   "100) is reliable at the 95 % level, one-tailed (critical difference %1, p = %2); %3 % of "
                   "the population show a difference at least this large in this direction.")
                   .arg(Fixed(1.6448536269514722 * 10 * std::sqrt(0.13), 1),
                        P(TwoTailedP(10 / 15.0 / std::sqrt(0.13)) / 2),
                        Fixed(50 * TwoTailedP(10 / 15.0 / std::sqrt(2 - 1.3)), 1));
    }

    void twoScores() {
        QFETCH(QString, fields);
        QFETCH(QString, sentence);
        CompareWindow *window = opened(fields);
        QCOMPARE(Sentence(window), sentence);
        // isVisibleTo asks whether the view would show when its window does, so the check does not
        // depend on the window being on the screen.
        QVERIFY(window->findChild<CompareView *>()->isVisibleTo(window));
        QVERIFY(window->findChild<QPushButton *>("copyButton")->isEnabled());
    }

    // Jacobson & Truax: SE = 15 sqrt(2 (1 - r)); Chelune: the practice gain
    // taken off first; the regression: X2' = M2 + r (X1 - M1), SE = 15
    // sqrt(1 - r^2).
    void change_data() {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("sentence");
        // The mode is chosen first, then the scores are typed. The rows below append a method or a
        // direction to this base.
        const QString base = "changeMode=;before=90;after=105;retest=.90";
        // 15 sqrt(.2) = 6.71, so a change must exceed 13.1 points; 15 does, with p = .025.
        const double jt = 15 * std::sqrt(2 * 0.1);
        QTest::newRow("Jacobson & Truax, improvement")
            << base
            << QString(
                   "The change from 90 to 105 (+15 points) is a reliable improvement at the 95 % level by "
                   "Jacobson & Truax (1991) (critical change %1, p = %2).")
                   .arg(Fixed(kZ975 * jt, 1), P(TwoTailedP(15 / jt)));
        // The direction changes the word and nothing else: the signed change, the critical change
        // and p are those of the row above.
        QTest::newRow("lower is better: a decline")
            << base + ";higherIsBetter=no"
            << QString(
                   "The change from 90 to 105 (+15 points) is a reliable decline at the 95 % level by "
                   "Jacobson & Truax (1991) (critical change %1, p = %2).")
                   .arg(Fixed(kZ975 * jt, 1), P(TwoTailedP(15 / jt)));
        // The expected score is 90 + 5 = 95, which leaves 10 points. That is below the same
        // critical change of 13.1.
        QTest::newRow("Chelune, practice gain 5")
            << base + ";method=chelune;practice=5"
            << QString(
                   "The change from 90 to 105 (+10 points from the expected 95) is not reliable at the 95 % "
                   "level by Chelune et al. (1993) (critical change %1, p = %2).")
                   .arg(Fixed(kZ975 * jt, 1), P(TwoTailedP(10 / jt)));
        // .81 is the square of the retest correlation .90, so SE = 15 sqrt(.19) = 6.54 and the
        // critical change is 12.8.
        const double srb = 15 * std::sqrt(1 - 0.81);
        // The expected score is 102 + .9 * (90 - 100) = 93, so 12 of the 15 points remain, just
        // under 12.8.
        QTest::newRow("regression, means 100 and 102")
            << base + ";method=srb;mean1=100;mean2=102"
            << QString(
                   "The change from 90 to 105 (+12 points from the expected 93) is not reliable at the 95 % "
                   "level by McSweeny et al. (1993) (critical change %1, p = %2).")
                   .arg(Fixed(kZ975 * srb, 1), P(TwoTailedP(12 / srb)));
    }

    void change() {
        QFETCH(QString, fields);
        QFETCH(QString, sentence);
        CompareWindow *window = opened(fields);
        QCOMPARE(Sentence(window), sentence);
    }

    // Each bad input says why below itself, nothing is compared, and Return
    // anywhere takes the focus to it.
    void badInputs_data() {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("reliability above 1")
            << kCheckValue + ";reliabilityA=1.2"
            << "reliabilityA"
            << "The reliability of score A must be greater than 0 and less than 1.";
        QTest::newRow("reliability 0")
            << kCheckValue + ";reliabilityB=0"
            << "reliabilityB"
            << "The reliability of score B must be greater than 0 and less than 1.";
        // sqrt(.95 * .92) = .935, so .94 is just above the limit, which the message gives to three
        // places.
        QTest::newRow("r_AB above the reliabilities' geometric mean")
            << kCheckValue + ";correlation=.94"
            << "correlation"
            << "The correlation of the two tests cannot exceed the geometric mean of their reliabilities, "
               "0.935.";
        QTest::newRow("IQ score outside its scale")
            << kCheckValue + ";scoreA=250"
            << "scoreA"
            << "Score A: Wechsler IQ scores must range from 1 to 199.";
        // 100 is a valid IQ but one above the highest T score, so the limits must follow the
        // chosen scale.
        QTest::newRow("T score outside its scale") << kCheckValue + ";scaleB=t;scoreB=100"
                                                   << "scoreB"
                                                   << "Score B: T scores must range from 1 to 99.";
        QTest::newRow("not a number") << kCheckValue + ";scoreB=abc"
                                      << "scoreB"
                                      << "Type a number here.";
        QTest::newRow("SD at the first testing 0")
            << "changeMode=;before=90;after=105;retest=.9;sd1=0"
            << "sd1"
            << "The standard deviation at the first testing must be greater than 0.";
        QTest::newRow("SD at the second testing below 0")
            << "changeMode=;before=90;after=105;retest=.9;sd2=-3"
            << "sd2"
            << "The standard deviation at the second testing must be greater than 0.";
        QTest::newRow("retest correlation 1")
            << "changeMode=;before=90;after=105;retest=1"
            << "retest"
            << "The test-retest correlation must be greater than 0 and less than 1.";
        QTest::newRow("second testing outside its scale")
            << "changeMode=;before=90;after=0;retest=.9"
            << "after"
            << "Second testing: Wechsler IQ scores must range from 1 to 199.";
    }

    void badInputs() {
        QFETCH(QString, fields);
        QFETCH(QString, field);
        QFETCH(QString, message);
        CompareWindow *window = opened(fields);
        // Qt reports a focus widget only for an active window, and the checks at the end of this
        // test compare it.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The label below a field is found by the field's object name followed by "Message"; a new
        // field has to keep to this.
        const QLabel *shown = window->findChild<QLabel *>(field + "Message");
        QVERIFY(shown->isVisibleTo(window));
        QCOMPARE(shown->text(), message);
        // The same words must reach screen readers through the field itself, not just through the
        // label.
        QCOMPARE(window->findChild<QWidget *>(field)->accessibleDescription(), message);
        QVERIFY(!window->report());
        QVERIFY(!window->findChild<CompareView *>()->isVisibleTo(window));
        QVERIFY(!window->findChild<QPushButton *>("copyButton")->isEnabled());

        // Return must be pressed in a field other than the bad one, or the focus would prove
        // nothing. In the change mode that is "before", or "after" if "before" is the bad one; in
        // the two-score mode it is nameA, which no row makes bad.
        QWidget *elsewhere = window->findChild<QLineEdit *>(field == "before" ? "after" : "before");
        if (window->form()->mode() == CompareMode::twoScores)
            elsewhere = window->findChild<QLineEdit *>("nameA");
        elsewhere->setFocus();
        QTest::keyClick(elsewhere, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window->findChild<QWidget *>(field));
        // Exactly one: filling in the bad value has to stay silent, and Return beeps once.
        QCOMPARE(alerts->beeps, 1);
    }

    // Ctrl+D opens the window; the check value typed with the keyboard alone,
    // each field reached by its letter or by Tab; Ctrl+C copies the report.
    void keyboardOnly() {
        ConverterWindow *converter = ConverterWindow::shown();
        ShowInFront(converter);
        QVERIFY(QTest::qWaitForWindowActive(converter));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
        CompareWindow *window = CompareWindow::existing();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Keys go to whichever widget has the focus at that moment, never to a named field. A
        // wrong shortcut or Tab order therefore puts the number in the wrong place, and the
        // sentence below comes out different.
        const auto keys = [&](const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); };
        const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, k, m);
        };
        key(Qt::Key_A, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), "scoreA");
        keys("110");
        key(Qt::Key_Tab);
        keys("0.95");
        key(Qt::Key_B, Qt::AltModifier);
        keys("100");
        key(Qt::Key_Tab);
        keys("0.92");
        key(Qt::Key_R, Qt::AltModifier);
        keys("0.65");
        // No names were typed, so the full sentence of the check value would not match; its p and
        // base rate are compared instead.
        QVERIFY2(Sentence(window).contains("p = .064") && Sentence(window).contains("42.6 %"),
                 qPrintable(Sentence(window)));
        key(Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->text().startsWith(Sentence(window)));

        // Alt+G changes the mode, Alt+T changes it back.
        key(Qt::Key_G, Qt::AltModifier);
        // Retries while events are processed, so the mode may change a little after the key press.
        QTRY_COMPARE(window->form()->mode(), CompareMode::change);
        QVERIFY(Sentence(window).startsWith("Type the scores of both testings"));
        key(Qt::Key_T, Qt::AltModifier);
        QTRY_COMPARE(window->form()->mode(), CompareMode::twoScores);

        // Every control is on the Tab chain.
        QSet<QWidget *> reached;
        // 60 presses must be at least the number of stops on the chain; raise it if the form grows
        // beyond that. Going round more than once does no harm, as the set keeps each widget once.
        for (int k = 0; k < 60; ++k) {
            reached << QApplication::focusWidget();
            key(Qt::Key_Tab);
        }
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (!control->isVisible() || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus)
                continue;
            if (!qobject_cast<QLineEdit *>(control) && !qobject_cast<QComboBox *>(control) &&
                !qobject_cast<QAbstractButton *>(control))
                continue;
            // Tab stops at the checked button of a radio group; the others are reached with the
            // arrow keys, so they are not expected in the set.
            if (auto *radio = qobject_cast<QRadioButton *>(control); radio && !radio->isChecked()) continue;
            QVERIFY2(reached.contains(control), qPrintable(control->objectName()));
        }

        // Escape closes the window.
        QPointer<CompareWindow> alive = window;
        // The window must be deleted, not just hidden: the QPointer turns null when its object is
        // destroyed. The check retries because the deletion may wait for the event loop.
        key(Qt::Key_Escape);
        QTRY_VERIFY(!alive);
    }

    // Score A from the converter's last conversion, on the scale it was typed on.
    void lastConversionAsScoreA() {
        CompareWindow *window = opened("scoreA=;reliabilityA=.95;scoreB=100;reliabilityB=.92");
        // Nothing has been converted yet, so the button must give one message and no score.
        window->form()->lastConversionButton()->click();
        QCOMPARE(alerts->messages.size(), 1);
        ConverterWindow *converter = ConverterWindow::shown();
        converter->findChild<QLineEdit *>("tFld")->setText("65");
        converter->onCalculate();
        window->form()->lastConversionButton()->click();
        // The score arrives as typed, 65, together with its scale, rather than converted to IQ. T
        // 65 is 1.5 standard deviations above the mean, as IQ 122.5 is, hence the 22.5 points in
        // the sentence.
        QCOMPARE(window->findChild<QLineEdit *>("scoreA")->text(), "65");
        QCOMPARE(window->findChild<QComboBox *>("scaleA")->currentData().toString(), "t");
        QVERIFY2(Sentence(window).startsWith(
                     "The difference of 22.5 points between Score A (T 65) and Score B (100)"),
                 qPrintable(Sentence(window)));
    }

    void copiesTextTableAndSentence() {
        CompareWindow *window = opened(kCheckValue);
        window->findChild<QPushButton *>("copyButton")->click();
        const QMimeData *copied = QApplication::clipboard()->mimeData();
        // The plain text starts with the sentence on a line of its own; the table follows with a
        // tab between label and value, so it can be pasted into a spreadsheet.
        QVERIFY(copied->text().startsWith(Sentence(window) + "\n"));
        QVERIFY(copied->text().contains("Base rate, Payne & Jones (1957)\t42.6 %"));
        QVERIFY(copied->html().contains("<table>"));
        QVERIFY(copied->html().contains(
            "<td>Critical difference (95 % level)</td><td align=\"right\">10.6</td>"));
    }

    void savesPictures_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << "comparison.png";
        QTest::newRow("SVG") << "comparison.svg";
        QTest::newRow("PDF") << "comparison.pdf";
    }

    void savesPictures() {
        QFETCH(QString, name);
        CompareWindow *window = opened(kCheckValue);
        QTemporaryDir folder;
        // savePicture returns an empty string on success and otherwise the message for the user,
        // so a failure shows its reason in the test's output.
        QCOMPARE(window->savePicture(folder.filePath(name)), QString());
        QVERIFY(QFileInfo(folder.filePath(name)).size() > 0);
        if (name.endsWith(".png")) QCOMPARE(QImageReader(folder.filePath(name)).size(), QSize(1520, 600));
        if (name.endsWith(".svg")) {
            QFile svg(folder.filePath(name));
            QVERIFY(svg.open(QIODevice::ReadOnly));
            // The labels must be stored in the SVG as text, not as outlines, for this search to
            // find them.
            const QString text = QString::fromUtf8(svg.readAll());
            QVERIFY(text.contains("critical difference ±10.6"));
            QVERIFY(text.contains("Verbal: 110"));
        }
        // The file name's ending chooses the format. An unknown one is refused with a message that
        // lists the endings allowed.
        QCOMPARE(window->savePicture(folder.filePath("comparison.gif")),
                 "Pictures can be saved as PNG, SVG or PDF; end the file name with .png, .svg or .pdf.");
    }

    void printsPictureAndTable() {
        CompareWindow *window = opened(kCheckValue);
        QTemporaryDir folder;
        QPrinter printer(QPrinter::HighResolution);
        // PDF output goes to a file, so the test needs no printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath("compare.pdf"));
        window->printReport(printer);
        QProcess pdftotext;
        // Needs pdftotext on the path; if it cannot start, the wait below fails. The final "-"
        // sends the text to standard output, and -layout keeps a table row's label and value on
        // one line.
        pdftotext.start("pdftotext", {"-layout", folder.filePath("compare.pdf"), "-"});
        QVERIFY(pdftotext.waitForFinished(10000));
        // Ligatures such as "ﬀ" back into their letters.
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput())
                                 .normalized(QString::NormalizationForm_KC)
                                 .simplified();
        // simplified() has turned each run of spaces and line breaks into one space, so a wrapped
        // sentence still matches and a table row reads as label, space, value: "p .064".
        for (const char *expected :
             {"Verbal: 110", "critical difference ±10.6", "is seen in 42.6 % of the population",
              "Standard error of the difference 5.4", "p .064"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }

    // What was typed is there again the next time the window opens.
    void remembersInputs() {
        CompareWindow *window = opened(kCheckValue + ";metric=t;level=90");
        const QString before = Sentence(window);
        // The window has to be destroyed, not just closed, so that the next one can take its
        // values from nowhere but the settings.
        delete window;
        window = opened();
        QCOMPARE(window->findChild<QLineEdit *>("nameA")->text(), "Verbal");
        // The same sentence shows that the scores, reliabilities, metric and level all came back,
        // since each of them affects its wording or numbers.
        QCOMPARE(Sentence(window), before);
    }
};

// Written out in place of QTEST_MAIN because the windows run under the program's own application
// class. The application comes first, as widgets cannot be created before it, and so it is also
// destroyed last.
int main(int argc, char **argv) {
    MorvaneApplication app(argc, argv);
    CompareWindowTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "compare_window_test.moc"
