// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string_view>

#include "form/calculate_command.h"

class QMainWindow;
class QWidget;

namespace morvane {

// How a window reaches what lies above it without naming it: the application
// installs its menu bar and opens or hides windows by menu item, and the
// converter publishes each finished conversion for the windows that follow it.
// The application fills these in at start, one set for every window; a window
// built in a test without them gets no menu bar and opens nothing.
struct WindowLinks {
    std::function<void(QMainWindow &)> installMenuBar;
    std::function<void(QWidget &)> installShortcuts;
    std::function<void(std::string_view menuItem)> open;
    std::function<void(std::string_view menuItem)> hide;
};

void SetWindowLinks(WindowLinks links);
void InstallMenuBar(QMainWindow &window);
void InstallMenuShortcuts(QWidget &window);
// Runs the application's own handler for the menu item, as if chosen while no
// window served it: kControl brings the converter forward, kAbout the about window.
void OpenByMenuItem(std::string_view menuItem);
// Hides the window the menu item opens, if it is open: the converter puts the
// about window away when it comes forward.
void HideByMenuItem(std::string_view menuItem);

// The last finished conversion of the converter window, for the windows that
// read it (the profile, comparing scores) and follow each new one.
class ConversionFeed : public QObject {
    Q_OBJECT
public:
    static ConversionFeed *instance();
    void publish(const FinishedConversion &conversion);
    const std::optional<FinishedConversion> &last() const { return last_; }

signals:
    void conversionCompleted(const morvane::FinishedConversion &conversion);

private:
    ConversionFeed() = default;
    std::optional<FinishedConversion> last_;
};

}  // namespace morvane
