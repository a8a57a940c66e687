// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/profile_picture.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "engine/report_text.h"
#include "profile/profile_axes.h"
#include "profile/profile_table.h"
#include "ui/desktop_wording.h"
#include "ui/form_colours.h"

namespace morvane {
namespace {

// The translation context of this file's texts.
struct PictureWords {
    Q_DECLARE_TR_FUNCTIONS(morvane::ProfilePicture)
};
QString FromStd(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The scale the picture names the score in: the one entered, or the
// Wechsler IQ for a raw score or a percentile rank, as the report sentence does.
ScaleId NamedScale(const ScoreProfile &profile) {
    // A standard score on a scale that the profile does not show falls through to the Wechsler IQ
    // too, as it would have no entry to be named by.
    if (const auto *standard = std::get_if<StandardScoreInput>(&profile.input))
        if (ScaleOf(standard->scale).appearsIn(Appearance::profile)) return standard->scale;
    return ScaleId::wechsler;
}

QString PercentileWords(const ScoreProfile &profile) {
    //: Under the score's name on the curve; %1 is the percentile rank as an ordinal, "97.7th".
    return PictureWords::tr("%1 percentile")
        .arg(FromStd(OrdinalNumber(profile.percentileText, DesktopWording::instance())));
}

// The normal curve without its constant factor: 1 at the mean, about 0.61 at z = 1 and 0.0003 at z
// = 4. The frame's peak is therefore the height at the mean in pixels.
double Density(double z) { return std::exp(-z * z / 2); }

// The widest word of a name: no line of it can be narrower.
double WidestWord(const QFontMetricsF &metrics, const QString &text) {
    double widest = 0;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// The height of 1000 is just ample room. A word wider than the width given makes the result wider
// than that width, which is how layOutZoneLabels() notices that a name does not fit.
QRectF Wrapped(const QFontMetricsF &metrics, const QString &text, double width) {
    return metrics.boundingRect(QRectF(0, 0, width, 1000), Qt::AlignHCenter | Qt::TextWordWrap, text);
}

}  // namespace

// A range's name over the zones: inside its zone where it fits there,
// otherwise centred over the zone on a row of its own, never smaller than
// the small font.
struct ZoneLabel {
    QString text;
    QFont font;
    QRectF box;
    bool scoreZone = false;
};

// The geometry of one painting. frameFor() works it out and the paint methods read it, so zones,
// curve, bracket and axes share the same horizontal scale.
struct ProfilePicture::Frame {
    QRectF area;
    QList<ZoneLabel> labels;
    QRectF plot;        // the zones; the curve stands on its bottom edge
    double labelStrip;  // height of the band names at the top of the plot
    double peak;        // the curve's height at the mean
    double laneY;       // the interval's bracket
    double axesTop;
    double axisRow;

    // Maps z from -4 to +4 onto the plot's width: z = 0 falls in the middle, and z = 2 gives (2 +
    // 4) / 8, three quarters across. Values beyond the ends are held at the edge, so a z of 5
    // stands where 4 does.
    double xOf(double z) const {
        return plot.left() + (std::clamp(z, -kAxisZ, kAxisZ) + kAxisZ) / (2 * kAxisZ) * plot.width();
    }
    // Painter coordinates grow downwards, hence the height is taken off the bottom edge.
    double curveY(double z) const { return plot.bottom() - peak * Density(z); }
};

ProfilePicture::ProfilePicture(const ScoreProfile &profile, const PictureColours &colours, const QFont &font,
                               const QString &testName)
    : profile_(profile), colours_(colours), font_(font), smallFont_(font), testName_(testName.simplified()) {
    // The font must have its size in pixels: for one set in points pixelSize() is -1, and the
    // small font would come out at 7 pixels.
    smallFont_.setPixelSize(SmallPixels(font.pixelSize()));
}

int ProfilePicture::SmallPixels(int pixels) {
    // Two points less than the text, at the 96 pixels to the inch that
    // logical pixels are, and never less.
    const int twoPointsLess = int(std::ceil(pixels - 2 * 96.0 / 72.0));
    // For 13 pixels both rules give 11; for 20 the first gives 18 and the second 17, so 18 is
    // taken. Very small fonts stop at 7.
    return std::max({7, twoPointsLess, int(std::lround(pixels * 0.85))});
}

// Goes through the same frameFor() as paint(), so for the same area the boxes lie where the zones
// are drawn.
QList<QRectF> ProfilePicture::zoneBoxes(const QRectF &area) const {
    const Frame frame = frameFor(area);
    QList<QRectF> boxes;
    for (std::size_t k = 0; k < kBandCount; ++k) {
        // Band edges are on the scale with mean 100 and SD 15, so an edge of 130 is z = 2. An edge
        // beyond the axes is held at the plot's side by xOf().
        const BandEdges edges = EdgesOf(profile_.settings.bandSystem, k);
        boxes << QRectF(QPointF(frame.xOf((edges.lower - 100) / 15), frame.plot.top()),
                        QPointF(frame.xOf((edges.upper - 100) / 15), frame.plot.bottom()));
    }
    return boxes;
}

QList<QRectF> ProfilePicture::zoneLabelBoxes(const QRectF &area) const {
    QList<QRectF> boxes;
    for (const ZoneLabel &label : frameFor(area).labels) boxes << label.box;
    return boxes;
}

// Sizes each name, then gives it a row. Needs frame.plot to be set, and sets the labels and the
// strip's height that the curve must stay below.
void ProfilePicture::layOutZoneLabels(Frame &frame) const {
    const BandSystem system = profile_.settings.bandSystem;
    const auto &bands = BandSystemOf(system).bands;
    const double lineHeight = QFontMetricsF(smallFont_).height();
    // A row has room for two lines, the most a name may take and still count as fitting its zone.
    const double rowHeight = 2 * lineHeight + 2;
    struct Placing {
        ZoneLabel label;
        double centre;
        bool fitsZone;
    };
    QList<Placing> placings;
    for (std::size_t k = 0; k < kBandCount; ++k) {
        const BandEdges edges = EdgesOf(system, k);
        const double left = frame.xOf((edges.lower - 100) / 15) + 2;
        const double right = frame.xOf((edges.upper - 100) / 15) - 2;
        Placing placing;
        placing.label.text = Capitalised(Translated(bands[k].label));
        // Compares addresses, not labels: profile_.band must point into the engine's own table for
        // this system. A copy of the band would leave no zone marked.
        placing.label.scoreZone = &bands[k] == profile_.band;
        placing.label.font = smallFont_;
        placing.label.font.setBold(placing.label.scoreZone);
        placing.centre = (left + right) / 2;
        const QFontMetricsF metrics(placing.label.font);
        double width = right - left;
        QRectF needed = Wrapped(metrics, placing.label.text, width);
        // Half a pixel of tolerance keeps rounding in the text measurement from rejecting a name
        // that just fits.
        placing.fitsZone = needed.width() <= width + 0.5 && needed.height() <= 2 * lineHeight + 0.5;
        if (!placing.fitsZone) {
            // Widened step by step: first to the widest word, so that no word sticks out; if that
            // still takes more than two lines, to the whole name on one line; and at most to the
            // plot's width.
            width = std::max(width, WidestWord(metrics, placing.label.text));
            needed = Wrapped(metrics, placing.label.text, width);
            if (needed.height() > 2 * lineHeight + 0.5) width = metrics.horizontalAdvance(placing.label.text);
            width = std::min(width, frame.plot.width());
            needed = Wrapped(metrics, placing.label.text, width);
        }
        // No wider than the lines: the room left either side may take a
        // neighbour's name that overflows its own zone.
        width = std::min(width, std::ceil(needed.width()) + 1);
        // Centred over the zone but pushed inwards at the sides. The width must not exceed the
        // plot's, or the upper limit would fall below the lower one, which std::clamp does not
        // allow.
        const double boxLeft =
            std::clamp(placing.centre - width / 2, frame.plot.left(), frame.plot.right() - width);
        // The top stays 0 until the row is known.
        placing.label.box = QRectF(boxLeft, 0, width, needed.height());
        placings << placing;
    }
    // Names that fit their zones take the first row; the others go where they
    // clash with no name already placed.
    std::stable_sort(placings.begin(), placings.end(),
                     [](const Placing &a, const Placing &b) { return a.fitsZone && !b.fitsZone; });
    QList<QList<QRectF>> rows;
    QList<ZoneLabel> labels;
    // First fit: a name takes the topmost row where it clashes with nothing. The stable sort kept
    // names that fit their zones, and those that do not, in order from left to right.
    for (Placing &placing : placings) {
        int row = 0;
        // Asks for 4 pixels of air at either side: a box from 100 to 150 is tested as 96 to 154
        // and so clashes with one that ends at 98.
        const QRectF spaced = placing.label.box.adjusted(-4, 0, 4, 0);
        for (; row < rows.size(); ++row) {
            const bool clashes = std::any_of(rows[row].begin(), rows[row].end(), [&](const QRectF &other) {
                return other.left() < spaced.right() && spaced.left() < other.right();
            });
            if (!clashes) break;
        }
        if (row == rows.size()) rows.append(QList<QRectF>());
        // Stored before the box is moved down, which does no harm as the clash test looks at left
        // and right alone.
        rows[row] << placing.label.box;
        placing.label.box.moveTop(frame.plot.top() + kZoneBar + 3 + row * rowHeight);
        labels << placing.label;
    }
    frame.labels = labels;
    frame.labelStrip = std::max<qsizetype>(1, rows.size()) * rowHeight + 6;
}

// The order matters: the plot comes from the margins, the labels need the plot, and the peak needs
// the strip that the labels leave behind.
ProfilePicture::Frame ProfilePicture::frameFor(const QRectF &area) const {
    const QFontMetricsF metrics(font_);
    double names = 0;
    for (const ProfileAxis &axis : axes()) names = std::max(names, metrics.horizontalAdvance(axis.name));

    Frame frame;
    frame.area = area;
    frame.axisRow = metrics.height() * 1.7;
    // Without an interval the lane shrinks to a small gap, and the plot gains the height.
    const double lane = profile_.interval ? metrics.height() * 1.9 : metrics.height() * 0.5;
    // The names stand clear of the first tick's label, which centres on the axis's start.
    const double left = area.left() + names + 12 + metrics.horizontalAdvance(QStringLiteral("160")) / 2 + 6;
    const double right = area.right() - metrics.horizontalAdvance(QStringLiteral("99.9")) / 2 - 6;
    // The 4 is the number of axes that ProfileAxes() returns; another axis there needs another row
    // here.
    const double bottom = area.bottom() - 4 * frame.axisRow - lane;
    frame.plot = QRectF(QPointF(left, area.top() + 6), QPointF(right, bottom));
    layOutZoneLabels(frame);
    // Room for the lines that paintScore() writes beside the score: two, or three with a test
    // name. The two places have to agree.
    const double scoreLabel = (testName_.isEmpty() ? 2 : 3) * metrics.height() + 12;
    // With a plot 300 high, a strip of 38, lines of 16 and no test name, the peak is 300 - 38 - 44
    // - 8 = 210. The floor of 10 keeps the curve upright when the area is too small.
    frame.peak = std::max(10.0, frame.plot.height() - frame.labelStrip - scoreLabel - 8);
    frame.laneY = bottom + lane / 2;
    frame.axesTop = bottom + lane;
    return frame;
}

// Painted from back to front: the zones lie under the curve, and the score's line and label come
// last so that nothing covers them. Saving and restoring hands the painter back with the caller's
// pen, font and hints.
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
    // Every second zone is tinted so that neighbours can be told apart; the score's zone takes its
    // own tint in place of that.
    for (std::size_t k = 0; k < kBandCount; ++k) {
        const BandEdges edges = EdgesOf(system, k);
        const double left = frame.xOf((edges.lower - 100) / 15);
        const double right = frame.xOf((edges.upper - 100) / 15);
        const QRectF zone(QPointF(left, frame.plot.top()), QPointF(right, frame.plot.bottom()));
        const bool scoreZone = &bands[k] == profile_.band;
        // Besides its tint, the score's zone carries a bar in the score's
        // colour, which stands out from the neighbouring zones by 3:1 or more.
        if (scoreZone) {
            painter.fillRect(zone, colours_.scoreZone);
            painter.fillRect(QRectF(zone.left(), zone.top(), zone.width(), kZoneBar), colours_.score);
        } else if (k % 2 == 1)
            painter.fillRect(zone, colours_.zone);
    }
    // Written after the zones are filled, as a name may reach over a neighbour's zone and would be
    // painted over by it.
    for (const ZoneLabel &label : frame.labels) {
        painter.setFont(label.font);
        painter.setPen(label.scoreZone ? colours_.text : colours_.faintText);
        painter.drawText(label.box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, label.text);
    }
}

// Builds two paths in one pass: the curve over the whole axis, and the area under it from the left
// end up to the score.
void ProfilePicture::paintCurve(QPainter &painter, const Frame &frame) const {
    // The axis is 8 wide in z, so a step is a thirtieth of a unit, short enough for the straight
    // pieces to look round.
    constexpr int kSteps = 240;
    // A score beyond the axis fills the area up to the plot's edge and no further.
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
        // The samples stop short of the score and its exact point is added after the loop. For z =
        // 1.01 the last sample is 1.0; without the added point the area would end visibly before
        // the score's line.
        if (z < zScore) area.lineTo(point);
    }
    area.lineTo(frame.xOf(zScore), frame.curveY(zScore));
    area.lineTo(frame.xOf(zScore), frame.plot.bottom());
    area.closeSubpath();

    // Filled first, so that the base line and the curve lie on top of its edges.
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
    // Starts below the range names, so the line does not cross them.
    const double top = frame.plot.top() + frame.labelStrip;
    painter.setPen(QPen(colours_.score, 2.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x, top), QPointF(x, frame.plot.bottom()));
    // Down through the axes, but not through their tick labels, which it would cross out.
    painter.setPen(QPen(colours_.score, 1, Qt::DashLine));
    const double labelHeight = QFontMetricsF(font_).height();
    double from = frame.axesTop;
    for (qsizetype row = 0; row < axes().size(); ++row) {
        const double labelTop = frame.axesTop + row * frame.axisRow + 2 + 5;
        painter.drawLine(QPointF(x, from), QPointF(x, labelTop - 1));
        from = labelTop + labelHeight + 1;
    }
    if (from < frame.area.bottom() - 2)
        painter.drawLine(QPointF(x, from), QPointF(x, frame.area.bottom() - 2));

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

    const ScaleId scale = NamedScale(profile_);
    const QString first =
        ProfileScaleName(profile_, scale) + QLatin1Char(' ') + FromStd(profile_[scale].score.text);
    const QString second = PercentileWords(profile_);
    QFont bold = font_;
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    // The test name and the score are set in bold and the percentile is not, so each is measured
    // in the font it is drawn with.
    double width = std::max(metrics.horizontalAdvance(first), QFontMetricsF(font_).horizontalAdvance(second));
    if (!testName_.isEmpty()) width = std::max(width, metrics.horizontalAdvance(testName_));
    // The 12 is the margin of 6 at either side that the text keeps within its box. A long test
    // name is held to the plot's width and shortened when drawn.
    width = std::min(width + 12, frame.plot.width());
    const int lines = testName_.isEmpty() ? 2 : 3;
    const double height = lines * metrics.height() + 8;
    // To the right of the line where there is room, otherwise to the left. With x = 600, a width
    // of 120 and the plot ending at 700, the box would reach 726, so it goes from 474 to 594.
    const bool right = x + 6 + width <= frame.plot.right();
    const QRectF box(right ? x + 6 : std::max(frame.plot.left(), x - 6 - width), top, width, height);
    painter.setPen(Qt::NoPen);
    // Nearly opaque, so the text stays readable over the curve and the zones, which still show
    // faintly.
    painter.setBrush(WithAlpha(colours_.background, 225));
    painter.drawRoundedRect(box, 4, 4);
    QRectF line = box.adjusted(6, 4, -6, 0);
    // Writes one line and moves the rectangle down by a bold line's height, so the order of the
    // calls is the order on the picture. Text too long for the box ends in an ellipsis.
    const auto say = [&](const QString &text, const QColor &colour, const QFont &font) {
        painter.setPen(colour);
        painter.setFont(font);
        const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, line.width());
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, shown);
        line.setTop(line.top() + metrics.height());
    };
    if (!testName_.isEmpty()) say(testName_, colours_.text, bold);
    say(first, colours_.score, bold);
    say(second, colours_.text, font_);
}

void ProfilePicture::paintInterval(QPainter &painter, const Frame &frame) const {
    if (!profile_.interval) return;
    const ConfidenceInterval &interval = *profile_.interval;
    // The bounds are in z whatever scale the text names, and a bound beyond the axes is drawn at
    // their end.
    const double left = frame.xOf(interval.lower), right = frame.xOf(interval.upper);
    const double y = frame.laneY;
    painter.setPen(QPen(colours_.interval, 1.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    painter.drawLine(QPointF(left, y - 5), QPointF(left, y + 5));
    painter.drawLine(QPointF(right, y - 5), QPointF(right, y + 5));
    painter.setBrush(colours_.interval);
    // The dot marks the interval's centre, which need not lie under the score: around the
    // estimated true score it is r × z, so r = 0.9 and z = 2 put it at 1.8.
    painter.drawEllipse(QPointF(frame.xOf(interval.centre), y), 2.5, 2.5);

    const ScaleId scale = NamedScale(profile_);
    // Relies on the settings holding an interval whenever the profile has one.
    const IntervalSettings &settings = *profile_.settings.interval;
    //: Beside the interval's bracket: %1 the level, "95"; %2 the interval, "121–133"; %3 the reliability,
    //: ".96".
    const QString text = PictureWords::tr("%1 % CI %2 (r = %3)")
                             .arg(LevelOf(settings.level).percent)
                             .arg(FromStd(profile_[scale].interval),
                                  FromStd(ReliabilityText(settings.reliability, DesktopWording::instance())));
    painter.setFont(smallFont_);
    const double width = QFontMetricsF(smallFont_).horizontalAdvance(text);
    // The text goes right of the bracket if it ends within the area, otherwise to its left,
    // aligned towards the bracket in both cases.
    const bool roomRight = right + 8 + width <= frame.area.right();
    const QRectF box(roomRight ? right + 8 : left - 8 - width, y - 10, width, 20);
    painter.setPen(colours_.text);
    painter.drawText(box, Qt::AlignVCenter | (roomRight ? Qt::AlignLeft : Qt::AlignRight), text);
}

void ProfilePicture::paintAxes(QPainter &painter, const Frame &frame) const {
    const QFontMetricsF metrics(font_);
    painter.setFont(font_);
    double rowTop = frame.axesTop;
    for (const ProfileAxis &axis : axes()) {
        const double lineY = rowTop + 2;
        painter.setPen(QPen(colours_.faintText, 1));
        painter.drawLine(QPointF(frame.plot.left(), lineY), QPointF(frame.plot.right(), lineY));
        painter.setPen(colours_.text);
        const double nameRight =
            frame.plot.left() - metrics.horizontalAdvance(QStringLiteral("160")) / 2 - 10;
        painter.drawText(
            QRectF(frame.area.left(), lineY, nameRight - frame.area.left(), metrics.height() + 6),
            Qt::AlignRight | Qt::AlignBottom, axis.name);

        // Starts empty for each axis, as labels can only collide within their own row.
        QList<QRectF> taken;
        for (const AxisTick &tick : axis.ticks) {
            const double x = frame.xOf(tick.z);
            painter.setPen(QPen(colours_.faintText, 1));
            // The tick's mark is drawn before the clash test, so it stays even where its label is
            // left out.
            painter.drawLine(QPointF(x, lineY), QPointF(x, lineY + 4));
            const double width = metrics.horizontalAdvance(tick.label);
            const QRectF label(x - width / 2, lineY + 5, width, metrics.height());
            const bool clashes = std::any_of(taken.begin(), taken.end(), [&](const QRectF &other) {
                // Labels need 5 pixels between them. The first to come keeps its place, so the
                // order of the ticks decides which survive.
                return other.adjusted(-5, 0, 5, 0).intersects(label);
            });
            if (clashes) continue;
            taken << label;
            painter.setPen(colours_.text);
            painter.drawText(label, Qt::AlignCenter, tick.label);
        }
        // A small triangle with its tip on the axis line, at the same held-in position as the
        // score's line.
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

// Used for measuring the left margin as well as for drawing, so the room fits the name that is
// really shown. The Wechsler axis is found by its translated name; the two ways of getting that
// name must agree, or it keeps the general one.
QList<ProfileAxis> ProfilePicture::axes() const {
    QList<ProfileAxis> axes = ProfileAxes();
    const QString wechsler = ProfileScaleName(ScaleId::wechsler);
    for (ProfileAxis &axis : axes)
        if (axis.name == wechsler) axis.name = ProfileScaleName(profile_, ScaleId::wechsler);
    return axes;
}

// The picture in words, used as the description of a saved SVG. It speaks in z whatever scale the
// score was entered on, and needs profile.band to be set.
QString ProfilePicture::Description(const ScoreProfile &profile) {
    const QString z = FromStd(profile[ScaleId::z].score.text);
    QString description = PictureWords::tr("Score at z = %1, %2, %3 range")
                              .arg(z, PercentileWords(profile), Translated(profile.band->label));
    // Adds to the same sentence, so without an interval it simply ends after the range.
    if (profile.interval)
        description += PictureWords::tr(", %1 % confidence interval z = %2")
                           .arg(LevelOf(profile.settings.interval->level).percent)
                           .arg(FromStd(profile[ScaleId::z].interval));
    return description;
}

}  // namespace morvane
