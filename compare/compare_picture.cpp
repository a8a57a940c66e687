// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare/compare_picture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "compare/compare_report.h"
#include "ui/desktop_wording.h"
#include "ui/form_colours.h"

namespace morvane {
namespace {

// Draws a comparison as a picture: both scores with their intervals on one axis, over tinted
// descriptive ranges and the critical span. ComparePicture::paint takes its numbers from MarksOf
// and HalfInterval, and axisRange uses the same two, so the axis is wide enough for what is drawn
// on it. RenderComparePicture paints on a bitmap in fixed paper colours, CompareView on screen in
// those of its palette. Both set a font size in pixels first, then build a ComparePicture and
// paint with it at once, as it only refers to the comparison and holds no copy.
struct PictureWords {
    Q_DECLARE_TR_FUNCTIONS(morvane::ComparePicture)
};

QColor WithAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// Share 0 gives the first colour and 1 the second, channel by channel: black mixed with white at
// 0.35 is a dark grey of 0.35 in each channel. Transparency is not carried over; the result is
// opaque.
QColor Mixed(const QColor &from, const QColor &to, double share) {
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// A score's confidence interval on the metric: the standard error of
// measurement SD sqrt(1 - r) (Gulliksen 1950, Theory of Mental Tests, ch. 2)
// times the level's multiplier, as the profile draws it.
double HalfInterval(const Comparison &c, double reliability) {
    // With a standard deviation of 15 and a reliability of .91 the standard error is 15 *
    // sqrt(.09) = 4.5; a multiplier of 1.96 makes the half width 8.82. A reliability above 1 would
    // give NaN.
    return LevelOf(c.level).errors * ScaleOf(c.metric).sd * std::sqrt(1 - reliability);
}

// All four are on the common metric. The critical span reaches from reference - critical to
// reference + critical.
struct Marks {
    double first, second, reference, critical;
};

// Only the result that belongs to the mode is filled in, so the mode has to be asked first. Two
// scores are measured against score B itself, a change against the second score expected without
// change, which need not equal the first.
Marks MarksOf(const Comparison &c) {
    if (c.mode == CompareMode::twoScores)
        return {c.difference.a, c.difference.b, c.difference.b, c.difference.critical};
    return {c.change.before, c.change.after, c.change.expected, c.change.critical};
}

}  // namespace

CompareColours CompareColours::FromPalette(const QPalette &palette) {
    CompareColours colours;
    colours.background = palette.color(QPalette::Base);
    colours.text = palette.color(QPalette::Text);
    colours.faintText = ReadableOn(Mixed(colours.text, colours.background, 0.35), colours.background);
    // The highlight colour is the first choice. The link colour replaces it only where the
    // highlight contrasts too little with the ground and the link contrasts more; the winner still
    // goes through ReadableOn.
    QColor accent = palette.color(QPalette::Highlight);
    if (ContrastRatio(accent, colours.background) < kReadableContrast) {
        const QColor link = palette.color(QPalette::Link);
        if (ContrastRatio(link, colours.background) > ContrastRatio(accent, colours.background))
            accent = link;
    }
    colours.first = ReadableOn(accent, colours.background);
    colours.second = colours.text;
    // Alpha runs to 255, so the zones are about 5 percent opaque and the critical span about 16.
    // The ranges therefore stay visible beneath the span.
    colours.zone = WithAlpha(colours.text, 14);
    colours.critical = WithAlpha(colours.first, 40);
    return colours;
}

// Sending fixed colours through FromPalette keeps one rule for deriving the tints, while a saved
// picture does not change with the desktop's scheme.
CompareColours CompareColours::Paper() {
    QPalette paper(Qt::black, Qt::white);
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    paper.setColor(QPalette::Highlight, QColor(31, 95, 191));
    return FromPalette(paper);
}

// The comparison must outlive this object, which keeps a reference. The font needs a size in
// pixels: one set in points reports -1, and the small font then stays as large as the main one. 13
// pixels give 11, and 11 give 10.
ComparePicture::ComparePicture(const Comparison &comparison, const CompareColours &colours, const QFont &font,
                               BandSystem bands)
    : comparison_(comparison), colours_(colours), font_(font), smallFont_(font), bands_(bands) {
    // Two points smaller, as the profile's range names: never below what a
    // window's smallest text may be.
    if (font.pixelSize() > 0) smallFont_.setPixelSize(std::max(10, font.pixelSize() - 2));
}

// Starts from 3.5 standard deviations either side of the mean and widens where an interval or the
// critical span reaches further. The ends are padded by a quarter of a standard deviation and
// moved outwards to a multiple of half of one. With mean 100 and standard deviation 15 the plain
// range 47.5 to 152.5 becomes 43.75 to 156.25, then 37.5 to 157.5.
std::pair<double, double> ComparePicture::axisRange() const {
    const ScoreScale &metric = ScaleOf(comparison_.metric);
    const Marks marks = MarksOf(comparison_);
    double low = metric.mean - 3.5 * metric.sd, high = metric.mean + 3.5 * metric.sd;
    const double halfFirst = HalfInterval(comparison_, comparison_.firstReliability);
    const double halfSecond = HalfInterval(comparison_, comparison_.secondReliability);
    low =
        std::min({low, marks.first - halfFirst, marks.second - halfSecond, marks.reference - marks.critical});
    high = std::max(
        {high, marks.first + halfFirst, marks.second + halfSecond, marks.reference + marks.critical});
    const double pad = 0.25 * metric.sd;
    return {std::floor((low - pad) / metric.sd * 2) * metric.sd / 2,
            std::ceil((high + pad) / metric.sd * 2) * metric.sd / 2};
}

void ComparePicture::paint(QPainter &painter, const QRectF &area) const {
    const Comparison &c = comparison_;
    const ScoreScale &metric = ScaleOf(c.metric);
    const Marks marks = MarksOf(c);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, colours_.background);
    const QFontMetricsF text(font_), small(smallFont_);
    const double margin = 16;
    // Room is left for the title above and for two lines below, the tick numbers and the metric's
    // name. In an area 300 high with lines of 16, the plot runs from 38 to 242 and the name ends
    // at 282, inside the margin.
    const QRectF plot(area.left() + margin, area.top() + margin + text.height() + 6,
                      area.width() - 2 * margin,
                      area.height() - 2 * margin - text.height() - 6 - 2 * text.height() - 10);
    // Named copies: clang 14 does not let a lambda capture a structured binding.
    const auto range = axisRange();
    const double low = range.first, high = range.second;
    // Maps a value on the metric to a horizontal position. The range spans at least seven standard
    // deviations, so the divisor is not zero.
    const auto x = [&](double value) { return plot.left() + (value - low) / (high - low) * plot.width(); };

    painter.setFont(font_);
    painter.setPen(colours_.text);
    // The title comes from the same report as the text, so the two agree; the whole report is
    // built for it at each painting.
    painter.drawText(
        QRectF(area.left() + margin, area.top() + margin, area.width() - 2 * margin, text.height()),
        Qt::AlignLeft | Qt::AlignVCenter, MakeCompareReport(c).title);

    // The descriptive ranges, every other one tinted, named at the top where
    // the name fits inside.
    painter.setFont(smallFont_);
    for (std::size_t band = 0; band < kBandCount; ++band) {
        const BandEdges edges = EdgesOf(bands_, band);
        // Range edges are given on a scale with mean 100 and standard deviation 15 and keep their
        // distance from the mean in standard deviations: 130 becomes 70 where the mean is 50 and
        // the standard deviation 10.
        const auto onMetric = [&](double standard) {
            return metric.mean + metric.sd * (standard - 100) / 15;
        };
        // An open-ended range stops at the plot's edge, and one that runs off the axis is cut
        // there.
        const double left =
            std::max(plot.left(), std::isinf(edges.lower) ? plot.left() : x(onMetric(edges.lower)));
        const double right =
            std::min(plot.right(), std::isinf(edges.upper) ? plot.right() : x(onMetric(edges.upper)));
        // A range wholly off the axis ends up with no width or a negative one. Skipping it does
        // not shift the tints, which go by the range's number.
        if (right <= left) continue;
        const QRectF zone(left, plot.top(), right - left, plot.height());
        if (band % 2 == 0) painter.fillRect(zone, colours_.zone);
        const QString name = Translated(BandSystemOf(bands_).bands[band].label);
        if (small.horizontalAdvance(name) + 6 <= zone.width()) {
            painter.setPen(colours_.faintText);
            painter.drawText(zone.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, name);
        }
    }

    // The critical span around the reference score.
    const QRectF span(x(marks.reference - marks.critical), plot.top() + small.height() + 6,
                      x(marks.reference + marks.critical) - x(marks.reference - marks.critical),
                      plot.height() - small.height() - 6);
    painter.fillRect(span, colours_.critical);
    QPen edge(colours_.first, 1, Qt::DashLine);
    painter.setPen(edge);
    painter.drawLine(QPointF(span.left(), span.top()), QPointF(span.left(), span.bottom()));
    painter.drawLine(QPointF(span.right(), span.top()), QPointF(span.right(), span.bottom()));
    painter.setFont(smallFont_);
    painter.setPen(colours_.text);
    const QString criticalText =
        (c.mode == CompareMode::twoScores ? PictureWords::tr("critical difference \u00b1%1")
                                          : PictureWords::tr("critical change \u00b1%1"))
            .arg(SpreadText(marks.critical, c.metric));
    const double criticalWidth = small.horizontalAdvance(criticalText);
    const double criticalLeft =
        std::clamp(span.center().x() - criticalWidth / 2, plot.left(), plot.right() - criticalWidth);
    painter.drawText(QRectF(criticalLeft, span.bottom() - small.height() - 2, criticalWidth, small.height()),
                     Qt::AlignCenter, criticalText);
    // The dotted line marks the expected second score. It is left out where that equals the first
    // score, with a tolerance for rounding, and for two scores, where the reference is score B's
    // own dot.
    if (c.mode == CompareMode::change && std::fabs(marks.reference - marks.first) > 1e-9) {
        painter.setPen(QPen(colours_.second, 1, Qt::DotLine));
        painter.drawLine(QPointF(x(marks.reference), span.top()), QPointF(x(marks.reference), span.bottom()));
    }

    // Each score with its interval as a bracket.
    const auto score = [&](double value, double reliability, double y, const QColor &colour,
                           const QString &label) {
        const double half = HalfInterval(c, reliability);
        painter.setPen(QPen(colour, 2));
        painter.drawLine(QPointF(x(value - half), y), QPointF(x(value + half), y));
        for (const double end : {value - half, value + half})
            painter.drawLine(QPointF(x(end), y - 6), QPointF(x(end), y + 6));
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(x(value), y), 5, 5);
        painter.setBrush(Qt::NoBrush);
        painter.setFont(font_);
        const double width = text.horizontalAdvance(label);
        const double left = std::clamp(x(value) - width / 2, plot.left(), plot.right() - width);
        // The label ends 10 pixels above the line, clear of the dot's radius of 5 and the
        // bracket's ends of 6.
        painter.drawText(QRectF(left, y - 10 - text.height(), width, text.height()), Qt::AlignCenter, label);
    };
    const double rowTop = span.top() + text.height() + 14;
    // The rows sit a quarter and one and a quarter gaps below rowTop, which leaves a quarter gap
    // at the end: 150 pixels give a gap of 100 and rows at 25 and 125. The critical text at the
    // bottom is kept out of this height.
    const double rowGap = (span.bottom() - small.height() - 8 - rowTop) / 1.5;
    score(marks.first, c.firstReliability, rowTop + rowGap * 0.25, colours_.first,
          QStringLiteral("%1: %2").arg(c.first.name, MetricText(marks.first, c.metric)));
    score(marks.second, c.secondReliability, rowTop + rowGap * 1.25, colours_.second,
          QStringLiteral("%1: %2").arg(c.second.name, MetricText(marks.second, c.metric)));

    // The axis of the metric, a tick at every half standard deviation and a
    // number at every whole one.
    painter.setPen(QPen(colours_.text, 1));
    painter.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
    painter.setFont(font_);
    // k counts half standard deviations from the mean and starts at the first one inside the axis.
    // From 37.5, with mean 100 and standard deviation 15, -8.33 rounds up to -8, a tick at 40. The
    // small allowance keeps a last tick that rounding puts just past the end.
    for (double k = std::ceil((low - metric.mean) / metric.sd * 2);
         metric.mean + k / 2 * metric.sd <= high + 1e-9; ++k) {
        const double value = metric.mean + k / 2 * metric.sd;
        // Even k are whole standard deviations. fabs is needed because fmod keeps the sign: -7
        // would give -1 and pass as whole.
        const bool whole = std::fmod(std::fabs(k), 2.0) < 0.5;
        painter.drawLine(QPointF(x(value), plot.bottom()),
                         QPointF(x(value), plot.bottom() + (whole ? 6 : 3)));
        if (!whole) continue;
        const QString number = MetricText(value, c.metric);
        const double width = text.horizontalAdvance(number);
        painter.drawText(QRectF(x(value) - width / 2, plot.bottom() + 8, width, text.height()),
                         Qt::AlignCenter, number);
    }
    painter.setPen(colours_.faintText);
    painter.drawText(QRectF(plot.left(), plot.bottom() + 8 + text.height(), plot.width(), text.height()),
                     Qt::AlignHCenter | Qt::AlignVCenter, Translated(metric.name));
    painter.restore();
}

QImage RenderComparePicture(const Comparison &comparison, qreal scale, BandSystem bands) {
    const QSize size = (ComparePicture::kSavedSize * scale).toSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set before the painter starts, paint works in the saved size whatever the
    // scale: at scale 2 the bitmap has 1520 by 600 pixels, and fonts and lines double with it.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = QApplication::font();
    font.setPixelSize(13);
    ComparePicture(comparison, CompareColours::Paper(), font, bands)
        .paint(painter, QRectF(QPointF(0, 0), ComparePicture::kSavedSize));
    return image;
}

CompareView::CompareView(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("comparePicture"));
    setAccessibleName(tr("Both scores on one axis"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Without a comparison the widget stays blank. The description gives screen readers in words what
// the picture shows.
void CompareView::setComparison(const std::optional<Comparison> &comparison, BandSystem bands,
                                const QString &description) {
    comparison_ = comparison;
    bands_ = bands;
    setAccessibleDescription(description);
    update();
}

QSize CompareView::sizeHint() const { return ComparePicture::kSavedSize.toSize(); }

QSize CompareView::minimumSizeHint() const { return {460, 240}; }

void CompareView::paintEvent(QPaintEvent *) {
    if (!comparison_) return;
    QPainter painter(this);
    QFont font = this->font();
    // QFontInfo gives the size in pixels even for a font set in points, which ComparePicture needs
    // for its smaller font.
    font.setPixelSize(QFontInfo(font).pixelSize());
    ComparePicture(*comparison_, CompareColours::FromPalette(palette()), font, bands_).paint(painter, rect());
}

void CompareView::changeEvent(QEvent *event) {
    // A switch between light and dark schemes repaints in the new colours.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) update();
    QWidget::changeEvent(event);
}

}  // namespace morvane
