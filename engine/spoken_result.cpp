// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/spoken_result.h"

#include "engine/conversion_text.h"
#include "engine/number_text.h"

namespace morvane {
namespace {

//: The input and then the other scales: "Wechsler IQ 130: z +2.0, T 70, NCE 92, ..."
constexpr MarkedText kLine = MarkText("morvane::SpokenResult", "%1: %2");
//: How a screen reader names a raw score with its distribution.
constexpr MarkedText kRawScore = MarkText("morvane::SpokenResult", "Raw score %1 (mean %2, sd %3)");
//: A result beyond its scale's range, said instead of the star the field shows: "NCE 99 (held ...)".
constexpr MarkedText kHeld = MarkText("morvane::SpokenResult", "%1 (held at the scale's limit)");
//: The percentile rank's name inside the spoken line, where the other scales' names read as they are.
constexpr MarkedText kPercentile = MarkText("morvane::SpokenResult", "percentile");

// The scale names of the form's captions, with the percentile in lower case
// as it reads inside a sentence.
std::string SpokenName(ScaleId scale, const Wording &wording) {
    return wording.text(scale == ScaleId::percentile ? kPercentile : ScaleOf(scale).name);
}

std::string SpokenValue(ScaleId scale, const ScaleValue &value, const Wording &wording) {
    const std::string text = SpokenName(scale, wording) + " " + wording.number(ResultNumber(scale, value));
    return value.heldAtLimit ? wording.compose(kHeld, {text}) : text;
}

}  // namespace

std::string SpokenResult(const ConversionInput &input, const ConversionResult &result,
                         const Wording &wording) {
    std::string given;
    const ScaleId *givenScale = nullptr;
    if (const auto *raw = std::get_if<RawScoreInput>(&input)) {
        given = wording.compose(
            kRawScore, {wording.number(PlainDecimal(raw->score)), wording.number(PlainDecimal(raw->mean)),
                        wording.number(PlainDecimal(raw->sd))});
    } else {
        givenScale = &std::get<StandardScoreInput>(input).scale;
        given = SpokenValue(*givenScale, result[*givenScale], wording);
    }
    std::string others;
    for (const ScoreScale &scale : kFormScales) {
        if (givenScale && scale.id == *givenScale) continue;
        if (!others.empty()) others += ", ";
        others += SpokenValue(scale.id, result[scale.id], wording);
    }
    return wording.compose(kLine, {given, others});
}

}  // namespace morvane
