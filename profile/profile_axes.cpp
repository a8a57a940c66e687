// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/profile_axes.h"

#include "engine/normal_curve.h"
#include "engine/score_scales.h"
#include "ui/desktop_wording.h"

namespace morvane {
namespace {

// A typographic minus: a hyphen is too short to read as a sign under a tick.
QString Signed(int value) {
    if (value > 0) return QStringLiteral("+%1").arg(value);
    if (value < 0) return QStringLiteral("\u2212%1").arg(-value);
    return QStringLiteral("0");
}

QList<AxisTick> LinearTicks(double mean, double sd, bool signedLabels) {
    QList<AxisTick> ticks;
    // The mean first, then outwards, so that crowded labels thin out at the ends.
    for (int step = 0; step <= int(kAxisZ); ++step) {
        for (int side : {1, -1}) {
            if (step == 0 && side < 0) continue;
            const int z = side * step;
            const double value = mean + sd * z;
            ticks.append({double(z), signedLabels ? Signed(z) : QString::number(value)});
        }
    }
    return ticks;
}

QList<AxisTick> PercentileTicks() {
    QList<AxisTick> ticks;
    for (double percent : {50.0, 1.0, 99.0, 10.0, 90.0, 25.0, 75.0, 5.0, 95.0, 0.1, 99.9})
        ticks.append(
            {ExactZFromProportion(percent / 100), LocalNumber(QString::number(percent).toStdString())});
    return ticks;
}

}  // namespace

QList<ProfileAxis> ProfileAxes() {
    return {
        {Translated(ScaleOf(ScaleId::z).name), LinearTicks(0, 1, true)},
        {Translated(ScaleOf(ScaleId::t).name), LinearTicks(50, 10, false)},
        {Translated(ScaleOf(ScaleId::wechsler).name), LinearTicks(100, 15, false)},
        {Translated(ScaleOf(ScaleId::percentile).name), PercentileTicks()},
    };
}

}  // namespace morvane
