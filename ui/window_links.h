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
// installs its menu bar and opens windows by menu item, and the converter
// publishes each finished conversion for the windows that follow it. The
// application fills these in at start; a window built in a test without one
// simply gets no menu bar.
struct WindowLinks {
    std::function<void(QMainWindow &)> installMenuBar;
    std::function<void(QWidget &)> installShortcuts;
    std::function<void(std::string_view menuItem)> open;
};

void SetWindowLinks(WindowLinks links);
void InstallMenuBar(QMainWindow &window);
void InstallMenuShortcuts(QWidget &window);
// Runs the application's own handler for the menu item, as if chosen while no
// window served it: kControl brings the converter forward, kAbout the about window.
void OpenByMenuItem(std::string_view menuItem);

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
