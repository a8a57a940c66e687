// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/batch/block_pipeline.h"
#include "engine/batch/csv_input.h"
#include "engine/batch/norms_lookup.h"
#include "engine/normal_curve.h"
#include "engine/score_scales.h"

namespace morvane::batch {

// A column by its header name, or by its number counted from 1. A name that
// is all digits means that header name when there is one, else the number.
struct ColumnChoice {
    std::string text = "1";
};

// What the score column holds.
enum class ScoreSource {
    scale,         // scores on `BatchOptions::scale`
    raw,           // raw scores, with a mean and SD given or read per row
    columnsScale,  // scores on the scale the score column is named after
};

inline std::vector<ScaleId> EveryScale() {
    std::vector<ScaleId> scales;
    for (const ScoreScale &scale : kScoreScales) scales.push_back(scale.id);
    return scales;
}

struct BatchOptions {
    ScoreSource source = ScoreSource::columnsScale;
    ScaleId scale = ScaleId::z;  // for ScoreSource::scale
    ColumnChoice scoreColumn;
    // The raw scores' distribution: the same for every row, or read from a
    // column of each row.
    std::optional<double> mean;
    std::optional<double> sd;
    std::optional<ColumnChoice> meanColumn;
    std::optional<ColumnChoice> sdColumn;
    // Raw scores read through norms from a sample instead; `source` is then
    // not looked at.
    std::optional<NormsChoice> norms;

    // The scales written, in this order, followed by the message column;
    // by default every scale, in the window's order.
    std::vector<ScaleId> outputs = EveryScale();
    NormalCurveMethod method = NormalCurveMethod::classic;

    std::optional<char> delimiter;     // guessed from the header line when not given
    std::optional<bool> decimalComma;  // on with ';' as the delimiter when not given

    CsvLimits limits;
    PipelineSettings pipeline;
    std::size_t refusalsKept = 100;  // rows listed in the summary; all are counted
};

// The name of the message column that follows the scales.
inline constexpr std::string_view kMessageColumn = "message";

}  // namespace morvane::batch
