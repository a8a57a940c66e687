// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "ui/menu_client.h"
#include "ui/menu_items.h"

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
    // "-" is a separator; an empty text is kept but never drawn. "&" marks the
    // mnemonic letter, which the menu underlines. Translated when the bar is
    // built.
    std::string_view text;
    std::string_view commandKey;
    bool autoEnable;  // on: always enabled; off: only enabling handlers enable it
};

// The menu bar as a model: every item is known by name. Each document window
// shows it in a bar of its own; the items are shared, so enabling one shows in
// every window.
inline constexpr auto kMenuItems = [] {
    using namespace menu_items;
    using enum ItemClass;
    // Sized by its rows, so that a row added or removed cannot leave a blank one.
    return std::to_array<MenuItemSpec>({
        {"", kUntitledLeading, MenuItem, "", "", false},
        //: The menus and their items. "&" marks the letter that opens an item with Alt (on a title) or
        //: by itself (in an open menu): within one menu, and among the menu titles, no two may share one.
        {"", kFileMenu, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "&File"), "", false},
        {kFileMenu, kNewCase, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "&New Case"), "Ctrl+N", true},
        {kFileMenu, kOpenCase, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "&Open Case…"), "Ctrl+Shift+O",
         true},
        {kFileMenu, kSaveCase, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "&Save"), "Ctrl+S", false},
        {kFileMenu, kSaveCaseAs, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "Save &As…"), "Ctrl+Shift+S",
         false},
        {kFileMenu, kExportReport, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "&Export Report…"), "",
         false},
        {kFileMenu, kConvertFile, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "&Convert File…"), "Ctrl+O",
         true},
        {kFileMenu, kOpenNorms, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "Open No&rms…"), "", true},
        {kFileMenu, kBuildNorms, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "&Build Norms…"), "", true},
        {kFileMenu, kPrint, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "&Print…"), "Ctrl+P", false},
        {kFileMenu, kQuit, QuitMenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "&Quit"), "Ctrl+Q", true},
        {kFileMenu, kUntitledFile, MenuItem, "", "", false},
        {"", kEditMenu, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "&Edit"), "", false},
        {kEditMenu, kUndo, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "&Undo"), "Ctrl+Z", false},
        {kEditMenu, kEditSeparator, MenuItem, "-", "", false},
        {kEditMenu, kCut, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "Cu&t"), "Ctrl+X", false},
        {kEditMenu, kCopy, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "&Copy"), "Ctrl+C", false},
        {kEditMenu, kPaste, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "&Paste"), "Ctrl+V", false},
        {kEditMenu, kClear, MenuItem, "", "", false},
        {kEditMenu, kUntitledEdit, MenuItem, "", "", false},
        {"", kWindowMenu, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "&Window"), "", false},
        {kWindowMenu, kControl, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "&Control"), "", false},
        {kWindowMenu, kDescription, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "&Description"), "F1",
         false},
        {kWindowMenu, kProfile, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "Score &Profile"), "Ctrl+R",
         false},
        {kWindowMenu, kCompare, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "Co&mpare Scores"), "Ctrl+D",
         true},
        {kWindowMenu, kAbout, MenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "&About Morvane"), "", false},
        {kWindowMenu, kUntitledWindow, MenuItem, "", "", false},
        {kWindowMenu, kAboutApplication, AppleMenuItem, QT_TRANSLATE_NOOP("morvane::Menu", "About Morvane"),
         "", false},
        {kWindowMenu, kUntitledApplication, AppleMenuItem, "", "", false},
        {"", kUntitledTrailing, MenuItem, "", "", false},
    });
}();

class Menu : public QObject, public MenuItemSwitches {
    Q_OBJECT
public:
    // The one menu bar, built on first use. The application destroys it as it
    // ends, while the windows whose bars show its menus still stand.
    static Menu *instance();

    ~Menu() override;

    // Any item by name, top-level menus included; null for an unknown name.
    QAction *item(std::string_view name) const;
    const MenuItemSpec *itemRow(std::string_view name) const;

    // Gives a document window its own bar showing the shared menus.
    void installOn(QMainWindow &window) const;
    // Makes the shortcuts work in a window that shows no bar.
    void installShortcutsOn(QWidget &window) const;

    // Every item that only enabling handlers enable starts disabled.
    void disableHandlerEnabledItems();
    void setItemEnabled(std::string_view itemName, bool enabled) override;

signals:
    // An item was chosen, by mouse or by its shortcut.
    void chosen(const QString &itemName);
    // A menu is about to open: time for the enabling pass.
    void aboutToShow();

private:
    Menu();

    std::map<std::string, QAction *, std::less<>> items_;
    std::map<std::string, QMenu *, std::less<>> menus_;
};

}  // namespace morvane
