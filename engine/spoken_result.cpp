// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/spoken_result.h"

#include "engine/number_text.h"

namespace morvane {
namespace {

// The scale names of the form's captions, with the percentile in lower case
// as it reads inside a sentence.
std::string SpokenName(ScaleId scale) {
    return scale == ScaleId::percentile ? std::string("percentile") : std::string(ScaleOf(scale).name);
}

std::string SpokenValue(ScaleId scale, const ScaleValue &value) {
    std::string text = SpokenName(scale) + " " + FormatScore(value.value, ScaleOf(scale).outputPattern);
    if (value.heldAtLimit) text += " (held at the scale's limit)";
    return text;
}

}  // namespace

std::string SpokenResult(const ConversionInput &input, const ConversionResult &result) {
    std::string line;
    const ScaleId *given = nullptr;
    if (const auto *raw = std::get_if<RawScoreInput>(&input)) {
        line = "Raw score " + PlainDecimal(raw->score) + " (mean " + PlainDecimal(raw->mean) + ", sd " +
               PlainDecimal(raw->sd) + ")";
    } else {
        given = &std::get<StandardScoreInput>(input).scale;
        line = SpokenValue(*given, result[*given]);
    }
    const char *separator = ": ";
    for (const ScoreScale &scale : kScoreScales) {
        if (given && scale.id == *given) continue;
        line += separator + SpokenValue(scale.id, result[scale.id]);
        separator = ", ";
    }
    return line;
}

}  // namespace morvane
