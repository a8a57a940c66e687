// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QtTest>
#include <array>

#include "converter/converter_window.h"
#include "tests/support/colour_schemes.h"
#include "tests/support/picture_test_support.h"
#include "tests/support/widget_test_support.h"
#include "ui/canvas.h"
#include "ui/pictures.h"
#include "ui/program_icon.h"

using namespace morvane;
using morvane::testing::FileImage;
using morvane::testing::Ink;
using morvane::testing::InkOf;
using morvane::testing::RenderAt;
using morvane::testing::SetBackground;

// Checks pictures from the file on disk to the pixels drawn. One table of pictures, crossed with
// two shades and three scales, gives the file names and sizes that the loader and the canvas are
// both held to. Further tests cover fractional ratios, the choice of light or dark by background,
// a scheme change in an open window, and the program icon built from a temporary install. The
// metatype declarations let Picture and Shade travel as columns of the test data.
Q_DECLARE_METATYPE(Picture)
Q_DECLARE_METATYPE(Shade)

namespace {

// The size is in device-independent pixels, which is also the pixel size of the 1x file; the name
// is the file's stem, without shade or scale.
struct ShippedPicture {
    Picture picture;
    const char *name;
    QSize size;
};

// The names and sizes the windows were laid out for.
constexpr std::array<ShippedPicture, 4> kShipped{{
    {Picture::titleBanner, "Morvanetitle", {510, 36}},
    {Picture::smallTitleBanner, "MorvanetitleSm", {313, 20}},
    {Picture::information, "Info32", {32, 32}},
    {Picture::programIcon, "Icon64", {64, 64}},
}};

const QColor kDarkForm(0x2b, 0x2b, 0x2b);

QString FileName(const char *name, Shade shade, int scale) {
    return QString::fromLatin1(name) + (shade == Shade::dark ? "-dark" : "") +
           (scale > 1 ? QStringLiteral("@%1x").arg(scale) : QString()) + ".png";
}

QString InFolder(const QString &fileName) { return QDir(PictureFolder()).filePath(fileName); }

}  // namespace

// Reads the pictures the build copied beside the program, as a user's copy
// would. Everything here reads the same files, so the shared cache is harmless.
class PictureRenderingsTest : public QObject {
    Q_OBJECT

private:
    morvane::testing::AlertRecorder alerts;

    // Four pictures in two shades at three scales make 24 rows. The values streamed into a row
    // must follow the order of the columns above, and the tests fetch them by these column names.
    static void addEveryRendering() {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<Shade>("shade");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QSize>("size");
        for (const ShippedPicture &shipped : kShipped)
            for (Shade shade : {Shade::light, Shade::dark})
                for (int scale : {1, 2, 3}) {
                    const QString fileName = FileName(shipped.name, shade, scale);
                    QTest::newRow(qPrintable(fileName))
                        << shipped.picture << shade << scale << fileName << shipped.size;
                }
    }

private slots:
    void initTestCase() { morvane::testing::QuietOffscreenWarnings(); }

    // Runs after every data row too, so no test inherits a converter window from the one before.
    // It leaves the colour scheme alone.
    void cleanup() { delete ConverterWindow::existing(); }

    void everyRenderingIsShipped_data() { addEveryRendering(); }
    void everyRenderingIsShipped() {
        QFETCH(Picture, picture);
        QFETCH(Shade, shade);
        QFETCH(int, scale);
        QFETCH(QString, fileName);
        QFETCH(QSize, size);

        // Checked first so that an absent file is reported by its path and not as a size mismatch.
        QVERIFY2(QFile::exists(InFolder(fileName)), qPrintable(InFolder(fileName)));
        const QPixmap rendering = PictureRendering(picture, shade, scale);
        // The banner of 510 by 36 at scale 3 must have 1530 by 108 pixels, yet still measure 510
        // by 36 once its device pixel ratio is divided out.
        QCOMPARE(rendering.size(), size * scale);
        QCOMPARE(rendering.deviceIndependentSize(), QSizeF(size));
        // QImage equality also compares the pixel format, so the rendering is converted before the
        // comparison.
        QCOMPARE(rendering.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 FileImage(InFolder(fileName), scale));
    }

    void aCanvasDrawsTheRenderingForItsRatioAndShade_data() { addEveryRendering(); }
    void aCanvasDrawsTheRenderingForItsRatioAndShade() {
        QFETCH(Picture, picture);
        QFETCH(Shade, shade);
        QFETCH(int, scale);
        QFETCH(QString, fileName);
        QFETCH(QSize, size);

        Canvas canvas;
        canvas.resize(size);
        canvas.setPicture(picture);
        // Nothing tells the canvas which shade to use; the background colour alone has to lead it
        // to the right file.
        SetBackground(&canvas, shade == Shade::dark ? kDarkForm : QColor(Qt::white));
        QCOMPARE(RenderAt(&canvas, scale), FileImage(InFolder(fileName), scale));
    }

    // Four ratios fall between the scales in the table, and 4.0 lies beyond the largest of them,
    // so none has a rendering of exactly its own size.
    void betweenWholeRatiosThePictureKeepsItsPlace_data() {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<qreal>("ratio");
        for (const ShippedPicture &shipped : kShipped)
            for (qreal ratio : {1.25, 1.5, 1.75, 2.5, 4.0})
                QTest::addRow("%s at %g", shipped.name, ratio) << shipped.picture << ratio;
    }
    void betweenWholeRatiosThePictureKeepsItsPlace() {
        QFETCH(Picture, picture);
        QFETCH(qreal, ratio);

        Canvas canvas;
        canvas.resize(PictureSize(picture));
        canvas.setPicture(picture);
        // As much ink in the same place as the sharpest rendering, give or take
        // what resampling blurs: drawn at the wrong size or offset, both move.
        const Ink drawn = InkOf(RenderAt(&canvas, ratio));
        // No background is set on this canvas, so the comparison with the light variant relies on
        // the default palette being a light one.
        const Ink sharpest = InkOf(PictureRendering(picture, Shade::light, 3).toImage());
        // The area may differ by under 2 percent: 98.5 against 100 passes, 97 does not. The centre
        // may move less than 0.25, horizontal and vertical shifts added together.
        QVERIFY2(qAbs(drawn.area / sharpest.area - 1) < 0.02,
                 qPrintable(QStringLiteral("%1 against %2").arg(drawn.area).arg(sharpest.area)));
        QVERIFY2((drawn.centre - sharpest.centre).manhattanLength() < 0.25,
                 qPrintable(QStringLiteral("centre %1,%2 against %3,%4")
                                .arg(drawn.centre.x())
                                .arg(drawn.centre.y())
                                .arg(sharpest.centre.x())
                                .arg(sharpest.centre.y())));
    }

    void theFormsShadeChoosesTheVariant_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QString>("fileName");
        // The greys pin the switch between 0x7e, which is dark, and 0x80, which is light. Navy and
        // yellow show that coloured grounds are sorted as well.
        QTest::newRow("white") << QColor(Qt::white) << "Morvanetitle.png";
        QTest::newRow("mid-grey") << QColor(0x80, 0x80, 0x80) << "Morvanetitle.png";
        QTest::newRow("a shade under mid-grey") << QColor(0x7e, 0x7e, 0x7e) << "Morvanetitle-dark.png";
        QTest::newRow("dark grey") << kDarkForm << "Morvanetitle-dark.png";
        QTest::newRow("navy") << QColor(0, 0, 128) << "Morvanetitle-dark.png";
        QTest::newRow("yellow") << QColor(Qt::yellow) << "Morvanetitle.png";
    }
    // The canvas goes by the ground it is drawn on, whatever set it.
    void theFormsShadeChoosesTheVariant() {
        QFETCH(QColor, background);
        QFETCH(QString, fileName);

        QWidget form;
        auto *canvas = new Canvas(&form);
        canvas->setPicture(Picture::titleBanner);
        canvas->resize(PictureSize(Picture::titleBanner));
        // The colour goes on the parent and only after the picture is set, so the canvas must take
        // its shade from the inherited ground and not settle it in setPicture.
        SetBackground(&form, background);
        QCOMPARE(RenderAt(canvas, 1), FileImage(InFolder(fileName), 1));
    }

    // The converter's form follows the desktop's scheme, and its pictures with it.
    void aPaletteChangeAtRunTimeShowsTheOtherVariant() {
        auto *form = ConverterWindow::shown()->centralWidget();
        auto *info = form->findChild<Canvas *>("Canvas2");
        QCOMPARE(RenderAt(info, 2), FileImage(InFolder("Info32@2x.png"), 2));
        // The window stays open throughout, and the comparisons after each switch retry while
        // events are processed, since the repaint need not follow at once. Ending on light matters
        // to later tests, because cleanup does not restore the scheme.
        morvane::testing::UseScheme(morvane::testing::Scheme::dark);
        QTRY_COMPARE(RenderAt(info, 2), FileImage(InFolder("Info32-dark@2x.png"), 2));
        morvane::testing::UseScheme(morvane::testing::Scheme::light);
        QTRY_COMPARE(RenderAt(info, 2), FileImage(InFolder("Info32@2x.png"), 2));
    }

    void theWindowIconHasEverySize_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QList<QSize>>("sizes");
        QStringList hicolor;
        QList<QSize> hicolorSizes;
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            // The path is relative to the picture folder, and %1 is filled in twice: 16 gives
            // "16x16". Sizes are listed in ascending order because the final comparison of lists
            // is sensitive to order.
            hicolor << QStringLiteral("../icons/hicolor/%1x%1/apps/org.morvane.Morvane.png").arg(size);
            hicolorSizes << QSize(size, size);
        }
        QTest::newRow("installed icon set") << hicolor << hicolorSizes;
        // Without the icon set, the three scales of the 64-pixel picture supply the sizes: 64, 128
        // and 192.
        QTest::newRow("only the pictures") << QStringList{"Icon64.png", "Icon64@2x.png", "Icon64@3x.png"}
                                           << QList<QSize>{{64, 64}, {128, 128}, {192, 192}};
    }
    void theWindowIconHasEverySize() {
        QFETCH(QStringList, files);
        QFETCH(QList<QSize>, sizes);

        // A copy of what the build made, laid out as an install lays it out.
        const QDir built(PictureFolder());
        QTemporaryDir prefix;
        // With the pictures in share/morvane, "../icons" resolves to share/icons inside the
        // temporary prefix, which is deleted when the test ends.
        const QDir pictures(prefix.filePath("share/morvane"));
        QVERIFY(pictures.mkpath("."));
        for (const QString &file : files) {
            // QFile::copy does not create folders, so each file's own folder has to exist first.
            QVERIFY(pictures.mkpath(QFileInfo(file).path()));
            QVERIFY2(QFile::copy(built.filePath(file), pictures.filePath(file)), qPrintable(file));
        }
        SetPictureFolderForTesting(pictures.path());
        const QIcon icon = ProgramIcon();
        // Put back before the checks, because a failing QCOMPARE returns at once and would leave
        // later tests looking in the temporary folder.
        SetPictureFolderForTesting({});

        QCOMPARE(icon.availableSizes(), sizes);
        // QIcon may return a smaller pixmap than asked for but does not enlarge one, so an exact
        // match shows that the size is really there.
        for (const QSize &size : sizes) QCOMPARE(icon.pixmap(size).size(), size);
    }
};

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PictureRenderingsTest)
#include "picture_renderings_test.moc"
