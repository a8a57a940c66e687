// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>
#include <memory>

#include "about/about_window.h"
#include "about/description_window.h"
#include "about/help_text.h"
#include "app/application.h"
#include "app/menu.h"
#include "app/translations.h"
#include "case_window/case_window.h"
#include "compare/compare_window.h"
#include "convert_file/convert_file_dialog.h"
#include "converter/converter_window.h"
#include "engine/batch/batch_job.h"
#include "form/field_table.h"
#include "norms_window/build_norms_dialog.h"
#include "norms_window/build_norms_job.h"
#include "profile/profile_picture.h"
#include "profile/profile_table.h"
#include "profile/profile_window.h"
#include "tests/support/drawn_text.h"
#include "tests/support/menu_words.h"
#include "tests/support/widget_test_support.h"
#include "ui/desktop_wording.h"
#include "ui/form_style.h"

using namespace morvane;
using morvane::testing::AlertRecorder;
using morvane::testing::Type;

namespace {

// What a user sees in each language. Each run of this test has one desktop
// language (tests/CMakeLists.txt sets LANG) and checks its rows; Italian has
// no translation, so its rows are English with Italian numbers.
struct Seen {
    const char *language;
    const char *what;
    const char *text;
};

// Each translated language shows a few texts from its catalogue and the
// comma conversion end to end; German also the texts that take another path
// to the screen (the engine's messages, Qt's own catalogue, the command line
// before any window), whose fault would not depend on the language.
constexpr Seen kSeen[] = {
    {"de", "refused rows, as the Convert File dialog lists them",
     "Wechsler-IQ: Der Wert muss zwischen 1 und 199 liegen.|„abc“ ist keine Zahl."},
    {"de", "rows Build Norms could not use, as the window lists them",
     "Zeile 3: das Alter '7x' ist keine Zahl|Zeile 4: das Alter ist leer"},
    {"de", "message cells of the converted file",
     "Wechsler IQ scores must range from 1 to 199.|\"\"\"abc\"\" is not a number.\""},
    {"de", "file menu",
     "&Neuer Fall|Fall ö&ffnen…|&Speichern|Speic&hern unter…|Bericht &exportieren…|Datei "
     "&umrechnen…|N&ormen öffnen…|Normen ers&tellen…|&Drucken…|&Beenden"},
    {"de", "z out of range", "z: Der Wert muss zwischen -6,99 und +6,99 liegen."},
    {"de", "raw score typed with commas", "+1,4 64 121 79 640 92 128"},
    {"de", "spoken result",
     "Rohwert 23,5 (Mittelwert 20, SD 2,5): z +1,4, T 64, Wechsler-IQ 121, NCE 79, CEEB 640, AGCT 128, "
     "Prozentrang 92"},
    {"de", "point typed into the z field", "-1.5, 0 beep"},
    {"de", "report sentence",
     "Ein Wechsler-IQ von 130 liegt bei Prozentrang 97,7, im Bereich „außergewöhnlich hoch“ (AACN)."},
    {"de", "Qt's own Cancel button", "Abbrechen"},
    {"de", "morvane --help", "Rechnet einen Testwert in z-Wert, T-Wert, Wechsler-IQ, NCE, CEEB, AGCT und"},
    {"de", "help option in morvane --help", "-h, --help Zeigt Hilfe zu den Kommandozeilenoptionen an."},
    {"de", "morvane without a display",
     "Morvane braucht eine grafische Arbeitsumgebung, aber es wurde keine Anzeige gefunden (weder DISPLAY "
     "noch WAYLAND_DISPLAY ist gesetzt)."},

    {"fr", "file menu",
     "&Nouveau cas|&Ouvrir un cas…|&Enregistrer|Enregistrer &sous…|E&xporter le compte rendu…|&Convertir un "
     "fichier…|Ouvrir un éta&lonnage…|Cons&truire un étalonnage…|&Imprimer…|&Quitter"},
    {"fr", "z out of range", "z\u00a0: la valeur doit être comprise entre -6,99 et +6,99."},
    {"fr", "raw score typed with commas", "+1,4 64 121 79 640 92 128"},
    {"fr", "report sentence",
     "Un QI de Wechsler de 130 se situe au rang percentile 97,7, soit un niveau exceptionnellement élevé "
     "(AACN)."},

    {"es", "file menu",
     "&Nuevo caso|&Abrir caso…|&Guardar|Guardar co&mo…|&Exportar informe…|&Convertir "
     "archivo…|Abrir ba&remos…|Crear &baremos…|&Imprimir…|&Salir"},
    {"es", "z out of range", "z: el valor debe estar entre -6,99 y +6,99."},
    {"es", "raw score typed with commas", "+1,4 64 121 79 640 92 128"},
    {"es", "report sentence",
     "Un CI de Wechsler de 130 se sitúa en el percentil 97,7, en el rango excepcionalmente alto (AACN)."},

    {"C", "point typed into the z field", "-1.5, 0 beep"},
    {"C", "comma typed into the z field", "-15, 1 beep"},
    {"C", "report sentence",
     "A Wechsler IQ of 130 falls at the 97.7th percentile, in the exceptionally high range (AACN)."},

    {"it", "z out of range", "z scores must range from -6,99 to +6,99."},
    {"it", "raw score typed with commas", "+1,4 64 121 79 640 92 128"},
    {"it", "report sentence",
     "A Wechsler IQ of 130 falls at the 97,7th percentile, in the exceptionally high range (AACN)."},
    {"it", "morvane --help",
     "Converts a test score into z, T, Wechsler IQ, NCE, CEEB, AGCT and percentile scores."},
};

QString FromStd(const std::string &text) { return QString::fromStdString(text); }

QString Language() { return QLocale::system().name().section('_', 0, 0); }

QString ItemTexts(const QList<QAction *> &actions) {
    QStringList texts;
    for (const QAction *action : actions)
        if (action->isVisible() && !action->isSeparator()) texts << action->text();
    return texts.join('|');
}

ConverterWindow *Converter() {
    ConverterWindow *window = ConverterWindow::shown();
    ShowInFront(window);
    window->onClear();
    return window;
}

// Types into an empty converter's fields and presses Calculate: "rawFld=23,5;rawmeanFld=20".
ConverterWindow *Calculate(const QString &typed) {
    ConverterWindow *window = Converter();
    for (const QString &entry : typed.split(';')) {
        QLineEdit *field = window->findChild<QLineEdit *>(entry.section('=', 0, 0));
        field->setFocus();
        Type(field, entry.section('=', 1));
    }
    QTest::mouseClick(window->findChild<QPushButton *>("CalculateBtn"), Qt::LeftButton);
    return window;
}

// What the program writes when run from a terminal, on standard output and
// then standard error, line by line; as a user runs it, in the test's
// language, and with no display when asked.
QStringList ProgramLines(const QStringList &arguments, bool withDisplay) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!withDisplay)
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(MORVANE_EXECUTABLE), arguments);
    if (!program.waitForFinished(10000)) return {QStringLiteral("(no answer)")};
    return QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError()).split('\n');
}

// The mnemonic letter of a text, lower case; none when it has no "&".
QChar Mnemonic(const QString &text) {
    const qsizetype at = text.indexOf('&');
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AlertRecorder> alerts;

    QString seen(const QString &what) {
        Menu *menu = Menu::instance();
        if (what == "menus") {
            QStringList menus;
            for (const QAction *title : Converter()->menuBar()->actions())
                if (title->isVisible() && title->menu())
                    menus << title->text() + '|' + ItemTexts(title->menu()->actions());
            return menus.join(QStringLiteral("||"));
        }
        if (what == "file menu") return ItemTexts(menu->item(menu_items::kFileMenu)->menu()->actions());
        if (what == "z out of range") Calculate(QStringLiteral("zFld=7"));
        if (what.endsWith("out of range")) return alerts->messages.value(0);
        if (what == "raw score typed with commas" || what == "spoken result") {
            ConverterWindow *window = Calculate(QStringLiteral("rawFld=23,5;rawmeanFld=20;rawsdFld=2,5"));
            // Announced as the description of the field in use, or of the form.
            if (what == "spoken result") {
                QStringList spoken;
                for (const QWidget *widget : window->findChildren<QWidget *>())
                    if (!widget->accessibleDescription().isEmpty()) spoken << widget->accessibleDescription();
                return spoken.join('|');
            }
            QStringList results;
            for (FieldId id : {FieldId::z, FieldId::t, FieldId::wechsler, FieldId::nce, FieldId::ceeb,
                               FieldId::percentile, FieldId::agct})
                results << window->field(id)->text();
            return results.join(' ');
        }
        if (what == "point typed into the z field" || what == "comma typed into the z field") {
            QLineEdit *z = Converter()->field(FieldId::z);
            z->setFocus();
            Type(z, what.startsWith("point") ? QStringLiteral("-1.5") : QStringLiteral("-1,5"));
            return QStringLiteral("%1, %2 beep").arg(z->text()).arg(alerts->beeps);
        }
        if (what == "report sentence") {
            Calculate(QStringLiteral("wechslerFld=130"));
            ProfileWindow *profile = ProfileWindow::shown();
            const QString sentence = profile->findChild<QLabel *>("reportSentence")->text();
            profile->close();
            return sentence;
        }
        if (what.startsWith("refused rows") || what.startsWith("message cells")) {
            batch::MemorySource source("wechsler\n300\nabc\n");
            batch::StringSink file;
            const batch::BatchSummary summary =
                batch::ConvertCsv(source, file, {}, {}, {}, DesktopWording::instance());
            QStringList messages;
            if (what.startsWith("refused rows"))
                for (const batch::RowNote &note : summary.tally.firstRefusals)
                    messages << FromStd(note.message);
            else
                for (const QString &line : FromStd(file.text).split('\n', Qt::SkipEmptyParts).mid(1))
                    messages << line.section(',', -1);
            return messages.join('|');
        }
        if (what.startsWith("rows Build Norms could not use")) {
            QTemporaryDir folder;
            QFile sample(folder.filePath("sample.csv"));
            if (!sample.open(QIODevice::WriteOnly)) return QStringLiteral("(no sample)");
            sample.write("age,raw\n6.5,10\n7x,12\n,14\n");
            sample.close();
            BuildNormsRequest request;
            request.samplePath = sample.fileName();
            request.scoreColumn = QStringLiteral("raw");
            request.groupColumn = QStringLiteral("age");
            request.ageBands = {6, 7};
            request.tablePath = folder.filePath("norms.csv");
            request.normsPath = folder.filePath("sample.morvane-norms");
            return BuildNorms(request).firstRefusals.join('|');
        }
        if (what == "Qt's own Cancel button")
            return QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text();
        // The first line under the usage line.
        if (what == "morvane --help") return ProgramLines({QStringLiteral("--help")}, true).value(1);
        if (what == "morvane without a display") return ProgramLines({}, false).value(0);
        if (what == "help option in morvane --help")
            for (const QString &line : ProgramLines({QStringLiteral("--help")}, true))
                if (line.trimmed().startsWith("-h, --help")) return line.simplified();
        return QStringLiteral("(nothing called %1)").arg(what);
    }

private slots:
    void initTestCase() {
        morvane::testing::QuietOffscreenWarnings();
        // The profile window remembers its choices; keep the user's.
        QStandardPaths::setTestModeEnabled(true);
        AboutWindow::shown()->splashTimer()->stop();
        AboutWindow::instance()->hide();
    }

    void init() { alerts = std::make_unique<AlertRecorder>(); }

    void cleanup() {
        QVERIFY2(alerts->unexpectedDialogs.isEmpty(), qPrintable(alerts->unexpectedDialogs.join(", ")));
        delete DescriptionWindow::existing();
        alerts.reset();
    }

    void whatTheUserSees_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("text");
        for (const Seen &row : kSeen)
            if (Language() == row.language) QTest::newRow(row.what) << row.what << QString(row.text);
        // Without a translation the menus are the English ones the menu tests know.
        if (Language() == "C" || Language() == "it") {
            QStringList menus;
            for (QStringList words : morvane::testing::EnglishMenus())
                menus << words.filter(QRegularExpression(QStringLiteral("^(?!-$)"))).join('|');
            QTest::newRow("menus") << "menus" << menus.join(QStringLiteral("||"));
        }
        QVERIFY2(QTest::currentTestFunction(), "no rows for this language");
    }

    void whatTheUserSees() {
        QFETCH(QString, what);
        QFETCH(QString, text);
        QCOMPARE(seen(what), text);
    }

    // The description as it is released in this language, byte for byte:
    // its lines, the CRLF between them, the tabs of the scale table. Italian
    // has no translation, so its description is the English one with Italian
    // numbers. When a text changes on purpose, the text now shown is left in
    // the file named.
    void descriptionIsAsReleased() {
        const QString language = Language() == "C" ? QStringLiteral("en") : Language();
        QFile released(QStringLiteral(MORVANE_HELP_TEXTS "/%1.txt").arg(language));
        const QByteArray expected = released.open(QIODevice::ReadOnly) ? released.readAll() : QByteArray();
        const QByteArray shown = QByteArray::fromStdString(HelpText());
        if (shown != expected) {
            QFile now(QDir::temp().filePath(QStringLiteral("morvane-help-%1.txt").arg(language)));
            QVERIFY(now.open(QIODevice::WriteOnly) && now.write(shown) == shown.size());
            QFAIL(qPrintable(QStringLiteral("the description differs from %1; the text shown is in %2")
                                 .arg(released.fileName(), now.fileName())));
        }
    }

    // The captions' type shrinks until the longest caption fits; the note,
    // the credit line and the buttons must fit as they are.
    void nothingIsClipped() {
        QWidget *form = Converter()->centralWidget();
        for (QLabel *label : form->findChildren<QLabel *>()) {
            if (label->wordWrap()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
            } else {
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->text()));
            }
        }
        for (QPushButton *button : form->findChildren<QPushButton *>())
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(),
                     qPrintable(button->text()));
    }

    // Each language's captions are short enough to keep the type the English
    // captions get with the same desktop font: the form shrinks them only as
    // a last resort.
    void captionsKeepTheEnglishSize() {
        int english = 12;
        const auto fitsAt = [](int pixels, const char *(*text)(const FieldSpec &)) {
            const QFontMetrics metrics(PixelFont(pixels, true));
            for (const FieldSpec &row : kFieldSpecs)
                if (metrics.horizontalAdvance(QString::fromUtf8(text(row))) > row.labelRect.width)
                    return false;
            return true;
        };
        while (english > 8 && !fitsAt(english, [](const FieldSpec &row) { return row.caption.english; }))
            --english;
        QWidget *form = Converter()->centralWidget();
        const QFontMetrics metrics(PixelFont(english, true));
        QStringList tooWide;
        QSet<int> sizes;
        for (const FieldSpec &row : kFieldSpecs) {
            const auto *caption = form->findChild<QLabel *>(
                QString::fromLatin1(row.labelName.data(), qsizetype(row.labelName.size())));
            QVERIFY(caption);
            if (metrics.horizontalAdvance(caption->text()) > row.labelRect.width)
                tooWide << QStringLiteral("%1 (%2 px in %3)")
                               .arg(caption->text())
                               .arg(metrics.horizontalAdvance(caption->text()))
                               .arg(row.labelRect.width);
            sizes << caption->font().pixelSize();
        }
        QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(", ")));
        QCOMPARE(sizes, QSet<int>{english});
    }

    // Alt and a letter must reach one control: in each window, the letters of
    // its menu bar and of its own controls, shown or not yet, are all
    // different; and in an open menu a letter reaches one item.
    void windowLettersAreUnique_data() {
        QTest::addColumn<QString>("window");
        for (const char *window : {"converter", "description", "profile", "convert file", "compare", "case",
                                   "build norms", "File menu", "Edit menu", "Window menu"})
            QTest::newRow(window) << QString::fromLatin1(window);
    }

    void windowLettersAreUnique() {
        QFETCH(QString, window);
        if (window.endsWith(" menu")) {
            const std::string_view name = window == "File menu"   ? menu_items::kFileMenu
                                          : window == "Edit menu" ? menu_items::kEditMenu
                                                                  : menu_items::kWindowMenu;
            QString taken;
            for (const QAction *action : Menu::instance()->item(name)->menu()->actions()) {
                const QChar letter = Mnemonic(action->text());
                if (!action->isVisible() || action->isSeparator() || letter.isNull()) continue;
                QVERIFY2(!taken.contains(letter),
                         qPrintable(QStringLiteral("%1 in %2").arg(action->text(), taken)));
                taken += letter;
            }
            QVERIFY(!taken.isEmpty());
            return;
        }
        QWidget *shown = nullptr;
        if (window == "converter") shown = Converter();
        if (window == "description") shown = DescriptionWindow::shown();
        if (window == "profile") shown = ProfileWindow::shown();
        if (window == "convert file") shown = ConvertFileDialog::shown();
        if (window == "compare") shown = CompareWindow::shown();
        if (window == "case") shown = CaseWindow::newCase();
        if (window == "build norms") shown = BuildNormsDialog::shown();
        QVERIFY(shown);
        QStringList texts;
        if (auto *main = qobject_cast<QMainWindow *>(shown))
            for (const QAction *title : main->menuBar()->actions())
                if (title->isVisible() && !title->isSeparator()) texts << title->text();
        for (const QAbstractButton *button : shown->findChildren<QAbstractButton *>())
            texts << button->text();
        for (const QLabel *label : shown->findChildren<QLabel *>()) {
            texts << label->text();
            // Without a field to jump to, Qt shows the "&" itself.
            if (!Mnemonic(label->text()).isNull() && label->textFormat() != Qt::RichText &&
                !(label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
                QVERIFY2(label->buddy(), qPrintable(label->text()));
        }
        for (const QGroupBox *group : shown->findChildren<QGroupBox *>()) texts << group->title();
        QString taken;
        for (const QString &text : texts) {
            const QChar letter = Mnemonic(text);
            if (letter.isNull()) continue;
            QVERIFY2(!taken.contains(letter), qPrintable(QStringLiteral("%1 in %2").arg(text, taken)));
            taken += letter;
        }
        QVERIFY(!taken.isEmpty());
        shown->close();
        if (window == "convert file") delete shown;
    }

    // Every range name stands in the picture in full, in this language, no
    // smaller than the window's text less two points and clear of every other
    // text: measured on what the painter is given to draw, for a score in each
    // range, in a saved picture and in the smallest window.
    void rangeNamesAreLegibleInThePicture_data() {
        QTest::addColumn<int>("system");
        QTest::addColumn<QSizeF>("size");
        for (const BandSystemInfo &system : BandSystems())
            for (const QSizeF size : {ProfilePicture::kSavedSize, QSizeF(460, 260)})
                QTest::addRow("%s, %dx%d", system.key.data(), int(size.width()), int(size.height()))
                    << int(system.id) << size;
    }

    void rangeNamesAreLegibleInThePicture() {
        QFETCH(int, system);
        QFETCH(QSizeF, size);
        QFont font = QApplication::font();
        const int pixels = QFontInfo(font).pixelSize();
        font.setPixelSize(pixels);
        const double smallest = pixels - 2 * 96.0 / 72.0;
        ProfileSettings settings;
        settings.bandSystem = BandSystem(system);
        settings.interval = IntervalSettings{0.9, LevelByPercent(95), false};
        for (double score : {60, 75, 85, 100, 115, 125, 140}) {
            const ScoreProfile profile = MakeProfile(StandardScoreInput{ScaleId::wechsler, score}, settings,
                                                     DesktopWording::instance());
            morvane::testing::TextRecorder recorder(size.toSize());
            QPainter painter(&recorder);
            ProfilePicture(profile, PictureColours::Paper(), font).paint(painter, QRectF(QPointF(), size));
            painter.end();
            const QList<morvane::testing::DrawnText> &texts = recorder.texts();
            QStringList runs;
            for (qsizetype k = 0; k < texts.size(); ++k) {
                const auto &text = texts[k];
                const QString where = QStringLiteral("score %1: \"%2\"").arg(score).arg(text.text);
                runs << text.text.trimmed();
                QVERIFY2(QFontInfo(text.font).pixelSize() >= smallest, qPrintable(where));
                QVERIFY2(QRectF(QPointF(), size).contains(text.box), qPrintable(where));
                for (qsizetype other = 0; other < k; ++other)
                    QVERIFY2(
                        !texts[other].box.adjusted(1, 1, -1, -1).intersects(text.box.adjusted(1, 1, -1, -1)),
                        qPrintable(where + QStringLiteral(" over \"%1\"").arg(texts[other].text)));
            }
            // A line broken after a hyphen joins the next without a space.
            const QString drawn = runs.join(' ').replace(QStringLiteral("- "), QStringLiteral("-"));
            for (const DescriptiveBand &band : BandSystemOf(BandSystem(system)).bands) {
                const QString name = Capitalised(Translated(band.label));
                QVERIFY2(
                    drawn.contains(name),
                    qPrintable(QStringLiteral("score %1: %2 missing from %3").arg(score).arg(name, drawn)));
            }
        }
    }

    // The table of scales in the description lines up however wide the
    // translated names are, and no row wraps.
    void scaleTableLinesUp() {
        DescriptionWindow *window = DescriptionWindow::shown();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QTextDocument *document = window->helpArea()->document();
        const auto columnsOf = [document](int line) {
            const QTextBlock block = document->findBlockByNumber(line - 1);
            const QString text = block.text();
            QList<qreal> columns;
            for (int k = 1; k < text.size(); ++k)
                if (text[k - 1] == '\t' && text[k] != '\t') columns << block.layout()->lineAt(0).cursorToX(k);
            return columns;
        };
        for (int line = 9; line <= 16; ++line)
            QVERIFY2(document->findBlockByNumber(line - 1).layout()->lineCount() == 1,
                     qPrintable(QString::number(line)));
        for (int line = 12; line <= 16; ++line) QCOMPARE(columnsOf(line), columnsOf(11));
        // The heading's last cell stands a tab stop before the ranges, as in English.
        QCOMPARE(columnsOf(9).mid(0, 2), columnsOf(11).mid(0, 2));
    }

    // English comes first when the desktop asks for it, a regional variant
    // falls back to its language, and a language without a translation to
    // the next one the desktop names.
    void languageChoice_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
        QTest::newRow("Swiss German") << QStringList{"de-CH", "de-Latn-CH"} << "de";
        QTest::newRow("Canadian French") << QStringList{"fr-CA"} << "fr";
        QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "";
        QTest::newRow("Portuguese, then Spanish") << QStringList{"pt-BR", "pt", "es"} << "es";
        QTest::newRow("Italian only") << QStringList{"it-IT", "it"} << "";
        QTest::newRow("C locale") << QStringList{"C"} << "";
    }

    void languageChoice() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, chosen);
        QCOMPARE(ChooseLanguage(preferred, {"de", "es", "fr"}), chosen);
    }
};

int main(int argc, char **argv) {
    MorvaneApplication app(argc, argv);
    // The profile window's remembered choices (no interval) apart from
    // those of the other tests, which may run at the same time.
    QCoreApplication::setOrganizationName(QStringLiteral("MorvaneTranslationTest"));
    TranslationTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "translation_test.moc"
