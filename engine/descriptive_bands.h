// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/exact_decimal.h"
#include "engine/marked_text.h"
#include "engine/score_scales.h"

namespace morvane {

// The published systems of words for ranges of standard scores (mean 100,
// SD 15).
enum class BandSystem : std::uint8_t { aacn, wiscV, traditionalWechsler };

inline constexpr std::size_t kBandCount = 7;

struct DescriptiveBand {
    int lowest;        // the lowest whole standard score in the band
    MarkedText label;  // lower case, as it reads inside a sentence: "high average"
};

struct BandSystemInfo {
    BandSystem id;
    std::string_view key;                           // in the settings file: "aacn"
    MarkedText shortName;                           // in brackets after a label: "AACN"
    std::string_view source;                        // the publication the cut-offs come from
    std::array<DescriptiveBand, kBandCount> bands;  // from the lowest up
};

const BandSystemInfo &BandSystemOf(BandSystem system);

// Every system, in the order a list offers them.
const std::array<BandSystemInfo, 3> &BandSystems();

// The system by its key; the AACN labels for a key no system has.
BandSystem BandSystemByKey(std::string_view key);

// The band a standard score falls in. The cut-offs are whole numbers, so the
// score is judged as it is shown, rounded to the whole number: 129.5 is 130.
const DescriptiveBand &BandOf(BandSystem system, double standardScore);

// The band of a whole score on a scale for which the system publishes a
// column of cut-points (the standard score in every system; T and the
// percentile rank in AACN's), or null where it publishes none.
const DescriptiveBand *BandInColumn(BandSystem system, ScaleId scale, long wholeScore);

// The band of a z judged against the standard-score column's cut-points
// placed on the z scale, the mean +- 2/3, 4/3 and 2 SD, which lie
// symmetrically about the mean: a score and its mirror image get mirrored
// bands. A z on a cut-point belongs to the band above it, as a standard score
// of 90 is average.
const DescriptiveBand &BandOfZ(BandSystem system, double z);
const DescriptiveBand &BandOfZ(BandSystem system, const Fraction &z);

// The standard scores at which a band's zone begins and ends on a continuous
// axis: the rounding edges, 129.5 for a band from 130. The outer bands are
// open: -inf and +inf.
struct BandEdges {
    double lower;
    double upper;
};
BandEdges EdgesOf(BandSystem system, std::size_t band);

}  // namespace morvane
