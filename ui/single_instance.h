// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace morvane {

// A window the program keeps one of. instance() returns it, building it
// hidden when there is none; shown() also shows it where it is hidden;
// existing() never builds. A window that is closed and deleted leaves the slot
// empty, so the next request starts afresh.
template <typename Window>
class SingleInstance {
public:
    static Window *instance() {
        if (!slot()) slot() = new Window;
        return slot();
    }

    static Window *shown() {
        Window *window = instance();
        if (!window->isVisible()) {
            window->show();
            KeepOnScreen(window);
        }
        return window;
    }

    static Window *existing() { return slot(); }

private:
    static QPointer<Window> &slot() {
        static QPointer<Window> window;
        return window;
    }
};

// Moves a window that reaches past its screen's free area back inside it, as
// far as it fits: a window placed for a larger screen, or last left near an
// edge, would otherwise open partly out of sight.
inline void KeepOnScreen(QWidget *window) {
    const QScreen *screen = window->screen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (free.contains(frame)) return;
    const int x = std::max(free.left(), std::min(frame.left(), free.right() + 1 - frame.width()));
    const int y = std::max(free.top(), std::min(frame.top(), free.bottom() + 1 - frame.height()));
    window->move(x, y);
}

// Brings a window to the front and activates it, restoring it first when the
// user had minimised it, and whole on its screen.
inline void ShowInFront(QWidget *window) {
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    KeepOnScreen(window);
    window->raise();
    window->activateWindow();
}

// A menu handler that brings the window forward (building it if need be) and
// passes the command on.
template <typename Window>
std::function<bool()> ShowsInFront() {
    return [] {
        ShowInFront(Window::instance());
        return false;
    };
}

}  // namespace morvane
