// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_icon.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include "ui/pictures.h"

namespace morvane {

QIcon ProgramIcon() {
    QIcon icon;
    const QDir pictures(PictureFolder());
    // The files are only named here; QIcon reads one when a size is asked for.
    const QDir hicolor(pictures.filePath(QStringLiteral("../icons/hicolor")));
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString file = hicolor.filePath(QStringLiteral("%1x%1/apps/org.morvane.Morvane.png").arg(size));
        if (QFileInfo::exists(file)) icon.addFile(file, QSize(size, size));
    }
    if (!icon.isNull()) return icon;
    for (int scale : {1, 2, 3}) {
        QPixmap rendering = PictureRendering(Picture::programIcon, Shade::light, scale);
        // An icon counts its sizes in device pixels.
        rendering.setDevicePixelRatio(1);
        if (!rendering.isNull()) icon.addPixmap(rendering);
    }
    return icon;
}

}  // namespace morvane
