// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

#include "engine/profile.h"
#include "profile/profile_table.h"
#include "ui/picture_files.h"

class QMimeData;
class QPrinter;

namespace morvane {

// The picture as a bitmap at the saved size times the scale, on paper colours.
QImage RenderProfilePicture(const ScoreProfile &profile, qreal scale, const QString &testName = {});

// A PDF holds the picture alone, to place in a document, or the printed page.
enum class PdfContent { picture, page };

// Writes the picture as PNG (at twice the size, for print), SVG or PDF, by the
// file name's suffix, headed by the table's test name. Returns an empty
// text, or why it could not.
QString SaveProfilePicture(const ScoreProfile &profile, const ProfileTable &table, const QString &path,
                           PdfContent content = PdfContent::picture);

// What Copy puts on the clipboard: the report sentence and the table as
// plain text, and the same as HTML.
QMimeData *ProfileMimeData(const ProfileTable &table);

// The picture and the table on one page.
void PrintProfile(QPrinter &printer, const ScoreProfile &profile, const ProfileTable &table);

}  // namespace morvane
