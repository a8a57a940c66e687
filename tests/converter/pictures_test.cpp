#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "converter/canvas.h"
#include "converter/converter_window.h"
#include "converter/pictures.h"
#include "tests/support/widget_test_support.h"

using namespace morvane;

// Runs in a process of its own: the pictures are cached for the whole run,
// so each test here depends on what the ones before it loaded.
class PicturesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    int descriptionRequests = 0;
    morvane::testing::AlertRecorder alerts;

    QString pictureInFolder() const { return folder.filePath("Info32.png"); }
    Canvas *infoIcon() const { return ConverterWindow::instance()->findChild<Canvas *>("Canvas2"); }

private slots:
    void initTestCase() {
        morvane::testing::QuietOffscreenWarnings();
        QVERIFY(folder.isValid());
        SetPictureFolderForTesting(folder.path());
        ConverterWindow::setLinks({{}, [this] { ++descriptionRequests; }, {}, {}});
    }

    void cleanup() { delete ConverterWindow::existing(); }

    void missingPictureLeavesABlankWorkingWindow() {
        QVERIFY(Info32().isNull());
        QVERIFY(infoIcon()->backdrop().isNull());

        QTest::mouseClick(infoIcon(), Qt::LeftButton);
        QCOMPARE(descriptionRequests, 1);

        auto *z = ConverterWindow::instance()->findChild<QLineEdit *>("zFld");
        z->setText("1");
        ConverterWindow::instance()->onCalculate();
        QCOMPARE(ConverterWindow::instance()->findChild<QLineEdit *>("tFld")->text(), QString("60"));
    }

    void aPictureThatAppearsLaterIsLoaded() {
        QVERIFY(QFile::copy(QStringLiteral(MORVANE_RESOURCES_DIR "/Info32.png"), pictureInFolder()));
        QCOMPARE(infoIcon()->backdrop().size(), QSize(32, 32));
    }

    void aLoadedPictureIsNeverReadAgain() {
        const qint64 loaded = Info32().cacheKey();
        QVERIFY(QFile::remove(pictureInFolder()));
        QCOMPARE(Info32().cacheKey(), loaded);
        // A window built again gets the same picture object.
        QCOMPARE(infoIcon()->backdrop().cacheKey(), loaded);
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
