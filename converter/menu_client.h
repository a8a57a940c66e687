#pragma once

#include <QHash>
#include <QString>
#include <functional>

namespace morvane {

// What an enabling handler may do to the menu bar: switch items by name.
class MenuItemSwitches {
public:
    virtual ~MenuItemSwitches() = default;
    virtual void setItemEnabled(const QString &itemName, bool enabled) = 0;
};

// A window that serves menu commands. Commands travel by item name: the
// frontmost window's handler runs first, then the application's, and a handler
// that returns false passes the command on.
class MenuClient {
public:
    using Handler = std::function<bool()>;

    virtual ~MenuClient() = default;

    void AddMenuHandler(const QString &itemName, Handler handler) {
        handlers_.insert(itemName, std::move(handler));
    }

    // True when a handler is registered under the name and consumed the command.
    bool runMenuHandler(const QString &itemName) const {
        const auto found = handlers_.constFind(itemName);
        return found != handlers_.cend() && (*found)();
    }

    bool hasMenuHandler(const QString &itemName) const { return handlers_.contains(itemName); }

    // Called before a menu shows or a shortcut is matched while this window is
    // in front; every item whose enabling is left to the program starts disabled.
    virtual void Event_EnableMenuItems(MenuItemSwitches &) {}

private:
    QHash<QString, Handler> handlers_;
};

}  // namespace morvane
