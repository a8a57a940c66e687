// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/conversion.h"
#include "engine/wording.h"

namespace morvane {

// A finished conversion as one line for a screen reader, the input first and
// then every other scale in the table's order:
//   "Wechsler IQ 130: z +2.0, T 70, NCE 92, CEEB 700, AGCT 140, percentile 98"
// A result held at its scale's limit says so in words, where the form shows a
// star that a speech synthesiser would read out as "star".
std::string SpokenResult(const ConversionInput &input, const ConversionResult &result,
                         const Wording &wording = EnglishWording());

}  // namespace morvane
