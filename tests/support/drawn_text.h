// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTextItem>
#include <climits>
#include <memory>

namespace morvane::testing {

// One run of text as the painter handed it on: a line of a wrapped label is
// one run, in the font it was drawn in and the box its glyphs take.
struct DrawnText {
    QString text;
    QFont font;
    QRectF box;
};

// A paint device that draws nothing and writes down every run of text, so a
// test can measure what a picture says and how large: no pixels to read back.
class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : size_(size), engine_(std::make_unique<Engine>()) {}
    ~TextRecorder() override = default;

    QPaintEngine *paintEngine() const override { return engine_.get(); }
    const QList<DrawnText> &texts() const { return engine_->texts; }
    // Every straight line drawn, as it lies on the device.
    const QList<QLineF> &lines() const { return engine_->lines; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmWidthMM:
                return size_.width() * 254 / 960;
            case PdmHeightMM:
                return size_.height() * 254 / 960;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            default:
                return 0;
        }
    }

private:
    struct Engine : QPaintEngine {
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawLines(const QLineF *drawn, int count) override {
            for (int k = 0; k < count; ++k) lines.append(painter()->transform().map(drawn[k]));
        }
        void drawRects(const QRectF *, int) override {}
        void drawEllipse(const QRectF &) override {}
        Type type() const override { return QPaintEngine::User; }
        void drawTextItem(const QPointF &baseline, const QTextItem &item) override {
            const QFontMetricsF metrics(item.font());
            const QRectF box(baseline.x(), baseline.y() - metrics.ascent(), item.width(),
                             metrics.ascent() + metrics.descent());
            texts.append({item.text(), item.font(), painter()->transform().mapRect(box)});
        }
        QList<DrawnText> texts;
        QList<QLineF> lines;
    };

    QSize size_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace morvane::testing
