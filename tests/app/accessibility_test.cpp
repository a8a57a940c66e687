// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "about/about_window.h"
#include "about/description_window.h"
#include "app/application.h"
#include "converter/converter_window.h"
#include "tests/support/menu_words.h"
#include "tests/support/widget_test_support.h"

using namespace morvane;
using morvane::testing::AlertRecorder;
using morvane::testing::Type;

namespace {

// Reads the program's widgets through Qt's accessibility interfaces, as a screen reader does, and
// compares roles, names, actions, menus and spoken results with what a user should hear. The
// helpers at the top turn widgets and the menu bar into plain strings for the tests to compare. A
// new AlertRecorder is made before each test, and cleanup checks it for unexpected dialogs before
// it deletes the description and converter windows. The about window is not deleted between tests.
QAccessibleInterface *Accessible(QObject *object) { return QAccessible::queryAccessibleInterface(object); }

// Asks for the text anew on each call, so a test can compare it before and after a step. The
// widget must exist, as the interface is used unchecked.
QString Description(QWidget *widget) { return Accessible(widget)->text(QAccessible::Description); }

// The menu bar as a screen reader walks it: "File: Print…, Quit" for each
// menu, a separator as "—" and an item without a name as "?".
QStringList MenusAsRead(QMenuBar *bar) {
    QStringList menus;
    QAccessibleInterface *barInterface = Accessible(bar);
    for (int m = 0; m < barInterface->childCount(); ++m) {
        QAccessibleInterface *title = barInterface->child(m);
        QStringList items;
        // A title without a popup leaves this null; the inner loop is then skipped and the menu
        // reads as its name and a colon with nothing after it.
        QAccessibleInterface *popup = title->childCount() ? title->child(0) : nullptr;
        for (int k = 0; popup && k < popup->childCount(); ++k) {
            QAccessibleInterface *item = popup->child(k);
            const QString name = item->text(QAccessible::Name);
            // The role is asked first, so a separator without a name reads as a line and not as
            // "?". A nameless item stays in the list, where it makes the comparison fail instead
            // of passing unnoticed.
            items << (item->role() == QAccessible::Separator ? QStringLiteral("—")
                      : name.isEmpty()                       ? QStringLiteral("?")
                                                             : name);
        }
        const QString name = title->text(QAccessible::Name);
        menus << (name.isEmpty() ? QStringLiteral("?") : name) + QStringLiteral(": ") + items.join(", ");
    }
    return menus;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AlertRecorder> alerts;

    // The match is by object name, and a name that no field carries gives null, so callers must
    // spell it exactly.
    static QLineEdit *field(const char *name) {
        return ConverterWindow::shown()->findChild<QLineEdit *>(name);
    }

private slots:
    void initTestCase() {
        morvane::testing::QuietOffscreenWarnings();
        AboutWindow::shown()->splashTimer()->stop();
    }

    void init() { alerts = std::make_unique<AlertRecorder>(); }

    void cleanup() {
        // Checked while the recorder still holds the list, which the reset below throws away.
        QVERIFY2(alerts->unexpectedDialogs.isEmpty(), qPrintable(alerts->unexpectedDialogs.join(", ")));
        delete DescriptionWindow::existing();
        delete ConverterWindow::existing();
        // Released last, so that the recorder is still in place while the windows are deleted.
        alerts.reset();
    }

    // The program's own widgets, which Qt alone would show as nameless panels.
    void rolesNamesAndActions_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("object");  // empty: the window itself
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("actions");

        // The window itself can only be given the focus, the drawings offer no action at all, and
        // the information icon can be pressed.
        QTest::newRow("about window") << "about"
                                      << "" << int(QAccessible::Dialog) << "About Morvane"
                                      << QStringList{QAccessibleActionInterface::setFocusAction()};
        QTest::newRow("about title") << "about"
                                     << "Canvas1" << int(QAccessible::Graphic) << "Morvane" << QStringList();
        QTest::newRow("about icon") << "about"
                                    << "Canvas2" << int(QAccessible::Graphic) << "Morvane icon"
                                    << QStringList();
        QTest::newRow("converter banner")
            << "converter"
            << "Canvas1" << int(QAccessible::Graphic) << "Morvane" << QStringList();
        // Both windows have a "Canvas2": a picture in the about window, a button here. The window
        // column decides which one is looked up.
        QTest::newRow("information icon") << "converter"
                                          << "Canvas2" << int(QAccessible::Button) << "Description"
                                          << QStringList{QAccessibleActionInterface::pressAction()};
    }

    void rolesNamesAndActions() {
        QFETCH(QString, window);
        QFETCH(QString, object);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QStringList, actions);

        // The cast gives both branches a common type; two pointers to different window classes
        // would not compile in one conditional.
        QWidget *top =
            window == "about" ? static_cast<QWidget *>(AboutWindow::instance()) : ConverterWindow::shown();
        QWidget *widget = object.isEmpty() ? top : top->findChild<QWidget *>(object);
        QVERIFY(widget);
        QAccessibleInterface *accessible = Accessible(widget);
        QCOMPARE(int(accessible->role()), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        // A widget without actions may have no action interface at all. That counts as an empty
        // list, which is what the rows for the drawings expect.
        QAccessibleActionInterface *acting = accessible->actionInterface();
        QCOMPARE(acting ? acting->actionNames() : QStringList(), actions);
    }

    void pressingTheInformationIconOpensTheDescription() {
        ConverterWindow *converter = ConverterWindow::shown();
        ShowInFront(converter);
        // Activation arrives through events, so it has to be waited for; the check at the end is
        // about the active window changing from this one.
        QVERIFY(QTest::qWaitForWindowActive(converter));
        // Pressed through the accessibility interface and not with a mouse click, since that is
        // the path assistive software takes.
        Accessible(converter->findChild<QWidget *>("Canvas2"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // The window must exist as soon as the action returns, but it becomes active only once
        // events have run, hence the retrying comparison.
        QVERIFY(DescriptionWindow::existing());
        QTRY_COMPARE(QApplication::activeWindow(), DescriptionWindow::existing());
    }

    // Only what the menus show: no nameless entries for the untitled menus and
    // items, and the line in the Edit menu as a separator.
    void menusReadAsTheyShow() {
        QStringList heard;
        for (QStringList words : morvane::testing::EnglishMenus()) {
            // The shared list is written as the menus define it, with mnemonic marks and "-" for a
            // line. A list of "&File", "&Open", "-", "&Quit" turns into "File: Open, —, Quit".
            words.replaceInStrings(QStringLiteral("&"), QString());
            // Anchored at both ends, so a hyphen inside an item's words is left alone.
            words.replaceInStrings(QRegularExpression(QStringLiteral("^-$")), QStringLiteral("—"));
            // Takes the title out of the list, so that the join below covers the items only.
            const QString title = words.takeFirst();
            heard << title + QStringLiteral(": ") + words.join(QStringLiteral(", "));
        }
        QCOMPARE(MenusAsRead(ConverterWindow::shown()->menuBar()), heard);
    }

    // The result line becomes the description of the field the user pressed
    // Return in, which screen readers speak; it goes when the focus moves on,
    // and with Clear.
    void theResultIsSpokenInTheFocusedField() {
        ConverterWindow *converter = ConverterWindow::shown();
        ShowInFront(converter);
        QVERIFY(QTest::qWaitForWindowActive(converter));
        field("wechslerFld")->setFocus();
        Type(field("wechslerFld"), "130\r");
        // With a mean of 100 and a deviation of 15, 130 is z = (130 − 100) / 15 = +2.0. The others
        // follow from it: T 50 + 10 × 2 = 70, CEEB 500 + 100 × 2 = 700, AGCT 100 + 20 × 2 = 140.
        QCOMPARE(Description(field("wechslerFld")),
                 QString("Wechsler IQ 130: z +2.0, T 70, NCE 92, CEEB 700, AGCT 140, percentile 98"));
        // The other fields must stay without a description, or a reader moving through the form
        // would hear the same result again.
        for (QLineEdit *other : converter->findChildren<QLineEdit *>())
            if (other != field("wechslerFld"))
                QVERIFY2(Description(other).isEmpty(), qPrintable(other->objectName()));

        // Tab moves the focus on, which has to take the description away from the field just left.
        Type(field("wechslerFld"), "\t");
        QVERIFY(Description(field("wechslerFld")).isEmpty());

        // Every field is filled now, so the percentile, the last scale, is the input.
        Type(field("nceFld"), "\r");
        // Only the start is compared: it shows which scale was taken as the input, without tying
        // the test to the figures that follow.
        QVERIFY(Description(field("nceFld")).startsWith("percentile 98: z "));
        converter->onClear();
        QVERIFY(Description(field("nceFld")).isEmpty());
    }
};

int main(int argc, char **argv) {
    // Created before the test object and any window, as Qt widgets need a running application
    // object.
    MorvaneApplication app(argc, argv);
    AccessibilityTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
