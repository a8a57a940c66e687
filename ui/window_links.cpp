// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_links.h"

#include <utility>

namespace morvane {

namespace {
WindowLinks &Links() {
    static WindowLinks links;
    return links;
}
}  // namespace

void SetWindowLinks(WindowLinks links) { Links() = std::move(links); }

void InstallMenuBar(QMainWindow &window) {
    if (Links().installMenuBar) Links().installMenuBar(window);
}

void InstallMenuShortcuts(QWidget &window) {
    if (Links().installShortcuts) Links().installShortcuts(window);
}

void OpenByMenuItem(std::string_view menuItem) {
    if (Links().open) Links().open(menuItem);
}

void HideByMenuItem(std::string_view menuItem) {
    if (Links().hide) Links().hide(menuItem);
}

ConversionFeed *ConversionFeed::instance() {
    // Lives as long as the program: windows built and closed at any time
    // connect to it.
    static auto *feed = new ConversionFeed;
    return feed;
}

void ConversionFeed::publish(const FinishedConversion &conversion) {
    last_ = conversion;
    emit conversionCompleted(*last_);
}

}  // namespace morvane
