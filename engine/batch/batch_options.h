// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/batch/block_pipeline.h"
#include "engine/batch/csv_input.h"
#include "engine/batch/norms_lookup.h"
#include "engine/batch/profile_cells.h"
#include "engine/normal_curve.h"
#include "engine/score_scales.h"

namespace morvane::batch {

// A column by its header name, or by its number counted from 1. A name that
// is all digits means that header name when there is one, else the number.
// Empty: the column the header names after the input (see FindScoreColumn).
struct ColumnChoice {
    std::string text;
};

// What the score column holds.
enum class ScoreSource {
    scale,         // scores on `BatchOptions::scale`
    raw,           // raw scores, with a mean and SD given or read per row
    columnsScale,  // scores on the scale the score column is named after
    // Percentile ranks with decimals, strictly between 0 and 100, as test
    // manuals print them (0.5, 99.9), read through the exact normal curve.
    percentileRank,
};

// How the input's bytes are read: UTF-8 unless they are not, or as said.
enum class EncodingChoice { automatic, utf8, windows1252, latin1 };

// The cells that mean "no score" when no list is given: R's and SPSS's
// markers and those of German, French and Spanish score sheets.
inline std::vector<std::string> DefaultMissingMarkers() { return {"NA", "N/A", "-", ".", "n.v.", "n.d."}; }

// The converter form's scales, which every file may hold.
inline std::vector<ScaleId> EveryScale() {
    std::vector<ScaleId> scales;
    for (const ScoreScale &scale : kFormScales) scales.push_back(scale.id);
    return scales;
}

// A further score column converted in the same pass, on its own scale; raw
// scores share the mean and SD the options give.
struct MoreScoreColumn {
    ColumnChoice column;
    ScoreSource source = ScoreSource::columnsScale;
    ScaleId scale = ScaleId::z;  // for ScoreSource::scale
};

struct BatchOptions {
    ScoreSource source = ScoreSource::columnsScale;
    ScaleId scale = ScaleId::z;  // for ScoreSource::scale
    ColumnChoice scoreColumn;
    // With more score columns, each one's added columns are named after it:
    // vci_z, vci_percentile, vci_message, psi_z, ...
    std::vector<MoreScoreColumn> moreScores;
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
    // What the score profile adds: its other scales, the range, intervals.
    ProfileCells profile;

    std::optional<char> delimiter;     // guessed from the header line when not given
    std::optional<bool> decimalComma;  // on with ';' as the delimiter when not given
    // Score cells holding one of these (any case, blanks around them aside)
    // are left empty, like an empty cell.
    std::vector<std::string> missingMarkers = DefaultMissingMarkers();
    EncodingChoice encoding = EncodingChoice::automatic;

    CsvLimits limits;
    PipelineSettings pipeline;
    std::size_t refusalsKept = 100;  // rows listed in the summary; all are counted
};

// The name of the message column that follows the scales.
inline constexpr std::string_view kMessageColumn = "message";

}  // namespace morvane::batch
