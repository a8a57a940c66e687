// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTransform>
#include <QtTest>
#include <memory>

#include "about/about_window.h"
#include "about/description_window.h"
#include "app/application.h"
#include "app/menu.h"
#include "converter/converter_window.h"
#include "profile/profile_controls.h"
#include "profile/profile_export.h"
#include "profile/profile_picture.h"
#include "profile/profile_view.h"
#include "profile/profile_window.h"
#include "tests/support/colour_schemes.h"
#include "tests/support/drawn_text.h"
#include "tests/support/widget_test_support.h"
#include "ui/form_colours.h"

using namespace morvane;
using morvane::testing::AlertRecorder;

namespace {

// The converter's fields filled as a user types them: "wechslerFld=130;tFld=".
void Fill(ConverterWindow *converter, const QString &fields) {
    // Splits the text at semicolons and then at the equals sign. Fields that are not named keep
    // their text, so a test that converts twice clears the converter in between.
    for (const QString &assignment : fields.split(';', Qt::SkipEmptyParts)) {
        const QStringList parts = assignment.split('=');
        // value(1) is empty for "tFld=", which empties the field. The name must be the object name
        // of a line edit in the converter.
        converter->findChild<QLineEdit *>(parts[0])->setText(parts.value(1));
    }
}

QStringList FieldTexts(ConverterWindow *converter) {
    // A snapshot in the order of kAllFields, so two of them can be compared directly to show that
    // nothing was rewritten.
    QStringList texts;
    for (FieldId id : kAllFields) texts << converter->field(id)->text();
    return texts;
}

// The table's cells in a row by the text of its first cell.
QStringList Row(ProfileWindow *window, const QString &scale) {
    auto *table = window->findChild<QTableWidget *>("profileTable");
    for (int row = 0; row < table->rowCount(); ++row) {
        // The first row that starts with the text wins, which is why "Percentile rank" does for a
        // row but a short name must not be the start of an earlier one.
        if (!table->item(row, 0)->text().startsWith(scale)) continue;
        QStringList cells;
        // The number of columns varies: two without an interval and three with one, so a test that
        // sets no reliability expects two cells.
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        return cells;
    }
    // An empty list means that the table has no such row, which the test of the own scale relies
    // on.
    return {};
}

// A label's text as read: the sentence holds its intervals together with
// word joiners and no-break spaces, which look like nothing and a space.
QString Shown(ProfileWindow *window, const char *label) {
    // text() returns a copy, so the clean-up here does not touch the label.
    return window->findChild<QLabel *>(label)->text().remove(QChar(0x2060)).replace(QChar(0x00a0), ' ');
}

// The sentence as it wraps at a width, line by line as read.
QStringList SentenceLines(ProfileWindow *window, int width) {
    // The text is laid out with its word joiners and no-break spaces still in it, because they
    // decide where a line may break. They are taken out after the layout is done.
    const QLabel *label = window->findChild<QLabel *>("reportSentence");
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    // createLine gives an invalid line once the text is used up, which ends the loop. Each line
    // has to get its width before the next is created, as that settles where the next one starts.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    QStringList lines;
    // textStart counts characters of the label's own text, so the piece is cut from that text
    // first and cleaned afterwards.
    for (int k = 0; k < layout.lineCount(); ++k)
        lines << label->text()
                     .mid(layout.lineAt(k).textStart(), layout.lineAt(k).textLength())
                     .remove(QChar(0x2060))
                     .replace(QChar(0x00a0), ' ')
                     .trimmed();
    return lines;
}

// What the picture on screen draws, run by run of text.
QStringList DrawnTexts(ProfileWindow *window) {
    // Renders the view into a paint device that notes the texts drawn on it, at the view's own
    // size, so the result is what the picture holds and not what a label says.
    auto *view = window->findChild<ProfileView *>();
    morvane::testing::TextRecorder recorder(view->size());
    view->render(&recorder);
    QStringList texts;
    for (const morvane::testing::DrawnText &text : recorder.texts()) texts << text.text;
    return texts;
}

// The text of a PDF, as pdftotext lays it out.
QString PdfText(const QString &path) {
    // Needs the pdftotext program. If it is missing or too slow, the returned remark matches none
    // of the expected texts, and the test fails with it in the message.
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", path, "-"});
    if (!pdftotext.waitForFinished(10000)) return "(pdftotext did not finish)";
    // Ligatures such as "ﬂ" back into their letters.
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// The window switches between its pages with a stacked widget, so the name of the current page
// tells whether a profile is shown.
bool Waiting(ProfileWindow *window) {
    return window->findChild<QStackedWidget *>()->currentWidget()->objectName() == "waitingMessage";
}

}  // namespace

// Exercises the profile window together with the converter that feeds it. Most tests go through
// converted(), which fills the converter, calculates and shows the profile, and then set the
// window's controls and read back its table, sentence, picture, clipboard or files. Settings,
// windows and the alert recorder are made fresh for each test row by init and cleanup, so a test
// that needs a remembered choice has to store it itself.
class ProfileWindowTest : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that init can start an empty recorder for each row and cleanup can end
    // it.
    std::unique_ptr<AlertRecorder> alerts;

    // Keyboard focus, shortcuts and isVisible depend on a window that is really on screen, so
    // tests that use them call this first. A failed QVERIFY returns from here, not from the
    // calling test.
    static void activate(QWidget *window) {
        ShowInFront(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // The conversion comes first and the profile is shown after it, so the window has to pick up
    // the last conversion by itself. With the window already open, the same call tests that it
    // follows along.
    static ProfileWindow *converted(const QString &fields) {
        ConverterWindow *converter = ConverterWindow::shown();
        Fill(converter, fields);
        converter->onCalculate();
        return ProfileWindow::shown();
    }

private slots:
    void initTestCase() {
        // Test mode moves the writable standard paths to folders of their own, away from the
        // user's.
        QStandardPaths::setTestModeEnabled(true);
        morvane::testing::QuietOffscreenWarnings();
        // The converter hides the about window whenever it comes to the front,
        // building it first if need be; build it now, without its start-up timer.
        AboutWindow::shown()->splashTimer()->stop();
        AboutWindow::instance()->hide();
    }

    void init() {
        // Clears what an earlier row left in the settings, such as a remembered reliability, which
        // would add an interval column and a question beside the field.
        QSettings().clear();
        alerts = std::make_unique<AlertRecorder>();
    }

    // Runs after each test row. A dialog that no test expected is reported here, with its name.
    void cleanup() {
        QVERIFY2(alerts->unexpectedDialogs.isEmpty(), qPrintable(alerts->unexpectedDialogs.join(", ")));
        // existing() may be null when a test closed or never opened the window, and deleting null
        // does nothing.
        delete ProfileWindow::existing();
        delete DescriptionWindow::existing();
        delete ConverterWindow::existing();
        // Last, so that the recorder is still in place while the windows are taken down.
        alerts.reset();
    }

    // A converter is open but nothing has been calculated, so the window shows its instruction,
    // and its buttons and menu items have nothing to act on.
    void saysWhatToDoBeforeTheFirstConversion() {
        ConverterWindow::shown();
        ProfileWindow *window = ProfileWindow::shown();
        activate(window);
        QCOMPARE(window->windowTitle(), QString("Score Profile"));
        QVERIFY(Waiting(window));
        QCOMPARE(Shown(window, "waitingMessage"),
                 QString("Convert a score in the Morvane window to see its profile."));
        for (const char *button : {"copyButton", "savePictureButton", "printButton"})
            QVERIFY2(!window->findChild<QPushButton *>(button)->isEnabled(), button);
        // The menu's state is brought up to date by this call, so it has to come before the items
        // are read.
        App()->updateMenuItems();
        QVERIFY(!Menu::instance()->item(menu_items::kPrint)->isEnabled());
        QVERIFY(!Menu::instance()->item(menu_items::kCopy)->isEnabled());
    }

    void followsEveryConversion_data() {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QStringList>("standardRow");
        QTest::addColumn<QStringList>("percentileRow");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("sentence");
        // By hand with r = .95: 1.96 * 15 * sqrt(0.05) is 6.57, so 130 gives 123.43 to 136.57,
        // shown as 123–137. The percentile interval takes the same limits as z, 1.56 and 2.44,
        // which are 94.1 and 99.3.
        QTest::newRow("Wechsler IQ")
            << "wechslerFld=130" << QStringList{"Wechsler IQ", "130", "123–137"}
            << QStringList{"Percentile rank", "97.7", "94.1–99.3"} << "Exceptionally high"
            << "A Wechsler IQ of 130 falls at the 97.7th percentile, in the exceptionally "
               "high range (AACN); 95 % CI 123–137 (r = .95).";
        // z is (45 - 30) / 10 = 1.5 and the standard score 122.5, shown as 123. The interval is
        // laid about the unrounded score, 115.93 to 129.07.
        QTest::newRow("raw score")
            << "rawFld=45;rawmeanFld=30;rawsdFld=10" << QStringList{"Standard score", "123", "116–129"}
            << QStringList{"Percentile rank", "93.3", "85.6–97.4"} << "Above average"
            << "A raw score of 45 (mean 30, SD 10) is a standard score of 123 and falls at the "
               "93.3rd percentile, in the above average range (AACN); 95 % CI 116–129 (r = .95).";
        // A percentile rank of 1 is z = -2.33, a standard score of 65.1, so the interval is 58.5
        // to 71.7. The sentence leaves out the percentile because it is the score that was typed.
        QTest::newRow("percentile rank far below")
            << "percentileFld=1" << QStringList{"Standard score", "65", "59–72"}
            << QStringList{"Percentile rank", "1.0", "0.3–3.0"} << "Exceptionally low"
            << "A percentile rank of 1 is a standard score of 65, in the exceptionally low range (AACN); 95 "
               "% "
               "CI 59–72 (r = .95).";
        // AACN's T column: 37-43 is low average, though the IQ (89.5) shows 90.
        QTest::newRow("T score on AACN's own column")
            << "tFld=43" << QStringList{"Standard score", "90", "83–96"}
            << QStringList{"Percentile rank", "24.2", "12.8–39.7"} << "Low average"
            << "A T score of 43 falls at the 24.2nd percentile, in the low average range (AACN); 95 % CI "
               "39–47 (r = .95).";
        // IQ 250: the whole interval lies above the scale.
        QTest::newRow("raw score far beyond the scale")
            << "rawFld=200;rawmeanFld=100;rawsdFld=10" << QStringList{"Standard score", "199*", "199*"}
            << QStringList{"Percentile rank", "> 99.9", "> 99.9"} << "Exceptionally high"
            << "A raw score of 200 (mean 100, SD 10) is a standard score of 199 or more and falls above "
               "the 99.9th percentile, in the exceptionally high range (AACN); 95 % CI 199* (r = .95).";
        // T 90 is z = 4, still within the standard score's range at 160, but its percentile is
        // shown as a limit. The interval in the sentence is on the T scale: 90 -+ 1.96 * 10 *
        // sqrt(0.05) is 85.6 to 94.4.
        QTest::newRow("T score beyond the percentile table")
            << "tFld=90" << QStringList{"Standard score", "160", "153–167"}
            << QStringList{"Percentile rank", "> 99.9", "> 99.9"} << "Exceptionally high"
            << "A T score of 90 falls above the 99.9th percentile, in the exceptionally high range (AACN); "
               "95 % CI "
               "86–94 (r = .95).";
    }

    // Opened before the first conversion, the window follows each Calculate
    // and leaves every field of the converter as Calculate wrote it.
    void followsEveryConversion() {
        QFETCH(QString, fields);
        QFETCH(QStringList, standardRow);
        QFETCH(QStringList, percentileRow);
        QFETCH(QString, range);
        QFETCH(QString, sentence);
        ConverterWindow *converter = ConverterWindow::shown();
        ProfileWindow *window = ProfileWindow::shown();
        window->controls()->reliabilityField()->setText("0.95");
        // A first conversion with another score, so that the checks below show a window that has
        // changed and not one filled once. The interval is 1 -+ 0.44.
        Fill(converter, "zFld=1");
        converter->onCalculate();
        QCOMPARE(Row(window, "z"), (QStringList{"z", "+1.00", "+0.56 to +1.44"}));

        // Calculate has written into the other scales too, and Fill leaves them alone, so they are
        // cleared before the next score is typed.
        converter->onClear();
        Fill(converter, fields);
        converter->onCalculate();
        // Taken straight after Calculate and compared again once the profile has been read, so a
        // profile that writes back into the converter is caught.
        const QStringList written = FieldTexts(converter);
        QVERIFY(!Waiting(window));
        QCOMPARE(Row(window, standardRow.value(0)), standardRow);
        QCOMPARE(Row(window, "Percentile rank"), percentileRow);
        QCOMPARE(Row(window, "Descriptive range (AACN)").value(1), range);
        QCOMPARE(Shown(window, "reportSentence"), sentence);
        QCOMPARE(FieldTexts(converter), written);
        QVERIFY(converter->conversionFinished());
    }

    // Opens the window after the conversion, not before, and then makes the converter refuse a T
    // of 120. The refusal must show its message and leave the profile of the 60 standing.
    void showsTheLastConversionWhenOpenedAndIgnoresARefusal() {
        ConverterWindow *converter = ConverterWindow::shown();
        Fill(converter, "tFld=60");
        converter->onCalculate();
        ProfileWindow *window = ProfileWindow::shown();
        QCOMPARE(Row(window, "T"), (QStringList{"T", "60"}));

        converter->onClear();
        Fill(converter, "tFld=120");
        converter->onCalculate();
        QCOMPARE(alerts->messages, QStringList{"T scores must range from 1 to 99."});
        // No reliability is set, so the row has two cells.
        QCOMPARE(Row(window, "T"), (QStringList{"T", "60"}));
    }

    // The reverse order: the profile is there first, with no converter to listen to, and has to
    // find the one that is built later.
    void followsAConverterBuiltAfterIt() {
        ProfileWindow *window = ProfileWindow::shown();
        ConverterWindow *converter = ConverterWindow::shown();
        activate(converter);
        Fill(converter, "nceFld=50");
        converter->onCalculate();
        QCOMPARE(Row(window, "NCE"), (QStringList{"NCE", "50"}));
    }

    // Two rows expect no message, for different reasons: an empty field asks for no interval, and
    // "0,9" is read as 0.9.
    void reliabilityField_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("zero") << "0"
                              << "The reliability must be above 0 and below 1; no interval is shown.";
        QTest::newRow("one") << "1"
                             << "The reliability must be above 0 and below 1; no interval is shown.";
        QTest::newRow("a percentage") << "95"
                                      << "The reliability must be above 0 and below 1; no interval is shown.";
        QTest::newRow("pasted words") << "r = .90 (test manual)"
                                      << "Type the reliability as a number, such as 0.95.";
        QTest::newRow("decimal comma") << "0,9"
                                       << "";
    }

    void reliabilityField() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        ProfileWindow *window = converted("wechslerFld=100");
        activate(window);
        QLineEdit *field = window->controls()->reliabilityField();
        field->setFocus();
        // The text arrives by the clipboard and the Paste command, so the field receives it whole,
        // as a user would paste it. Paste goes to the field in focus, hence the setFocus before
        // it.
        QApplication::clipboard()->setText(text);
        App()->menuCommand(menu_items::kPaste);
        // The field keeps what was pasted, even words; judging it is left to the message.
        QCOMPARE(field->text(), text);

        QLabel *shown = window->controls()->reliabilityMessage();
        // isVisible is true only in a window that is shown, which is why the window was activated
        // above.
        QCOMPARE(shown->isVisible(), !message.isEmpty());
        QCOMPARE(shown->text(), message);
        // Among the rows "0,9" alone is a usable reliability. The third column and the CI in the
        // sentence must both be there for it and both be missing for the others.
        const bool interval = text == "0,9";
        QCOMPARE(window->findChild<QTableWidget *>("profileTable")->columnCount(), interval ? 3 : 2);
        QCOMPARE(Shown(window, "reportSentence").contains("CI"), interval);
    }

    // Changes the controls, closes the window and opens a new one, so whatever the second window
    // shows must have come from the settings.
    void choicesAreRememberedBetweenRuns() {
        ProfileWindow *window = converted("wechslerFld=125");
        window->findChild<QComboBox *>("bandSystem")->setCurrentIndex(2);
        window->controls()->reliabilityField()->setText("0.9");
        window->findChild<QComboBox *>("confidenceLevel")->setCurrentIndex(0);
        window->findChild<QCheckBox *>("aroundTrueScore")->setChecked(true);
        window->findChild<QLineEdit *>("ownScaleName")->setText("Index");
        window->findChild<QLineEdit *>("ownScaleMean")->setText("50");
        window->findChild<QLineEdit *>("ownScaleSd")->setText("8");
        window->close();
        // The window goes away through the event loop some time after close(), so the test waits
        // for it; otherwise shown() could return the old window.
        QTRY_VERIFY(!ProfileWindow::existing());

        window = ProfileWindow::shown();
        QCOMPARE(window->findChild<QTableWidget *>("profileTable")->horizontalHeaderItem(2)->text(),
                 QString("68 % CI (true score)"));
        // By hand: 125 is z = 1.667, so the own scale shows 50 + 8 * 1.667 = 63.3. Around the true
        // score the centre is 50 + 0.9 * 13.33 = 62 and the standard error 8 * sqrt(0.9 * 0.1) =
        // 2.4, which gives 59.6 to 64.4, shown as 60–64.
        QCOMPARE(Row(window, "Index"), (QStringList{"Index (mean 50, SD 8)", "63", "60–64"}));
        // The range system chosen by index 2 has its own names, and its source appears in the
        // notes.
        QCOMPARE(Row(window, "Descriptive range").value(1), QString("Superior"));
        QVERIFY(Shown(window, "notes").contains("Wechsler, D. (2008)"));
    }

    // Goes through the states in the order a user types them: a mean without an SD, an SD of 0,
    // and a usable pair. A row is added to the table in the last state only.
    void ownScaleExplainsWhatItNeeds() {
        ProfileWindow *window = converted("wechslerFld=100");
        window->findChild<QLineEdit *>("ownScaleMean")->setText("50");
        QCOMPARE(window->controls()->ownScaleMessage()->text(),
                 QString("Type a mean and an SD as numbers to add the scale."));
        window->findChild<QLineEdit *>("ownScaleSd")->setText("0");
        QCOMPARE(window->controls()->ownScaleMessage()->text(), QString("The SD must be above 0."));
        QVERIFY(Row(window, "Own scale").isEmpty());
        window->findChild<QLineEdit *>("ownScaleSd")->setText("10");
        QVERIFY(window->controls()->ownScaleMessage()->isHidden());
        // An IQ of 100 is z = 0, so the own scale shows its mean.
        QCOMPARE(Row(window, "Own scale"), (QStringList{"Own scale (mean 50, SD 10)", "50"}));
    }

    // Three ways to the same result; the test body differs between them in a single step.
    void copy_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Edit > Copy") << "menu";
        QTest::newRow("Ctrl+C in a field with nothing selected") << "key";
        QTest::newRow("the Copy button") << "button";
    }

    void copy() {
        QFETCH(QString, how);
        ProfileWindow *window = converted("wechslerFld=130");
        window->controls()->reliabilityField()->setText("0.95");
        activate(window);
        // Emptied first, so that a text left by an earlier test cannot pass for the copied
        // profile.
        QApplication::clipboard()->clear();
        QLineEdit *field = window->controls()->reliabilityField();
        field->setFocus();
        // With a text selected, Copy takes that text instead, as the next test shows, so the
        // selection is removed.
        field->deselect();
        if (how == "menu") App()->menuCommand(menu_items::kCopy);
        // The key goes to the field itself, which has nothing to copy, so the window has to step
        // in and copy the profile.
        if (how == "key") QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        if (how == "button")
            QTest::mouseClick(window->findChild<QPushButton *>("copyButton"), Qt::LeftButton);

        const QMimeData *copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied && copied->hasHtml());
        // The plain text starts with the sentence, and the table's heading is at index 2. Its
        // cells are separated by tabs, so a spreadsheet can take it apart.
        const QStringList lines = copied->text().split('\n');
        QCOMPARE(lines.value(0),
                 QString("A Wechsler IQ of 130 falls at the 97.7th percentile, in the exceptionally "
                         "high range (AACN); 95 % CI 123–137 (r = .95)."));
        QCOMPARE(lines.value(2), QString("Scale\tScore\t95 % CI"));
        QVERIFY(lines.contains("Wechsler IQ\t130\t123–137"));
        // In this row the interval column holds range names: the limits 123 and 137 fall in the
        // above average and the exceptionally high range.
        QVERIFY(lines.contains(
            "Descriptive range (AACN)\tExceptionally high\tAbove average to exceptionally high"));
        QVERIFY(copied->html().contains("<td>Wechsler IQ</td><td align=\"right\">130</td>"));
    }

    // The counterpart of copying with nothing selected: a selection in the focused field goes
    // before the profile, here the reliability just typed.
    void copyTakesASelectedTextFirst() {
        ProfileWindow *window = converted("wechslerFld=130");
        activate(window);
        QLineEdit *field = window->controls()->reliabilityField();
        field->setText("0.95");
        field->setFocus();
        field->selectAll();
        App()->menuCommand(menu_items::kCopy);
        QCOMPARE(QApplication::clipboard()->text(), QString("0.95"));
    }

    void menuItemOpensTheWindowFromTheOtherWindows_data() {
        QTest::addColumn<QString>("front");
        QTest::addColumn<bool>("byShortcut");
        QTest::newRow("converter, Window menu") << "converter" << false;
        QTest::newRow("converter, Ctrl+R") << "converter" << true;
        QTest::newRow("description, Window menu") << "description" << false;
    }

    void menuItemOpensTheWindowFromTheOtherWindows() {
        QFETCH(QString, front);
        QFETCH(bool, byShortcut);
        ConverterWindow *converter = ConverterWindow::shown();
        // The cast gives both branches of the conditional one type, as the two window classes do
        // not convert to each other.
        QWidget *window =
            front == "converter" ? static_cast<QWidget *>(converter) : DescriptionWindow::shown();
        activate(window);
        // Has to follow the activation, because the menu items depend on the window in front.
        App()->updateMenuItems();
        QAction *item = Menu::instance()->item(menu_items::kProfile);
        // The ampersand marks the mnemonic letter and is not part of the name.
        QCOMPARE(item->text().remove('&'), QString("Score Profile"));
        QVERIFY(item->isEnabled());
        if (byShortcut)
            QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
        else
            App()->menuCommand(menu_items::kProfile);
        // Both checks wait, since a window is shown and becomes active through events that arrive
        // later.
        QTRY_VERIFY(ProfileWindow::existing() && ProfileWindow::existing()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), ProfileWindow::existing());

        // In front, the profile serves Print and Copy and brings back the others.
        Fill(converter, "tFld=40");
        converter->onCalculate();
        App()->updateMenuItems();
        // name.data() is used as a C string here, so the names must be string constants that end
        // in a null character.
        for (std::string_view name : {menu_items::kPrint, menu_items::kCopy, menu_items::kControl,
                                      menu_items::kDescription, menu_items::kAbout})
            QVERIFY2(Menu::instance()->item(name)->isEnabled(), name.data());
    }

    // The description a screen reader gets has to follow the controls: first without an interval,
    // then with one. At r = .95 the limits are 2 -+ 0.44 in z.
    void pictureDescribesWhatItShows() {
        ProfileWindow *window = converted("wechslerFld=130");
        auto *view = window->findChild<ProfileView *>();
        QCOMPARE(view->accessibleDescription(),
                 QString("Score at z = +2.00, 97.7th percentile, exceptionally high range"));
        window->controls()->reliabilityField()->setText("0.95");
        QCOMPARE(view->accessibleDescription(),
                 QString("Score at z = +2.00, 97.7th percentile, exceptionally high "
                         "range, 95 % confidence interval z = +1.56 to +2.44"));
    }

    // The third row has z = (0 - 50) / 5 = -10, so the marker lies outside the axes, and its scale
    // is not a whole number.
    void pictureRendersAtEveryScale_data() {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1x") << "wechslerFld=130" << 1.0;
        QTest::newRow("2x") << "wechslerFld=130" << 2.0;
        QTest::newRow("1.5x, a score beyond the axes") << "rawFld=0;rawmeanFld=50;rawsdFld=5" << 1.5;
    }

    void pictureRendersAtEveryScale() {
        QFETCH(QString, fields);
        QFETCH(qreal, scale);
        ProfileWindow *window = converted(fields);
        window->controls()->reliabilityField()->setText("0.8");
        const QImage image = RenderProfilePicture(*window->profile(), scale);
        // The picture measures 760 by 400 units, so 1.5 gives 1140 by 600 pixels.
        QCOMPARE(image.size(), (QSizeF(760, 400) * scale).toSize());
        // Drawn on: far more than the white page.
        int inked = 0;
        // Looks at every second pixel both ways, a quarter of them. The threshold of a fortieth of
        // all pixels is therefore a tenth of those looked at: at 1x, 7600 of 76000.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) inked += image.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY2(inked > image.width() * image.height() / 40, qPrintable(QString::number(inked)));
    }

    // start holds the bytes the saved file must begin with, which tell its format apart whatever
    // its name. An empty start marks the name that must be refused.
    void savePicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("PNG") << "profile.png" << QByteArray("\x89PNG");
        QTest::newRow("SVG") << "profile.svg" << QByteArray("<?xml");
        QTest::newRow("PDF") << "profile.pdf" << QByteArray("%PDF");
        QTest::newRow("unknown ending") << "profile.bmp" << QByteArray();
    }

    void savePicture() {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        ProfileWindow *window = converted("tFld=35");
        QTemporaryDir folder;
        // savePicture returns the problem as a text, empty when the file was written.
        const QString problem = window->savePicture(folder.filePath(name));
        QFile saved(folder.filePath(name));
        if (start.isEmpty()) {
            QCOMPARE(
                problem,
                QString(
                    "Pictures can be saved as PNG, SVG or PDF; end the file name with .png, .svg or .pdf."));
            // The refusal must come before anything is written, so no empty file is left behind.
            QVERIFY(!saved.exists());
            return;
        }
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // This read moves on past the first bytes, so readAll below returns the rest of the SVG.
        QVERIFY(saved.read(start.size()) == start);
        // A saved PNG has twice the picture's 760 by 400 units each way. A T of 35 is z = -1.50,
        // which the SVG must hold as readable text.
        if (name.endsWith(".png")) QCOMPARE(QImage(saved.fileName()).size(), QSize(1520, 800));
        if (name.endsWith(".svg")) QVERIFY(saved.readAll().contains("Score at z = -1.50"));
    }

    // A reliability from an earlier run may be another test's: it says so
    // beside the field and in the small print until the user confirms or
    // changes it, and the sentence always names the r it used.
    // By hand: 115 -+ 1.96 * 15 * sqrt(1 - r) is 105.70 to 124.30 at r = .9
    // and 101.85 to 128.15 at r = .8.
    void restoredReliabilityIsMarkedUntilConfirmed_data() {
        // The column answer holds either the word "confirm", for a click on the button, or the new
        // reliability to type.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("confirmed")
            << "confirm"
            << "A Wechsler IQ of 115 falls at the 84.1st percentile, in the high average "
               "range (AACN); 95 % CI 106–124 (r = .9).";
        QTest::newRow("changed")
            << "0.8"
            << "A Wechsler IQ of 115 falls at the 84.1st percentile, in the high average "
               "range (AACN); 95 % CI 102–128 (r = .8).";
    }

    void restoredReliabilityIsMarkedUntilConfirmed() {
        QFETCH(QString, answer);
        QFETCH(QString, sentence);
        // Stored before the window is built, because init has emptied the settings and the window
        // has to find the value when it opens.
        QSettings().setValue("profile/reliability", "0.9");
        ProfileWindow *window = converted("wechslerFld=115");
        activate(window);
        QLabel *mark = window->controls()->restoredMessage();
        QVERIFY(mark->isVisible());
        QCOMPARE(mark->text(), QString("Remembered from an earlier session: is it this test's reliability?"));
        // The question is given to the field as its accessible description too, so it is not for
        // the eye alone.
        QCOMPARE(window->controls()->reliabilityField()->accessibleDescription(), mark->text());
        QVERIFY(Shown(window, "notes").startsWith("The reliability was remembered from an earlier session"));
        // The restored value is used at once: the sentence has its interval and names r = .9 while
        // the question is still open.
        QCOMPARE(
            Shown(window, "reportSentence"),
            QString("A Wechsler IQ of 115 falls at the 84.1st percentile, in the high average range (AACN); "
                    "95 % CI 106–124 (r = .9)."));

        // Either answer settles the matter. Confirming keeps the value and the sentence, and
        // typing another one changes both.
        if (answer == "confirm")
            QTest::mouseClick(window->findChild<QPushButton *>("confirmReliability"), Qt::LeftButton);
        else
            window->controls()->reliabilityField()->setText(answer);
        QVERIFY(!mark->isVisible());
        QVERIFY(!window->findChild<QPushButton *>("confirmReliability")->isVisible());
        QVERIFY(!Shown(window, "notes").contains("earlier session"));
        QCOMPARE(Shown(window, "reportSentence"), sentence);
        // A further conversion in the same window must not bring the question back.
        converted("wechslerFld=115");
        QVERIFY(!mark->isVisible());
    }

    // The question about a remembered reliability keeps every line, at
    // whatever scale the test runs, in a window too short for the column
    // beside the profile: the small print under it gives way instead.
    void rememberedReliabilityQuestionIsWhole() {
        QSettings().setValue("profile/reliability", "0.9");
        // 145 adds the note on scores held at the scale's limit.
        ProfileWindow *window = converted("wechslerFld=145");
        activate(window);
        // Keeps the width and takes height away, so the wrapping stays as it was and the column
        // has to decide what to shorten.
        window->resize(window->width(), 560);
        QLabel *mark = window->controls()->restoredMessage();
        QVERIFY(mark->isVisible());
        // heightForWidth is the height the wrapped text needs at the label's width; if the label
        // has less, lines are cut off. The check waits, because the layout settles after the
        // resize through events.
        QTRY_VERIFY2(mark->heightForWidth(mark->width()) <= mark->height(),
                     qPrintable(QStringLiteral("%1 px of %2 shown")
                                    .arg(mark->height())
                                    .arg(mark->heightForWidth(mark->width()))));
        QVERIFY(window->findChild<QPushButton *>("confirmReliability")->isVisible());
        // Giving way means fewer lines on view, not a label that disappears.
        QVERIFY(window->findChild<QLabel *>("notes")->isVisible());
    }

    // The test's name heads the sentence, the picture, the copied table, the
    // printed page and a saved picture; the score is a standard score.
    void testNameGoesWhereTheScoreIsReported_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("expected");
        // By hand: z is (34 - 25) / 6 = 1.5, a standard score of 122.5. With r = .96 the half
        // width is 1.96 * 15 * sqrt(0.04) = 5.88, so the interval is 116.6 to 128.4.
        const QString sentence =
            "Reading fluency: A raw score of 34 (mean 25, SD 6) is a standard score of 123 and falls at the "
            "93.3rd percentile, in the above average range (AACN); 95 % CI 117–128 (r = .96).";
        // expected is read according to where: as the whole sentence, as the copied text's first
        // three lines in order, or as texts that must occur somewhere in the picture, page or
        // file.
        QTest::newRow("sentence") << "sentence" << QStringList{sentence};
        QTest::newRow("picture") << "picture"
                                 << QStringList{"Reading fluency", "Standard score 123",
                                                "95 % CI 117–128 (r = .96)"};
        QTest::newRow("copied table") << "copy" << QStringList{"Reading fluency", sentence, ""};
        QTest::newRow("printed page")
            << "print"
            << QStringList{"Reading fluency", "Standard score 123", "Reading fluency: A raw score of 34"};
        QTest::newRow("saved SVG") << "svg" << QStringList{"Reading fluency", "Standard score 123"};
    }

    void testNameGoesWhereTheScoreIsReported() {
        QFETCH(QString, where);
        QFETCH(QStringList, expected);
        ProfileWindow *window = converted("rawFld=34;rawmeanFld=25;rawsdFld=6");
        // Typed with spaces around and inside it, so the expected "Reading fluency" also shows
        // that the name is trimmed and its inner spaces are reduced to one.
        window->controls()->testNameField()->setText("  Reading   fluency ");
        window->controls()->reliabilityField()->setText("0.96");
        activate(window);
        QTemporaryDir folder;
        if (where == "sentence") {
            QCOMPARE(Shown(window, "reportSentence"), expected.value(0));
        } else if (where == "picture") {
            const QStringList drawn = DrawnTexts(window);
            // contains looks for a whole run of text here, so the name and the score must be drawn
            // as separate runs.
            for (const QString &text : expected) QVERIFY2(drawn.contains(text), qPrintable(drawn.join('|')));
        } else if (where == "copy") {
            window->copyProfile();
            QCOMPARE(QApplication::clipboard()->text().split('\n').mid(0, 3), expected);
            QVERIFY(
                QApplication::clipboard()->mimeData()->html().startsWith("<p><b>Reading fluency</b></p>"));
        } else if (where == "print") {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(folder.filePath("profile.pdf"));
            window->printProfile(printer);
            // pdftotext keeps the page's layout with line breaks and runs of spaces. simplified
            // turns them into single spaces, so a sentence that wraps on the page can still be
            // found.
            const QString text = PdfText(folder.filePath("profile.pdf")).simplified();
            for (const QString &line : expected)
                QVERIFY2(text.contains(line), qPrintable(line + " in " + text));
        } else {
            QCOMPARE(window->savePicture(folder.filePath("profile.svg")), QString());
            QFile saved(folder.filePath("profile.svg"));
            QVERIFY(saved.open(QIODevice::ReadOnly));
            // Finding the texts in the file means that the SVG holds them as text and not as
            // outlines.
            const QString svg = QString::fromUtf8(saved.readAll());
            for (const QString &text : expected) QVERIFY2(svg.contains(text), qPrintable(text));
        }
    }

    // No line of the picture, the score's dashed line through the axes
    // above all, runs through a text.
    void noLineCrossesAText_data() {
        // The three places where the score's line is likely to meet a label: on a tick, in the
        // middle, and held at the edge for z = -5.
        QTest::addColumn<QString>("fields");
        QTest::newRow("on a tick, 115") << "wechslerFld=115";
        QTest::newRow("the mean") << "wechslerFld=100";
        QTest::newRow("beyond the axes") << "zFld=-5";
    }

    // Paints the picture at its saved size into a recorder, then compares the box of each text
    // with each line drawn.
    void noLineCrossesAText() {
        QFETCH(QString, fields);
        ProfileWindow *window = converted(fields);
        window->controls()->reliabilityField()->setText("0.9");
        const ScoreProfile &profile = *window->profile();
        QFont font = QApplication::font();
        // Fixes the font's size in pixels. A size in points would be scaled by the resolution of
        // the device painted on, and the boxes would no longer be those of the picture.
        font.setPixelSize(QFontInfo(font).pixelSize());
        morvane::testing::TextRecorder recorder(ProfilePicture::kSavedSize.toSize());
        QPainter painter(&recorder);
        ProfilePicture(profile, PictureColours::Paper(), font)
            .paint(painter, QRectF(QPointF(), ProfilePicture::kSavedSize));
        // Ends the painting before the recorder is read.
        painter.end();
        for (const morvane::testing::DrawnText &text : recorder.texts()) {
            // A pixel less on each side, so a line that just touches a text's box does not count
            // as crossing it.
            const QRectF box = text.box.adjusted(1, 1, -1, -1);
            for (const QLineF &line : recorder.lines()) {
                // Normalized, because a line may be drawn from either end and would otherwise give
                // a negative width or height.
                const QRectF span = QRectF(line.p1(), line.p2()).normalized();
                // Written out instead of using QRectF::intersects, which is false for a rectangle
                // without width or height, as a vertical or horizontal line has. For a slanted
                // line this tests its bounding box, which is stricter than the line itself.
                const bool crosses = span.left() <= box.right() && box.left() <= span.right() &&
                                     span.top() <= box.bottom() && box.top() <= span.bottom();
                QVERIFY2(!crosses, qPrintable(QString("\"%1\" crossed at x %2, y %3 to %4")
                                                  .arg(text.text)
                                                  .arg(line.x1())
                                                  .arg(line.y1())
                                                  .arg(line.y2())));
            }
        }
    }

    void keyboard_data() {
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    }

    // The focus starts in the first field; Tab leaves the table for the next
    // control; Escape and Ctrl+W close the profile, not another window.
    void keyboard() {
        QFETCH(QKeySequence, key);
        // A second window is open, so that a key which closed the wrong one, or both, would show.
        DescriptionWindow::shown()->show();
        ProfileWindow *window = converted("wechslerFld=100");
        activate(window);
        QCOMPARE(QApplication::focusWidget(), window->controls()->testNameField());
        auto *table = window->findChild<QTableWidget *>("profileTable");
        table->setFocus();
        // A table normally uses Tab to move between its cells, which would hold a keyboard user
        // inside it.
        QTest::keyClick(table, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != table);
        // Sent to whichever control has the focus after the Tab, so the key must work from inside
        // the window's controls.
        QTest::keySequence(QApplication::focusWidget(), key);
        QTRY_VERIFY(!ProfileWindow::existing());
        QVERIFY(DescriptionWindow::existing());
    }

    // However narrow the sentence, an interval and its r stay on one line.
    void sentenceNeverBreaksInsideAnInterval_data() {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<bool>("aroundTrueScore");
        QTest::addColumn<QStringList>("whole");
        // The limits are 121 -+ 6.57, that is 114.4 to 127.6. Around the true score, z = 1.4 has
        // its centre at 0.95 * 1.4 = 1.33 and a half width of 1.96 * sqrt(0.95 * 0.05) = 0.43,
        // hence +0.90 to +1.76.
        QTest::newRow("IQ") << "wechslerFld=121" << false << QStringList{"114–128", "(r = .95)"};
        QTest::newRow("z, around the true score")
            << "zFld=1.4" << true << QStringList{"+0.90 to +1.76", "(r = .95)"};
    }

    void sentenceNeverBreaksInsideAnInterval() {
        QFETCH(QString, fields);
        QFETCH(bool, aroundTrueScore);
        QFETCH(QStringList, whole);
        ProfileWindow *window = converted(fields);
        window->controls()->reliabilityField()->setText("0.95");
        window->findChild<QCheckBox *>("aroundTrueScore")->setChecked(aroundTrueScore);
        // First makes sure that the pieces are in the sentence at all, so a failure in the loop
        // below can only mean a break inside one.
        for (const QString &piece : whole)
            QVERIFY2(Shown(window, "reportSentence").contains(piece), qPrintable(piece));
        // Tries the widths from 100 to 600 in steps of 10, so that breaks fall at many different
        // places in the sentence.
        for (int width = 100; width <= 600; width += 10) {
            const QStringList lines = SentenceLines(window, width);
            for (const QString &piece : whole)
                QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                     [&](const QString &line) { return line.contains(piece); }),
                         qPrintable(QString("%1 at %2: %3").arg(piece).arg(width).arg(lines.join(" | "))));
        }
    }

    // The table keeps its width whatever the range system and interval, so
    // the sentence beside it does not move.
    void tableKeepsItsWidth() {
        ProfileWindow *window = converted("wechslerFld=121");
        auto *table = window->findChild<QTableWidget *>("profileTable");
        // The width without an interval, when the table has just two columns, is the measure for
        // all the later states.
        const int width = table->width();
        // Compares the table's width with the first one and makes sure that no heading or cell is
        // wider than its column. A failed check returns from the lambda, not from the test.
        const auto check = [&](const char *what) {
            QCOMPARE(table->width(), width);
            for (int column = 0; column < table->columnCount(); ++column) {
                const QString header = table->horizontalHeaderItem(column)->text();
                // Strictly wider than the text, which leaves some room and keeps it from being cut
                // off with an ellipsis.
                QVERIFY2(table->columnWidth(column) >
                             table->horizontalHeader()->fontMetrics().horizontalAdvance(header),
                         what);
                for (int row = 0; row < table->rowCount(); ++row)
                    QVERIFY2(table->columnWidth(column) >
                                 table->fontMetrics().horizontalAdvance(table->item(row, column)->text()),
                             qPrintable(QString("%1: %2").arg(what, table->item(row, column)->text())));
            }
        };
        // The calls follow the changes in the controls, so each one tests the state that the line
        // before it has made.
        check("no interval");
        window->controls()->reliabilityField()->setText("0.95");
        check("an interval");
        window->findChild<QCheckBox *>("aroundTrueScore")->setChecked(true);
        check("around the true score");
        for (int system = 0; system < 3; ++system) {
            window->findChild<QComboBox *>("bandSystem")->setCurrentIndex(system);
            check("each range system");
        }
    }

    // On the picture as drawn, light and dark: every range name stands out
    // from its zone by WCAG's 4.5:1 for text, and the score's zone from its
    // neighbours by 3:1 for the graphic that carries the meaning.
    void pictureContrast_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("fields");
        // Runs the same three scores in both schemes, so that the score's zone is once in the
        // middle and once towards either side.
        for (const bool dark : {false, true}) {
            const char *scheme = dark ? "dark" : "light";
            QTest::addRow("%s, IQ 127", scheme) << dark << "wechslerFld=127";
            QTest::addRow("%s, IQ 100", scheme) << dark << "wechslerFld=100";
            QTest::addRow("%s, IQ 62", scheme) << dark << "wechslerFld=62";
        }
    }

    void pictureContrast() {
        QFETCH(bool, dark);
        QFETCH(QString, fields);
        using morvane::testing::Scheme;
        // Set before the window is built, so that its first painting already uses the scheme.
        morvane::testing::UseScheme(dark ? Scheme::dark : Scheme::light);
        // Puts the light scheme back on leaving the function, also when a failed check returns
        // early, so later tests are not run in the dark one.
        const auto light = qScopeGuard([] { morvane::testing::UseScheme(Scheme::light); });
        ProfileWindow *window = converted(fields);
        activate(window);
        auto *view = window->findChild<ProfileView *>();
        const QImage image = view->grab().toImage();
        // The boxes are in the window's units; the grab is in the screen's
        // pixels, twice as many each way on a screen of scale 2.
        const QTransform toPixels = QTransform::fromScale(image.devicePixelRatio(), image.devicePixelRatio());
        QFont font = view->font();
        font.setPixelSize(QFontInfo(font).pixelSize());
        const ScoreProfile &profile = *window->profile();
        // A second picture, made from the profile, palette and font of the view, so its boxes lie
        // where the view has drawn the names and zones. Its painting is not used.
        const ProfilePicture picture(profile, PictureColours::FromPalette(view->palette()), font);
        const QRectF area(view->rect());

        for (const QRectF &box : picture.zoneLabelBoxes(area)) {
            const QImage label = image.copy(toPixels.mapRect(box).toAlignedRect());
            QHash<QRgb, int> counts;
            for (int y = 0; y < label.height(); ++y)
                for (int x = 0; x < label.width(); ++x) ++counts[label.pixel(x, y)];
            // The commonest colour in the box is taken as the ground, since the letters cover less
            // of it than the zone does.
            QRgb ground = counts.begin().key();
            for (auto it = counts.begin(); it != counts.end(); ++it)
                if (it.value() > counts[ground]) ground = it.key();
            // 1 is the lowest contrast there is. Smoothed edges give many colours between text and
            // ground, so the strongest contrast found stands for the text's own colour.
            double best = 1;
            for (auto it = counts.begin(); it != counts.end(); ++it)
                best = std::max(best, ContrastRatio(QColor(it.key()), QColor(ground)));
            QVERIFY2(best >= kReadableContrast,
                     qPrintable(QString("%1 at %2,%3").arg(best).arg(box.x()).arg(box.y())));
        }

        const QList<QRectF> zones = picture.zoneBoxes(area);
        // A reference, not a copy: profile.band points into this very list, and the loop below
        // finds the score's zone by comparing addresses.
        const auto &bands = BandSystemOf(profile.settings.bandSystem).bands;
        qsizetype scoreZone = 0;
        while (&bands[scoreZone] != profile.band) ++scoreZone;
        // Half-way down the zone's coloured bar, where the colours are picked at the middle of
        // each zone.
        const qreal y = zones[scoreZone].top() + ProfilePicture::kZoneBar / 2;
        const auto colourAt = [&](qreal x) {
            return image.pixelColor(toPixels.map(QPointF(x, y)).toPoint());
        };
        const QColor bar = colourAt(zones[scoreZone].center().x());
        for (const qsizetype neighbour : {scoreZone - 1, scoreZone + 1}) {
            // The first and the last zone have a neighbour on one side only.
            if (neighbour < 0 || neighbour >= zones.size()) continue;
            const QColor beside = colourAt(zones[neighbour].center().x());
            QVERIFY2(ContrastRatio(bar, beside) >= kGraphicContrast,
                     qPrintable(QString("%1 beside %2: %3")
                                    .arg(bar.name(), beside.name())
                                    .arg(ContrastRatio(bar, beside))));
        }
    }

    // A window last left near the screen's edge comes back whole.
    void descriptionOpensOnScreen() {
        ProfileWindow *window = converted("wechslerFld=100");
        DescriptionWindow *description = DescriptionWindow::shown();
        const QRect free = description->screen()->availableGeometry();
        // The window's size is fixed, and the test screen at scale 2 is only
        // 400 by 400 points.
        const QSize size = description->frameGeometry().size();
        if (size.width() > free.width() || size.height() > free.height())
            QSKIP("the window is larger than this screen");
        // Hidden and then moved to 100 points from the lower right corner, so that most of it
        // would be off the screen if it came back where it was left.
        description->hide();
        description->move(free.right() - 100, free.bottom() - 100);
        activate(window);
        App()->menuCommand(menu_items::kDescription);
        QTRY_VERIFY(description->isVisible());
        // frameGeometry includes the title bar and borders, which have to be on the screen too.
        QVERIFY2(free.contains(description->frameGeometry()),
                 qPrintable(QString("%1,%2").arg(description->x()).arg(description->y())));
    }

    // Save Picture… starts in a folder that is there: the home folder while
    // the Pictures folder is not, then the Pictures folder. Run in a home of
    // its own, so the user's folders are never touched.
    void savePictureStartsInAFolderThatExists() {
        QTemporaryDir home;
        const QByteArray userHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        // Gives the old home folder back however the test ends.
        const auto back = qScopeGuard([&] { qputenv("HOME", userHome); });
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        // Has to pass before mkpath below: it shows that the Pictures folder now lies in the
        // temporary home, so creating it leaves the user's own folders alone.
        QVERIFY2(pictures.startsWith(home.path()), qPrintable(pictures));
        // The temporary home is new and has no Pictures folder yet; the second check repeats the
        // question once it has been created.
        QCOMPARE(SavePictureFolder(), QDir::homePath());
        QVERIFY(QDir().mkpath(pictures));
        QCOMPARE(SavePictureFolder(), pictures);
    }

    // A PDF holds the picture alone, to place in a document, or the whole
    // page Print gives.
    void savePdf_data() {
        QTest::addColumn<int>("content");
        QTest::addColumn<bool>("table");
        // The content goes through the test data as an int and is turned back into a PdfContent in
        // the test.
        QTest::newRow("Picture") << int(PdfContent::picture) << false;
        QTest::newRow("Page") << int(PdfContent::page) << true;
    }

    void savePdf() {
        QFETCH(int, content);
        QFETCH(bool, table);
        ProfileWindow *window = converted("wechslerFld=130");
        QTemporaryDir folder;
        QCOMPARE(window->savePicture(folder.filePath("profile.pdf"), PdfContent(content)), QString());
        const QString text = PdfText(folder.filePath("profile.pdf"));
        // pdftotext ends a page with a form feed, so one of them means one page.
        QCOMPARE(text.count('\f'), 1);
        QVERIFY(text.contains("Wechsler IQ 130"));
        // The descriptive range is a row of the table, so its name tells the whole page from the
        // picture alone.
        QCOMPARE(text.contains("Descriptive range (AACN)"), table);
        // The two kinds of PDF are offered as separate filters, so the user can choose between
        // them when saving.
        QVERIFY(PictureFileFilters().contains(PdfPictureFilter()));
        QVERIFY(PictureFileFilters().contains(PdfPageFilter()));
    }

    // Printed to PDF and read back: one page with the picture's axes, the
    // table and the sentence.
    void printsPictureAndTableOnOnePage() {
        // Prints straight to a PDF file without the print dialog, then looks for a text from each
        // part: the picture's axes, the table and the sentence.
        ProfileWindow *window = converted("wechslerFld=130");
        window->controls()->reliabilityField()->setText("0.95");
        QTemporaryDir folder;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath("profile.pdf"));
        window->printProfile(printer);

        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", folder.filePath("profile.pdf"), "-"});
        QVERIFY(pdftotext.waitForFinished(10000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QCOMPARE(text.count('\f'), 1);
        for (const char *expected :
             {"Wechsler IQ 130", "Percentile", "Descriptive range (AACN)", "123–137", "Exceptionally high",
              "97.7th percentile, in the exceptionally high range"})
            QVERIFY2(text.simplified().contains(expected), expected);
    }
};

// Builds the program's own application object first, which the windows and App() need, and returns
// the number of failed tests, so 0 means success.
int main(int argc, char **argv) {
    MorvaneApplication app(argc, argv);
    ProfileWindowTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "profile_window_test.moc"
