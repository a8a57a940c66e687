#include "converter/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace morvane {
namespace {

QString &FolderOverride() {
    static QString folder;
    return folder;
}

// The file names are fixed here, never taken from outside input.
QPixmap LoadCached(QPixmap &slot, const char *fileName) {
    if (slot.isNull()) slot.load(QDir(PictureFolder()).filePath(QString::fromLatin1(fileName)));
    return slot;
}

}  // namespace

QString PictureFolder() {
    if (!FolderOverride().isEmpty()) return FolderOverride();
    const QDir executableFolder(QCoreApplication::applicationDirPath());
    const QString shared = executableFolder.filePath(QStringLiteral("../share/morvane"));
    return QFileInfo(shared).isDir() ? QDir::cleanPath(shared) : executableFolder.path();
}

void SetPictureFolderForTesting(const QString &folder) { FolderOverride() = folder; }

QPixmap Morvanetitle() {
    static QPixmap slot;
    return LoadCached(slot, "Morvanetitle.png");
}

QPixmap MorvanetitleSm() {
    static QPixmap slot;
    return LoadCached(slot, "MorvanetitleSm.png");
}

QPixmap Info32() {
    static QPixmap slot;
    return LoadCached(slot, "Info32.png");
}

QPixmap Icon64() {
    static QPixmap slot;
    return LoadCached(slot, "Icon64.png");
}

}  // namespace morvane
