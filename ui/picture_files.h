// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace morvane {

// The folder Save Picture… starts in: Pictures, else Documents, else the
// home folder, whichever is there.
QString SavePictureFolder();

// The file types every window's Save Picture… writes, for a file dialog, and the two
// kinds of PDF among them.
QString PictureFileFilters();
QString PdfPictureFilter();
QString PdfPageFilter();

}  // namespace morvane
