// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace morvane {

// The picture spans z from -4 to +4: Wechsler IQ 40 to 160, T 10 to 90.
inline constexpr double kAxisZ = 4;

struct AxisTick {
    double z;
    QString label;
};

// One of the aligned axes under the curve. Ticks come in the order their
// labels matter: where two labels would overlap the later one is left out.
struct ProfileAxis {
    QString name;
    QList<AxisTick> ticks;
};

// z, T, Wechsler IQ and percentile, from the top down.
QList<ProfileAxis> ProfileAxes();

}  // namespace morvane
