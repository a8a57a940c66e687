// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>
#include <memory>

#include "about/about_window.h"
#include "about/description_window.h"
#include "app/application.h"
#include "app/menu.h"
#include "converter/converter_window.h"
#include "tests/support/menu_words.h"
#include "tests/support/widget_test_support.h"

using namespace morvane;
using morvane::testing::AlertRecorder;

namespace {

// Presses the program's shortcuts and checks what the user then sees: a window in front, a window
// gone, an empty form or an open menu. PressKeys looks for its target again before each key, so in
// "Alt+W, D" the first key opens a menu and the second goes to that menu. Every row of keys()
// starts from a converter with a finished conversion, with the description in front of it where
// the row asks for that. cleanup closes open menus and deletes both windows, so the next row
// starts with new ones.
QLineEdit *Field(const char *name) { return ConverterWindow::shown()->findChild<QLineEdit *>(name); }

// Sends each key of the sequence where a user's keyboard would: to an open
// menu, else to the focused widget.
void PressKeys(QWidget *window, const QKeySequence &keys) {
    for (int k = 0; k < keys.count(); ++k) {
        QWidget *target = QApplication::activePopupWidget();
        if (!target) target = QApplication::focusWidget();
        // With neither a menu open nor a widget focused, the window itself takes the key.
        if (!target) target = window;
        const QKeyCombination key = keys[k];
        // One combination carries both the key and its modifiers: "Alt+W, D" gives W with Alt
        // first, then D with none.
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AlertRecorder> alerts;

private slots:
    void initTestCase() {
        morvane::testing::QuietOffscreenWarnings();
        AboutWindow::shown()->splashTimer()->stop();
        // Hidden so that it cannot be the active window while the tests wait for another one to
        // come to the front.
        AboutWindow::instance()->hide();
    }

    void init() { alerts = std::make_unique<AlertRecorder>(); }

    // Menus are closed first, and the loop asks again after each one, since closing a menu can
    // leave another still open. Only then are the windows deleted.
    void cleanup() {
        while (QWidget *popup = QApplication::activePopupWidget()) popup->close();
        QVERIFY2(alerts->unexpectedDialogs.isEmpty(), qPrintable(alerts->unexpectedDialogs.join(", ")));
        delete DescriptionWindow::existing();
        delete ConverterWindow::existing();
        alerts.reset();
    }

    // Every action has a key. The effect is what the user then sees: a window
    // in front, a window gone, an empty form or an open menu (by its name).
    void keys_data() {
        QTest::addColumn<QString>("front");
        QTest::addColumn<QKeySequence>("keys");
        // keys() knows four fixed phrases; any other value is taken as the object name of the menu
        // that must be open.
        QTest::addColumn<QString>("effect");

        QTest::newRow("F1 in the converter") << "converter" << QKeySequence("F1") << "description in front";
        QTest::newRow("Escape in the converter") << "converter" << QKeySequence("Esc") << "empty form";
        QTest::newRow("Escape in the description")
            << "description" << QKeySequence("Esc") << "description gone";
        QTest::newRow("Ctrl+W in the description")
            << "description" << QKeySequence("Ctrl+W") << "description gone";
        QTest::newRow("Alt+F in the converter") << "converter" << QKeySequence("Alt+F") << "UntitledMenu2";
        QTest::newRow("Alt+E in the converter") << "converter" << QKeySequence("Alt+E") << "UntitledMenu0";
        QTest::newRow("Alt+W in the converter") << "converter" << QKeySequence("Alt+W") << "WindowMenu";
        QTest::newRow("Alt+F in the description")
            << "description" << QKeySequence("Alt+F") << "UntitledMenu2";
        // F10 opens the first menu, so it expects the same name as Alt+F.
        QTest::newRow("F10 in the converter") << "converter" << QKeySequence("F10") << "UntitledMenu2";
        QTest::newRow("F10 in the description") << "description" << QKeySequence("F10") << "UntitledMenu2";
        QTest::newRow("Alt+W, D in the converter")
            << "converter" << QKeySequence("Alt+W, D") << "description in front";
        QTest::newRow("Alt+W, C in the description")
            << "description" << QKeySequence("Alt+W, C") << "converter in front";
    }

    void keys() {
        QFETCH(QString, front);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, effect);

        ConverterWindow *converter = ConverterWindow::shown();
        ShowInFront(converter);
        QVERIFY(QTest::qWaitForWindowActive(converter));
        // A finished conversion, the caret in a result field.
        Field("tFld")->setText("60");
        // Without a finished conversion, Escape would have nothing to clear and the "empty form"
        // row would prove little.
        converter->onCalculate();
        // The caret is put away from rawFld on purpose, so that finding it there after Escape
        // shows that it was moved.
        Field("zFld")->setFocus();
        QWidget *window = converter;
        if (front == "description") {
            // Opened after the converter is active, so the description ends up in front and takes
            // the keys.
            window = DescriptionWindow::shown();
            ShowInFront(window);
            QVERIFY(QTest::qWaitForWindowActive(window));
        }

        PressKeys(window, keys);

        if (effect == "description in front") {
            QVERIFY(DescriptionWindow::existing());
            // The window changes hands through events, so the comparison is repeated until it
            // holds or times out.
            QTRY_COMPARE(QApplication::activeWindow(), DescriptionWindow::existing());
        } else if (effect == "converter in front") {
            QTRY_COMPARE(QApplication::activeWindow(), converter);
        } else if (effect == "description gone") {
            // Retried as well, because a closed window may be deleted only when the event loop
            // runs.
            QTRY_VERIFY(!DescriptionWindow::existing());
        } else if (effect == "empty form") {
            for (QLineEdit *field : converter->findChildren<QLineEdit *>())
                QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
            QCOMPARE(QApplication::focusWidget(), Field("rawFld"));
            // Clearing must also end the finished state; empty fields alone are not enough.
            QVERIFY(!converter->conversionFinished());
        } else {
            // Waits for a menu before its name is read. On failure the macro leaves the test, so
            // the next line does not meet a null popup.
            QTRY_VERIFY(QApplication::activePopupWidget());
            QCOMPARE(QApplication::activePopupWidget()->objectName(), effect);
        }
        // Applies to every row: the key has to do its work without an alert sound.
        QCOMPARE(alerts->beeps, 0);
    }

    // The menus show their words with the mnemonic letter underlined, as the
    // shared list has them.
    void menusKeepTheirWords() {
        QList<QStringList> menus;
        for (const std::string_view name :
             {menu_items::kFileMenu, menu_items::kEditMenu, menu_items::kWindowMenu}) {
            QMenu *popup = Menu::instance()->item(name)->menu();
            QVERIFY(popup);
            // Title first, then the items, which is the shape of each list in EnglishMenus().
            QStringList words{popup->title()};
            // Hidden items are left out because the user does not see them, and a separator is
            // written as "-" to match the shared list.
            for (QAction *item : popup->actions())
                if (item->isVisible()) words << (item->isSeparator() ? QStringLiteral("-") : item->text());
            menus << words;
        }
        // The "&" marks are kept in this comparison, so moving a mnemonic to another letter fails
        // here even though the visible words stay the same.
        QCOMPARE(menus, morvane::testing::EnglishMenus());
    }
};

int main(int argc, char **argv) {
    // The shared menu is read through the program's own application class, so the tests run under
    // that and not a plain QApplication.
    MorvaneApplication app(argc, argv);
    KeyboardTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "keyboard_test.moc"
