#include "shell/handle_about_menu.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QTextEdit>
#include <QWindow>

#include "converter/control_wnd.h"
#include "shell/about_wnd.h"
#include "shell/description_wnd.h"
#include "shell/menu.h"

namespace morvane {
namespace {

void ShowAboutWindow() { BringToFront(AboutWnd::instance()); }

struct EditAbilities {
    bool undo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
};

// The Edit items act on the focused text field through the slots both Qt text
// widgets have; a paste is no keystroke and passes no key filter.
struct EditCommand {
    const char *itemName;
    const char *slot;
    bool EditAbilities::*ability;
};

constexpr EditCommand kEditCommands[] = {
    {"EditUndo", "undo", &EditAbilities::undo},
    {"EditCut", "cut", &EditAbilities::cut},
    {"EditCopy", "copy", &EditAbilities::copy},
    {"EditPaste", "paste", &EditAbilities::paste},
};

EditAbilities AbilitiesOf(QWidget *focus) {
    const bool clipboardHasText = !QApplication::clipboard()->text().isEmpty();
    if (auto *edit = qobject_cast<QLineEdit *>(focus)) {
        const bool writable = !edit->isReadOnly();
        return {writable && edit->isUndoAvailable(), writable && edit->hasSelectedText(),
                edit->hasSelectedText(), writable && clipboardHasText};
    }
    if (auto *area = qobject_cast<QTextEdit *>(focus)) {
        const bool writable = !area->isReadOnly();
        const bool selected = area->textCursor().hasSelection();
        return {writable && area->document()->isUndoAvailable(), writable && selected, selected,
                writable && area->canPaste()};
    }
    return {};
}

}  // namespace

HandleAboutMenu *App() { return qobject_cast<HandleAboutMenu *>(QCoreApplication::instance()); }

void BringToFront(QWidget *window) {
    window->show();
    window->raise();
    window->activateWindow();
}

HandleAboutMenu::HandleAboutMenu(int &argc, char **argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromUtf8(kVersion.shortVersion.data(), kVersion.shortVersion.size()));
    setApplicationDisplayName(applicationName());
    setApplicationVersion(QStringLiteral("%1.%2.%3")
                              .arg(kVersion.majorVersion)
                              .arg(kVersion.minorVersion)
                              .arg(kVersion.bugVersion));
    setDesktopFileName(QStringLiteral("org.morvane.Morvane"));
    // The converter window is the main window and quits on close; closing
    // the description window last must not end the program on its own.
    setQuitOnLastWindowClosed(false);

    Menu *menu = Menu::instance();
    connect(menu, &Menu::chosen, this, &HandleAboutMenu::menuCommand);
    connect(menu, &Menu::aboutToShow, this, &HandleAboutMenu::updateMenuItems);
    // Shortcuts are matched without a menu showing, so keep the items right
    // whenever the window or the field in front changes.
    connect(this, &QApplication::focusChanged, this, &HandleAboutMenu::updateMenuItems);
    connect(this, &QGuiApplication::focusWindowChanged, this, &HandleAboutMenu::updateMenuItems);

    AddMenuHandler(QStringLiteral("AboutQuen"), [] {
        ShowAboutWindow();
        return false;
    });
    AddMenuHandler(QStringLiteral("AboutMenuItem"), [] {
        ShowAboutWindow();
        return false;
    });
    for (const EditCommand &command : kEditCommands) {
        AddMenuHandler(QString::fromLatin1(command.itemName), [slot = command.slot] {
            if (QWidget *focus = focusWidget()) QMetaObject::invokeMethod(focus, slot);
            return false;
        });
    }

    ControlWnd::setLinks({
        [menu](QMainWindow &window) { menu->installOn(window); },
        [] { BringToFront(DescriptionWnd::instance()); },
        ShowAboutWindow,
        [] { AboutWnd::instance()->hide(); },
    });
}

HandleAboutMenu::~HandleAboutMenu() {
    // ~QApplication still closes the remaining windows, which emits the focus
    // signals after this part of the object is gone; Qt would drop these
    // connections only in ~QObject, too late.
    disconnect(this, &QApplication::focusChanged, this, &HandleAboutMenu::updateMenuItems);
    disconnect(this, &QGuiApplication::focusWindowChanged, this, &HandleAboutMenu::updateMenuItems);
    ControlWnd::setLinks({});
}

void HandleAboutMenu::Event_EnableMenuItems(MenuItemSwitches &items) {
    items.setItemEnabled(QStringLiteral("AboutQuen"), true);
    const EditAbilities can = AbilitiesOf(focusWidget());
    for (const EditCommand &command : kEditCommands)
        items.setItemEnabled(QString::fromLatin1(command.itemName), can.*command.ability);
}

void HandleAboutMenu::updateMenuItems() {
    Menu *menu = Menu::instance();
    menu->disableHandlerEnabledItems();
    if (auto *front = dynamic_cast<MenuClient *>(activeWindow())) front->Event_EnableMenuItems(*menu);
    Event_EnableMenuItems(*menu);
}

void HandleAboutMenu::menuCommand(const QString &itemName) {
    updateMenuItems();
    Menu *menu = Menu::instance();
    const QAction *item = menu->item(itemName);
    if (!item || !item->isEnabled()) return;

    const MenuItemSpec *row = menu->itemRow(itemName);
    if (row && row->itemClass == ItemClass::QuitMenuItem) {
        quit();
        return;
    }
    if (auto *front = dynamic_cast<MenuClient *>(activeWindow()))
        if (front->runMenuHandler(itemName)) return;
    runMenuHandler(itemName);
}

}  // namespace morvane
