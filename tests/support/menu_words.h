// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

namespace morvane::testing {

// The menus in English as the bar shows them, each its title and then its
// shown items, the mnemonic letter marked with "&" and the Edit menu's line
// as "-". The one list the menu tests read: the keyboard test (words and
// letters), the screen-reader test (what is heard), and the translation test
// (a desktop language without a translation keeps these).
inline QList<QStringList> EnglishMenus() {
    return {
        {"&File", "&New Case", "&Open Case…", "&Save", "Save &As…", "&Export Report…", "&Convert File…",
         "Open No&rms…", "&Build Norms…", "&Print…", "&Quit"},
        {"&Edit", "&Undo", "-", "Cu&t", "&Copy", "&Paste"},
        {"&Window", "&Control", "&Description", "Score &Profile", "Co&mpare Scores", "&About Morvane",
         "About Morvane"},
    };
}

}  // namespace morvane::testing
