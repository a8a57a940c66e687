#include "shell/menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace morvane {
namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QAction::MenuRole RoleOf(const MenuItemSpec &row) {
    if (row.itemClass == ItemClass::QuitMenuItem) return QAction::QuitRole;
    if (row.name == "AboutQuen") return QAction::AboutRole;
    // Keep Qt from moving items into the application menu by their text.
    return QAction::NoRole;
}

}  // namespace

Menu *Menu::instance() {
    static Menu *menu = new Menu;
    return menu;
}

Menu::Menu() {
    for (const MenuItemSpec &row : kMenuItems) {
        const QString name = ToQString(row.name);
        QAction *action = nullptr;
        if (row.parent.empty()) {
            auto *menu = new QMenu(ToQString(row.text));
            menu->setObjectName(name);
            connect(menu, &QMenu::aboutToShow, this, &Menu::aboutToShow);
            menus_.insert(name, menu);
            action = menu->menuAction();
        } else {
            QMenu *parent = menus_.value(ToQString(row.parent));
            Q_ASSERT(parent);
            action = new QAction(ToQString(row.text), this);
            action->setSeparator(row.text == "-");
            action->setShortcut(QKeySequence(ToQString(row.commandKey)));
            // The windows without a bar need the shortcuts too.
            action->setShortcutContext(Qt::ApplicationShortcut);
            action->setMenuRole(RoleOf(row));
            connect(action, &QAction::triggered, this, [this, name] { emit chosen(name); });
            parent->addAction(action);
        }
        action->setObjectName(name);
        action->setVisible(!row.text.empty());
        // Menu titles always open; their items are what the enabling pass switches.
        action->setEnabled(row.parent.empty() || row.autoEnable);
        items_.insert(name, action);
    }
}

Menu::~Menu() { qDeleteAll(menus_); }

QAction *Menu::item(const QString &name) const { return items_.value(name); }

const MenuItemSpec *Menu::itemRow(const QString &name) const {
    for (const MenuItemSpec &row : kMenuItems)
        if (ToQString(row.name) == name) return &row;
    return nullptr;
}

void Menu::installOn(QMainWindow &window) const {
    auto *bar = new QMenuBar(&window);
    for (const MenuItemSpec &row : kMenuItems)
        if (row.parent.empty()) bar->addAction(item(ToQString(row.name)));
    window.setMenuBar(bar);
}

void Menu::installShortcutsOn(QWidget &window) const {
    for (const MenuItemSpec &row : kMenuItems)
        if (!row.commandKey.empty()) window.addAction(item(ToQString(row.name)));
}

void Menu::disableHandlerEnabledItems() {
    for (const MenuItemSpec &row : kMenuItems)
        if (!row.autoEnable && !row.parent.empty()) item(ToQString(row.name))->setEnabled(false);
}

void Menu::setItemEnabled(const QString &itemName, bool enabled) {
    if (QAction *action = item(itemName)) action->setEnabled(enabled);
}

QAction *AboutQuen() { return Menu::instance()->item(QStringLiteral("AboutQuen")); }
QAction *AboutMenuItem() { return Menu::instance()->item(QStringLiteral("AboutMenuItem")); }
QAction *DescriptionMenuItem() { return Menu::instance()->item(QStringLiteral("DescriptionMenuItem")); }
QAction *ControlMenuItem() { return Menu::instance()->item(QStringLiteral("ControlMenuItem")); }

}  // namespace morvane
