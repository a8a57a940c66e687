// SPDX-License-Identifier: GPL-3.0-or-later
// A few thousand random things a user can do to every window, in an order no
// one would write down: typing and pasting odd text, clicking anywhere,
// resizing, closing and reopening, switching the colour scheme, moving a
// window to a screen of another scale, converting files, comparing scores,
// editing, saving and opening cases, building norms and quitting halfway.
// The program must keep answering, the converter's fields must take from the
// keyboard only what the keystroke rule lets through, the other windows must
// hold only what they read from their fields, and (in the asan build) the
// sanitizers must stay quiet. The run is repeatable: its number is
// printed, and MORVANE_RANDOM_RUN=<number> replays it; MORVANE_RANDOM_EVENTS
// sets how many events.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWindow>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "about/about_window.h"
#include "about/description_window.h"
#include "app/application.h"
#include "app/menu.h"
#include "case_window/case_questions.h"
#include "case_window/case_window.h"
#include "compare/compare_form.h"
#include "compare/compare_window.h"
#include "convert_file/convert_file_dialog.h"
#include "convert_file/file_questions.h"
#include "converter/converter_window.h"
#include "form/key_rules.h"
#include "norms_window/build_norms_dialog.h"
#include "profile/profile_window.h"
#include "tests/support/colour_schemes.h"
#include "tests/support/widget_test_support.h"
#include "ui/desktop_wording.h"

using namespace morvane;

namespace {

constexpr quint32 kDefaultRun = 20261214;
constexpr int kDefaultEvents = 3000;

quint32 EnvironmentNumber(const char *name, quint32 fallback) {
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// Keys for the score fields: what the rule takes, what it refuses, and the
// editing keys. '\r' is left out: Return calculates, which writes the fields
// itself and has tests of its own.
const QString kFieldKeys = QStringLiteral("0123456789012345.,-+eE xZ%äß€日١٣ё\b\x7f\t\x1b<>^$⇧⌃⌥⇮");

// Pasted and committed text: long, odd, right-to-left, outside the Basic
// Multilingual Plane, and numbers written in other scripts.
QStringList OddTexts() {
    return {QStringLiteral("115"),
            QStringLiteral("-1.5"),
            QStringLiteral("1,5"),
            QStringLiteral("abc-1"),
            QString(4000, QLatin1Char('9')),
            QStringLiteral("١٢٣٫٥"),
            QStringLiteral("１２３"),
            QStringLiteral("Ωμέγα ψ"),
            QStringLiteral("日本語のテスト得点"),
            QStringLiteral("\u202e51\u202c"),
            QStringLiteral("\t\n\r\n"),
            QStringLiteral("😀👍🏽𝟗𝟗"),
            QStringLiteral("1e-400"),
            QStringLiteral("NaN"),
            QStringLiteral("  42  "),
            QStringLiteral("wechsler;t\n100;50\n"),
            QString(20000, QChar(0x0416))};
}

// The files File > Convert File… is answered with: a small table, a long one
// that takes the conversion a moment, and two it must refuse.
QString WriteInputs(const QDir &folder, int which) {
    static const char *names[] = {"scores.csv", "many.csv", "empty.csv", "binary.csv"};
    const QString path = folder.filePath(QLatin1String(names[which]));
    if (QFile::exists(path)) return path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    if (which == 0) file.write("name,wechsler\nA,100\nB,130\nC,x\n");
    if (which == 1) {
        file.write("wechsler\n");
        for (int row = 0; row < 40000; ++row) file.write(QByteArray::number(55 + row % 90) + '\n');
    }
    if (which == 3) file.write(QByteArray("\x00\xff\xfe\x01wechsler\n\x80\x81", 14));
    return path;
}

// The samples Build Norms is given, in a folder of their own, where the
// norm tables and norms files are written beside them: two it builds norms
// from, and an empty and a missing one it must refuse.
QString WriteSample(const QDir &folder, int which) {
    static const char *names[] = {"groups.csv", "ages.csv", "nothing.csv", "gone.csv"};
    const QString path = folder.filePath(QLatin1String(names[which]));
    if (which == 3 || QFile::exists(path)) return path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    if (which == 0) {
        file.write("raw,grade\n");
        for (int row = 0; row < 120; ++row)
            file.write(QByteArray::number(10 + (row * 37) % 41) + (row % 2 ? ",3\n" : ",4\n"));
    }
    if (which == 1) {
        file.write("score,age\n");
        for (int row = 0; row < 90; ++row)
            file.write(QByteArray::number(20 + (row * 13) % 29) + ',' + QByteArray::number(6 + row % 7) +
                       '\n');
    }
    return path;
}

// Buttons that open the desktop's own dialogs (print, save a picture, choose
// a sample) or a menu of their own: the alert recorder would only close the
// dialogs again, and they have tests of their own.
bool OpensItsOwnDialog(const QWidget *widget) {
    const QString name = widget->objectName();
    return name.startsWith(QLatin1String("print")) || name.startsWith(QLatin1String("savePicture")) ||
           name == QLatin1String("chooseSample") || name == QLatin1String("recentButton");
}

QList<QWidget *> ShownWindows() {
    QList<QWidget *> shown;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && !qobject_cast<QMenu *>(window)) shown << window;
    return shown;
}

}  // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

    QRandomGenerator random_;
    quint32 run_ = kDefaultRun;
    QTemporaryDir folder_;
    std::unique_ptr<testing::AlertRecorder> alerts_;
    QStringList lastSteps_;
    QMap<QString, int> stepsByKind_;
    QMap<QString, qint64> msByKind_;
    QString sample_;         // the sample last given to Build Norms, as its field shows it
    bool quitting_ = false;  // a case with changes is then let go unsaved, or Quit would wait
    std::atomic<int> heartbeat_{0};
    std::atomic<bool> finished_{false};
    std::thread watchdog_;

    int below(int bound) { return int(random_.bounded(quint32(bound))); }
    template <typename List>
    auto pick(const List &list) {
        return list.at(below(int(list.size())));
    }

    void note(const QString &step) {
        ++stepsByKind_[step.section(QLatin1Char(' '), 0, 0)];
        lastSteps_ << step;
        if (lastSteps_.size() > 12) lastSteps_.removeFirst();
        ++heartbeat_;
    }
    QByteArray replay() const {
        return QStringLiteral("run %1, last steps: %2")
            .arg(run_)
            .arg(lastSteps_.join(QStringLiteral(" | ")))
            .toUtf8();
    }

    static ConverterWindow *converter() {
        ConverterWindow *window = ConverterWindow::shown();
        AboutWindow::instance()->hide();
        return window;
    }

    // One key into one score field: a key the rule refuses must leave the
    // field without it, and a key it takes may add that key and nothing else.
    void typeInField() {
        ConverterWindow *window = converter();
        const FieldId id = pick(kAllFields);
        QLineEdit *field = window->field(id);
        for (int k = 1 + below(6); k > 0; --k) {
            const QChar key = kFieldKeys.at(below(int(kFieldKeys.size())));
            note(QStringLiteral("type U+%1 in %2")
                     .arg(key.unicode(), 4, 16, QLatin1Char('0'))
                     .arg(field->objectName()));
            const char32_t code = key == QLatin1Char('\b') ? kBackspaceCode : key.unicode();
            const bool printable = key.unicode() >= 32 && key.unicode() != 127 &&
                                   key.category() != QChar::Other_PrivateUse &&
                                   !QStringLiteral("<>^$⇧⌃⌥⇮").contains(key);
            const KeyVerdict verdict = JudgeKey(id, code, window->conversionFinished(),
                                                DesktopWording::decimalSeparator().unicode());
            const QString before = field->text();
            testing::Press(field, key);
            checkTyped(field, before, printable && verdict.accepted ? QString(key) : QString());
        }
    }

    // Text an input method commits is typed too, whatever script it is in.
    void commitInField() {
        ConverterWindow *window = converter();
        const FieldId id = pick(kAllFields);
        QLineEdit *field = window->field(id);
        const QString text = pick(OddTexts()).left(40);
        note(QStringLiteral("commit \"%1\" in %2").arg(text.left(8), field->objectName()));
        QString allowed;
        for (const QChar c : text)
            if (JudgeKey(id, c.unicode(), window->conversionFinished(),
                         DesktopWording::decimalSeparator().unicode())
                    .accepted &&
                c.unicode() >= 32)
                allowed += c;
        const QString before = field->text();
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(field, &commit);
        checkTyped(field, before, allowed);
    }

    void checkTyped(QLineEdit *field, const QString &before, const QString &mayAdd) {
        QString added = field->text();
        for (const QChar c : before) {
            const auto at = added.indexOf(c);
            if (at >= 0) added.remove(at, 1);
        }
        for (const QChar c : added)
            QVERIFY2(mayAdd.contains(c),
                     QByteArray("the field took U+" + QByteArray::number(c.unicode(), 16) + " (" +
                                field->text().left(40).toUtf8() + "); " + replay()));
    }

    void paste() {
        QApplication::clipboard()->setText(pick(OddTexts()));
        QList<QWidget *> targets;
        for (QWidget *window : ShownWindows())
            for (QWidget *w : window->findChildren<QWidget *>())
                if (w->isVisible() && w->isEnabled() &&
                    (qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w) ||
                     qobject_cast<QPlainTextEdit *>(w)))
                    targets << w;
        if (targets.isEmpty()) return;
        QWidget *target = pick(targets);
        note(QStringLiteral("paste into %1").arg(target->objectName()));
        ShowInFront(target->window());
        target->setFocus();
        if (below(2))
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        else
            App()->menuCommand(menu_items::kPaste);
    }

    // Anywhere in a shown window: whatever the click lands on gets it, but
    // for the buttons that open the desktop's own dialogs.
    void click() {
        const QList<QWidget *> windows = ShownWindows();
        if (windows.isEmpty()) return;
        QWidget *window = pick(windows);
        QList<QWidget *> targets{window};
        for (QWidget *w : window->findChildren<QWidget *>())
            if (w->isVisible() && !OpensItsOwnDialog(w)) targets << w;
        QWidget *target = pick(targets);
        const QPoint at(below(qMax(1, target->width())), below(qMax(1, target->height())));
        note(QStringLiteral("click %1 at %2,%3").arg(target->objectName()).arg(at.x()).arg(at.y()));
        if (below(5) == 0)
            QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
    }

    void keysInWindow() {
        const QList<QWidget *> windows = ShownWindows();
        if (windows.isEmpty()) return;
        QWidget *window = pick(windows);
        ShowInFront(window);
        QWidget *focus = QApplication::focusWidget();
        QWidget *target = focus && focus->window() == window && !OpensItsOwnDialog(focus) ? focus : window;
        static const QString keys = QStringLiteral("7a\t\r\x1b< >^$\b\x7f.-ßΩ日 ");
        note(QStringLiteral("keys in %1").arg(window->objectName()));
        for (int k = 1 + below(5); k > 0 && target; --k)
            testing::Press(target, keys.at(below(int(keys.size()))));
    }

    void resize() {
        const QList<QWidget *> windows = ShownWindows();
        if (windows.isEmpty()) return;
        QWidget *window = pick(windows);
        note(QStringLiteral("resize %1").arg(window->objectName()));
        window->resize(40 + below(1600), 30 + below(1200));
    }

    // The three screens scale by 1, 1.5 and 2: a window moved across gets a
    // new device pixel ratio, as on a desktop with mixed monitors.
    void moveToScreen() {
        const QList<QWidget *> windows = ShownWindows();
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (windows.isEmpty()) return;
        QWidget *window = pick(windows);
        QScreen *screen = pick(screens);
        note(QStringLiteral("move %1 to %2").arg(window->objectName(), screen->name()));
        window->move(screen->geometry().topLeft() + QPoint(below(200), below(200)));
        if (window->windowHandle()) window->windowHandle()->setScreen(screen);
    }

    void closeOrOpen() {
        static constexpr std::array<std::string_view, 9> openers{
            menu_items::kDescription, menu_items::kProfile,  menu_items::kAbout,
            menu_items::kConvertFile, menu_items::kControl,  menu_items::kCompare,
            menu_items::kNewCase,     menu_items::kOpenCase, menu_items::kBuildNorms};
        if (below(2)) {
            const std::string_view item = pick(openers);
            note(QStringLiteral("menu %1").arg(QLatin1String(item.data(), qsizetype(item.size()))));
            converter();
            App()->menuCommand(item);
            return;
        }
        QList<QWidget *> windows;
        for (QWidget *window : ShownWindows())
            if (window != ConverterWindow::existing()) windows << window;
        if (windows.isEmpty()) return;
        QWidget *window = pick(windows);
        note(QStringLiteral("close %1").arg(window->objectName()));
        window->close();
    }

    // Build Norms is given a sample as Choose… would give it; the dialog
    // opens first when it is not showing.
    void chooseSample() {
        BuildNormsDialog *dialog = BuildNormsDialog::existing();
        if (!dialog || !dialog->isVisible()) {
            note(QStringLiteral("menu %1").arg(QLatin1String(menu_items::kBuildNorms.data())));
            App()->menuCommand(menu_items::kBuildNorms);
            return;
        }
        if (dialog->building()) return;
        const QString path = WriteSample(QDir(samples()), below(4));
        note(QStringLiteral("sample %1").arg(QFileInfo(path).fileName()));
        dialog->openSample(path);
        sample_ = QDir::toNativeSeparators(path);
    }

    // What each of the newer windows shows must be what it read from its
    // fields: no comparison beside a refused input, the case holding the
    // name as typed, the sample only as chosen, and Build only with a score
    // column and both files named.
    void checkWindows() {
        if (CompareWindow *compare = CompareWindow::existing()) {
            const CompareForm *form = compare->form();
            QVERIFY2(!form->comparison() || !form->firstRefusedField(),
                     QByteArray("a comparison beside a refused input; " + replay()));
            QVERIFY2(form->comparison() || form->firstRefusedField() || !form->waitingText().isEmpty(),
                     QByteArray("no comparison, no refusal and nothing asked for; " + replay()));
        }
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<CaseWindow *>(widget)) checkCase(window);
        if (BuildNormsDialog *dialog = BuildNormsDialog::existing()) {
            const QString sample = dialog->findChild<QLineEdit *>(QStringLiteral("samplePath"))->text();
            QVERIFY2(sample.isEmpty() || sample == sample_,
                     QByteArray("the sample field holds " + sample.left(40).toUtf8() + "; " + replay()));
            const bool named = dialog->scoreField()->count() > 0 &&
                               !dialog->tablePathField()->text().trimmed().isEmpty() &&
                               !dialog->normsPathField()->text().trimmed().isEmpty();
            QVERIFY2(named || !dialog->findChild<QPushButton *>(QStringLiteral("buildButton"))->isEnabled(),
                     QByteArray("Build is offered without a score column or file names; " + replay()));
        }
    }

    void checkCase(CaseWindow *window) {
        const auto *name = window->findChild<QLineEdit *>(QStringLiteral("nameField"));
        QVERIFY2(QString::fromStdString(window->currentCase().person.name) == name->text(),
                 QByteArray("the case's name is not the one typed; " + replay()));
    }

    QString samples() const { return folder_.filePath(QStringLiteral("samples")); }
    QString cases() const { return folder_.filePath(QStringLiteral("cases")); }

    void switchScheme() {
        const bool dark = below(2);
        note(dark ? QStringLiteral("dark scheme") : QStringLiteral("light scheme"));
        testing::UseScheme(dark ? testing::Scheme::dark : testing::Scheme::light);
    }

    // Quit from the menu with the loop running, whatever is going on: the
    // program must end promptly with status 0. Then it starts again, as a
    // user would, with every window built anew.
    void quitAndStartAgain() {
        note(QStringLiteral("quit"));
        const bool byShortcut = below(2);
        QTimer::singleShot(0, [byShortcut] {
            if (byShortcut) QTest::keyClick(ConverterWindow::shown(), Qt::Key_Q, Qt::ControlModifier);
            App()->menuCommand(menu_items::kQuit);
        });
        QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
        quitting_ = true;
        const int status = QCoreApplication::exec();
        QVERIFY2(status == 0, QByteArray("Quit ended with " + QByteArray::number(status) + "; " + replay()));
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->testAttribute(Qt::WA_DeleteOnClose)) window->close();
        AboutWindow::instance()->hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quitting_ = false;
        // A conversion the quit cut short leaves no unfinished file behind.
        static const QRegularExpression expected(
            QStringLiteral("^((scores|many|empty|binary)|out[0-2])\\.csv$"));
        QStringList left = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
        left.removeIf([](const QString &name) { return expected.match(name).hasMatch(); });
        QVERIFY2(left.isEmpty(), QByteArray("left behind: " + left.join(' ').toUtf8() + "; " + replay()));
    }

    void answers() {
        bool answered = false;
        QTimer::singleShot(0, [&answered] { answered = true; });
        QVERIFY2(QTest::qWaitFor([&answered] { return answered; }, 5000), replay().constData());
    }

public slots:
    void openUrl(const QUrl &) {}

private slots:
    void initTestCase() {
        testing::QuietOffscreenWarnings();
        run_ = EnvironmentNumber("MORVANE_RANDOM_RUN", kDefaultRun);
        random_ = QRandomGenerator(run_);
        qInfo("random run %u: MORVANE_RANDOM_RUN=%u replays it", run_, run_);
        QVERIFY(QGuiApplication::screens().size() >= 2);
        AboutWindow::shown()->splashTimer()->stop();
        alerts_ = std::make_unique<testing::AlertRecorder>();
        // Open Folder would start the desktop's file manager.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
        const QDir folder(folder_.path());
        SetCsvFileQuestion([this, folder](QWidget *, const QString &) {
            return below(6) == 0 ? QString() : WriteInputs(folder, below(4));
        });
        SetConvertedFileQuestion([this, folder](QWidget *, const QString &) {
            return below(6) == 0 ? QString() : folder.filePath(QStringLiteral("out%1.csv").arg(below(3)));
        });
        // Cases and samples in folders of their own; a file name typed into
        // Build Norms lands beside the samples.
        QVERIFY(folder.mkpath(QStringLiteral("samples")) && folder.mkpath(QStringLiteral("cases")));
        QVERIFY(QDir::setCurrent(samples()));
        const QDir caseFolder(cases());
        QVERIFY(QFile::copy(QStringLiteral(MORVANE_EXAMPLES_DIR "/battery.morvane"),
                            caseFolder.filePath(QStringLiteral("battery.morvane"))));
        QFile broken(caseFolder.filePath(QStringLiteral("broken.morvane")));
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("{\"morvane-case\": [") > 0);
        broken.close();
        SetUnsavedQuestion([this](QWidget *, const QString &) {
            if (quitting_) return UnsavedAnswer::discard;
            return std::array{UnsavedAnswer::save, UnsavedAnswer::discard, UnsavedAnswer::cancel}[below(3)];
        });
        SetCasePathQuestion([this, caseFolder](QWidget *, CasePath kind, const QString &) {
            if (below(6) == 0) return QString();
            if (kind == CasePath::exportReport)
                return caseFolder.filePath(QStringLiteral("report%1.pdf").arg(below(2)));
            if (kind == CasePath::save)
                return caseFolder.filePath(QStringLiteral("case%1.morvane").arg(below(3)));
            static const char *opened[] = {"battery.morvane", "broken.morvane", "case0.morvane",
                                           "case1.morvane"};
            return caseFolder.filePath(QLatin1String(opened[below(4)]));
        });
        // A step that never returns stops everything else too, checks included.
        watchdog_ = std::thread([this] {
            int seen = -1;
            while (!finished_) {
                for (int tenth = 0; tenth < 300 && !finished_; ++tenth)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                if (finished_) return;
                // Unchanged for 30 s: the steps are not being written to either.
                if (heartbeat_ == seen) {
                    std::fprintf(stderr, "no answer for 30 s; %s\n", replay().constData());
                    std::abort();
                }
                seen = heartbeat_;
            }
        });
    }

    void cleanupTestCase() {
        QStringList kinds;
        for (auto kind = stepsByKind_.cbegin(); kind != stepsByKind_.cend(); ++kind)
            kinds << QStringLiteral("%1 %2 (%3 ms)")
                         .arg(kind.key())
                         .arg(kind.value())
                         .arg(msByKind_.value(kind.key()));
        qInfo("steps: %s", qPrintable(kinds.join(QStringLiteral(", "))));
        finished_ = true;
        watchdog_.join();
        SetCsvFileQuestion({});
        SetConvertedFileQuestion({});
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        quitting_ = true;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->testAttribute(Qt::WA_DeleteOnClose)) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetUnsavedQuestion({});
        SetCasePathQuestion({});
        alerts_.reset();
    }

    void everyWindowSurvivesRandomUse() {
        const int events = int(EnvironmentNumber("MORVANE_RANDOM_EVENTS", kDefaultEvents));
        converter();
        for (int step = 0; step < events; ++step) {
            const int roll = below(1000);
            QElapsedTimer timer;
            timer.start();
            if (roll < 310)
                typeInField();
            else if (roll < 340)
                commitInField();
            else if (roll < 420)
                paste();
            else if (roll < 620)
                click();
            else if (roll < 720)
                keysInWindow();
            else if (roll < 780)
                resize();
            else if (roll < 820)
                moveToScreen();
            else if (roll < 940)
                closeOrOpen();
            else if (roll < 960)
                chooseSample();
            else if (roll < 990)
                switchScheme();
            else
                quitAndStartAgain();
            msByKind_[lastSteps_.isEmpty() ? QString() : lastSteps_.last().section(QLatin1Char(' '), 0, 0)] +=
                timer.elapsed();
            if (QTest::currentTestFailed()) return;
            if (QWidget *popup = QApplication::activePopupWidget()) popup->close();
            QCoreApplication::processEvents();
            checkWindows();
            if (step % 100 == 99) answers();
            if (QTest::currentTestFailed()) return;
        }
        if (ConvertFileDialog *dialog = ConvertFileDialog::existing()) dialog->close();
        if (BuildNormsDialog *dialog = BuildNormsDialog::existing()) dialog->close();
        answers();
        // Every question the windows ask is answered above; a dialog that
        // still turned up would stop a user's work.
        QVERIFY2(alerts_->unexpectedDialogs.isEmpty(), qPrintable(alerts_->unexpectedDialogs.join(", ")));
    }
};

int main(int argc, char **argv) {
    MorvaneApplication app(argc, argv);
    RandomUseTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "random_use_test.moc"
