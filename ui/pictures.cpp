// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace morvane {
namespace {

constexpr int kLargestScale = 3;
constexpr std::size_t kShades = 2;

struct PictureFile {
    const char *baseName;
    QSize size;
};

// In the order of the Picture enumerators. The file names are fixed here,
// never taken from outside input.
constexpr std::array<PictureFile, 4> kPictureFiles{{
    {"Morvanetitle", {510, 36}},
    {"MorvanetitleSm", {313, 20}},
    {"Info32", {32, 32}},
    {"Icon64", {64, 64}},
}};

const PictureFile &FileOf(Picture picture) { return kPictureFiles.at(static_cast<std::size_t>(picture)); }

QPixmap &CacheSlot(Picture picture, Shade shade, int scale) {
    static std::array<QPixmap, kPictureFiles.size() * kShades * kLargestScale> renderings;
    const std::size_t row = static_cast<std::size_t>(picture) * kShades + static_cast<std::size_t>(shade);
    return renderings.at(row * kLargestScale + static_cast<std::size_t>(scale - 1));
}

QString &FolderOverride() {
    static QString folder;
    return folder;
}

}  // namespace

QSize PictureSize(Picture picture) { return FileOf(picture).size; }

QString PictureFileName(Picture picture, Shade shade, int scale) {
    QString name = QString::fromLatin1(FileOf(picture).baseName);
    if (shade == Shade::dark) name += QLatin1String("-dark");
    if (scale > 1) name += QStringLiteral("@%1x").arg(scale);
    return name + QLatin1String(".png");
}

QPixmap PictureRendering(Picture picture, Shade shade, int scale) {
    if (scale < 1 || scale > kLargestScale) return {};
    QPixmap &slot = CacheSlot(picture, shade, scale);
    if (slot.isNull() && slot.load(QDir(PictureFolder()).filePath(PictureFileName(picture, shade, scale))))
        slot.setDevicePixelRatio(scale);
    return slot;
}

QPixmap RenderingForRatio(Picture picture, Shade shade, qreal ratio) {
    // Between whole ratios the largest rendering is the one to scale: halved
    // for 150 % it comes within a fraction of a percent of a rendering made for
    // that size, where the 2x one scaled by three quarters comes out soft.
    const qreal whole = std::round(ratio);
    const bool isWhole = std::isfinite(ratio) && std::abs(ratio - whole) < 0.01;
    const int wanted =
        isWhole ? static_cast<int>(std::clamp(whole, 1.0, qreal(kLargestScale))) : kLargestScale;
    // A larger rendering scaled down looks better than a smaller one scaled up.
    for (int scale = wanted; scale <= kLargestScale; ++scale) {
        const QPixmap rendering = PictureRendering(picture, shade, scale);
        if (!rendering.isNull()) return rendering;
    }
    for (int scale = wanted - 1; scale >= 1; --scale) {
        const QPixmap rendering = PictureRendering(picture, shade, scale);
        if (!rendering.isNull()) return rendering;
    }
    return {};
}

QString PictureFolder() {
    if (!FolderOverride().isEmpty()) return FolderOverride();
    const QDir executableFolder(QCoreApplication::applicationDirPath());
    const QString shared = executableFolder.filePath(QStringLiteral("../share/morvane"));
    return QFileInfo(shared).isDir() ? QDir::cleanPath(shared) : executableFolder.path();
}

void SetPictureFolderForTesting(const QString &folder) { FolderOverride() = folder; }

}  // namespace morvane
