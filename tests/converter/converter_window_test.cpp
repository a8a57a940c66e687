// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest>
#include <memory>

#include "converter/converter_window.h"
#include "tests/support/widget_test_support.h"
#include "ui/canvas.h"

using namespace morvane;
using morvane::testing::AlertRecorder;
using morvane::testing::Press;
using morvane::testing::Type;

namespace {

// The fields in tab order. The tab test walks this order and the expected texts of the conversion
// tests are listed in it, so a change here changes the meaning of those lists.
const QStringList kFieldNames{"rawFld",      "rawmeanFld", "rawsdFld", "zFld",          "tFld",
                              "wechslerFld", "nceFld",     "greFld",   "percentileFld", "agctFld"};
// The fields that a key in rawFld empties: the standard scores, without the raw score's mean and
// SD.
const QStringList kStandardNames{"zFld",   "tFld",          "wechslerFld", "nceFld",
                                 "greFld", "percentileFld", "agctFld"};

}  // namespace

// Drives the converter window as a user would, with keys, clicks and input method text, and reads
// the results from its fields. Each test or data row gets a new window and a new alert recorder,
// so beeps and messages are counted from zero. Tests that need a state typing cannot reach set the
// field texts directly, which passes by the keystroke rule. The conversion and key tests lean on
// the window's record of a finished conversion, because it changes what later keys do.
class ConverterWindowTest : public QObject {
    Q_OBJECT

private:
    // Set by init and stale once cleanup has deleted the window, so it may be used only within a
    // test.
    ConverterWindow *window = nullptr;
    std::unique_ptr<AlertRecorder> alerts;

    QWidget *form() const { return window->centralWidget(); }
    template <typename T = QWidget>
    T *control(const QString &name) const {
        // The lookup needs both the name and the type to match. A miss ends the whole run at once,
        // so callers can use the result without a null check.
        T *found = form()->findChild<T *>(name);
        if (!found) qFatal("no control named %s", qPrintable(name));
        return found;
    }
    QLineEdit *field(const QString &name) const { return control<QLineEdit>(name); }
    // Visibility is judged relative to the form, so the answer does not depend on whether the
    // window itself is on screen.
    bool rangeLabelShown() const { return control<QLabel>("boundtext")->isVisibleTo(form()); }

    // setText sends no key events, so texts that the keystroke rule would refuse get in and no key
    // clears another field on the way.
    void fillEveryField(const QString &text) {
        for (const QString &name : kFieldNames) field(name)->setText(text);
    }

    void clickCalculate() { QTest::mouseClick(control<QPushButton>("CalculateBtn"), Qt::LeftButton); }

    // Leaves the window as a user does after pressing Calculate: its fields
    // hold a finished conversion.
    void finishAConversion() {
        field("wechslerFld")->setText("100");
        clickCalculate();
        QVERIFY(window->conversionFinished());
    }

private slots:
    void initTestCase() { morvane::testing::QuietOffscreenWarnings(); }

    // The recorder is in place before the window appears, so it also catches what the window does
    // while opening. The wait matters because QApplication::focusWidget() is null until the window
    // is active, and many tests read it.
    void init() {
        alerts = std::make_unique<AlertRecorder>();
        window = ConverterWindow::shown();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // Unexpected dialogs are checked while the recorder still exists, and the recorder outlives
    // the window so that it also covers the window's closing.
    void cleanup() {
        QVERIFY2(alerts->unexpectedDialogs.isEmpty(), qPrintable(alerts->unexpectedDialogs.join(", ")));
        delete ConverterWindow::existing();
        alerts.reset();
    }

    void controlsSitInTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("visible");

        // Position and size are in pixels within the form. Rows for fields leave the text out,
        // because fields are checked to be empty instead of compared with it.
        const auto row = [](const char *name, const char *kind, QRect place, const char *text = "",
                            bool visible = true) {
            QTest::newRow(name) << QString(name) << QString(kind) << place << QString(text) << visible;
        };
        row("Rectangle1", "QWidget", {50, 85, 430, 75});
        row("rawFld", "QLineEdit", {70, 105, 80, 22});
        row("rawmeanFld", "QLineEdit", {226, 105, 80, 22});
        row("rawsdFld", "QLineEdit", {380, 105, 80, 22});
        row("rawTxt", "QLabel", {70, 128, 80, 20}, "raw score");
        row("rawmeanTxt", "QLabel", {216, 128, 100, 20}, "raw score mean");
        row("rawsdTxt", "QLabel", {370, 128, 100, 20}, "raw score sd");
        row("ClearBtn", "QPushButton", {417, 390, 70, 30}, "Clear");
        row("zFld", "QLineEdit", {70, 197, 80, 22});
        row("tFld", "QLineEdit", {226, 197, 80, 22});
        row("wechslerFld", "QLineEdit", {380, 197, 80, 22});
        row("nceFld", "QLineEdit", {70, 259, 80, 22});
        row("greFld", "QLineEdit", {226, 259, 80, 22});
        row("CalculateBtn", "QPushButton", {45, 390, 80, 30}, "Calculate");
        row("Canvas1", "morvane::Canvas", {11, 3, 510, 36});
        row("StaticText1", "QLabel", {70, 219, 80, 20}, "z score");
        row("StaticText2", "QLabel", {226, 219, 80, 20}, "T score");
        row("StaticText3", "QLabel", {380, 219, 80, 20}, "Wechsler IQ");
        row("StaticText4", "QLabel", {70, 281, 80, 20}, "NCE score");
        row("StaticText5", "QLabel", {226, 281, 80, 20}, "CEEB score");
        row("percentileFld", "QLineEdit", {226, 320, 80, 22});
        row("percentileTxt", "QLabel", {226, 343, 80, 20}, "Percentile");
        row("Canvas2", "morvane::Canvas", {250, 388, 32, 32});
        row("cTxt", "QLabel", {11, 35, 510, 20}, "A standard-score converter by the Morvane authors");
        row("StaticText6", "QLabel", {380, 281, 80, 20}, "AGCT score");
        row("agctFld", "QLineEdit", {380, 259, 80, 22});
        // The range label has its text from the start but stays hidden until a conversion holds a
        // score at a limit.
        row("boundtext", "QLabel", {380, 320, 100, 28}, "* held at the scale's limit", false);
    }

    void controlsSitInTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(bool, visible);

        QWidget *widget = control(name);
        // The kind is compared by meta-object name, so a class in a namespace has to be written in
        // full, as morvane::Canvas. A subclass passes as well.
        QVERIFY(widget->inherits(kind.toLatin1()));
        // Mapping to the form gives the same coordinates whether the widget is a direct child or
        // sits inside another one.
        QCOMPARE(widget->mapTo(form(), QPoint(0, 0)), place.topLeft());
        QCOMPARE(widget->size(), place.size());
        QCOMPARE(widget->isVisibleTo(form()), visible);
        if (auto *label = qobject_cast<QLabel *>(widget)) QCOMPARE(label->text(), text);
        if (auto *button = qobject_cast<QPushButton *>(widget)) QCOMPARE(button->text(), text);
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) QVERIFY(edit->text().isEmpty());
    }

    void contentAreaIsFixed() {
        QCOMPARE(form()->size(), QSize(535, 445));
        // Equal minimum and maximum sizes are what keep the user from resizing the window, on
        // which the fixed places of the controls depend.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->windowTitle(), QString("Morvane"));
    }

    void noTextIsClipped() {
        for (QLabel *label : form()->findChildren<QLabel *>()) {
            const QFontMetrics metrics(label->font());
            // A wrapping label may be narrower than its text, so its height at the given width is
            // what has to fit. Other labels must fit on one line.
            if (label->wordWrap()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
            } else {
                QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->text()));
                QVERIFY2(metrics.height() <= label->height(), qPrintable(label->text()));
            }
        }
        for (QPushButton *button : form()->findChildren<QPushButton *>()) {
            const QFontMetrics metrics(button->font());
            QVERIFY2(metrics.horizontalAdvance(button->text()) + 8 <= button->width(),
                     qPrintable(button->text()));
        }
        // The widest texts a conversion writes.
        for (const QString &name : kFieldNames) {
            QLineEdit *edit = field(name);
            // The room is the field's width less the frame on both sides and 4 pixels more. With a
            // frame of 2 pixels, a field of 80 has 80 - 4 - 4 = 72 pixels for the text.
            const int room = edit->width() - 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
            QVERIFY2(QFontMetrics(edit->font()).horizontalAdvance("+6.99*") <= room, qPrintable(name));
            QVERIFY2(QFontMetrics(edit->font()).height() <= edit->height() - 4, qPrintable(name));
        }
    }

    // Ten presses from rawFld must visit the other nine fields and come back to it. If a button or
    // canvas took a tab stop, its name would turn up in the list and shift the rest.
    void tabWalksTheScoreFieldsOnly() {
        QCOMPARE(QApplication::focusWidget(), field("rawFld"));
        QStringList forward;
        for (int step = 0; step < kFieldNames.size(); ++step) {
            Press(QApplication::focusWidget(), '\t');
            forward << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(forward, QStringList(kFieldNames.mid(1)) << "rawFld");

        QStringList backward;
        for (int step = 0; step < kFieldNames.size(); ++step) {
            // Qt delivers Shift+Tab as a key of its own, Key_Backtab with Shift held, not as
            // Key_Tab.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << QApplication::focusWidget()->objectName();
        }
        // Going back from rawFld wraps to agctFld first and ends on rawFld, which is exactly the
        // tab order reversed.
        QStringList reversed(kFieldNames.rbegin(), kFieldNames.rend());
        QCOMPARE(backward, reversed);
    }

    void fieldsAreNamedForScreenReaders() {
        for (QLabel *label : form()->findChildren<QLabel *>()) {
            // A label without a buddy, or whose buddy is no line edit, names no field and is
            // passed over.
            auto *edit = qobject_cast<QLineEdit *>(label->buddy());
            if (!edit) continue;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edit);
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name), label->text());
        }
        // This covers the fields that no label is tied to, which the loop above cannot reach.
        for (const QString &name : kFieldNames)
            QVERIFY2(!field(name)->accessibleName().isEmpty(), qPrintable(name));
        for (const char *name : {"CalculateBtn", "ClearBtn", "boundtext", "Canvas2"})
            QVERIFY2(!control(name)->accessibleName().isEmpty(), name);
    }

    // The tested field starts with "12" and every other field with "1"; the
    // range label starts shown.
    void keystrokes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QStringList>("cleared");
        QTest::addColumn<bool>("rangeLabel");

        const QStringList none;
        // The fields that Backspace or Delete empties after a conversion, when pressed in the
        // named field: the nine others.
        const auto othersThan = [](const QString &name) {
            QStringList others = kFieldNames;
            others.removeAll(name);
            return others;
        };

        // These fields take whole scores only. Typing "5." after "12" leaves "125" and one beep,
        // as the digit is kept and the point refused.
        for (const char *name : {"tFld", "wechslerFld", "nceFld", "greFld", "percentileFld"}) {
            QTest::addRow("%s takes digits", name) << name << false << "5"
                                                   << "125" << 0 << none << true;
            QTest::addRow("%s refuses the point", name) << name << false << "5."
                                                        << "125" << 1 << none << true;
            QTest::addRow("%s refuses the minus", name) << name << false << "-"
                                                        << "12" << 1 << none << true;
        }
        for (const char *name : {"rawFld", "rawmeanFld", "rawsdFld", "agctFld"}) {
            QTest::addRow("%s takes the point", name) << name << false << ".5"
                                                      << "12.5" << 0 << none << true;
            QTest::addRow("%s refuses the minus", name) << name << false << "-"
                                                        << "12" << 1 << none << true;
        }
        // The rule judges single characters, not the number they form, so "-.5-." goes in without
        // a beep although the result is no number.
        QTest::newRow("zFld takes signs and points anywhere") << "zFld" << false << "-.5-."
                                                              << "12-.5-." << 0 << none << true;
        // The six characters typed are refused one by one, which gives six beeps and leaves "12"
        // as it was.
        for (const QString &name : kFieldNames) {
            QTest::addRow("%s refuses blanks, signs, commas, letters, non-ASCII", qPrintable(name))
                << name << false << QString::fromUtf8(" +,aé€") << "12" << 6
                << (name == "rawFld" ? QStringList() : none) << true;
            QTest::addRow("%s lets navigation keys through", qPrintable(name)) << name << false << "<^>$"
                                                                               << "12" << 0 << none << true;
        }
        QTest::newRow("backspace before a conversion edits only") << "zFld" << false << "\b"
                                                                  << "1" << 0 << none << true;
        // The ^ moves the cursor to the start, so Delete removes the 1 and leaves "2".
        QTest::newRow("delete before a conversion edits only") << "tFld" << false << "^\x7f"
                                                               << "2" << 0 << none << true;
        // After a conversion a digit leaves the other fields alone, unlike Backspace and Delete.
        // rawFld is the exception.
        QTest::newRow("digit after a conversion clears nothing") << "zFld" << true << "3"
                                                                 << "123" << 0 << none << true;
        // Changing one score makes the converted ones out of date, so the nine others are emptied
        // and the range label goes with them.
        QTest::newRow("backspace in wechslerFld after a conversion")
            << "wechslerFld" << true << "\b"
            << "1" << 0 << othersThan("wechslerFld") << false;
        // The key itself counts, not its effect: Delete at the end of the text removes nothing and
        // still empties the other fields.
        QTest::newRow("delete at the end of tFld after a conversion")
            << "tFld" << true << "\x7f"
            << "12" << 0 << othersThan("tFld") << false;
        // In agctFld, as in the raw mean and SD fields, the others are emptied but the range label
        // stays.
        QTest::newRow("backspace in agctFld keeps the range label")
            << "agctFld" << true << "\b"
            << "1" << 0 << othersThan("agctFld") << true;
        QTest::newRow("backspace in rawmeanFld after a conversion")
            << "rawmeanFld" << true << "\b"
            << "1" << 0 << othersThan("rawmeanFld") << true;
        QTest::newRow("delete in rawsdFld after a conversion") << "rawsdFld" << true << "^\x7f"
                                                               << "2" << 0 << othersThan("rawsdFld") << true;
        // In rawFld Backspace needs no finished conversion to empty the standard scores. The mean
        // and the SD are kept, as they can serve for the next raw score.
        QTest::newRow("backspace in rawFld always clears the scales") << "rawFld" << false << "\b"
                                                                      << "1" << 0 << kStandardNames << true;
        QTest::newRow("any key in rawFld after a conversion clears the scales")
            << "rawFld" << true << "7"
            << "127" << 0 << kStandardNames << true;
        // A modifier pressed alone is not yet a keystroke, so it must not cost the user the
        // converted scores.
        QTest::newRow("Shift, Ctrl, Alt, Meta and AltGr alone in rawFld after a conversion")
            << "rawFld" << true << QString::fromUtf8("⇧⌃⌥⌘⇮") << "12" << 0 << none << true;
        // A combination does count as a key, even one that leaves the text unchanged.
        QTest::newRow("Ctrl+C in rawFld after a conversion is still a key")
            << "rawFld" << true << QString::fromUtf8("©") << "12" << 0 << kStandardNames << true;
        // The clearing does not depend on whether the key is accepted: the x beeps, "12" stays and
        // the scales are emptied all the same.
        QTest::newRow("even a refused key in rawFld after a conversion")
            << "rawFld" << true << "x"
            << "12" << 1 << kStandardNames << true;
    }

    void keystrokes() {
        QFETCH(QString, name);
        QFETCH(bool, finished);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, beeps);
        QFETCH(QStringList, cleared);
        QFETCH(bool, rangeLabel);

        // The conversion comes first because it writes into the fields. Filling them afterwards
        // leaves known texts while the window still counts the conversion as finished.
        if (finished) finishAConversion();
        fillEveryField("1");
        QLineEdit *edit = field(name);
        // setText leaves the cursor at the end, so the keys that follow are added after "12".
        edit->setText("12");
        edit->setFocus();
        // The label is shown by hand so that a key that hides it can be told from one that leaves
        // it alone.
        control("boundtext")->show();

        Type(edit, keys);

        QCOMPARE(edit->text(), text);
        QCOMPARE(alerts->beeps, beeps);
        for (const QString &other : kFieldNames) {
            if (other == name) continue;
            QCOMPARE(field(other)->text(), cleared.contains(other) ? QString() : QString("1"));
        }
        QCOMPARE(rangeLabelShown(), rangeLabel);
        // Keys never change this state, even those that empty the fields, so the clearing rules
        // stay in force for the next key.
        QCOMPARE(window->conversionFinished(), finished);
    }

    // The keypad's Delete arrives with an extra modifier, so a comparison of key and modifiers
    // together would miss it.
    void keypadDeleteCountsAsDelete() {
        finishAConversion();
        fillEveryField("1");
        QTest::keyClick(field("nceFld"), Qt::Key_Delete, Qt::KeypadModifier);
        QCOMPARE(field("zFld")->text(), QString());
        QCOMPARE(alerts->beeps, 0);
    }

    // The keystroke rule would refuse the letters and the minus in tFld, but the paste shortcut
    // passes and its text goes in unchanged and without a beep.
    void pastedTextPassesNoFilter() {
        QApplication::clipboard()->setText("abc-1");
        field("tFld")->setFocus();
        QTest::keyClick(field("tFld"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field("tFld")->text(), QString("abc-1"));
        QCOMPARE(alerts->beeps, 0);
    }

    // An input method's text is typed, not pasted: the keystroke rule judges
    // every character, and one it refuses refuses the lot with a beep.
    void inputMethodTextIsTyped_data() {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits") << "tFld"
                                << "55"
                                << "55";
        QTest::newRow("a minus where one is taken") << "zFld"
                                                    << "-1.5"
                                                    << "-1.5";
        // The 5 alone would be accepted, but the refused minus drops the whole commit and the
        // field stays empty.
        QTest::newRow("a minus where none is") << "tFld"
                                               << "-5"
                                               << "";
        // Unicode counts these characters as digits, and so would QChar::isDigit. The fields take
        // 0 to 9 in ASCII alone.
        QTest::newRow("full-width digits") << "wechslerFld"
                                           << "１００"
                                           << "";
        QTest::newRow("Arabic-Indic digits") << "wechslerFld"
                                             << "١٠٠"
                                             << "";
        QTest::newRow("a letter among digits") << "rawFld"
                                               << "4a2"
                                               << "";
        QTest::newRow("spaces around") << "rawFld"
                                       << " 42 "
                                       << "";
        QTest::newRow("a line break") << "rawFld"
                                      << "4\n"
                                      << "";
    }

    void inputMethodTextIsTyped() {
        QFETCH(QString, fieldName);
        QFETCH(QString, committed);
        QFETCH(QString, shown);
        QInputMethodEvent commit;
        commit.setCommitString(committed);
        field(fieldName)->setFocus();
        QApplication::sendEvent(field(fieldName), &commit);
        QCOMPARE(field(fieldName)->text(), shown);
        // A refused commit beeps once however many of its characters are at fault: " 42 " has two
        // blanks and gives one beep.
        QCOMPARE(alerts->beeps, shown.isEmpty() ? 1 : 0);
    }

    // The Return at the end of the SD does the work of Calculate. (130 - 100) / 15 is a z of 2,
    // which is shown with its sign as +2.0 and lies at percentile 98.
    void returnInAFieldCalculates() {
        Type(field("rawFld"), "130");
        Type(field("rawmeanFld"), "100");
        Type(field("rawsdFld"), "15\r");
        QCOMPARE(field("zFld")->text(), QString("+2.0"));
        QCOMPARE(field("percentileFld")->text(), QString("98"));
        QCOMPARE(alerts->beeps, 0);
    }

    // Typed through the keyboard, converted with a click on Calculate.
    void conversions_data() {
        QTest::addColumn<QStringList>("typed");  // "field=keys"
        QTest::addColumn<QStringList>("shown");  // the ten texts afterwards, in tab order
        QTest::addColumn<bool>("rangeLabel");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");

        // A z of 2 gives T 50 + 2 × 10 = 70, Wechsler 100 + 2 × 15 = 130, CEEB 500 + 2 × 100 = 700
        // and AGCT 100 + 2 × 20 = 140.
        QTest::newRow("raw score") << QStringList{"rawFld=130", "rawmeanFld=100", "rawsdFld=15"}
                                   << QStringList{"130", "100", "15",  "+2.0", "70",
                                                  "130", "92",  "700", "98",   "140"}
                                   << false << ""
                                   << "rawsdFld";
        // 145 is a z of 3. NCE would be about 113 and is held at 99 with a star, while CEEB lands
        // exactly on 800 and gets none. One starred score is enough to show the range label.
        QTest::newRow("Wechsler IQ held scales")
            << QStringList{"wechslerFld=145"}
            << QStringList{"", "", "", "+3.0", "80", "145", "99*", "800", "99*", "160"} << true << ""
            << "wechslerFld";
        // A refused conversion leaves the fields as they were typed, so the z stays "1" and is not
        // rewritten with sign and decimals.
        QTest::newRow("percentile out of range") << QStringList{"zFld=1", "percentileFld=100"}
                                                 << QStringList{"", "", "", "1", "", "", "", "", "100", ""}
                                                 << false << "Percentile scores must range from 1 to 99."
                                                 << "percentileFld";
        // The point is refused and the 5 erased again, and the second Backspace meets an empty
        // field. A field that was typed in but is empty counts as no input.
        QTest::newRow("typed and erased T asks for input")
            << QStringList{"tFld=5.", "tFld=\b\b"} << QStringList{"", "", "", "", "", "", "", "", "", ""}
            << false
            << "Enter all 3 raw scores to calculate standard scores. Or, "
               "enter 1 standard score to convert to other standard scores."
            << "tFld";
        // The z is typed last, so the focus has to move from zFld to the SD at fault. With the
        // three raw fields filled, the SD is reported although a usable z is there too.
        QTest::newRow("zero raw sd") << QStringList{"rawFld=130", "rawmeanFld=100", "rawsdFld=0", "zFld=1"}
                                     << QStringList{"130", "100", "0", "1", "", "", "", "", "", ""} << false
                                     << "The raw score sd must be greater than 0."
                                     << "rawsdFld";
    }

    void conversions() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        QFETCH(bool, rangeLabel);
        QFETCH(QString, message);
        QFETCH(QString, focus);

        for (const QString &entry : typed) {
            // The part before the first = names the field, and what follows is typed key by key,
            // control characters included.
            const QString name = entry.section('=', 0, 0);
            field(name)->setFocus();
            Type(field(name), entry.section('=', 1));
        }
        clickCalculate();

        QStringList texts;
        for (const QString &name : kFieldNames) texts << field(name)->text();
        QCOMPARE(texts, shown);
        QCOMPARE(rangeLabelShown(), rangeLabel);
        QCOMPARE(alerts->messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // A conversion that ends in a message does not count as finished, so the key rules for a
        // finished one do not start to apply.
        QCOMPARE(window->conversionFinished(), message.isEmpty());
    }

    // Exact halves that binary arithmetic used to miss, rounded away from
    // zero, and a z of exactly -3 that is on the CEEB floor, not beyond it;
    // pasted, as the fields' keystroke rule keeps to whole scores.
    void exactHalves_data() {
        QTest::addColumn<QStringList>("pasted");  // "field=text"
        QTest::addColumn<QStringList>("shown");   // the ten texts afterwards, in tab order
        QTest::addColumn<bool>("rangeLabel");

        // 1.1 / 20 is exactly 0.055, which rounds up to 0.06, and CEEB 505.5 becomes 506. A binary
        // fraction just below the half would give 0.05 or 505.
        QTest::newRow("AGCT 101.1 is z 0.055")
            << QStringList{"agctFld=101.1"}
            << QStringList{"", "", "", "+0.06", "51", "101", "51", "506", "52", "101"} << false;
        // The z of -0.855 rounds away from zero to -0.86. CEEB is 414.5 and positive, so it goes
        // up to 415.
        QTest::newRow("T 41.45 is z -0.855")
            << QStringList{"tFld=41.45"}
            << QStringList{"", "", "", "-0.86", "41", "87", "32", "415", "20", "83"} << false;
        QTest::newRow("T 58.55 is z 0.855")
            << QStringList{"tFld=58.55"}
            << QStringList{"", "", "", "+0.86", "59", "113", "68", "586", "80", "117"} << false;
        // The typed score is rounded as well, 37.5 to 38. The others are worked out from the exact
        // value: z is -62.5 / 15, shown as -4.17, and not the -4.13 that 38 would give.
        QTest::newRow("Wechsler 37.5")
            << QStringList{"wechslerFld=37.5"}
            << QStringList{"", "", "", "-4.17", "8", "38", "1*", "200*", "1*", "17"} << true;
        QTest::newRow("NCE 26.5") << QStringList{"nceFld=26.5"}
                                  << QStringList{"", "", "", "-1.12", "39", "83", "27", "388", "13", "78"}
                                  << false;
        QTest::newRow("CEEB 244.5") << QStringList{"greFld=244.5"}
                                    << QStringList{"", "", "", "-2.56", "24", "62", "1*", "245", "1*", "49"}
                                    << true;
        // 6.3 / 5.6 is exactly 1.125, so z, CEEB at 612.5 and AGCT at 122.5 are three halves at
        // once, rounded to 1.13, 613 and 123.
        QTest::newRow("raw z 1.125") << QStringList{"rawFld=50.3", "rawmeanFld=44.0", "rawsdFld=5.6"}
                                     << QStringList{"50.3", "44.0", "5.6", "+1.13", "61",
                                                    "117",  "74",   "613", "87",    "123"}
                                     << false;
        // -35.4 / 11.8 is exactly -3, so CEEB is 200 without a star. The range label is shown all
        // the same, because NCE and percentile are held at 1.
        QTest::newRow("raw on the CEEB floor")
            << QStringList{"rawFld=58", "rawmeanFld=93.4", "rawsdFld=11.8"}
            << QStringList{"58", "93.4", "11.8", "-3.0", "20", "55", "1*", "200", "1*", "40"} << true;
    }

    void exactHalves() {
        QFETCH(QStringList, pasted);
        QFETCH(QStringList, shown);
        QFETCH(bool, rangeLabel);
        for (const QString &entry : pasted) field(entry.section('=', 0, 0))->setText(entry.section('=', 1));
        clickCalculate();
        QStringList texts;
        for (const QString &name : kFieldNames) texts << field(name)->text();
        QCOMPARE(texts, shown);
        QCOMPARE(rangeLabelShown(), rangeLabel);
        QCOMPARE(alerts->messages, QStringList());
    }

    void clearEmptiesTheForm() {
        Type(field("zFld"), "6.99");
        clickCalculate();
        QVERIFY(rangeLabelShown());
        // The focus is moved away from the fields' start so that finding it on rawFld later shows
        // that Clear put it there.
        field("tFld")->setFocus();

        QTest::mouseClick(control<QPushButton>("ClearBtn"), Qt::LeftButton);

        for (const QString &name : kFieldNames) QVERIFY2(field(name)->text().isEmpty(), qPrintable(name));
        QVERIFY(!rangeLabelShown());
        QCOMPARE(QApplication::focusWidget(), field("rawFld"));
        QVERIFY(!window->conversionFinished());

        // The finished conversion no longer counts for the key rules.
        field("tFld")->setText("5");
        field("zFld")->setText("1");
        // If Clear had left the conversion marked as finished, this Backspace would empty tFld.
        // The 5 that stays shows that the mark is gone.
        Press(field("zFld"), '\b');
        QCOMPARE(field("tFld")->text(), QString("5"));

        // And an empty form asks for input again.
        QTest::mouseClick(control<QPushButton>("ClearBtn"), Qt::LeftButton);
        clickCalculate();
        // The count of one also confirms that the first conversion, with its scores held at the
        // limits, raised no message.
        QCOMPARE(alerts->messages.size(), 1);
        QVERIFY(alerts->messages.front().startsWith("Enter all 3 raw scores"));
    }

    // The fields are emptied by hand while the conversion still counts as finished and the label
    // is shown. Clear must reset both even when it finds no text to remove.
    void clearOnAnEmptyFormStillResets() {
        finishAConversion();
        fillEveryField("");
        control("boundtext")->show();
        QTest::mouseClick(control<QPushButton>("ClearBtn"), Qt::LeftButton);
        QVERIFY(!window->conversionFinished());
        QVERIFY(!rangeLabelShown());
        QCOMPARE(QApplication::focusWidget(), field("rawFld"));
    }
};

QTEST_MAIN(ConverterWindowTest)
#include "converter_window_test.moc"
