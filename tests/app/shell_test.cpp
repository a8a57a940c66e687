// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "about/about_window.h"
#include "about/description_window.h"
#include "about/help_text.h"
#include "app/application.h"
#include "app/menu.h"
#include "converter/converter_window.h"
#include "tests/support/widget_test_support.h"
#include "ui/canvas.h"

using namespace morvane;
using morvane::testing::AlertRecorder;
using morvane::testing::Press;

namespace {

// Runs the event loop until the program quits, with a way out if it never does.
int ExecUntilQuit(const std::function<void()> &action) {
    // The zero timer fires only once exec() is running. A quit requested before the loop starts
    // would have nothing to end, and the loop would then run on.
    QTimer::singleShot(0, action);
    // The code 99 keeps this fallback apart from an ordinary quit, which returns 0. Callers
    // compare the result with 0, so a program that hangs fails after three seconds instead of
    // blocking the run.
    QTimer::singleShot(3000, [] { QCoreApplication::exit(99); });
    return QCoreApplication::exec();
}

// A null window counts as not shown, so the result of existing() can be passed straight in before
// the window has been created.
bool Shown(QWidget *window) { return window && window->isVisible(); }

// A window of the test's own that logs the commands it receives.
class RecordingWindow : public QWidget, public MenuClient {
public:
    QStringList received;
    explicit RecordingWindow(bool consume) {
        // The command is logged before the return value is given, so both modes leave a record.
        // Returning false passes the command on, and returning true ends its journey at this
        // window.
        addMenuHandler(menu_items::kAboutApplication, [this, consume] {
            received << QStringLiteral("AboutQuen");
            return consume;
        });
    }
};

}  // namespace

// Qt Test runs the private slots in the order they are declared, all within one application
// object. The tests share a single about window, while converter and description windows are made
// afresh in each test and removed by cleanup().
class ShellTest : public QObject {
    Q_OBJECT

private:
    // Holds a new recorder for each test, so beeps and dialogs counted in one test do not carry
    // over into the next.
    std::unique_ptr<AlertRecorder> alerts;

    // Activation arrives through the event loop, not at once. Menu states and command routing
    // depend on the active window, so a test has to wait here before it sends a command or a key.
    static void activate(QWidget *window) {
        ShowInFront(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

private slots:
    // Runs once, ahead of the tests and of init(), so the start-up state is checked before a test
    // has made a converter. The recorder does not exist yet at this point.
    void initTestCase() {
        morvane::testing::QuietOffscreenWarnings();
        // Start-up: the about window is the first and only window.
        AboutWindow *about = AboutWindow::shown();
        QVERIFY(about->isVisible());
        QVERIFY(!ConverterWindow::existing());
        QCOMPARE(about->size(), QSize(334, 200));
        QVERIFY(about->splashTimer()->isActive());
        QVERIFY(about->splashTimer()->isSingleShot());
        QCOMPARE(about->splashTimer()->interval(), 4000);
        // Tests hand over by themselves; four seconds from now it must not.
        about->splashTimer()->stop();
    }

    // Called before each data row too, not just once for each test function.
    void init() { alerts = std::make_unique<AlertRecorder>(); }

    // Deleting the two windows makes existing() return null again, which later tests take as their
    // starting point; deleting null does nothing. The about window is only hidden, because the
    // same instance has to last for the whole run.
    void cleanup() {
        QVERIFY2(alerts->unexpectedDialogs.isEmpty(), qPrintable(alerts->unexpectedDialogs.join(", ")));
        delete DescriptionWindow::existing();
        delete ConverterWindow::existing();
        AboutWindow::instance()->hide();
        // The recorder goes last, so it is still in place while the windows are torn down.
        alerts.reset();
    }

    void aboutWindowGivesWay_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("timer") << "timer";
        QTest::newRow("key") << "key";
        QTest::newRow("click") << "click";
        QTest::newRow("click on the icon") << "icon";
    }

    void aboutWindowGivesWay() {
        QFETCH(QString, how);
        AboutWindow *about = AboutWindow::instance();
        activate(about);
        // Without this check, a converter that was already showing would let the wait below pass
        // with no hand-over at all.
        QVERIFY(!Shown(ConverterWindow::existing()));

        // initTestCase() stopped the timer, so this row starts it again with 10 ms in place of the
        // 4000 ms used at start-up.
        if (how == "timer") about->splashTimer()->start(10);
        if (how == "key") QTest::keyClick(about, Qt::Key_Space);
        if (how == "click") QTest::mouseClick(about, Qt::LeftButton, {}, {5, 5});
        // With no position given, the click lands in the middle of the icon. It is sent to the
        // child widget, so this row shows that the icon does not swallow clicks meant for the
        // window.
        if (how == "icon") QTest::mouseClick(about->findChild<Canvas *>("Canvas2"), Qt::LeftButton);

        // The timer row hands over only from inside the event loop, so the check is repeated until
        // it holds.
        QTRY_VERIFY(Shown(ConverterWindow::existing()));
        QVERIFY(!about->isVisible());
        // Giving way hides the window and keeps the object, so instance() still returns the same
        // pointer.
        QCOMPARE(AboutWindow::instance(), about);
    }

    void aModifierAloneLeavesTheAboutWindow_data() {
        // The key travels as a plain int and is cast back to Qt::Key in the test.
        QTest::addColumn<int>("key");
        QTest::newRow("Shift") << int(Qt::Key_Shift);
        QTest::newRow("Ctrl") << int(Qt::Key_Control);
        QTest::newRow("Alt") << int(Qt::Key_Alt);
        QTest::newRow("Meta") << int(Qt::Key_Meta);
        QTest::newRow("AltGr") << int(Qt::Key_AltGr);
    }

    void aModifierAloneLeavesTheAboutWindow() {
        QFETCH(int, key);
        AboutWindow *about = AboutWindow::instance();
        activate(about);
        morvane::testing::PressModifierAlone(about, Qt::Key(key));
        // Proving that nothing happens needs some time in which it could happen, so the event loop
        // runs for 20 ms before the checks.
        QTest::qWait(20);
        QVERIFY(about->isVisible());
        QVERIFY(!ConverterWindow::existing());
    }

    // Whatever brings a window forward also brings it back from the task bar.
    void showingRestoresAMinimisedWindow_data() {
        // The path picks the action to perform, and expected names the window that this action
        // must restore.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Window > Control") << "control item"
                                          << "converter";
        QTest::newRow("a key in the about window") << "about key"
                                                   << "converter";
        QTest::newRow("the about window's timer") << "about timer"
                                                  << "converter";
        QTest::newRow("the information icon") << "information icon"
                                              << "description";
        QTest::newRow("Window > Description") << "description item"
                                              << "description";
    }

    void showingRestoresAMinimisedWindow() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        ConverterWindow *converter = ConverterWindow::shown();
        DescriptionWindow *description = DescriptionWindow::shown();
        // The two window classes do not convert to each other, so one branch is cast to give the
        // conditional expression the common type QWidget pointer.
        QWidget *target = expected == "converter" ? static_cast<QWidget *>(converter) : description;
        QWidget *other = target == converter ? static_cast<QWidget *>(description) : converter;
        // The other window takes the front before the target is minimised, so the final check on
        // the active window cannot be met by the starting state.
        activate(other);
        target->showMinimized();
        QTRY_VERIFY(target->isMinimized());

        if (path == "control item") App()->menuCommand(menu_items::kControl);
        // Both paths to the description start from the converter. The icon is in that window, and
        // the Description item is disabled while the description itself is in front.
        if (path == "description item" || path == "information icon") activate(converter);
        if (path == "description item") App()->menuCommand(menu_items::kDescription);
        if (path == "information icon")
            QTest::mouseClick(converter->findChild<Canvas *>("Canvas2"), Qt::LeftButton);
        // Matches both "about key" and "about timer". The about window must be showing and active
        // before it can take a key or give way.
        if (path.startsWith("about")) activate(AboutWindow::instance());
        if (path == "about key") QTest::keyClick(AboutWindow::instance(), Qt::Key_Space);
        if (path == "about timer") AboutWindow::instance()->splashTimer()->start(10);

        // Window state and activation both change asynchronously, so each is polled. Restoring
        // alone is not enough, since the target must also come to the front.
        QTRY_VERIFY(!target->isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), target);
    }

    void aboutWindowHasNoTitleOrButtons() {
        const Qt::WindowFlags flags = AboutWindow::instance()->windowFlags();
        // This hint switches off the default decorations. Without it, Qt may add a title bar and
        // buttons even when the hints below are unset.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowCloseButtonHint,
                                    Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            QVERIFY(!(flags & hint));
        QVERIFY(AboutWindow::instance()->windowTitle().isEmpty());
    }

    void ctrlQQuitsWhileTheAboutWindowIsAlone() {
        // cleanup() has removed the other windows, so the shortcut has to work with no converter
        // there to carry it.
        activate(AboutWindow::instance());
        const int code =
            ExecUntilQuit([] { QTest::keyClick(AboutWindow::instance(), Qt::Key_Q, Qt::ControlModifier); });
        QCOMPARE(code, 0);
    }

    // The about window refuses to close (it hides instead); a quit must not
    // depend on the order in which the windows are asked.
    void quitAlwaysQuits_data() {
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("how");
        // Two front windows times two ways to quit give four rows.
        for (const char *front : {"description", "about"}) {
            QTest::addRow("%s in front, File > Quit", front) << front << "menu";
            QTest::addRow("%s in front, Ctrl+Q", front) << front << "shortcut";
        }
    }

    void quitAlwaysQuits() {
        QFETCH(QString, front);
        QFETCH(QString, how);
        // The order matters: activating the converter hides the about window, so the about window
        // is shown only after the other two have had their turn. The chosen front window is then
        // activated last.
        activate(ConverterWindow::shown());
        AboutWindow *about = AboutWindow::instance();
        QWidget *window = front == "about" ? static_cast<QWidget *>(about) : DescriptionWindow::shown();
        activate(DescriptionWindow::shown());
        about->show();
        activate(window);
        QVERIFY(about->isVisible());
        // The lambda runs later, from a timer, so it takes its own copies of the pointer and the
        // string.
        const int code = ExecUntilQuit([window, how] {
            if (how == "menu")
                Menu::instance()->item(menu_items::kQuit)->trigger();
            else
                QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        });
        QCOMPARE(code, 0);
    }

    void closingTheConverterQuitsWithOtherWindowsOpen() {
        ConverterWindow *converter = ConverterWindow::shown();
        DescriptionWindow::shown();
        activate(converter);
        // The description window is still open when the converter closes, so Qt's rule of quitting
        // after the last window cannot be what ends the loop. The converter's own closing has to
        // do it.
        QCOMPARE(ExecUntilQuit([converter] { converter->close(); }), 0);
    }

    void windowMenuFollowsTheFrontWindow_data() {
        // Each row names a front window and the items that must be on or off with it. The window
        // in front has its own item disabled: ControlMenuItem for the converter,
        // DescriptionMenuItem for the description. Print is enabled only in the description row.
        QTest::addColumn<QString>("front");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");

        QTest::newRow("converter")
            << "converter"
            << QStringList{"DescriptionMenuItem", "ProfileMenuItem", "AboutMenuItem", "AboutQuen", "FileQuit",
                           "FileConvert",         "CaseNew",         "CaseOpen"}
            << QStringList{"ControlMenuItem", "Print",    "EditClear",
                           "UntitledMenu5",   "CaseSave", "CaseExportReport"};
        QTest::newRow("description") << "description"
                                     << QStringList{"ControlMenuItem", "ProfileMenuItem", "AboutMenuItem",
                                                    "AboutQuen",       "Print",           "FileQuit",
                                                    "FileConvert"}
                                     << QStringList{"DescriptionMenuItem", "UntitledMenu6"};
        QTest::newRow("about") << "about" << QStringList{"AboutQuen", "FileQuit", "FileConvert"}
                               << QStringList{"ControlMenuItem", "DescriptionMenuItem", "ProfileMenuItem",
                                              "AboutMenuItem", "Print"};
    }

    void windowMenuFollowsTheFrontWindow() {
        QFETCH(QString, front);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);

        // The converter exists in each row, so the differences between rows come from which window
        // is in front and not from which windows are open.
        ConverterWindow::shown();
        if (front == "converter") activate(ConverterWindow::shown());
        if (front == "description") activate(DescriptionWindow::shown());
        if (front == "about") activate(AboutWindow::instance());
        // Brings the item states up to date with the window just activated, before they are read
        // below.
        App()->updateMenuItems();

        for (const QString &name : enabled)
            QVERIFY2(Menu::instance()->item(name.toStdString())->isEnabled(), qPrintable(name));
        for (const QString &name : disabled)
            QVERIFY2(!Menu::instance()->item(name.toStdString())->isEnabled(), qPrintable(name));
    }

    void menuBarShowsTheNamedItems() {
        ConverterWindow *converter = ConverterWindow::shown();
        QStringList titles;
        // What shows: the words without the mnemonic marks.
        const auto shown = [](const QAction *action) { return QString(action->text()).remove('&'); };
        // Hidden menus are left out, and the comparison below checks the order of the titles as
        // well as their words.
        for (QAction *action : converter->menuBar()->actions())
            if (action->isVisible()) titles << shown(action);
        QCOMPARE(titles, (QStringList{"File", "Edit", "Window"}));
        QCOMPARE(shown(Menu::instance()->item(menu_items::kControl)), QString("Control"));
        QCOMPARE(shown(Menu::instance()->item(menu_items::kAboutApplication)), QString("About Morvane"));
        QCOMPARE(Menu::instance()->item("FileQuit")->shortcut(), QKeySequence("Ctrl+Q"));
        QCOMPARE(Menu::instance()->item("FileConvert")->shortcut(), QKeySequence("Ctrl+O"));
        // The item exists and can be looked up by name, but it must not appear in the menu.
        QVERIFY(!Menu::instance()->item("EditClear")->isVisible());
        // A plain line: no text for a style to draw or a screen reader to read.
        QAction *separator = Menu::instance()->item("UntitledMenu1");
        QVERIFY(separator->isSeparator());
        QVERIFY(separator->text().isEmpty());
        QVERIFY(separator->isVisible());
    }

    void commandsGoToTheFrontWindowThenTheApplication_data() {
        QTest::addColumn<bool>("windowConsumes");
        QTest::newRow("window passes it on") << false;
        QTest::newRow("window consumes it") << true;
    }

    void commandsGoToTheFrontWindowThenTheApplication() {
        QFETCH(bool, windowConsumes);
        // The window lives on the stack, so it is gone before cleanup() runs. The flag becomes the
        // return value of its handler.
        RecordingWindow window(windowConsumes);
        activate(&window);
        App()->menuCommand("AboutQuen");
        QCOMPARE(window.received, QStringList{"AboutQuen"});
        // The application's handler shows the about window only when the
        // window passed the command on.
        QCOMPARE(AboutWindow::instance()->isVisible(), !windowConsumes);
    }

    void disabledCommandsDoNothing() {
        // With the converter in front, both items sent below are disabled. menuCommand() must
        // respect that even when it is called directly and not through a menu.
        activate(ConverterWindow::shown());
        App()->menuCommand("ControlMenuItem");
        App()->menuCommand("Print");
        QVERIFY(!DescriptionWindow::existing());
        QVERIFY(alerts->unexpectedDialogs.isEmpty());
    }

    void editItemsActOnTheFocusedField() {
        ConverterWindow *converter = ConverterWindow::shown();
        activate(converter);
        auto *t = converter->findChild<QLineEdit *>("tFld");
        auto *z = converter->findChild<QLineEdit *>("zFld");
        t->setText("55");
        t->setFocus();
        // Copy depends on a selection and not on the text alone: the field holds "55", but with
        // nothing selected the item must be off.
        t->deselect();
        App()->updateMenuItems();
        QVERIFY(!Menu::instance()->item("EditCopy")->isEnabled());

        t->selectAll();
        App()->menuCommand("EditCopy");
        QCOMPARE(QApplication::clipboard()->text(), QString("55"));

        // A paste is no keystroke: it passes no filter and beeps at nothing.
        QApplication::clipboard()->setText("-1.5x");
        // Paste goes to the field with the focus, so the focus moves before the item states are
        // refreshed.
        z->setFocus();
        App()->updateMenuItems();
        QVERIFY(Menu::instance()->item("EditPaste")->isEnabled());
        App()->menuCommand("EditPaste");
        QCOMPARE(z->text(), QString("-1.5x"));
        QCOMPARE(alerts->beeps, 0);

        // The whole paste is undone in one step, which leaves the field empty as it was before.
        App()->menuCommand("EditUndo");
        QCOMPARE(z->text(), QString());
    }

    void aboutItemsShowOneAboutWindow() {
        activate(ConverterWindow::shown());
        AboutWindow *about = AboutWindow::instance();
        App()->menuCommand("AboutQuen");
        QVERIFY(about->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), about);
        App()->menuCommand("AboutMenuItem");
        QCOMPARE(AboutWindow::instance(), about);
        // topLevelWidgets() also lists hidden windows, so a second instance would be counted even
        // if it were not showing. Each match adds one.
        int aboutWindows = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            aboutWindows += qobject_cast<AboutWindow *>(widget) != nullptr;
        QCOMPARE(aboutWindows, 1);

        // Clicking back into the converter hides it again.
        activate(ConverterWindow::shown());
        QVERIFY(!about->isVisible());
    }

    void descriptionAndControlItemsBringTheirWindows() {
        activate(ConverterWindow::shown());
        App()->menuCommand("DescriptionMenuItem");
        DescriptionWindow *description = DescriptionWindow::existing();
        QVERIFY(Shown(description));
        QTRY_COMPARE(QApplication::activeWindow(), description);

        // The Control item is enabled only when the converter is not in front, so the wait for the
        // description to become active has to come before this command.
        App()->menuCommand("ControlMenuItem");
        QTRY_COMPARE(QApplication::activeWindow(), ConverterWindow::existing());
        // Asking a second time must bring back the same window, which the pointer comparison
        // checks.
        App()->menuCommand("DescriptionMenuItem");
        QCOMPARE(DescriptionWindow::existing(), description);
    }

    void informationIconOpensTheDescriptionBannerDoesNot() {
        ConverterWindow *converter = ConverterWindow::shown();
        activate(converter);
        // The banner is clicked first. The icon click creates the description window, after which
        // its absence could no longer be tested.
        QTest::mouseClick(converter->findChild<Canvas *>("Canvas1"), Qt::LeftButton);
        QVERIFY(!DescriptionWindow::existing());
        QTest::mouseClick(converter->findChild<Canvas *>("Canvas2"), Qt::LeftButton);
        QVERIFY(Shown(DescriptionWindow::existing()));
    }

    void activationEndsAFinishedConversion() {
        ConverterWindow *converter = ConverterWindow::shown();
        activate(converter);
        auto *t = converter->findChild<QLineEdit *>("tFld");
        t->setText("60");
        // An input of 60 in tFld gives "+1.0" in zFld and sets the finished flag, which the rest
        // of the test relies on.
        converter->onCalculate();
        QVERIFY(converter->conversionFinished());

        // Going to another window and back makes the converter receive a new activation, and that
        // is what ends the finished state.
        activate(DescriptionWindow::shown());
        activate(converter);

        // The results stay, but a backspace no longer clears the others.
        QCOMPARE(converter->findChild<QLineEdit *>("zFld")->text(), QString("+1.0"));
        t->setFocus();
        // The backspace turns "60" into "6" as in plain editing. Were the conversion still counted
        // as finished, it would clear the other fields, and zFld would lose its "+1.0".
        Press(t, '\b');
        QCOMPARE(t->text(), QString("6"));
        QCOMPARE(converter->findChild<QLineEdit *>("zFld")->text(), QString("+1.0"));
    }

    void descriptionWindowShowsTheHelpText() {
        DescriptionWindow *window = DescriptionWindow::shown();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QString("Description"));
        QCOMPARE(window->centralWidget()->size(), QSize(535, 450));
        QTextEdit *area = window->helpArea();
        // The area starts one pixel outside the central widget and is 537 wide, so it ends at 536,
        // one pixel past the width of 535. Downwards it ends at 430, which leaves 20 of the 450
        // pixels free.
        QCOMPARE(area->geometry(), QRect(-1, -1, 537, 431));
        QVERIFY(!area->isReadOnly());
        // The help text uses CR LF line ends, while a text document returns LF alone, so the
        // expected text is converted first.
        QCOMPARE(area->toPlainText(), QString::fromStdString(HelpText()).replace("\r\n", "\n"));

        auto *covered = window->findChild<QTextEdit *>("DescribeFld");
        QVERIFY(covered->isReadOnly());
        QVERIFY(covered->toPlainText().isEmpty());
        // This field has the same corner as the help area but is smaller, 535 by 400 against 537
        // by 431, so it lies wholly within the area's rectangle.
        QCOMPARE(covered->geometry(), QRect(-1, -1, 535, 400));

        // The title is selected, and bold; nothing else is.
        QCOMPARE(area->textCursor().selectionStart(), 0);
        // Positions 0 to 7 cover the seven letters of "Morvane", the first line of the text.
        QCOMPARE(area->textCursor().selectionEnd(), 7);
        // A block is one paragraph and a fragment is a run of text in one format. Every fragment
        // in block 0 must be bold and every later one must not be. Empty paragraphs have no
        // fragments and pass by themselves.
        for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const bool bold = fragment.fragment().charFormat().fontWeight() >= QFont::Bold;
                QCOMPARE(bold, block.blockNumber() == 0);
            }
        }
    }

    void scaleTableNeverWraps() {
        QTextEdit *area = DescriptionWindow::shown()->helpArea();
        QVERIFY(QTest::qWaitForWindowExposed(DescriptionWindow::existing()));
        // Lines are counted from 1 here and blocks from 0, hence the line - 1. A paragraph that
        // wrapped would have more than one layout line.
        for (int line = 8; line <= 16; ++line) {
            const QTextBlock block = area->document()->findBlockByNumber(line - 1);
            QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
        }
        // With a tab stop of four characters the data rows share their columns.
        const auto columnsOf = [&](int line) {
            const QTextBlock block = area->document()->findBlockByNumber(line - 1);
            const QString text = block.text();
            QList<qreal> columns;
            // Records the x position of each character that directly follows a tab. Several tabs
            // in a row count as one gap: in "a\t\tb" only the position of b is recorded.
            for (int k = 1; k < text.size(); ++k)
                if (text[k - 1] == '\t' && text[k] != '\t') columns << block.layout()->lineAt(0).cursorToX(k);
            return columns;
        };
        for (int line = 12; line <= 16; ++line) QCOMPARE(columnsOf(line), columnsOf(11));
    }

    void descriptionWindowIsOneInstanceUntilClosed() {
        DescriptionWindow *window = DescriptionWindow::shown();
        window->helpArea()->setPlainText("edited");
        QCOMPARE(DescriptionWindow::shown(), window);
        QCOMPARE(window->helpArea()->toPlainText(), QString("edited"));

        window->close();
        // The window is not necessarily gone when close() returns, so the test waits until
        // existing() reports null before asking for a new one.
        QTRY_VERIFY(!DescriptionWindow::existing());
        DescriptionWindow *fresh = DescriptionWindow::shown();
        // The edited text went with the old window. A new one starts again from the help text,
        // with its title in bold.
        QVERIFY(fresh->helpArea()->toPlainText().startsWith("Morvane\n"));
        QVERIFY(fresh->helpArea()->document()->begin().begin().fragment().charFormat().fontWeight() >=
                QFont::Bold);
    }

    void printing_data() {
        QTest::addColumn<int>("extraLines");
        QTest::newRow("the help text") << 0;
        QTest::newRow("an edited text longer than a page") << 150;
    }

    // Printed to PDF and read back: every line is there, in legible type, over
    // as many pages as it takes.
    void printing() {
        QFETCH(int, extraLines);
        DescriptionWindow *window = DescriptionWindow::shown();
        // These lines are the expected output. Added lines go into both this list and the window,
        // so the two stay in step.
        QStringList lines = QString::fromStdString(HelpText()).split("\r\n");
        for (int k = 1; k <= extraLines; ++k) {
            lines << QStringLiteral("Added line %1").arg(k);
            window->helpArea()->append(lines.back());
        }

        // The folder and the PDF in it are removed when this object goes out of scope.
        QTemporaryDir folder;
        const QString pdf = folder.filePath("help.pdf");
        // High resolution means many more dots to the inch than on a screen. Text laid out in
        // screen pixels would come out tiny on the page, which the height check below would catch.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        window->printHelp(printer);

        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-bbox", pdf, "-"});
        // This needs the pdftotext program on the search path. The wait returns false if the
        // program cannot start or takes more than ten seconds.
        QVERIFY(pdftotext.waitForFinished(10000));
        const QString boxes = QString::fromUtf8(pdftotext.readAllStandardOutput());

        QStringList words;
        // Each match captures the top edge, the bottom edge and the word itself, in that order.
        // The horizontal edges are matched but not kept.
        const QRegularExpression word(
            R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re");
        for (const auto &match : word.globalMatch(boxes)) {
            // Coordinates are in points and grow downwards, so a word from 72.0 to 84.0 is 12
            // points high and passes the limit of 7.
            const double height = match.captured(2).toDouble() - match.captured(1).toDouble();
            QVERIFY2(height >= 7,
                     qPrintable(QStringLiteral("%1 is %2 pt high").arg(match.captured(3)).arg(height)));
            words << match.captured(3);
        }
        // The output is markup, so characters written as entities are turned back before
        // comparing. Joining with single spaces makes one long string in which a line can be found
        // wherever it was broken.
        const QString printed =
            words.join(' ').replace("&amp;", "&").replace("&quot;", "\"").replace("&apos;", "'");
        // simplified() turns tabs and runs of spaces into single spaces, to match the joined
        // words: "a\t\tb" is looked for as "a b". An empty line is contained in any string and so
        // passes.
        for (const QString &line : lines) QVERIFY2(printed.contains(line.simplified()), qPrintable(line));

        // The space after the tag name limits the count to opening page tags.
        const int pages = int(boxes.count("<page "));
        // Works in both directions: the plain help text must fit on one page, and 150 added lines
        // must need more than one.
        QCOMPARE(pages > 1, extraLines > 0);
    }
};

// Written out because the usual Qt Test macro would create a plain QApplication, while these tests
// need the program's own application class. It is built first, since widgets cannot exist without
// it.
int main(int argc, char **argv) {
    MorvaneApplication app(argc, argv);
    ShellTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "shell_test.moc"
