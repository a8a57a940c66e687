// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "morvane_version.h"
#include "tests/support/private_folders.h"

// The installed program as a user runs it from a terminal that has no
// graphical desktop: help and the version print and end; a plain start says
// why it cannot open a window.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Each row holds the arguments, the expected exit code and one pattern per output stream. The
    // pattern "^$" demands that the stream stay empty.
    void withoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");  // a pattern for standard output
        QTest::addColumn<QString>("errors");  // a pattern for standard error

        const QString version =
            QStringLiteral("^Morvane %1\\n$").arg(QString::fromUtf8(morvane::release::kVersion.data()));
        // "(.|\n)*" is there because a dot alone does not match a line break. The two options must
        // come in this order, and text after them is allowed.
        const QString help =
            QStringLiteral("^Usage: \\S*morvane \\[options\\]\\n(.|\\n)*-h, --help(.|\\n)*-v, --version");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << help << "^$";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << help << "^$";
        QTest::newRow("--help-all lists Qt's options too")
            << QStringList{"--help-all"} << 0 << "--qmljsdebugger"
            << "^$";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "^$";
        QTest::newRow("-v") << QStringList{"-v"} << 0 << version << "^$";
        // Qt's option takes a value, so the program has to get past both words before it meets
        // --version.
        QTest::newRow("--version after an option of Qt's")
            << QStringList{"-style", "fusion", "--version"} << 0 << version << "^$";
        // The version is asked for first here, so a program that simply obeyed the first option
        // would fail this row.
        QTest::newRow("help wins over the version")
            << QStringList{"--version", "--help"} << 0 << help << "^$";
        // The word after "--" is a plain argument, so the program goes on to a normal start and
        // ends with 1 for want of a display.
        QTest::newRow("after --, a word is no option") << QStringList{"--", "--help"} << 1 << "^$"
                                                       << "needs a graphical desktop";
        QTest::newRow("no options") << QStringList() << 1 << "^$"
                                    << "^Morvane needs a graphical desktop, but no display was found";
    }

    void withoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, errors);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Any of these left over from the tester's session could give the program a display or
        // choose a platform for it.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(MORVANE_EXECUTABLE), arguments);
        // A program that did open a window would keep running, so the wait is limited to ten
        // seconds and then fails.
        QVERIFY(program.waitForFinished(10000));
        const QString printed = QString::fromUtf8(program.readAllStandardOutput());
        const QString complained = QString::fromUtf8(program.readAllStandardError());

        // Comes before the exit code, which means something only if the program did not crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        QVERIFY2(QRegularExpression(output).match(printed).hasMatch(), qPrintable(printed));
        QVERIFY2(QRegularExpression(errors).match(complained).hasMatch(), qPrintable(complained));
    }
};

// The test itself runs without a GUI application, so it works on a machine with no display; only
// the child process tries to open a window.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
