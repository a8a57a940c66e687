// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "converter/converter_window.h"
#include "shell/about_window.h"
#include "shell/application.h"
#include "shell/description_window.h"
#include "shell/menu.h"
#include "shell/profile_controls.h"
#include "shell/profile_export.h"
#include "shell/profile_view.h"
#include "shell/profile_window.h"
#include "tests/support/widget_test_support.h"

using namespace morvane;
using morvane::testing::AlertRecorder;

namespace {

// The converter's fields filled as a user types them: "wechslerFld=130;tFld=".
void Fill(ConverterWindow *converter, const QString &fields) {
    for (const QString &assignment : fields.split(';', Qt::SkipEmptyParts)) {
        const QStringList parts = assignment.split('=');
        converter->findChild<QLineEdit *>(parts[0])->setText(parts.value(1));
    }
}

QStringList FieldTexts(ConverterWindow *converter) {
    QStringList texts;
    for (FieldId id : kAllFields) texts << converter->field(id)->text();
    return texts;
}

// The table's cells in a row by the text of its first cell.
QStringList Row(ProfileWindow *window, const QString &scale) {
    auto *table = window->findChild<QTableWidget *>("profileTable");
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->item(row, 0)->text().startsWith(scale)) continue;
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        return cells;
    }
    return {};
}

QString Shown(ProfileWindow *window, const char *label) { return window->findChild<QLabel *>(label)->text(); }

bool Waiting(ProfileWindow *window) {
    return window->findChild<QStackedWidget *>()->currentWidget()->objectName() == "waitingMessage";
}

}  // namespace

class ProfileWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AlertRecorder> alerts;

    static void activate(QWidget *window) {
        ShowInFront(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    static ProfileWindow *converted(const QString &fields) {
        ConverterWindow *converter = ConverterWindow::instance();
        Fill(converter, fields);
        converter->onCalculate();
        return ProfileWindow::instance();
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        morvane::testing::QuietOffscreenWarnings();
        // The converter hides the about window whenever it comes to the front,
        // building it first if need be; build it now, without its start-up timer.
        AboutWindow::instance()->splashTimer()->stop();
        AboutWindow::instance()->hide();
    }

    void init() {
        QSettings().clear();
        alerts = std::make_unique<AlertRecorder>();
    }

    void cleanup() {
        QVERIFY2(alerts->unexpectedDialogs.isEmpty(), qPrintable(alerts->unexpectedDialogs.join(", ")));
        delete ProfileWindow::existing();
        delete DescriptionWindow::existing();
        delete ConverterWindow::existing();
        alerts.reset();
    }

    void saysWhatToDoBeforeTheFirstConversion() {
        ConverterWindow::instance();
        ProfileWindow *window = ProfileWindow::instance();
        activate(window);
        QCOMPARE(window->windowTitle(), QString("Score Profile"));
        QVERIFY(Waiting(window));
        QCOMPARE(Shown(window, "waitingMessage"),
                 QString("Convert a score in the Morvane window to see its profile."));
        for (const char *button : {"copyButton", "savePictureButton", "printButton"})
            QVERIFY2(!window->findChild<QPushButton *>(button)->isEnabled(), button);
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
        QTest::newRow("Wechsler IQ")
            << "wechslerFld=130" << QStringList{"Wechsler IQ", "130", "123–137"}
            << QStringList{"Percentile rank", "97.7", "94.1–99.3"} << "Exceptionally high"
            << "A Wechsler IQ of 130 falls at the 97.7th percentile, in the exceptionally "
               "high range (AACN); 95 % CI 123–137.";
        QTest::newRow("raw score")
            << "rawFld=45;rawmeanFld=30;rawsdFld=10" << QStringList{"Wechsler IQ", "123", "116–129"}
            << QStringList{"Percentile rank", "93.3", "85.6–97.4"} << "Above average"
            << "A raw score of 45 (mean 30, SD 10) is a Wechsler IQ of 123 and falls at the "
               "93.3rd percentile, in the above average range (AACN); 95 % CI 116–129.";
        QTest::newRow("percentile rank far below")
            << "percentileFld=1" << QStringList{"Wechsler IQ", "65", "59–72"}
            << QStringList{"Percentile rank", "1.0", "0.3–3.0"} << "Exceptionally low"
            << "A percentile rank of 1 is a Wechsler IQ of 65, in the exceptionally low range (AACN); 95 % "
               "CI 59–72.";
        // AACN's T column: 37-43 is low average, though the IQ (89.5) shows 90.
        QTest::newRow("T score on AACN's own column")
            << "tFld=43" << QStringList{"Wechsler IQ", "90", "83–96"}
            << QStringList{"Percentile rank", "24.2", "12.8–39.7"} << "Low average"
            << "A T score of 43 falls at the 24.2nd percentile, in the low average range (AACN); 95 % CI "
               "39–47.";
        // IQ 250: the whole interval lies above the scale.
        QTest::newRow("raw score far beyond the scale")
            << "rawFld=200;rawmeanFld=100;rawsdFld=10" << QStringList{"Wechsler IQ", "199*", "199*"}
            << QStringList{"Percentile rank", "> 99.9", "> 99.9"} << "Exceptionally high"
            << "A raw score of 200 (mean 100, SD 10) is a Wechsler IQ of 199 or more and falls above the "
               "99.9th percentile, in the exceptionally high range (AACN); 95 % CI 199*.";
        QTest::newRow("T score beyond the percentile table")
            << "tFld=90" << QStringList{"Wechsler IQ", "160", "153–167"}
            << QStringList{"Percentile rank", "> 99.9", "> 99.9"} << "Exceptionally high"
            << "A T score of 90 falls above the 99.9th percentile, in the exceptionally high range (AACN); "
               "95 % CI "
               "86–94.";
    }

    // Opened before the first conversion, the window follows each Calculate
    // and leaves every field of the converter as Calculate wrote it.
    void followsEveryConversion() {
        QFETCH(QString, fields);
        QFETCH(QStringList, standardRow);
        QFETCH(QStringList, percentileRow);
        QFETCH(QString, range);
        QFETCH(QString, sentence);
        ConverterWindow *converter = ConverterWindow::instance();
        ProfileWindow *window = ProfileWindow::instance();
        window->controls()->reliabilityField()->setText("0.95");
        Fill(converter, "zFld=1");
        converter->onCalculate();
        QCOMPARE(Row(window, "z"), (QStringList{"z", "+1.00", "+0.56 to +1.44"}));

        converter->onClear();
        Fill(converter, fields);
        converter->onCalculate();
        const QStringList written = FieldTexts(converter);
        QVERIFY(!Waiting(window));
        QCOMPARE(Row(window, "Wechsler IQ"), standardRow);
        QCOMPARE(Row(window, "Percentile rank"), percentileRow);
        QCOMPARE(Row(window, "Descriptive range (AACN)").value(1), range);
        QCOMPARE(Shown(window, "reportSentence"), sentence);
        QCOMPARE(FieldTexts(converter), written);
        QVERIFY(converter->conversionFinished());
    }

    void showsTheLastConversionWhenOpenedAndIgnoresARefusal() {
        ConverterWindow *converter = ConverterWindow::instance();
        Fill(converter, "tFld=60");
        converter->onCalculate();
        ProfileWindow *window = ProfileWindow::instance();
        QCOMPARE(Row(window, "T"), (QStringList{"T", "60"}));

        converter->onClear();
        Fill(converter, "tFld=120");
        converter->onCalculate();
        QCOMPARE(alerts->messages, QStringList{"T scores must range from 1 to 99."});
        QCOMPARE(Row(window, "T"), (QStringList{"T", "60"}));
    }

    void followsAConverterBuiltAfterIt() {
        ProfileWindow *window = ProfileWindow::instance();
        ConverterWindow *converter = ConverterWindow::instance();
        activate(converter);
        Fill(converter, "nceFld=50");
        converter->onCalculate();
        QCOMPARE(Row(window, "NCE"), (QStringList{"NCE", "50"}));
    }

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
        QApplication::clipboard()->setText(text);
        App()->menuCommand(menu_items::kPaste);
        QCOMPARE(field->text(), text);

        QLabel *shown = window->controls()->reliabilityMessage();
        QCOMPARE(shown->isVisible(), !message.isEmpty());
        QCOMPARE(shown->text(), message);
        const bool interval = text == "0,9";
        QCOMPARE(window->findChild<QTableWidget *>("profileTable")->columnCount(), interval ? 3 : 2);
        QCOMPARE(Shown(window, "reportSentence").contains("CI"), interval);
    }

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
        QTRY_VERIFY(!ProfileWindow::existing());

        window = ProfileWindow::instance();
        QCOMPARE(window->findChild<QTableWidget *>("profileTable")->horizontalHeaderItem(2)->text(),
                 QString("68 % CI (true score)"));
        QCOMPARE(Row(window, "Index"), (QStringList{"Index (mean 50, SD 8)", "63", "60–64"}));
        QCOMPARE(Row(window, "Descriptive range").value(1), QString("Superior"));
        QVERIFY(Shown(window, "notes").contains("Wechsler, D. (2008)"));
    }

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
        QCOMPARE(Row(window, "Own scale"), (QStringList{"Own scale (mean 50, SD 10)", "50"}));
    }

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
        QApplication::clipboard()->clear();
        QLineEdit *field = window->controls()->reliabilityField();
        field->setFocus();
        field->deselect();
        if (how == "menu") App()->menuCommand(menu_items::kCopy);
        if (how == "key") QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        if (how == "button")
            QTest::mouseClick(window->findChild<QPushButton *>("copyButton"), Qt::LeftButton);

        const QMimeData *copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied && copied->hasHtml());
        const QStringList lines = copied->text().split('\n');
        QCOMPARE(lines.value(0),
                 QString("A Wechsler IQ of 130 falls at the 97.7th percentile, in the exceptionally "
                         "high range (AACN); 95 % CI 123–137."));
        QCOMPARE(lines.value(2), QString("Scale\tScore\t95 % CI"));
        QVERIFY(lines.contains("Wechsler IQ\t130\t123–137"));
        QVERIFY(lines.contains(
            "Descriptive range (AACN)\tExceptionally high\tAbove average to exceptionally high"));
        QVERIFY(copied->html().contains("<td>Wechsler IQ</td><td align=\"right\">130</td>"));
    }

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
        ConverterWindow *converter = ConverterWindow::instance();
        QWidget *window =
            front == "converter" ? static_cast<QWidget *>(converter) : DescriptionWindow::instance();
        activate(window);
        App()->updateMenuItems();
        QAction *item = Menu::instance()->item(menu_items::kProfile);
        QCOMPARE(item->text().remove('&'), QString("Score Profile"));
        QVERIFY(item->isEnabled());
        if (byShortcut)
            QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
        else
            App()->menuCommand(menu_items::kProfile);
        QTRY_VERIFY(ProfileWindow::existing() && ProfileWindow::existing()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), ProfileWindow::existing());

        // In front, the profile serves Print and Copy and brings back the others.
        Fill(converter, "tFld=40");
        converter->onCalculate();
        App()->updateMenuItems();
        for (std::string_view name : {menu_items::kPrint, menu_items::kCopy, menu_items::kControl,
                                      menu_items::kDescription, menu_items::kAbout})
            QVERIFY2(Menu::instance()->item(name)->isEnabled(), name.data());
    }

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
        QCOMPARE(image.size(), (QSizeF(760, 400) * scale).toSize());
        // Drawn on: far more than the white page.
        int inked = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) inked += image.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY2(inked > image.width() * image.height() / 40, qPrintable(QString::number(inked)));
    }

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
        const QString problem = window->savePicture(folder.filePath(name));
        QFile saved(folder.filePath(name));
        if (start.isEmpty()) {
            QCOMPARE(
                problem,
                QString(
                    "Pictures can be saved as PNG, SVG or PDF; end the file name with .png, .svg or .pdf."));
            QVERIFY(!saved.exists());
            return;
        }
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.read(start.size()) == start);
        if (name.endsWith(".png")) QCOMPARE(QImage(saved.fileName()).size(), QSize(1520, 800));
        if (name.endsWith(".svg")) QVERIFY(saved.readAll().contains("Score at z = -1.50"));
    }

    // Printed to PDF and read back: one page with the picture's axes, the
    // table and the sentence.
    void printsPictureAndTableOnOnePage() {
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

int main(int argc, char **argv) {
    MorvaneApplication app(argc, argv);
    ProfileWindowTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "profile_window_test.moc"
