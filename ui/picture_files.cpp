// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace morvane {
namespace {

// The texts keep the translation context they were written in.
struct ExportWords {
    Q_DECLARE_TR_FUNCTIONS(morvane::ProfileExport)
};

}  // namespace

QString SavePictureFolder() {
    // Desktops without a Pictures or Documents folder still name one, and a
    // chooser started there opens somewhere else with a name that is not there.
    QString folder = QDir::homePath();
    for (const auto location : {QStandardPaths::DocumentsLocation, QStandardPaths::PicturesLocation}) {
        const QString candidate = QStandardPaths::writableLocation(location);
        if (!candidate.isEmpty() && QDir(candidate).exists()) folder = candidate;
    }
    return folder;
}

QString PictureFileFilters() {
    return ExportWords::tr("PNG image (*.png);;SVG drawing (*.svg)") + QStringLiteral(";;") +
           PdfPictureFilter() + QStringLiteral(";;") + PdfPageFilter();
}

QString PdfPictureFilter() { return ExportWords::tr("PDF, picture (*.pdf)"); }

QString PdfPageFilter() { return ExportWords::tr("PDF, page with the table (*.pdf)"); }

}  // namespace morvane
