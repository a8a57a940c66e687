// SPDX-License-Identifier: GPL-3.0-or-later
#include "case_window/case_picture.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "case_window/case_texts.h"
#include "engine/descriptive_bands.h"
#include "engine/normal_curve.h"
#include "engine/number_text.h"
#include "ui/desktop_wording.h"
#include "ui/qt_text.h"

namespace morvane {
namespace {

// Draws a case's results as points on one z scale over shaded descriptive bands, for the screen,
// an image or a file. The CasePicture constructor flattens the results into a list of header and
// score rows, which measuring, painting and the spoken description all read. Callers take the
// height from heightFor and hand paint an area to match, because paint sets its lines from the top
// down and does not squeeze them to fit.
struct PictureWords {
    Q_DECLARE_TR_FUNCTIONS(morvane::CasePicture)
};

// The axis reaches 3.5 SD either way: beyond it a score is drawn at the edge.
constexpr double kReach = 3.5;
// Fixed in pixels, so that a saved picture does not grow or shrink with the application's font
// size; the rest of the font still follows the application.
constexpr int kPicturePixels = 13;

// The position is a z score on every axis and only the label is in the axis's own units, so
// another axis relabels the picture without moving a point.
struct Tick {
    double z;
    QString label;
};

QList<Tick> TicksFor(const std::string &axis) {
    QList<Tick> ticks;
    const auto signedNumber = [](double value) {
        // The hyphen becomes a true minus sign, to match the plus sign on the positive labels.
        return LocalNumber(PlainDecimal(value)).replace(QLatin1Char('-'), QChar(0x2212));
    };
    if (axis == "t") {
        // T scores have mean 50 and SD 10: 20 stands at z = -3 and 80 at z = 3.
        for (int t = 20; t <= 80; t += 10) ticks.append({(t - 50) / 10.0, QString::number(t)});
    } else if (axis == "wechsler") {
        for (int iq = 55; iq <= 145; iq += 15) ticks.append({(iq - 100) / 15.0, QString::number(iq)});
    } else if (axis == "percentile") {
        // Percentiles are not evenly spaced in z: 50 stands at 0, 84 close to 1 and 99 near 2.33.
        for (double pr : {1.0, 5.0, 16.0, 50.0, 84.0, 95.0, 99.0})
            ticks.append({ExactZFromProportion(pr / 100), LocalNumber(PlainDecimal(pr))});
    } else {
        for (int z = -3; z <= 3; ++z)
            ticks.append({double(z), z > 0 ? QStringLiteral("+%1").arg(z) : signedNumber(z)});
    }
    return ticks;
}

// An unknown key ends up as z here and in TicksFor alike; a new axis needs a branch in both, or
// its name and its ticks disagree.
QString AxisName(const std::string &axis) {
    if (axis == "t") return QStringLiteral("T");
    if (axis == "wechsler") return PictureWords::tr("IQ");
    if (axis == "percentile") return PictureWords::tr("PR");
    return QStringLiteral("z");
}

QFont PaperFont() {
    QFont font = QApplication::font();
    font.setPixelSize(kPicturePixels);
    return font;
}

}  // namespace

CasePicture::CasePicture(const Case &theCase, const CaseResults &results, const PictureColours &colours,
                         const QFont &font)
    : settings_(theCase.settings), colours_(colours), font_(font), smallFont_(font) {
    smallFont_.setPixelSize(std::max(9, QFontInfo(font).pixelSize() - 2));
    // Domains in the order they first appear; tests without one go last
    // among the tests, composites after all.
    QStringList domains;
    for (std::size_t i = 0; i < theCase.tests.size(); ++i)
        if (!domains.contains(QString::fromStdString(theCase.tests[i].domain)))
            domains << QString::fromStdString(theCase.tests[i].domain);
    // removeAll returns how many it took out, so the empty domain comes back, now in last place,
    // only if some test has none.
    if (domains.removeAll(QString())) domains << QString();
    const auto add = [&](const RowResult &result) {
        // A row with a problem gets no point at all, rather than one at a z that means nothing.
        if (result.problem != RowProblem::none) return;
        Row row{QString::fromStdString(result.name), result.z, {}, {}, result.isComposite, false};
        // The interval's text decides whether there is one: when it is empty, both ends stay unset
        // and paint draws no bar.
        if (!result.low.empty()) {
            row.low = result.lowZ;
            row.high = result.highZ;
        }
        rows_.append(row);
    };
    for (const QString &domain : domains) {
        const qsizetype before = rows_.size();
        rows_.append({domain.isEmpty() ? PictureWords::tr("Other tests") : domain, 0, {}, {}, false, true});
        // Result i belongs to test i, and the results past the last test are the composites, which
        // the loop further down picks up. Both lists must keep that order, or scores land under
        // the wrong domain.
        for (std::size_t i = 0; i < theCase.tests.size() && i < results.rows.size(); ++i)
            if (QString::fromStdString(theCase.tests[i].domain) == domain) add(results.rows[i]);
        // One row more than before means the header alone was added, so a domain whose tests all
        // dropped out leaves no empty heading.
        if (rows_.size() == before + 1) rows_.removeLast();
    }
    const qsizetype before = rows_.size();
    rows_.append({PictureWords::tr("Composites"), 0, {}, {}, false, true});
    for (std::size_t i = theCase.tests.size(); i < results.rows.size(); ++i) add(results.rows[i]);
    if (rows_.size() == before + 1) rows_.removeLast();
    if (results.ipsative) mean_ = results.ipsative->mean;
}

qreal CasePicture::lineHeight() const { return QFontMetricsF(font_).height() * 1.5; }

// The 12 pixels added for a score leave room for its indent. A name 100 pixels wide makes the
// column 124, of which paint gives the text 104. The cap of 260 keeps long names from eating up
// the axis; paint shortens them with an ellipsis.
qreal CasePicture::labelWidth() const {
    const QFontMetricsF metrics(font_);
    qreal widest = 0;
    for (const Row &row : rows_)
        widest = std::max(widest, metrics.horizontalAdvance(row.name) + (row.header ? 0 : 12));
    return std::min(widest + 12, 260.0);
}

// Has to cover all that paint uses: two lines of band names, the rows, and below them the tick
// labels and the caption. Those last take about two text heights and 13 pixels, so 3.2 heights and
// 16 pixels leave some slack. Change it together with paint.
qreal CasePicture::heightFor() const {
    return lineHeight() * qreal(rows_.size()) + 2 * (QFontMetricsF(smallFont_).height() + 2) +
           3.2 * QFontMetricsF(font_).height() + 16;
}

void CasePicture::paint(QPainter &painter, const QRectF &area) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, colours_.background);
    const QFontMetricsF metrics(font_);
    const qreal line = lineHeight();
    const qreal left = area.left() + labelWidth();
    const qreal right = area.right() - 12;
    const qreal labelLine = QFontMetricsF(smallFont_).height() + 2;
    const qreal top = area.top() + 2 * labelLine;  // the ranges' names above the zones, on two lines
    const qreal bottom = top + line * qreal(rows_.size()) + 4;
    // Maps -3.5 to the left end, 0 to the middle and 3.5 to the right end: on an axis 700 pixels
    // long, z = 1 lies 450 pixels from the left. Clamping first keeps extreme scores, interval
    // ends and band edges inside the plot.
    const auto x = [&](double z) {
        return left + (std::clamp(z, -kReach, kReach) + kReach) / (2 * kReach) * (right - left);
    };

    const BandSystemInfo &system = BandSystemOf(BandSystemByKey(settings_.bandSystem));
    painter.setFont(smallFont_);
    for (std::size_t band = 0; band < system.bands.size(); ++band) {
        const BandEdges edges = EdgesOf(system.id, band);
        // Band edges come on a scale with mean 100 and SD 15, so an edge at 115 is drawn at z = 1.
        const qreal from = x((edges.lower - 100) / 15), to = x((edges.upper - 100) / 15);
        const QRectF zone(from, top, to - from, bottom - top);
        // Only every second band is filled; the plain background between them shows the borders.
        if (band % 2 == 1) painter.fillRect(zone, colours_.zone);
        // The names stand on two staggered lines, so that each may be as
        // wide as its zone and half of each neighbour's before it meets the
        // next name on its line.
        const QRectF place(from - zone.width() / 2, area.top() + qreal(band % 2) * labelLine,
                           2 * zone.width(), labelLine);
        const QString name = QFontMetricsF(smallFont_)
                                 .elidedText(Capitalised(Translated(system.bands[band].label)),
                                             Qt::ElideRight, place.width() - 6);
        painter.setPen(colours_.faintText);
        painter.drawText(place, Qt::AlignCenter, name);
    }

    painter.setFont(font_);
    qreal y = top;
    for (const Row &row : rows_) {
        const QRectF label(area.left() + (row.header ? 6 : 16), y, left - area.left() - 20, line);
        QFont font = font_;
        font.setBold(row.header);
        painter.setFont(font);
        painter.setPen(colours_.text);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(font).elidedText(row.name, Qt::ElideRight, label.width()));
        if (!row.header) {
            const qreal middle = y + line / 2;
            // The interval is drawn before the score, so that the mark and its rim in the
            // background colour stand out on top of the bar. Flat caps stop the bar exactly at its
            // ends.
            if (row.low && row.high) {
                painter.setPen(QPen(colours_.interval, 2, Qt::SolidLine, Qt::FlatCap));
                painter.drawLine(QPointF(x(*row.low), middle), QPointF(x(*row.high), middle));
                painter.drawLine(QPointF(x(*row.low), middle - 4), QPointF(x(*row.low), middle + 4));
                painter.drawLine(QPointF(x(*row.high), middle - 4), QPointF(x(*row.high), middle + 4));
            }
            painter.setPen(QPen(colours_.background, 1.5));
            painter.setBrush(colours_.score);
            const QPointF point(x(row.z), middle);
            // Shape alone tells the two kinds apart, since both use the same colour: a composite
            // is a diamond 12 pixels across, a test a circle of 10.
            if (row.composite) {
                QPainterPath diamond;
                diamond.moveTo(point + QPointF(0, -6));
                diamond.lineTo(point + QPointF(6, 0));
                diamond.lineTo(point + QPointF(0, 6));
                diamond.lineTo(point + QPointF(-6, 0));
                diamond.closeSubpath();
                painter.drawPath(diamond);
            } else {
                painter.drawEllipse(point, 5, 5);
            }
            painter.setBrush(Qt::NoBrush);
        }
        y += line;
    }

    if (mean_) {
        painter.setPen(QPen(colours_.curve, 1.5, Qt::DashLine));
        painter.drawLine(QPointF(x(*mean_), top), QPointF(x(*mean_), bottom));
    }

    painter.setPen(QPen(colours_.text, 1));
    painter.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    painter.setFont(font_);
    for (const Tick &tick : TicksFor(settings_.axis)) {
        const qreal at = x(tick.z);
        painter.drawLine(QPointF(at, bottom), QPointF(at, bottom + 4));
        painter.drawText(QRectF(at - 30, bottom + 5, 60, metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                         tick.label);
    }
    QString caption = AxisName(settings_.axis);
    // The two dashes imitate the dashed line and serve as its key, so they appear only when the
    // mean is drawn.
    if (mean_) caption += QStringLiteral("   \u2012 \u2012  ") + PictureWords::tr("the person\u2019s mean");
    painter.setPen(colours_.faintText);
    painter.drawText(QRectF(left, bottom + 5 + metrics.height(), right - left, metrics.height() + 4),
                     Qt::AlignHCenter | Qt::AlignTop, caption);
    painter.restore();
}

// Puts the scores into words for screen readers and for the SVG's description. It gives z to two
// decimals whichever axis is shown, and leaves out headers, intervals and the mean.
QString CasePicture::description() const {
    QStringList parts;
    for (const Row &row : rows_) {
        if (row.header) continue;
        parts << QStringLiteral("%1 z = %2").arg(row.name, LocalNumber(FixedDecimal(row.z, 2)));
    }
    return PictureWords::tr("The tests on a common scale: %1.").arg(parts.join(QStringLiteral("; ")));
}

QImage RenderCasePicture(const Case &theCase, const CaseResults &results, qreal scale) {
    const CasePicture picture(theCase, results, PictureColours::Paper(), PaperFont());
    const QSizeF size(CasePicture::kSavedWidth, picture.heightFor());
    QImage image((size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // With the ratio set before painting begins, paint uses the same units at any scale: at 2, a
    // circle's radius of 5 covers 10 pixels of the image.
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    picture.paint(painter, QRectF(QPointF(0, 0), size));
    return image;
}

// The suffix chooses the format, in capitals or not: svg and pdf have their own branches, and
// anything else is written as PNG whatever the name says. Returns an empty text on success and a
// message for the user on failure.
QString SaveCasePicture(const Case &theCase, const CaseResults &results, const QString &path) {
    const CasePicture picture(theCase, results, PictureColours::Paper(), PaperFont());
    const QSizeF size(CasePicture::kSavedWidth, picture.heightFor());
    const QRectF area(QPointF(0, 0), size);
    const QString failed = PictureWords::tr("The file could not be written.");
    const QString suffix = QFileInfo(path).suffix().toLower();
    QPainter painter;
    if (suffix == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(size.toSize());
        svg.setViewBox(area);
        svg.setTitle(PictureWords::tr("Case profile"));
        svg.setDescription(picture.description());
        if (!painter.begin(&svg)) return failed;
        picture.paint(painter, area);
        // The painter outlives the generator, which is local to this block, so painting must end
        // here while its device still exists. Ending also completes the file.
        return painter.end() ? QString() : failed;
    }
    if (suffix == QLatin1String("pdf")) {
        QPdfWriter pdf(path);
        pdf.setTitle(PictureWords::tr("Case profile"));
        pdf.setCreator(QCoreApplication::applicationName());
        // The layout counts 96 pixels to the inch and a page 72 points, so 960 pixels become 720
        // points and the page is exactly as large as the picture.
        pdf.setPageSize(QPageSize(size * 72.0 / 96.0, QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (!painter.begin(&pdf)) return failed;
        // The writer's units are its own dots: at 1200 to the inch the factor is 12.5, which makes
        // the layout fill the page.
        const qreal scale = pdf.resolution() / 96.0;
        painter.scale(scale, scale);
        picture.paint(painter, area);
        return painter.end() ? QString() : failed;
    }
    return RenderCasePicture(theCase, results, 2).save(path, "PNG") ? QString() : failed;
}

CasePictureView::CasePictureView(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("casePicture"));
    setAccessibleName(PictureWords::tr("Case profile"));
    setMinimumHeight(160);
}

void CasePictureView::showCase(const Case &theCase, const CaseResults &results) {
    case_ = theCase;
    results_ = results;
    const CasePicture picture(*case_, results_, PictureColours::FromPalette(palette()), font());
    // Rounded up, so that a fraction of a pixel is not cut from the bottom; the layout around the
    // view then has to give it room for all rows.
    setMinimumHeight(int(std::ceil(picture.heightFor())));
    setAccessibleDescription(picture.description());
    update();
}

void CasePictureView::paintEvent(QPaintEvent *) {
    if (!case_) return;
    QPainter painter(this);
    // Built afresh for each paint, so the colours and font are those the widget has at that
    // moment.
    CasePicture(*case_, results_, PictureColours::FromPalette(palette()), font())
        .paint(painter, QRectF(rect()));
}

}  // namespace morvane
