// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace morvane {

// A window the program keeps one of: instance() returns the open one or builds
// and shows a new one; existing() never builds. A window that is closed and
// deleted leaves the slot empty, so the next request starts afresh.
template <typename Window>
class SingleInstance {
public:
    static Window *instance() {
        if (!slot()) {
            slot() = new Window;
            slot()->show();
        }
        return slot();
    }

    static Window *existing() { return slot(); }

private:
    static QPointer<Window> &slot() {
        static QPointer<Window> window;
        return window;
    }
};

// Brings a window to the front and activates it, restoring it first when the
// user had minimised it.
inline void ShowInFront(QWidget *window) {
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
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
