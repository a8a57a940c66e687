// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QTextEdit>
#include <QtTest>

#include "about/about_window.h"
#include "about/description_window.h"
#include "app/application.h"
#include "morvane_version.h"
#include "tests/support/colour_schemes.h"
#include "tests/support/widget_test_support.h"
#include "ui/form_colours.h"

using namespace morvane;
using morvane::testing::Scheme;
using morvane::testing::UseScheme;

// Checks that the about window's version line fits where it is placed, and that the text of the
// about and description windows stays readable when the colour scheme changes. The about window is
// shown once in initTestCase and shared by the tests, while the description window is opened by
// its own test and deleted in cleanup. The data-driven tests apply their list of schemes in order,
// then measure colours from a grabbed picture or a palette. The return to the light scheme in
// cleanup keeps a row that ends dark from colouring the next one.
class AboutAndHelpWindowsTest : public QObject {
    Q_OBJECT

private:
    static QLabel *aboutLabel(const char *name) { return AboutWindow::instance()->findChild<QLabel *>(name); }

private slots:
    void initTestCase() {
        morvane::testing::QuietOffscreenWarnings();
        // Stopped at once, so that the timer cannot fire in the middle of a later test.
        AboutWindow::shown()->splashTimer()->stop();
    }

    void cleanup() {
        delete DescriptionWindow::existing();
        UseScheme(Scheme::light);
    }

    // Under the rights line, which keeps its place, and inside the window.
    void aboutWindowShowsTheVersion() {
        QLabel *version = aboutLabel("versionText");
        QLabel *rights = aboutLabel("StaticText5");
        QVERIFY(version && rights);
        // fromUtf8 gets only a pointer here and reads up to the terminating zero, so kVersion has
        // to end in one.
        QCOMPARE(version->text(),
                 QStringLiteral("Version %1").arg(QString::fromUtf8(release::kVersion.data())));
        QCOMPARE(rights->geometry(), QRect(0, 176, 334, 16));
        QCOMPARE(AboutWindow::instance()->size(), QSize(334, 200));
        // The rights line ends at 176 + 16 = 192, so the two boxes may share up to four rows. With
        // the window 200 high, a top of 188 leaves the version line at most 12 pixels.
        QVERIFY(version->geometry().top() >= 188);
        QVERIFY(AboutWindow::instance()->rect().contains(version->geometry()));
        const QFontMetrics metrics(version->font());
        // A label cuts off text that is too large for it without any error, so the text is
        // measured as well as the box.
        QVERIFY(metrics.height() <= version->height());
        QVERIFY(metrics.horizontalAdvance(version->text()) <= version->width());
        QVERIFY(version->font().pixelSize() < rights->font().pixelSize());
    }

    // The about window's lines against the pixel behind them, on the light
    // scheme, a dark one, and back.
    void aboutLinesRead_data() {
        QTest::addColumn<QList<Scheme>>("schemes");
        QTest::addColumn<QString>("line");
        const QList<QPair<const char *, QList<Scheme>>> paths{
            {"light", {Scheme::light}},
            {"dark", {Scheme::dark}},
            {"dark and back", {Scheme::dark, Scheme::light}},
        };
        // Three paths times two labels give six rows, named like "dark and back: versionText".
        for (const auto &[name, schemes] : paths)
            for (const char *line : {"StaticText5", "versionText"})
                QTest::addRow("%s: %s", name, line) << schemes << line;
    }

    void aboutLinesRead() {
        QFETCH(QList<Scheme>, schemes);
        QFETCH(QString, line);
        for (Scheme scheme : schemes) UseScheme(scheme);
        // The ground is taken from what was really painted. The ink comes from the palette
        // instead, because smoothed letter edges mix both colours.
        const QImage image = AboutWindow::instance()->grab().toImage();
        QLabel *label = aboutLabel(qPrintable(line));
        const QColor ink = label->palette().color(label->foregroundRole());
        // Label geometry is in its parent's coordinates, so this finds the right pixel only while
        // the label is a direct child of the window and the picture is unscaled.
        const QColor ground = image.pixelColor(label->geometry().topLeft() + QPoint(1, 0));
        QVERIFY2(ContrastRatio(ink, ground) >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2").arg(ink.name(), ground.name())));
        // Rows that end on the light scheme must be back on pure white, which a leftover dark
        // ground would fail; the "dark" row is held to the contrast alone.
        if (schemes.back() == Scheme::light) QCOMPARE(ground, QColor(Qt::white));
    }

    // The help text on the scheme's own ground, and its hidden selection hidden
    // in that scheme's colours too.
    void descriptionFollowsTheScheme_data() {
        QTest::addColumn<QList<Scheme>>("schemes");
        QTest::newRow("light") << QList<Scheme>{Scheme::light};
        QTest::newRow("switched to dark while open") << QList<Scheme>{Scheme::dark};
    }

    void descriptionFollowsTheScheme() {
        QFETCH(QList<Scheme>, schemes);
        QTextEdit *area = DescriptionWindow::shown()->helpArea();
        // The schemes change after the window is open, so its colours have to follow a switch and
        // not just be right at creation.
        for (Scheme scheme : schemes) UseScheme(scheme);
        const QPalette palette = area->palette();
        const QPalette desktop = QApplication::palette();
        QCOMPARE(palette.color(QPalette::Active, QPalette::Base), desktop.color(QPalette::Base));
        QVERIFY(ContrastRatio(palette.color(QPalette::Text), palette.color(QPalette::Base)) >= 4.5);
        // With the highlight equal to the ground and its text equal to ordinary text, a selection
        // cannot be seen while the window is inactive.
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight),
                 desktop.color(QPalette::Active, QPalette::Base));
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::HighlightedText),
                 desktop.color(QPalette::Active, QPalette::Text));
    }
};

int main(int argc, char **argv) {
    // A main of its own, since QTEST_MAIN would create a plain QApplication in place of the
    // program's class.
    MorvaneApplication app(argc, argv);
    AboutAndHelpWindowsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "about_and_help_windows_test.moc"
