// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QTemporaryDir>

namespace morvane::testing {

// Every test program keeps its settings, and anything else it writes to the
// user's folders, in a folder of its own that is removed when it ends. The
// tests run side by side: one that stores a reliability must not change the
// report sentence another reads. Set before main, so before anything (Qt's
// own settings paths included) looks at HOME; programs a test starts inherit
// it.
struct PrivateFolders {
    QTemporaryDir folder;

    PrivateFolders() {
        for (const char *name :
             {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qputenv(name, (folder.path() + '/' + name).toLocal8Bit());
    }
};

inline PrivateFolders privateFolders;

}  // namespace morvane::testing
