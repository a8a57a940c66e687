// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/profile_picture.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "converter/desktop_wording.h"
#include "engine/report_text.h"
#include "shell/profile_axes.h"
#include "shell/profile_table.h"

namespace morvane {
namespace {

// The translation context of this file's texts.
struct PictureWords {
    Q_DECLARE_TR_FUNCTIONS(morvane::ProfilePicture)
};
QString FromStd(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QColor WithAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

double Luminance(const QColor &colour) {
    return 0.2126 * colour.redF() + 0.7152 * colour.greenF() + 0.0722 * colour.blueF();
}

// The scale the picture names the score in: the one entered, or the
// Wechsler IQ for a raw score or a percentile rank, as the report sentence does.
ProfileScale NamedScale(const ScoreProfile &profile) {
    if (const auto *standard = std::get_if<StandardScoreInput>(&profile.input))
        if (standard->scale != ScaleId::percentile)
            return static_cast<ProfileScale>(ScaleIndex(standard->scale));
    return ProfileScale::wechsler;
}

QString PercentileWords(const ScoreProfile &profile) {
    //: Under the score's name on the curve; %1 is the percentile rank as an ordinal, "97.7th".
    return PictureWords::tr("%1 percentile")
        .arg(FromStd(OrdinalNumber(profile.percentileText, DesktopWording::instance())));
}

double Density(double z) { return std::exp(-z * z / 2); }

// Shrinks the font until the text, wrapped between words, fits the box: by
// at most a quarter, and giving up bold first. False when it never fits.
bool FitLabel(QFont &font, const QString &text, double width, double height) {
    const int largest = font.pixelSize();
    for (int pixels = largest; pixels * 4 >= largest * 3; --pixels) {
        for (bool bold : {font.bold(), false}) {
            QFont candidate = font;
            candidate.setPixelSize(pixels);
            candidate.setBold(bold);
            const QRectF needed = QFontMetricsF(candidate).boundingRect(
                QRectF(0, 0, width, 1000), Qt::AlignHCenter | Qt::TextWordWrap, text);
            if (needed.width() <= width + 0.5 && needed.height() <= height) {
                font = candidate;
                return true;
            }
        }
    }
    return false;
}

}  // namespace

PictureColours PictureColours::FromPalette(const QPalette &palette) {
    PictureColours colours;
    colours.background = palette.color(QPalette::Base);
    colours.text = palette.color(QPalette::Text);
    colours.faintText = WithAlpha(colours.text, 170);
    colours.curve = colours.text;
    QColor accent = palette.color(QPalette::Highlight);
    // Some schemes pick a highlight close to the base colour; the score must stand out.
    if (std::fabs(Luminance(accent) - Luminance(colours.background)) < 0.25)
        accent = palette.color(QPalette::Link);
    if (std::fabs(Luminance(accent) - Luminance(colours.background)) < 0.25) accent = colours.text;
    colours.score = accent;
    colours.area = WithAlpha(accent, 80);
    colours.zone = WithAlpha(colours.text, 16);
    colours.scoreZone = WithAlpha(accent, 34);
    colours.interval = colours.text;
    return colours;
}

PictureColours PictureColours::Paper() {
    QPalette paper(Qt::black, Qt::white);
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    paper.setColor(QPalette::Highlight, QColor(31, 95, 191));
    return FromPalette(paper);
}

struct ProfilePicture::Frame {
    QRectF area;
    QRectF plot;        // the zones; the curve stands on its bottom edge
    double labelStrip;  // height of the band names at the top of the plot
    double peak;        // the curve's height at the mean
    double laneY;       // the interval's bracket
    double axesTop;
    double axisRow;

    double xOf(double z) const {
        return plot.left() + (std::clamp(z, -kAxisZ, kAxisZ) + kAxisZ) / (2 * kAxisZ) * plot.width();
    }
    double curveY(double z) const { return plot.bottom() - peak * Density(z); }
};

ProfilePicture::ProfilePicture(const ScoreProfile &profile, const PictureColours &colours, const QFont &font)
    : profile_(profile), colours_(colours), font_(font), smallFont_(font) {
    smallFont_.setPixelSize(std::max(7, int(std::lround(font.pixelSize() * 0.85))));
}

ProfilePicture::Frame ProfilePicture::frameFor(const QRectF &area) const {
    const QFontMetricsF metrics(font_);
    const QFontMetricsF small(smallFont_);
    double names = 0;
    for (const ProfileAxis &axis : ProfileAxes())
        names = std::max(names, metrics.horizontalAdvance(axis.name));

    Frame frame;
    frame.area = area;
    frame.axisRow = metrics.height() * 1.7;
    const double lane = profile_.interval ? metrics.height() * 1.9 : metrics.height() * 0.5;
    // The names stand clear of the first tick's label, which centres on the axis's start.
    const double left = area.left() + names + 12 + metrics.horizontalAdvance(QStringLiteral("160")) / 2 + 6;
    const double right = area.right() - metrics.horizontalAdvance(QStringLiteral("99.9")) / 2 - 6;
    const double bottom = area.bottom() - 4 * frame.axisRow - lane;
    frame.plot = QRectF(QPointF(left, area.top() + 6), QPointF(right, bottom));
    frame.labelStrip = 2 * small.height() + 8;
    const double scoreLabel = 2 * metrics.height() + 12;
    frame.peak = std::max(10.0, frame.plot.height() - frame.labelStrip - scoreLabel - 8);
    frame.laneY = bottom + lane / 2;
    frame.axesTop = bottom + lane;
    return frame;
}

void ProfilePicture::paint(QPainter &painter, const QRectF &area) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(area, colours_.background);
    const Frame frame = frameFor(area);
    paintZones(painter, frame);
    paintCurve(painter, frame);
    paintInterval(painter, frame);
    paintAxes(painter, frame);
    paintScore(painter, frame);
    painter.restore();
}

void ProfilePicture::paintZones(QPainter &painter, const Frame &frame) const {
    const BandSystem system = profile_.settings.bandSystem;
    const auto &bands = BandSystemOf(system).bands;
    for (std::size_t k = 0; k < kBandCount; ++k) {
        const BandEdges edges = EdgesOf(system, k);
        const double left = frame.xOf((edges.lower - 100) / 15);
        const double right = frame.xOf((edges.upper - 100) / 15);
        const QRectF zone(QPointF(left, frame.plot.top()), QPointF(right, frame.plot.bottom()));
        const bool scoreZone = &bands[k] == profile_.band;
        if (scoreZone)
            painter.fillRect(zone, colours_.scoreZone);
        else if (k % 2 == 1)
            painter.fillRect(zone, colours_.zone);

        const QRectF label = zone.adjusted(2, 4, -2, 0);
        QFont font = smallFont_;
        font.setBold(scoreZone);
        const QString name = Capitalised(Translated(bands[k].label));
        if (!FitLabel(font, name, label.width(), frame.labelStrip)) continue;
        painter.setFont(font);
        painter.setPen(scoreZone ? colours_.text : colours_.faintText);
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, name);
    }
}

void ProfilePicture::paintCurve(QPainter &painter, const Frame &frame) const {
    constexpr int kSteps = 240;
    const double zScore = std::clamp(profile_.z, -kAxisZ, kAxisZ);
    QPainterPath curve, area;
    area.moveTo(frame.xOf(-kAxisZ), frame.plot.bottom());
    for (int k = 0; k <= kSteps; ++k) {
        const double z = -kAxisZ + 2 * kAxisZ * k / kSteps;
        const QPointF point(frame.xOf(z), frame.curveY(z));
        if (k == 0)
            curve.moveTo(point);
        else
            curve.lineTo(point);
        if (z < zScore) area.lineTo(point);
    }
    area.lineTo(frame.xOf(zScore), frame.curveY(zScore));
    area.lineTo(frame.xOf(zScore), frame.plot.bottom());
    area.closeSubpath();

    painter.fillPath(area, colours_.area);
    painter.setPen(QPen(colours_.faintText, 1));
    painter.drawLine(QPointF(frame.plot.left(), frame.plot.bottom()),
                     QPointF(frame.plot.right(), frame.plot.bottom()));
    painter.setPen(QPen(colours_.curve, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
}

void ProfilePicture::paintScore(QPainter &painter, const Frame &frame) const {
    const double x = frame.xOf(profile_.z);
    const double top = frame.plot.top() + frame.labelStrip;
    painter.setPen(QPen(colours_.score, 2.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x, top), QPointF(x, frame.plot.bottom()));
    painter.setPen(QPen(colours_.score, 1, Qt::DashLine));
    painter.drawLine(QPointF(x, frame.axesTop), QPointF(x, frame.area.bottom() - 2));

    // A score beyond the axes stands at their end with an arrow pointing on.
    if (std::fabs(profile_.z) > kAxisZ) {
        const double direction = profile_.z > 0 ? 1 : -1;
        QPainterPath arrow;
        arrow.moveTo(x + direction * 9, top + 5);
        arrow.lineTo(x, top);
        arrow.lineTo(x, top + 10);
        arrow.closeSubpath();
        painter.fillPath(arrow, colours_.score);
    }

    const ProfileScale scale = NamedScale(profile_);
    const QString first = ProfileScaleName(scale) + QLatin1Char(' ') + FromStd(profile_[scale].score.text);
    const QString second = PercentileWords(profile_);
    QFont bold = font_;
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    const double width =
        std::max(metrics.horizontalAdvance(first), QFontMetricsF(font_).horizontalAdvance(second)) + 12;
    const double height = 2 * metrics.height() + 8;
    const bool right = x + 6 + width <= frame.plot.right();
    const QRectF box(right ? x + 6 : x - 6 - width, top, width, height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(WithAlpha(colours_.background, 225));
    painter.drawRoundedRect(box, 4, 4);
    painter.setPen(colours_.score);
    painter.setFont(bold);
    painter.drawText(box.adjusted(6, 4, -6, 0), Qt::AlignLeft | Qt::AlignTop, first);
    painter.setPen(colours_.text);
    painter.setFont(font_);
    painter.drawText(box.adjusted(6, 4 + metrics.height(), -6, 0), Qt::AlignLeft | Qt::AlignTop, second);
}

void ProfilePicture::paintInterval(QPainter &painter, const Frame &frame) const {
    if (!profile_.interval) return;
    const ConfidenceInterval &interval = *profile_.interval;
    const double left = frame.xOf(interval.lower), right = frame.xOf(interval.upper);
    const double y = frame.laneY;
    painter.setPen(QPen(colours_.interval, 1.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    painter.drawLine(QPointF(left, y - 5), QPointF(left, y + 5));
    painter.drawLine(QPointF(right, y - 5), QPointF(right, y + 5));
    painter.setBrush(colours_.interval);
    painter.drawEllipse(QPointF(frame.xOf(interval.centre), y), 2.5, 2.5);

    const ProfileScale scale = NamedScale(profile_);
    const QString text = PictureWords::tr("%1 % CI %2")
                             .arg(LevelOf(profile_.settings.interval->level).percent)
                             .arg(FromStd(profile_[scale].interval));
    painter.setFont(smallFont_);
    const double width = QFontMetricsF(smallFont_).horizontalAdvance(text);
    const bool roomRight = right + 8 + width <= frame.area.right();
    const QRectF box(roomRight ? right + 8 : left - 8 - width, y - 10, width, 20);
    painter.setPen(colours_.text);
    painter.drawText(box, Qt::AlignVCenter | (roomRight ? Qt::AlignLeft : Qt::AlignRight), text);
}

void ProfilePicture::paintAxes(QPainter &painter, const Frame &frame) const {
    const QFontMetricsF metrics(font_);
    painter.setFont(font_);
    double rowTop = frame.axesTop;
    for (const ProfileAxis &axis : ProfileAxes()) {
        const double lineY = rowTop + 2;
        painter.setPen(QPen(colours_.faintText, 1));
        painter.drawLine(QPointF(frame.plot.left(), lineY), QPointF(frame.plot.right(), lineY));
        painter.setPen(colours_.text);
        const double nameRight =
            frame.plot.left() - metrics.horizontalAdvance(QStringLiteral("160")) / 2 - 10;
        painter.drawText(
            QRectF(frame.area.left(), lineY, nameRight - frame.area.left(), metrics.height() + 6),
            Qt::AlignRight | Qt::AlignBottom, axis.name);

        QList<QRectF> taken;
        for (const AxisTick &tick : axis.ticks) {
            const double x = frame.xOf(tick.z);
            painter.setPen(QPen(colours_.faintText, 1));
            painter.drawLine(QPointF(x, lineY), QPointF(x, lineY + 4));
            const double width = metrics.horizontalAdvance(tick.label);
            const QRectF label(x - width / 2, lineY + 5, width, metrics.height());
            const bool clashes = std::any_of(taken.begin(), taken.end(), [&](const QRectF &other) {
                return other.adjusted(-5, 0, 5, 0).intersects(label);
            });
            if (clashes) continue;
            taken << label;
            painter.setPen(colours_.text);
            painter.drawText(label, Qt::AlignCenter, tick.label);
        }
        QPainterPath marker;
        const double x = frame.xOf(profile_.z);
        marker.moveTo(x - 4, lineY - 5);
        marker.lineTo(x + 4, lineY - 5);
        marker.lineTo(x, lineY);
        marker.closeSubpath();
        painter.fillPath(marker, colours_.score);
        rowTop += frame.axisRow;
    }
}

QString ProfilePicture::Description(const ScoreProfile &profile) {
    const QString z = FromStd(profile[ProfileScale::z].score.text);
    QString description = PictureWords::tr("Score at z = %1, %2, %3 range")
                              .arg(z, PercentileWords(profile), Translated(profile.band->label));
    if (profile.interval)
        description += PictureWords::tr(", %1 % confidence interval z = %2")
                           .arg(LevelOf(profile.settings.interval->level).percent)
                           .arg(FromStd(profile[ProfileScale::z].interval));
    return description;
}

}  // namespace morvane
