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

#include "converter/canvas.h"
#include "converter/control_wnd.h"
#include "engine/calculated_flag.h"
#include "shell/about_wnd.h"
#include "shell/description_wnd.h"
#include "shell/handle_about_menu.h"
#include "shell/help_text.h"
#include "shell/menu.h"
#include "tests/support/widget_test_support.h"

using namespace morvane;
using morvane::testing::AlertRecorder;
using morvane::testing::Press;

namespace {

// Runs the event loop until the program quits, with a way out if it never does.
int ExecUntilQuit(const std::function<void()> &action) {
    QTimer::singleShot(0, action);
    QTimer::singleShot(3000, [] { QCoreApplication::exit(99); });
    return QCoreApplication::exec();
}

bool Shown(QWidget *window) { return window && window->isVisible(); }

// A window of the test's own that logs the commands it receives.
class RecordingWindow : public QWidget, public MenuClient {
public:
    QStringList received;
    explicit RecordingWindow(bool consume) {
        AddMenuHandler(QStringLiteral("AboutQuen"), [this, consume] {
            received << QStringLiteral("AboutQuen");
            return consume;
        });
    }
};

}  // namespace

class ShellTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AlertRecorder> alerts;

    static void activate(QWidget *window) {
        BringToFront(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

private slots:
    void initTestCase() {
        morvane::testing::QuietOffscreenWarnings();
        // Start-up: the about window is the first and only window.
        AboutWnd *about = AboutWnd::instance();
        QVERIFY(about->isVisible());
        QVERIFY(!ControlWnd::existing());
        QCOMPARE(about->size(), QSize(334, 200));
        QVERIFY(about->Timer1()->isActive());
        QVERIFY(about->Timer1()->isSingleShot());
        QCOMPARE(about->Timer1()->interval(), 4000);
        // Tests hand over by themselves; four seconds from now it must not.
        about->Timer1()->stop();
    }

    void init() {
        alerts = std::make_unique<AlertRecorder>();
        CalculatedFlag = "no";
    }

    void cleanup() {
        QVERIFY2(alerts->unexpectedDialogs.isEmpty(), qPrintable(alerts->unexpectedDialogs.join(", ")));
        delete DescriptionWnd::existing();
        delete ControlWnd::existing();
        AboutWnd::instance()->hide();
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
        AboutWnd *about = AboutWnd::instance();
        activate(about);
        QVERIFY(!Shown(ControlWnd::existing()));

        if (how == "timer") about->Timer1()->start(10);
        if (how == "key") QTest::keyClick(about, Qt::Key_Space);
        if (how == "click") QTest::mouseClick(about, Qt::LeftButton, {}, {5, 5});
        if (how == "icon") QTest::mouseClick(about->findChild<Canvas *>("Canvas2"), Qt::LeftButton);

        QTRY_VERIFY(Shown(ControlWnd::existing()));
        QVERIFY(!about->isVisible());
        QCOMPARE(AboutWnd::instance(), about);
    }

    void aboutWindowHasNoTitleOrButtons() {
        const Qt::WindowFlags flags = AboutWnd::instance()->windowFlags();
        QVERIFY(flags & Qt::CustomizeWindowHint);
        for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowCloseButtonHint,
                                    Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            QVERIFY(!(flags & hint));
        QVERIFY(AboutWnd::instance()->windowTitle().isEmpty());
    }

    void ctrlQQuitsWhileTheAboutWindowIsAlone() {
        activate(AboutWnd::instance());
        const int code =
            ExecUntilQuit([] { QTest::keyClick(AboutWnd::instance(), Qt::Key_Q, Qt::ControlModifier); });
        QCOMPARE(code, 0);
    }

    void closingTheConverterQuitsWithOtherWindowsOpen() {
        ControlWnd *converter = ControlWnd::instance();
        DescriptionWnd::instance();
        activate(converter);
        QCOMPARE(ExecUntilQuit([converter] { converter->close(); }), 0);
    }

    void windowMenuFollowsTheFrontWindow_data() {
        QTest::addColumn<QString>("front");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");

        QTest::newRow("converter") << "converter"
                                   << QStringList{"DescriptionMenuItem", "AboutMenuItem", "AboutQuen",
                                                  "FileQuit"}
                                   << QStringList{"ControlMenuItem", "Print", "EditClear", "UntitledMenu5"};
        QTest::newRow("description") << "description"
                                     << QStringList{"ControlMenuItem", "AboutMenuItem", "AboutQuen", "Print",
                                                    "FileQuit"}
                                     << QStringList{"DescriptionMenuItem", "UntitledMenu6"};
        QTest::newRow("about") << "about" << QStringList{"AboutQuen", "FileQuit"}
                               << QStringList{"ControlMenuItem", "DescriptionMenuItem", "AboutMenuItem",
                                              "Print"};
    }

    void windowMenuFollowsTheFrontWindow() {
        QFETCH(QString, front);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);

        ControlWnd::instance();
        if (front == "converter") activate(ControlWnd::instance());
        if (front == "description") activate(DescriptionWnd::instance());
        if (front == "about") activate(AboutWnd::instance());
        App()->updateMenuItems();

        for (const QString &name : enabled)
            QVERIFY2(Menu::instance()->item(name)->isEnabled(), qPrintable(name));
        for (const QString &name : disabled)
            QVERIFY2(!Menu::instance()->item(name)->isEnabled(), qPrintable(name));
    }

    void menuBarShowsTheNamedItems() {
        ControlWnd *converter = ControlWnd::instance();
        QStringList titles;
        for (QAction *action : converter->menuBar()->actions())
            if (action->isVisible()) titles << action->text();
        QCOMPARE(titles, (QStringList{"File", "Edit", "Window"}));
        QCOMPARE(ControlMenuItem()->text(), QString("Control"));
        QCOMPARE(AboutQuen()->text(), QString("About Morvane"));
        QCOMPARE(Menu::instance()->item("FileQuit")->shortcut(), QKeySequence("Ctrl+Q"));
        QVERIFY(!Menu::instance()->item("EditClear")->isVisible());
        QVERIFY(Menu::instance()->item("UntitledMenu1")->isSeparator());
    }

    void commandsGoToTheFrontWindowThenTheApplication_data() {
        QTest::addColumn<bool>("windowConsumes");
        QTest::newRow("window passes it on") << false;
        QTest::newRow("window consumes it") << true;
    }

    void commandsGoToTheFrontWindowThenTheApplication() {
        QFETCH(bool, windowConsumes);
        RecordingWindow window(windowConsumes);
        activate(&window);
        App()->menuCommand("AboutQuen");
        QCOMPARE(window.received, QStringList{"AboutQuen"});
        // The application's handler shows the about window only when the
        // window passed the command on.
        QCOMPARE(AboutWnd::instance()->isVisible(), !windowConsumes);
    }

    void disabledCommandsDoNothing() {
        activate(ControlWnd::instance());
        App()->menuCommand("ControlMenuItem");
        App()->menuCommand("Print");
        QVERIFY(!DescriptionWnd::existing());
        QVERIFY(alerts->unexpectedDialogs.isEmpty());
    }

    void editItemsActOnTheFocusedField() {
        ControlWnd *converter = ControlWnd::instance();
        activate(converter);
        auto *t = converter->findChild<QLineEdit *>("tFld");
        auto *z = converter->findChild<QLineEdit *>("zFld");
        t->setText("55");
        t->setFocus();
        t->deselect();
        App()->updateMenuItems();
        QVERIFY(!Menu::instance()->item("EditCopy")->isEnabled());

        t->selectAll();
        App()->menuCommand("EditCopy");
        QCOMPARE(QApplication::clipboard()->text(), QString("55"));

        // A paste is no keystroke: it passes no filter and beeps at nothing.
        QApplication::clipboard()->setText("-1.5x");
        z->setFocus();
        App()->updateMenuItems();
        QVERIFY(Menu::instance()->item("EditPaste")->isEnabled());
        App()->menuCommand("EditPaste");
        QCOMPARE(z->text(), QString("-1.5x"));
        QCOMPARE(alerts->beeps, 0);

        App()->menuCommand("EditUndo");
        QCOMPARE(z->text(), QString());
    }

    void aboutItemsShowOneAboutWindow() {
        activate(ControlWnd::instance());
        AboutWnd *about = AboutWnd::instance();
        App()->menuCommand("AboutQuen");
        QVERIFY(about->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), about);
        App()->menuCommand("AboutMenuItem");
        QCOMPARE(AboutWnd::instance(), about);
        int aboutWindows = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            aboutWindows += qobject_cast<AboutWnd *>(widget) != nullptr;
        QCOMPARE(aboutWindows, 1);

        // Clicking back into the converter hides it again.
        activate(ControlWnd::instance());
        QVERIFY(!about->isVisible());
    }

    void descriptionAndControlItemsBringTheirWindows() {
        activate(ControlWnd::instance());
        App()->menuCommand("DescriptionMenuItem");
        DescriptionWnd *description = DescriptionWnd::existing();
        QVERIFY(Shown(description));
        QTRY_COMPARE(QApplication::activeWindow(), description);

        App()->menuCommand("ControlMenuItem");
        QTRY_COMPARE(QApplication::activeWindow(), ControlWnd::existing());
        App()->menuCommand("DescriptionMenuItem");
        QCOMPARE(DescriptionWnd::existing(), description);
    }

    void informationIconOpensTheDescriptionBannerDoesNot() {
        ControlWnd *converter = ControlWnd::instance();
        activate(converter);
        QTest::mouseClick(converter->findChild<Canvas *>("Canvas1"), Qt::LeftButton);
        QVERIFY(!DescriptionWnd::existing());
        QTest::mouseClick(converter->findChild<Canvas *>("Canvas2"), Qt::LeftButton);
        QVERIFY(Shown(DescriptionWnd::existing()));
    }

    void activationEndsAFinishedConversion() {
        ControlWnd *converter = ControlWnd::instance();
        activate(converter);
        auto *t = converter->findChild<QLineEdit *>("tFld");
        t->setText("60");
        converter->CalculateBtn_Action();
        QCOMPARE(CalculatedFlag, std::string("yes"));

        activate(DescriptionWnd::instance());
        activate(converter);

        // The results stay, but a backspace no longer clears the others.
        QCOMPARE(converter->findChild<QLineEdit *>("zFld")->text(), QString("+1.0"));
        t->setFocus();
        Press(t, '\b');
        QCOMPARE(t->text(), QString("6"));
        QCOMPARE(converter->findChild<QLineEdit *>("zFld")->text(), QString("+1.0"));
    }

    void helpTextHasItsLines() {
        const std::vector<std::string> lines = HelpLines();
        QCOMPARE(lines.size(), size_t(23));
        QCOMPARE(lines[0], std::string("Morvane"));
        QCOMPARE(lines[6], std::string("The standard scores and their means and standard deviations are:"));
        QCOMPARE(lines[7], std::string(65, '+'));
        QCOMPARE(lines[9], std::string(65, '+'));
        QCOMPARE(lines[17], std::string(68, '*'));
        for (int empty : {1, 3, 5, 16, 19, 21})
            QVERIFY2(lines[empty].empty(), qPrintable(QString::number(empty + 1)));
        QVERIFY(lines[2].rfind(
                    "This program can calculate a variety of standard scores if given an obtained score "
                    "and its distribution's mean and standard deviation. Alternatively, a variety of "
                    "standard scores can be calculated from any other score. ",
                    0) == 0);

        const std::string text = HelpText();
        QVERIFY(text.find("\r\n\r\nThe standard scores") != std::string::npos);
        QVERIFY(text.substr(text.size() - 2) != "\r\n");
        QVERIFY(text.find('\n') == text.find("\r\n") + 1);
    }

    void scaleTableHasItsTabs_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("heading") << 9 << "Score|6|Mean|2|SD|2|Possible Range of Scores";
        QTest::newRow("z") << 11 << "z|7|0|3|1|3|-6.99 to +6.99";
        QTest::newRow("T") << 12 << "T|7|50|3|10|3|1 to 99";
        QTest::newRow("Wechsler") << 13 << "Wechsler IQ|5|100|3|15|3|1 to 199";
        QTest::newRow("NCE") << 14 << "Normal Curve Equivalent|2|50|3|21.06|2|1 to 99";
        QTest::newRow("CEEB") << 15 << "College Entrance Exam Board|1|500|3|100|3|200 to 800";
        QTest::newRow("AGCT") << 16 << "Army General Class Test|2|100|3|20|3|1 to 199";
    }

    void scaleTableHasItsTabs() {
        QFETCH(int, line);
        QFETCH(QString, expected);
        // Runs of tabs written as their count.
        QString written;
        const QString text = QString::fromStdString(HelpLines()[line - 1]);
        for (qsizetype k = 0; k < text.size();) {
            if (text[k] != '\t') {
                written += text[k++];
                continue;
            }
            int tabs = 0;
            while (k < text.size() && text[k] == '\t') ++tabs, ++k;
            written += QStringLiteral("|%1|").arg(tabs);
        }
        QCOMPARE(written, expected);
    }

    void descriptionWindowShowsTheHelpText() {
        DescriptionWnd *window = DescriptionWnd::instance();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QString("Description"));
        QCOMPARE(window->centralWidget()->size(), QSize(535, 450));
        QTextEdit *area = window->helpArea();
        QCOMPARE(area->geometry(), QRect(-1, -1, 537, 431));
        QVERIFY(!area->isReadOnly());
        QCOMPARE(area->toPlainText(), QString::fromStdString(HelpText()).replace("\r\n", "\n"));

        auto *covered = window->findChild<QTextEdit *>("DescribeFld");
        QVERIFY(covered->isReadOnly());
        QVERIFY(covered->toPlainText().isEmpty());
        QCOMPARE(covered->geometry(), QRect(-1, -1, 535, 400));

        // The title is selected, and bold; nothing else is.
        QCOMPARE(area->textCursor().selectionStart(), 0);
        QCOMPARE(area->textCursor().selectionEnd(), 7);
        for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const bool bold = fragment.fragment().charFormat().fontWeight() >= QFont::Bold;
                QCOMPARE(bold, block.blockNumber() == 0);
            }
        }
    }

    void scaleTableNeverWraps() {
        QTextEdit *area = DescriptionWnd::instance()->helpArea();
        QVERIFY(QTest::qWaitForWindowExposed(DescriptionWnd::existing()));
        for (int line = 8; line <= 16; ++line) {
            const QTextBlock block = area->document()->findBlockByNumber(line - 1);
            QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
        }
        // With a tab stop of four characters the data rows share their columns.
        const auto columnsOf = [&](int line) {
            const QTextBlock block = area->document()->findBlockByNumber(line - 1);
            const QString text = block.text();
            QList<qreal> columns;
            for (int k = 1; k < text.size(); ++k)
                if (text[k - 1] == '\t' && text[k] != '\t') columns << block.layout()->lineAt(0).cursorToX(k);
            return columns;
        };
        for (int line = 12; line <= 16; ++line) QCOMPARE(columnsOf(line), columnsOf(11));
    }

    void descriptionWindowIsOneInstanceUntilClosed() {
        DescriptionWnd *window = DescriptionWnd::instance();
        window->helpArea()->setPlainText("edited");
        QCOMPARE(DescriptionWnd::instance(), window);
        QCOMPARE(window->helpArea()->toPlainText(), QString("edited"));

        window->close();
        QTRY_VERIFY(!DescriptionWnd::existing());
        DescriptionWnd *fresh = DescriptionWnd::instance();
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
        DescriptionWnd *window = DescriptionWnd::instance();
        QStringList lines = QString::fromStdString(HelpText()).split("\r\n");
        for (int k = 1; k <= extraLines; ++k) {
            lines << QStringLiteral("Added line %1").arg(k);
            window->helpArea()->append(lines.back());
        }

        QTemporaryDir folder;
        const QString pdf = folder.filePath("help.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        window->printHelp(printer);

        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-bbox", pdf, "-"});
        QVERIFY(pdftotext.waitForFinished(10000));
        const QString boxes = QString::fromUtf8(pdftotext.readAllStandardOutput());

        QStringList words;
        const QRegularExpression word(
            R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re");
        for (const auto &match : word.globalMatch(boxes)) {
            const double height = match.captured(2).toDouble() - match.captured(1).toDouble();
            QVERIFY2(height >= 7,
                     qPrintable(QStringLiteral("%1 is %2 pt high").arg(match.captured(3)).arg(height)));
            words << match.captured(3);
        }
        const QString printed =
            words.join(' ').replace("&amp;", "&").replace("&quot;", "\"").replace("&apos;", "'");
        for (const QString &line : lines) QVERIFY2(printed.contains(line.simplified()), qPrintable(line));

        const int pages = int(boxes.count("<page "));
        QCOMPARE(pages > 1, extraLines > 0);
    }
};

int main(int argc, char **argv) {
    HandleAboutMenu app(argc, argv);
    ShellTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "shell_test.moc"
