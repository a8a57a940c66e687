// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "converter/converter_window.h"
#include "tests/support/colour_schemes.h"
#include "tests/support/widget_test_support.h"
#include "ui/form_colours.h"

using namespace morvane;
using morvane::testing::Scheme;
using morvane::testing::UseScheme;

namespace {

// The ways the form meets a scheme: built on it, or switched to it while open.
struct SchemePath {
    const char *name;
    Scheme startsOn;
    QList<Scheme> switchesTo;
    Scheme endsOn;
};

const SchemePath kPaths[] = {
    {"light", Scheme::light, {}, Scheme::light},
    {"dark", Scheme::dark, {}, Scheme::dark},
    {"switched to dark while open", Scheme::light, {Scheme::dark}, Scheme::dark},
    {"switched to dark and back", Scheme::light, {Scheme::dark, Scheme::light}, Scheme::light},
};

const char *const kTexts[] = {"rawTxt",      "rawmeanTxt",    "rawsdTxt",    "StaticText1",
                              "StaticText2", "StaticText3",   "StaticText4", "StaticText5",
                              "StaticText6", "percentileTxt", "cTxt",        "boundtext"};

}  // namespace

class FormColoursTest : public QObject {
    Q_OBJECT

private:
    QImage image;

    // Builds the converter on the path's first scheme and walks it through the rest.
    ConverterWindow *windowAfter(const SchemePath &path) {
        UseScheme(path.startsOn);
        ConverterWindow *window = ConverterWindow::shown();
        for (Scheme scheme : path.switchesTo) UseScheme(scheme);
        image = window->centralWidget()->grab().toImage();
        return window;
    }
    QColor pixel(int x, int y) const { return image.pixelColor(x, y); }

private slots:
    void initTestCase() { morvane::testing::QuietOffscreenWarnings(); }

    void cleanup() {
        delete ConverterWindow::existing();
        UseScheme(Scheme::light);
    }

    void contrastIsMeasuredAsWcagDoes_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the same grey") << QColor(90, 90, 90) << QColor(90, 90, 90) << 1.0;
        QTest::newRow("grey 127 on white") << QColor(127, 127, 127) << QColor(Qt::white) << 4.0;
        QTest::newRow("navy on white") << QColor(0, 0, 128) << QColor(Qt::white) << 16.01;
    }

    void contrastIsMeasuredAsWcagDoes() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(ContrastRatio(first, second) - ratio) < 0.01,
                 qPrintable(QString::number(ContrastRatio(first, second))));
    }

    // Each text against the pixel drawn behind it: a caption in the raw-score
    // box lies on the box, the credit line on the form under the banner.
    void everyTextReads_data() {
        QTest::addColumn<int>("path");
        QTest::addColumn<QString>("text");
        for (int path = 0; path < int(std::size(kPaths)); ++path)
            for (const char *text : kTexts) QTest::addRow("%s: %s", kPaths[path].name, text) << path << text;
    }

    void everyTextReads() {
        QFETCH(int, path);
        QFETCH(QString, text);
        ConverterWindow *window = windowAfter(kPaths[path]);
        auto *label = window->centralWidget()->findChild<QLabel *>(text);
        QVERIFY(label);
        const QColor ink = label->palette().color(QPalette::Active, label->foregroundRole());
        const QRect place = label->geometry();
        const QColor ground = pixel(place.left() + 1, place.bottom() - 1);
        const double contrast = ContrastRatio(ink, ground);
        // On a light desktop the range note keeps the grey the form was drawn
        // with, a footnote's 4.0:1; every caption and the credit line read at
        // AA on both schemes, and the note does too on a dark one.
        const bool lightNote = text == "boundtext" && kPaths[path].endsOn == Scheme::light;
        QVERIFY2(
            contrast >= (lightNote ? 3.9 : 4.5),
            qPrintable(
                QStringLiteral("%1 on %2: %3:1").arg(ink.name(), ground.name()).arg(contrast, 0, 'f', 2)));
    }

    // On a light scheme the form keeps its own colours exactly; on a dark one
    // it takes the desktop's ground, and the box keeps a light upper-left
    // and a dark lower-right edge.
    void formGroundAndBevel_data() {
        QTest::addColumn<int>("path");
        for (int path = 0; path < int(std::size(kPaths)); ++path) QTest::newRow(kPaths[path].name) << path;
    }

    void formGroundAndBevel() {
        QFETCH(int, path);
        ConverterWindow *window = windowAfter(kPaths[path]);
        const bool dark = kPaths[path].endsOn == Scheme::dark;
        const QColor ground = pixel(5, 80), boxFill = pixel(60, 95);
        const QColor lightEdges[] = {pixel(200, 85), pixel(50, 120)};
        const QColor darkEdges[] = {pixel(200, 159), pixel(479, 120)};
        auto *credit = window->centralWidget()->findChild<QLabel *>("cTxt");
        auto *note = window->centralWidget()->findChild<QLabel *>("boundtext");
        auto *caption = window->centralWidget()->findChild<QLabel *>("rawTxt");
        const auto ink = [](QLabel *label) { return label->palette().color(label->foregroundRole()); };

        QCOMPARE(boxFill, ground);
        if (!dark) {
            QCOMPARE(ground, QColor(Qt::white));
            for (const QColor &edge : lightEdges) QCOMPARE(edge, QColor(204, 204, 204));
            for (const QColor &edge : darkEdges) QCOMPARE(edge, QColor(102, 102, 102));
            QCOMPARE(ink(caption), QColor(Qt::black));
            QCOMPARE(ink(credit), QColor(0, 0, 128));
            QCOMPARE(ink(note), QColor(127, 127, 127));
            return;
        }
        QCOMPARE(ground, morvane::testing::DarkPalette().color(QPalette::Window));
        for (const QColor &edge : lightEdges) QVERIFY(edge.lightness() > ground.lightness());
        for (const QColor &edge : darkEdges) QVERIFY(edge.lightness() < ground.lightness());
        // The credit stays blue, the note stays a grey quieter than the captions.
        QVERIFY(ink(credit).blue() > ink(credit).red());
        QCOMPARE(ink(note).red(), ink(note).blue());
        QVERIFY(ink(note).lightness() < ink(caption).lightness());
    }

    // The focused field wears a two-pixel ring in the selection colour all
    // round; the others keep their plain frame.
    void focusRingShows_data() {
        QTest::addColumn<int>("path");
        for (int path = 0; path < int(std::size(kPaths)); ++path) QTest::newRow(kPaths[path].name) << path;
    }

    void focusRingShows() {
        QFETCH(int, path);
        UseScheme(kPaths[path].startsOn);
        ConverterWindow *window = ConverterWindow::shown();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->field(FieldId::t)->setFocus();
        for (Scheme scheme : kPaths[path].switchesTo) UseScheme(scheme);
        image = window->centralWidget()->grab().toImage();
        const QColor ring = QApplication::palette().color(QPalette::Active, QPalette::Highlight);

        const QRect focused = window->field(FieldId::t)->geometry();
        for (const QPoint &edge :
             {QPoint(focused.center().x(), focused.top()), QPoint(focused.center().x(), focused.top() + 1),
              QPoint(focused.left(), focused.center().y()), QPoint(focused.right() - 1, focused.center().y()),
              QPoint(focused.center().x(), focused.bottom())})
            QCOMPARE(pixel(edge.x(), edge.y()), ring);
        const QRect other = window->field(FieldId::z)->geometry();
        QVERIFY(pixel(other.center().x(), other.top()) != ring);
    }
};

QTEST_MAIN(FormColoursTest)
#include "form_colours_test.moc"
