// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/profile_export.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QTextDocument>

#include "profile/profile_picture.h"

namespace morvane {
namespace {

// The translation context of this file's texts.
struct ExportWords {
    Q_DECLARE_TR_FUNCTIONS(morvane::ProfileExport)
};

// A size in the picture's own pixels, not in points, so that the text keeps its proportion to the
// drawing whatever the resolution of the device.
constexpr int kPicturePixels = 13;
// Doubles both width and height, so a PNG holds four times the pixels of the saved size.
constexpr qreal kPngScale = 2;

QFont PictureFont() {
    QFont font = QApplication::font();
    font.setPixelSize(kPicturePixels);
    return font;
}

// The common way to paper for PNG, SVG, PDF and print. The painter must already be scaled so that
// one unit is one picture pixel.
void PaintPicture(QPainter &painter, const ScoreProfile &profile, const QRectF &area,
                  const QString &testName) {
    ProfilePicture(profile, PictureColours::Paper(), PictureFont(), testName).paint(painter, area);
}

QString WriteSvg(const ScoreProfile &profile, const QString &path, const QString &testName) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(ProfilePicture::kSavedSize.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), ProfilePicture::kSavedSize));
    svg.setTitle(ExportWords::tr("Score profile"));
    svg.setDescription(ProfilePicture::Description(profile));
    // Declared after the generator, so it is destroyed first, as a painter must not outlive its
    // device. The same holds in WritePdf().
    QPainter painter;
    if (!painter.begin(&svg)) return ExportWords::tr("The file could not be written.");
    PaintPicture(painter, profile, QRectF(QPointF(0, 0), ProfilePicture::kSavedSize), testName);
    // Ended by hand rather than by the destructor, which could not report a failure.
    return painter.end() ? QString() : ExportWords::tr("The file could not be written.");
}

QString WritePdf(const ScoreProfile &profile, const QString &path, const QString &testName) {
    QPdfWriter pdf(path);
    pdf.setTitle(ExportWords::tr("Score profile"));
    pdf.setCreator(QCoreApplication::applicationName());
    // A page the size of the picture, 1 pixel to the point's 96th of an inch.
    const QSizeF points = ProfilePicture::kSavedSize * 72.0 / 96.0;
    // 96 picture pixels make 72 points, one inch, so a width of 960 pixels would give a page 720
    // points wide.
    pdf.setPageSize(QPageSize(points, QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&pdf)) return ExportWords::tr("The file could not be written.");
    // Device dots to one picture pixel: at 1200 dots to the inch the scale is 12.5.
    const qreal scale = pdf.resolution() / 96.0;
    painter.scale(scale, scale);
    PaintPicture(painter, profile, QRectF(QPointF(0, 0), ProfilePicture::kSavedSize), testName);
    return painter.end() ? QString() : ExportWords::tr("The file could not be written.");
}

QString WritePage(const ScoreProfile &profile, const ProfileTable &table, const QString &path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(ExportWords::tr("Score profile"));
    PrintProfile(printer, profile, table);
    // PrintProfile() returns nothing, so the outcome is judged by the file itself; a missing file
    // has size 0.
    return QFileInfo(path).size() > 0 ? QString() : ExportWords::tr("The file could not be written.");
}

}  // namespace

QImage RenderProfilePicture(const ScoreProfile &profile, qreal scale, const QString &testName) {
    const QSize size = (ProfilePicture::kSavedSize * scale).toSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Lets the painter work in logical pixels: at a scale of 2 an area 100 wide covers 200 real
    // pixels, and the same rectangle serves at any scale.
    image.setDevicePixelRatio(scale);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPicture(painter, profile, QRectF(QPointF(0, 0), ProfilePicture::kSavedSize), testName);
    return image;
}

QString SaveProfilePicture(const ScoreProfile &profile, const ProfileTable &table, const QString &path,
                           PdfContent content) {
    // Lower case, so "Profile.PNG" is taken as well. A name without a suffix matches none of the
    // three and gets the message at the end.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg")) return WriteSvg(profile, path, table.title);
    if (suffix == QLatin1String("pdf"))
        return content == PdfContent::page ? WritePage(profile, table, path)
                                           : WritePdf(profile, path, table.title);
    if (suffix == QLatin1String("png"))
        return RenderProfilePicture(profile, kPngScale, table.title).save(path, "PNG")
                   ? QString()
                   : ExportWords::tr("The file could not be written.");
    return ExportWords::tr(
        "Pictures can be saved as PNG, SVG or PDF; end the file name with .png, .svg or .pdf.");
}

// The object has no parent: it belongs to the caller until it is handed on, for instance to the
// clipboard.
QMimeData *ProfileMimeData(const ProfileTable &table) {
    auto *data = new QMimeData;
    data->setText(ToPlainText(table));
    data->setHtml(ToHtml(table));
    return data;
}

// Returns without a word when the printer cannot be started, so a caller that must know has to
// look at the result.
void PrintProfile(QPrinter &printer, const ScoreProfile &profile, const ProfileTable &table) {
    QPainter painter;
    if (!painter.begin(&printer)) return;
    // Lay the page out in screen pixels, then fit it to the printable width.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const qreal scale = page.width() / ProfilePicture::kSavedSize.width();
    painter.scale(scale, scale);
    const qreal width = ProfilePicture::kSavedSize.width();
    // The page height in picture pixels. With 4800 by 6600 dots and a picture 800 wide, the scale
    // is 6 and the height 1100.
    const qreal height = page.height() / scale;

    PaintPicture(painter, profile, QRectF(QPointF(0, 0), ProfilePicture::kSavedSize), table.title);

    QTextDocument document;
    QFont font = PictureFont();
    document.setDefaultFont(font);
    // The width has to be set before the height is asked for, as the line breaks depend on it.
    document.setTextWidth(width);
    document.setHtml(ToHtml(table));
    const qreal top = ProfilePicture::kSavedSize.height() + 16;
    // A long own-scale name or a large font could overflow; shrink to fit the page.
    const qreal fit = std::min<qreal>(1, (height - top) / document.size().height());
    // Moved before it is shrunk, so the table's top stays 16 pixels below the picture whatever the
    // fit. With 500 pixels left and a table 625 high the fit is 0.8; a table that has room keeps
    // its size.
    painter.translate(0, top);
    painter.scale(fit, fit);
    // Paper is white whatever the screen's scheme: black text, not the palette's.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.end();
}

}  // namespace morvane
