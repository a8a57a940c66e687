// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace morvane {

// The ten inputs a conversion can take, in the order the Calculate command
// walks them: the raw-score distribution, then one per scale in the scale
// table's order. A refusal names the input at fault.
enum class FieldId : std::uint8_t { raw, rawMean, rawSd, z, t, wechsler, nce, ceeb, agct, percentile };

inline constexpr std::size_t kFieldCount = 10;

inline constexpr std::array<FieldId, kFieldCount> kAllFields{
    FieldId::raw,      FieldId::rawMean, FieldId::rawSd, FieldId::z,    FieldId::t,
    FieldId::wechsler, FieldId::nce,     FieldId::ceeb,  FieldId::agct, FieldId::percentile};

inline constexpr std::array<FieldId, 3> kRawFields{FieldId::raw, FieldId::rawMean, FieldId::rawSd};

constexpr std::size_t FieldIndex(FieldId field) { return static_cast<std::size_t>(field); }

}  // namespace morvane
