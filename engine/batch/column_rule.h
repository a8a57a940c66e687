// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/score_scales.h"

#include "engine/batch/batch_options.h"

namespace morvane::batch {

// A column found in a header. `alike` counts the columns that matched as well
// as the one taken; more than one means the header repeats the name, and the
// first is taken.
struct ColumnFound {
    std::optional<std::size_t> index;
    std::size_t alike = 0;
};

// A header name as a person would say it: blanks around it dropped, any case.
std::string LooseName(std::string_view name);

// The scale a header name or a typed scale key names, read loosely as above:
// the one rule for the command's options, the file's columns and the dialog.
const ScoreScale *ScaleNamedBy(std::string_view name);

// The column a user named: the exact header name first, then the same name in
// any case with blanks around it ignored ("iq" finds " IQ"), then a column
// number from 1.
ColumnFound FindNamedColumn(std::string_view asked, const std::vector<std::string> &names);

// The score column when none is named: the one column named after the input
// scale ("wechsler" for Wechsler scores, "pr" for percentile ranks), for raw
// scores the one named "raw" or "score", and, when the scale is to come from
// the column's name, the one column named after any scale. A file of one
// column needs no name. Columns of different names that all fit leave the
// choice to the user: no index, and `alike` counts them.
ColumnFound FindScoreColumn(const std::vector<std::string> &names, ScoreSource source,
                            ScaleId scale = ScaleId::z);

}  // namespace morvane::batch
