// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace morvane {

// The window icon in every size of the program's hicolor set, 16 to 256
// pixels, so that title bars, task switchers and docks each get a drawing made
// for their size. The set is read from share/icons/hicolor beside the
// picture folder, where an install puts it and the build tree mirrors it.
// Without the set, the program icon picture's renderings stand in; without
// those too, the icon is null.
QIcon ProgramIcon();

}  // namespace morvane
