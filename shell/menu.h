#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <array>
#include <string_view>

#include "converter/menu_client.h"

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace morvane {

enum class ItemClass {
    MenuItem,
    QuitMenuItem,   // quits the application, no handler needed
    AppleMenuItem,  // belongs in the application menu where the platform has one
};

struct MenuItemSpec {
    std::string_view parent;  // empty for a top-level menu
    std::string_view name;
    ItemClass itemClass;
    std::string_view text;  // "-" is a separator; an empty text is kept but never drawn
    std::string_view commandKey;
    bool autoEnable;  // on: always enabled; off: only enabling handlers enable it
};

// The menu bar as a model: every item is known by name. Each document window
// shows it in a bar of its own; the items are shared, so enabling one shows in
// every window.
inline constexpr std::array<MenuItemSpec, 22> kMenuItems{{
    {"", "UntitledMenu3", ItemClass::MenuItem, "", "", false},
    {"", "UntitledMenu2", ItemClass::MenuItem, "File", "", false},
    {"UntitledMenu2", "Print", ItemClass::MenuItem, "Print…", "Ctrl+P", false},
    {"UntitledMenu2", "FileQuit", ItemClass::QuitMenuItem, "Quit", "Ctrl+Q", true},
    {"UntitledMenu2", "UntitledMenu8", ItemClass::MenuItem, "", "", false},
    {"", "UntitledMenu0", ItemClass::MenuItem, "Edit", "", false},
    {"UntitledMenu0", "EditUndo", ItemClass::MenuItem, "Undo", "Ctrl+Z", false},
    {"UntitledMenu0", "UntitledMenu1", ItemClass::MenuItem, "-", "", false},
    {"UntitledMenu0", "EditCut", ItemClass::MenuItem, "Cut", "Ctrl+X", false},
    {"UntitledMenu0", "EditCopy", ItemClass::MenuItem, "Copy", "Ctrl+C", false},
    {"UntitledMenu0", "EditPaste", ItemClass::MenuItem, "Paste", "Ctrl+V", false},
    {"UntitledMenu0", "EditClear", ItemClass::MenuItem, "", "", false},
    {"UntitledMenu0", "UntitledMenu7", ItemClass::MenuItem, "", "", false},
    {"", "WindowMenu", ItemClass::MenuItem, "Window", "", false},
    {"WindowMenu", "ControlMenuItem", ItemClass::MenuItem, "Control", "", false},
    {"WindowMenu", "DescriptionMenuItem", ItemClass::MenuItem, "Description", "", false},
    {"WindowMenu", "AboutMenuItem", ItemClass::MenuItem, "About Morvane", "", false},
    {"WindowMenu", "UntitledMenu6", ItemClass::MenuItem, "", "", false},
    {"WindowMenu", "AboutQuen", ItemClass::AppleMenuItem, "About Morvane", "", false},
    {"WindowMenu", "UntitledMenu5", ItemClass::AppleMenuItem, "", "", false},
    {"", "UntitledMenu4", ItemClass::MenuItem, "", "", false},
}};

class Menu : public QObject, public MenuItemSwitches {
    Q_OBJECT
public:
    // The one menu bar, built on first use.
    static Menu *instance();

    ~Menu() override;

    // Any item by name, top-level menus included; null for an unknown name.
    QAction *item(const QString &name) const;
    const MenuItemSpec *itemRow(const QString &name) const;

    // Gives a document window its own bar showing the shared menus.
    void installOn(QMainWindow &window) const;
    // Makes the shortcuts work in a window that shows no bar.
    void installShortcutsOn(QWidget &window) const;

    // Every item that only enabling handlers enable starts disabled.
    void disableHandlerEnabledItems();
    void setItemEnabled(const QString &itemName, bool enabled) override;

signals:
    // An item was chosen, by mouse or by its shortcut.
    void chosen(const QString &itemName);
    // A menu is about to open: time for the enabling pass.
    void aboutToShow();

private:
    Menu();

    QHash<QString, QAction *> items_;
    QHash<QString, QMenu *> menus_;
};

// The items that the enabling handlers look up.
QAction *AboutQuen();
QAction *AboutMenuItem();
QAction *DescriptionMenuItem();
QAction *ControlMenuItem();

}  // namespace morvane
