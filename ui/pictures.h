// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace morvane {

// The program's pictures. Each is shipped rendered at one, two and three times
// its size, once for light and once for dark forms.
enum class Picture { titleBanner, smallTitleBanner, information, programIcon };

enum class Shade { light, dark };

// The size a window lays the picture out at, in device-independent pixels.
QSize PictureSize(Picture picture);

// The file of one rendering, e.g. "Morvanetitle-dark@2x.png"; scale is 1, 2 or 3.
QString PictureFileName(Picture picture, Shade shade, int scale);

// One rendering, read from the data folder on first use and kept for the rest
// of the run, with its device pixel ratio set to the scale so that it draws at
// the picture's size. A rendering that cannot be read comes back null, and
// the next call tries again.
QPixmap PictureRendering(Picture picture, Shade shade, int scale);

// The rendering to draw on a device with `ratio` device pixels to the logical
// pixel: at a whole ratio up to 3 the one made for it, at any other the
// largest, to be scaled. When that one cannot be read, the next larger, then
// the next smaller. Null when none of the shade can be read.
QPixmap RenderingForRatio(Picture picture, Shade shade, qreal ratio);

// The folder the pictures are read from: share/morvane next to the bin folder
// of the executable when it exists (the build tree and installs), otherwise
// the executable's own folder.
QString PictureFolder();

// Lets tests point the lookup at a folder of their own; an empty path restores
// the default. Renderings already loaded stay cached.
void SetPictureFolderForTesting(const QString &folder);

}  // namespace morvane
