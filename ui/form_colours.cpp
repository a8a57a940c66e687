// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_colours.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

// Chooses the form's colours and measures how well they read. FormColours::For returns the fixed
// colours below for a light palette; for a dark one it keeps the desktop's ground and passes each
// ink through ReadableOn. Relative luminance underlies both the light or dark decision and the
// contrast ratio.
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kNoteGrey(127, 127, 127);
const QColor kBevelLight(204, 204, 204);
const QColor kBevelDark(102, 102, 102);

double LinearChannel(double srgb) {
    return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor &colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * LinearChannel(rgb.redF()) + 0.7152 * LinearChannel(rgb.greenF()) +
           0.0722 * LinearChannel(rgb.blueF());
}

// Moves each channel by the share of its distance: from 40 towards white at 0.25 gives 40 + 215 *
// 0.25 = 93.75, rounded to 94.
QColor Mix(const QColor &from, const QColor &to, double share) {
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()),
            channel(from.blue(), to.blue())};
}

}  // namespace

double ContrastRatio(const QColor &first, const QColor &second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor &ink, const QColor &ground) {
    const bool lighten = ContrastRatio(kWhite, ground) > ContrastRatio(kBlack, ground);
    int hue = 0, saturation = 0, lightness = 0;
    // A grey has hue -1 here, which fromHsl accepts as colourless, so a grey ink stays grey.
    ink.toHsl().getHsl(&hue, &saturation, &lightness);
    QColor tint = ink.toRgb();
    // Steps the lightness by one, so the first tint that reaches the contrast is taken; the bounds
    // 0 and 255 end the loop if none does.
    while (ContrastRatio(tint, ground) < kReadableContrast && lightness > 0 && lightness < 255) {
        lightness += lighten ? 1 : -1;
        tint = QColor::fromHsl(hue, saturation, lightness).toRgb();
    }
    return tint;
}

bool IsDarkPalette(const QPalette &palette) {
    // Equal luminances count as light.
    return RelativeLuminance(palette.color(QPalette::WindowText)) >
           RelativeLuminance(palette.color(QPalette::Window));
}

FormColours FormColours::For(const QPalette &desktop) {
    // On a light desktop the form keeps the colours it was drawn in, the
    // note's quiet grey 127 included (4.0:1 on white: a footnote, not a
    // caption).
    if (!IsDarkPalette(desktop)) return {kWhite, kBlack, kNavy, kNoteGrey, kBevelLight, kBevelDark};

    const QColor ground = desktop.color(QPalette::Window).toRgb();
    return {ground,
            ReadableOn(desktop.color(QPalette::WindowText), ground),
            ReadableOn(kNavy, ground),
            ReadableOn(kNoteGrey, ground),
            Mix(ground, kWhite, 0.25),
            Mix(ground, kBlack, 0.6)};
}

}  // namespace morvane
