// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "converter/converter_window.h"
#include "tests/support/picture_test_support.h"
#include "tests/support/widget_test_support.h"
#include "ui/canvas.h"
#include "ui/menu_items.h"
#include "ui/pictures.h"
#include "ui/program_icon.h"
#include "ui/window_links.h"

using namespace morvane;
using morvane::testing::FileImage;
using morvane::testing::InkBox;
using morvane::testing::RenderAt;

// Runs in a process of its own: the pictures are cached for the whole run,
// so each test here depends on what the ones before it loaded. The picture
// folder is an empty one of the test's own, which the tests fill file by file.
class PicturesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    int descriptionRequests = 0;
    morvane::testing::AlertRecorder alerts;

    static QString shipped(const char *name) { return QStringLiteral(MORVANE_RESOURCES_DIR "/") + name; }
    bool provide(const char *name) { return QFile::copy(shipped(name), folder.filePath(name)); }
    Canvas *infoIcon() const { return ConverterWindow::shown()->findChild<Canvas *>("Canvas2"); }

private slots:
    void initTestCase() {
        morvane::testing::QuietOffscreenWarnings();
        QVERIFY(folder.isValid());
        SetPictureFolderForTesting(folder.path());
        SetWindowLinks(
            {{},
             {},
             [this](std::string_view item) { descriptionRequests += item == menu_items::kDescription; },
             {}});
    }

    void cleanup() { delete ConverterWindow::existing(); }

    void missingPictureLeavesABlankWorkingWindow() {
        QVERIFY(ProgramIcon().isNull());
        QVERIFY(PictureRendering(Picture::information, Shade::light, 1).isNull());
        QVERIFY(InkBox(RenderAt(infoIcon(), 1)).isEmpty());
        QVERIFY(InkBox(RenderAt(infoIcon(), 2)).isEmpty());

        QTest::mouseClick(infoIcon(), Qt::LeftButton);
        QCOMPARE(descriptionRequests, 1);

        auto *z = ConverterWindow::shown()->findChild<QLineEdit *>("zFld");
        z->setText("1");
        ConverterWindow::shown()->onCalculate();
        QCOMPARE(ConverterWindow::shown()->findChild<QLineEdit *>("tFld")->text(), QString("60"));
    }

    void aPictureThatAppearsLaterIsLoaded() {
        QVERIFY(provide("Info32.png"));
        QCOMPARE(RenderAt(infoIcon(), 1), FileImage(shipped("Info32.png"), 1));
    }

    void aLoadedPictureIsNeverReadAgain() {
        const qint64 loaded = PictureRendering(Picture::information, Shade::light, 1).cacheKey();
        QVERIFY(QFile::remove(folder.filePath("Info32.png")));
        QCOMPARE(PictureRendering(Picture::information, Shade::light, 1).cacheKey(), loaded);
        // A window built again still shows it.
        QCOMPARE(RenderAt(infoIcon(), 1), FileImage(shipped("Info32.png"), 1));
    }

    void aDarkFormWithoutDarkRenderingsShowsTheLightOne() {
        testing::SetBackground(infoIcon(), QColor(0x2b, 0x2b, 0x2b));
        QCOMPARE(RenderAt(infoIcon(), 1), FileImage(shipped("Info32.png"), 1));

        QVERIFY(provide("Info32-dark.png"));
        QCOMPARE(RenderAt(infoIcon(), 1), FileImage(shipped("Info32-dark.png"), 1));
    }

    void aMissingSharperRenderingIsStoodInForThenLoaded() {
        // Only the 1x rendering is there: scaled up, it still fills the icon's place.
        QCOMPARE(InkBox(RenderAt(infoIcon(), 2)), QRect(0, 0, 64, 64));

        QVERIFY(provide("Info32@2x.png"));
        QCOMPARE(RenderAt(infoIcon(), 2), FileImage(shipped("Info32@2x.png"), 2));
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
