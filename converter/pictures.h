#pragma once

#include <QPixmap>
#include <QString>

namespace morvane {

// The program's four pictures, read by name from its data folder on first use
// and kept for the rest of the run. A picture that cannot be read comes back
// null, and the next call tries again.
QPixmap Morvanetitle();
QPixmap MorvanetitleSm();
QPixmap Info32();
QPixmap Icon64();

// The folder the pictures are read from: share/morvane next to the bin folder
// of the executable when it exists (the build tree and installs), otherwise
// the executable's own folder.
QString PictureFolder();

// Lets tests point the lookup at a folder of their own; an empty path restores
// the default. Pictures already loaded stay cached.
void SetPictureFolderForTesting(const QString &folder);

}  // namespace morvane
