// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/descriptive_bands.h"

#include <cmath>
#include <limits>

namespace morvane {
namespace {

// The cut-offs are the same in the three systems: 70, 80, 90, 110, 120, 130.
// Each system's labels have a translation context of their own, since a
// language may word "low average" differently in each, following the
// published translation of that system where there is one.
constexpr int kBelowAll = std::numeric_limits<int>::min();

constexpr std::array<BandSystemInfo, 3> kBandSystems{{
    {BandSystem::aacn,
     "aacn",
     //: The short names of the systems of range labels, in brackets after a label: "average (AACN)".
     MarkText("morvane::BandSystems", "AACN"),
     "Guilmette, T. J., et al. (2020). American Academy of Clinical Neuropsychology consensus conference "
     "statement on uniform labeling of performance test scores. The Clinical Neuropsychologist, 34(3), "
     "437\u2013453.",
     //: The AACN consensus labels (Guilmette et al., 2020), from the lowest band up, in lower case as they
     //: read inside a sentence: "in the %1 range".
     {{{kBelowAll, MarkText("morvane::AacnLabels", "exceptionally low")},
       {70, MarkText("morvane::AacnLabels", "below average")},
       {80, MarkText("morvane::AacnLabels", "low average")},
       {90, MarkText("morvane::AacnLabels", "average")},
       {110, MarkText("morvane::AacnLabels", "high average")},
       {120, MarkText("morvane::AacnLabels", "above average")},
       {130, MarkText("morvane::AacnLabels", "exceptionally high")}}}},
    {BandSystem::wiscV,
     "wisc5",
     MarkText("morvane::BandSystems", "WISC-V"),
     "Wechsler, D. (2014). WISC-V technical and interpretive manual. Pearson.",
     //: The WISC-V manual's labels; use those of the WISC-V's published translation, from the lowest band up,
     //: in lower case as they read inside a sentence: "in the %1 range".
     {{{kBelowAll, MarkText("morvane::WiscVLabels", "extremely low")},
       {70, MarkText("morvane::WiscVLabels", "very low")},
       {80, MarkText("morvane::WiscVLabels", "low average")},
       {90, MarkText("morvane::WiscVLabels", "average")},
       {110, MarkText("morvane::WiscVLabels", "high average")},
       {120, MarkText("morvane::WiscVLabels", "very high")},
       {130, MarkText("morvane::WiscVLabels", "extremely high")}}}},
    {BandSystem::traditionalWechsler,
     "wechsler",
     MarkText("morvane::BandSystems", "traditional Wechsler"),
     "Wechsler, D. (2008). WAIS-IV technical and interpretive manual. Pearson.",
     //: The traditional Wechsler labels (WAIS-IV); use those of its published translation, from the lowest
     //: band up, in lower case as they read inside a sentence: "in the %1 range".
     {{{kBelowAll, MarkText("morvane::WechslerLabels", "extremely low")},
       {70, MarkText("morvane::WechslerLabels", "borderline")},
       {80, MarkText("morvane::WechslerLabels", "low average")},
       {90, MarkText("morvane::WechslerLabels", "average")},
       {110, MarkText("morvane::WechslerLabels", "high average")},
       {120, MarkText("morvane::WechslerLabels", "superior")},
       {130, MarkText("morvane::WechslerLabels", "very superior")}}}},
}};

// AACN publishes columns beside its standard scores (Guilmette et al., 2020,
// Table 1): T scores and percentile ranks, each band's lowest whole score from
// below average up. Its scaled-score column is not here: no score is entered
// as a scaled score.
struct PublishedColumn {
    BandSystem system;
    ScaleId scale;
    std::array<int, kBandCount - 1> lowest;
};

constexpr std::array<PublishedColumn, 2> kAacnColumns{{
    {BandSystem::aacn, ScaleId::t, {30, 37, 44, 57, 63, 70}},
    {BandSystem::aacn, ScaleId::percentile, {2, 9, 25, 75, 91, 98}},
}};

// The standard-score cut-points in thirds of an SD: 70 is 2 SD below 100.
constexpr std::array<int, kBandCount - 1> kCutPointThirds{-6, -4, -2, 2, 4, 6};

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

// The standard-score column is every system's own (Guilmette et al., 2020;
// Wechsler, 2014; Wechsler, 2008): the bands' lowest scores.
const DescriptiveBand *BandInColumn(BandSystem system, ScaleId scale, long wholeScore) {
    const auto &bands = BandSystemOf(system).bands;
    std::size_t band = 0;
    if (scale == ScaleId::wechsler) {
        while (band + 1 < kBandCount && wholeScore >= bands[band + 1].lowest) ++band;
        return &bands[band];
    }
    for (const PublishedColumn &column : kAacnColumns) {
        if (column.system != system || column.scale != scale) continue;
        while (band < column.lowest.size() && wholeScore >= column.lowest[band]) ++band;
        return &bands[band];
    }
    return nullptr;
}

const DescriptiveBand &BandOfZ(BandSystem system, double z) {
    std::size_t band = 0;
    while (band < kCutPointThirds.size() && 3 * z >= kCutPointThirds[band]) ++band;
    return BandSystemOf(system).bands[band];
}

const DescriptiveBand &BandOfZ(BandSystem system, const Fraction &z) {
    std::size_t band = 0;
    // 3 * (n / d) >= t  <=>  3n >= t d, with d above 0; the numbers of a
    // profile's z are far from overflowing here.
    while (band < kCutPointThirds.size() && 3 * z.numerator >= kCutPointThirds[band] * z.denominator) ++band;
    return BandSystemOf(system).bands[band];
}

BandEdges EdgesOf(BandSystem system, std::size_t band) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const auto &bands = BandSystemOf(system).bands;
    const double lower = band == 0 ? -kInf : bands[band].lowest - 0.5;
    const double upper = band + 1 >= kBandCount ? kInf : bands[band + 1].lowest - 0.5;
    return {lower, upper};
}

}  // namespace morvane
