// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/descriptive_bands.h"

#include <cmath>
#include <limits>

namespace morvane {
namespace {

// The cut-offs are the same in the three systems: 70, 80, 90, 110, 120, 130.
constexpr int kBelowAll = std::numeric_limits<int>::min();

constexpr std::array<BandSystemInfo, 3> kBandSystems{{
    {BandSystem::aacn,
     "aacn",
     "AACN",
     "Guilmette, T. J., et al. (2020). American Academy of Clinical Neuropsychology consensus conference "
     "statement on uniform labeling of performance test scores. The Clinical Neuropsychologist, 34(3), "
     "437\u2013453.",
     {{{kBelowAll, "exceptionally low"},
       {70, "below average"},
       {80, "low average"},
       {90, "average"},
       {110, "high average"},
       {120, "above average"},
       {130, "exceptionally high"}}}},
    {BandSystem::wiscV,
     "wisc5",
     "WISC-V",
     "Wechsler, D. (2014). WISC-V technical and interpretive manual. Pearson.",
     {{{kBelowAll, "extremely low"},
       {70, "very low"},
       {80, "low average"},
       {90, "average"},
       {110, "high average"},
       {120, "very high"},
       {130, "extremely high"}}}},
    {BandSystem::traditionalWechsler,
     "wechsler",
     "traditional Wechsler",
     "Wechsler, D. (2008). WAIS-IV technical and interpretive manual. Pearson.",
     {{{kBelowAll, "extremely low"},
       {70, "borderline"},
       {80, "low average"},
       {90, "average"},
       {110, "high average"},
       {120, "superior"},
       {130, "very superior"}}}},
}};

}  // namespace

const std::array<BandSystemInfo, 3> &BandSystems() { return kBandSystems; }

const BandSystemInfo &BandSystemOf(BandSystem system) {
    for (const BandSystemInfo &info : kBandSystems)
        if (info.id == system) return info;
    return kBandSystems.front();
}

BandSystem BandSystemByKey(std::string_view key) {
    for (const BandSystemInfo &info : kBandSystems)
        if (info.key == key) return info.id;
    return BandSystem::aacn;
}

const DescriptiveBand &BandOf(BandSystem system, double standardScore) {
    const auto &bands = BandSystemOf(system).bands;
    // std::round takes halves away from zero, as the shown number does.
    const double shown = std::round(standardScore);
    for (std::size_t k = kBandCount; k-- > 1;)
        if (shown >= bands[k].lowest) return bands[k];
    return bands.front();
}

BandEdges EdgesOf(BandSystem system, std::size_t band) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const auto &bands = BandSystemOf(system).bands;
    const double lower = band == 0 ? -kInf : bands[band].lowest - 0.5;
    const double upper = band + 1 >= kBandCount ? kInf : bands[band + 1].lowest - 0.5;
    return {lower, upper};
}

}  // namespace morvane
