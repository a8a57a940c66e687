// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "ui/menu_items.h"

namespace morvane {

// What an enabling handler may do to the menu bar: switch items by name.
class MenuItemSwitches {
public:
    virtual ~MenuItemSwitches() = default;
    virtual void setItemEnabled(std::string_view itemName, bool enabled) = 0;
};

// A window that serves menu commands. Commands travel by item name: the
// frontmost window's handler runs first, then the application's, and a handler
// that returns false passes the command on.
class MenuClient {
public:
    using Handler = std::function<bool()>;

    virtual ~MenuClient() = default;

    void addMenuHandler(std::string_view itemName, Handler handler) {
        Q_ASSERT_X(menu_items::IsKnown(itemName), "addMenuHandler", "no menu item has this name");
        handlers_.insert_or_assign(std::string(itemName), std::move(handler));
    }

    // True when a handler is registered under the name and consumed the command.
    bool runMenuHandler(std::string_view itemName) const {
        const auto found = handlers_.find(itemName);
        return found != handlers_.end() && found->second();
    }

    // Called before a menu shows or a shortcut is matched while this window is
    // in front; every item whose enabling is left to the program starts disabled.
    virtual void enableMenuItems(MenuItemSwitches &) {}

private:
    std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace morvane
