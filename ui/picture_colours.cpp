// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture_colours.h"

#include "ui/form_colours.h"

namespace morvane {

QColor WithAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

QColor Mixed(const QColor &from, const QColor &to, double share) {
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

PictureColours PictureColours::FromPalette(const QPalette &palette) {
    PictureColours colours;
    colours.background = palette.color(QPalette::Base);
    colours.text = palette.color(QPalette::Text);
    // Text on light and dark alike reaches WCAG's 4.5:1 for normal text; the
    // zones' tints are mild enough to keep it there.
    colours.faintText = ReadableOn(Mixed(colours.text, colours.background, 0.35), colours.background);
    colours.curve = colours.text;
    // A dark scheme's highlight is often too dark to read on its base: it is
    // lightened (or a light scheme's darkened) until it does.
    QColor accent = palette.color(QPalette::Highlight);
    if (ContrastRatio(accent, colours.background) < kReadableContrast) {
        const QColor link = palette.color(QPalette::Link);
        if (ContrastRatio(link, colours.background) > ContrastRatio(accent, colours.background))
            accent = link;
    }
    accent = ReadableOn(accent, colours.background);
    colours.score = accent;
    colours.area = WithAlpha(accent, 80);
    colours.zone = WithAlpha(colours.text, 14);
    colours.scoreZone = WithAlpha(accent, 40);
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

}  // namespace morvane
