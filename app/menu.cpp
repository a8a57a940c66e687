// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu.h"
#include "ui/qt_text.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace morvane {
namespace {

// The item's words in the language installed at start-up.
QString TextOf(const MenuItemSpec &row) {
    return QCoreApplication::translate("morvane::Menu", std::string(row.text).c_str());
}

QAction::MenuRole RoleOf(const MenuItemSpec &row) {
    if (row.itemClass == ItemClass::QuitMenuItem) return QAction::QuitRole;
    if (row.name == menu_items::kAboutApplication) return QAction::AboutRole;
    // On a platform with an application menu the item moves there.
    if (row.itemClass == ItemClass::AppleMenuItem) return QAction::ApplicationSpecificRole;
    // Keep Qt from moving items into the application menu by their text.
    return QAction::NoRole;
}

}  // namespace

Menu *Menu::instance() {
    // Guarded, so that nothing reaches the menu after the application has
    // destroyed it.
    static QPointer<Menu> menu;
    if (!menu) menu = new Menu;
    return menu;
}

Menu::Menu() {
    for (const MenuItemSpec &row : kMenuItems) {
        const std::string name(row.name);
        QAction *action = nullptr;
        if (row.parent.empty()) {
            auto *menu = new QMenu(TextOf(row));
            menu->setObjectName(ToQString(name));
            connect(menu, &QMenu::aboutToShow, this, &Menu::aboutToShow);
            menus_.emplace(name, menu);
            action = menu->menuAction();
        } else {
            const auto parent = menus_.find(row.parent);
            Q_ASSERT(parent != menus_.end());
            action = new QAction(this);
            // A separator is a line, not an item: it gets no text that a style
            // could draw beside it or a screen reader announce.
            if (row.text == "-")
                action->setSeparator(true);
            else
                action->setText(TextOf(row));
            action->setShortcut(QKeySequence(ToQString(row.commandKey)));
            // The windows without a bar need the shortcuts too.
            action->setShortcutContext(Qt::ApplicationShortcut);
            action->setMenuRole(RoleOf(row));
            connect(action, &QAction::triggered, this, [this, name] { emit chosen(ToQString(name)); });
            // An item without text is only a name: Qt would still show it
            // to screen readers as a nameless item, though it never draws it.
            if (!row.text.empty()) parent->second->addAction(action);
        }
        action->setObjectName(ToQString(name));
        action->setVisible(!row.text.empty());
        // Menu titles always open; their items are what the enabling pass switches.
        action->setEnabled(row.parent.empty() || row.autoEnable);
        items_.emplace(name, action);
    }
}

Menu::~Menu() {
    for (auto &[name, menu] : menus_) delete menu;
}

QAction *Menu::item(std::string_view name) const {
    const auto found = items_.find(name);
    return found == items_.end() ? nullptr : found->second;
}

const MenuItemSpec *Menu::itemRow(std::string_view name) const {
    for (const MenuItemSpec &row : kMenuItems)
        if (row.name == name) return &row;
    return nullptr;
}

void Menu::installOn(QMainWindow &window) const {
    auto *bar = new QMenuBar(&window);
    for (const MenuItemSpec &row : kMenuItems)
        if (row.parent.empty() && !row.text.empty()) bar->addAction(item(row.name));
    window.setMenuBar(bar);

    // F10 opens the first menu, as GNOME and KDE programs do.
    auto *openBar = new QAction(&window);
    openBar->setObjectName(QStringLiteral("openMenuBar"));
    openBar->setShortcut(QKeySequence(Qt::Key_F10));
    connect(openBar, &QAction::triggered, bar, [bar] {
        for (QAction *menu : bar->actions()) {
            if (!menu->isVisible()) continue;
            bar->setActiveAction(menu);
            return;
        }
    });
    window.addAction(openBar);
}

void Menu::installShortcutsOn(QWidget &window) const {
    for (const MenuItemSpec &row : kMenuItems)
        if (!row.commandKey.empty()) window.addAction(item(row.name));
}

void Menu::disableHandlerEnabledItems() {
    for (const MenuItemSpec &row : kMenuItems)
        if (!row.autoEnable && !row.parent.empty()) item(row.name)->setEnabled(false);
}

void Menu::setItemEnabled(std::string_view itemName, bool enabled) {
    QAction *action = item(itemName);
    Q_ASSERT_X(action, "setItemEnabled", "no menu item has this name");
    if (action) action->setEnabled(enabled);
}

}  // namespace morvane
