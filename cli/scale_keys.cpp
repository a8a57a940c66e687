// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/scale_keys.h"

#include <string_view>

#include "engine/batch/batch_options.h"
#include "engine/batch/profile_cells.h"
#include "engine/score_scales.h"

namespace morvane::cli {

std::string ScaleKeyList(ScaleKeys which) {
    std::string list;
    const auto add = [&list](std::string_view key) {
        if (!list.empty()) list += ", ";
        list += key;
    };
    for (const ScoreScale &scale : kScoreScales) {
        if (which != ScaleKeys::linear || scale.isLinear()) add(scale.key);
    }
    if (which == ScaleKeys::input) {
        add(batch::kPercentileRankKey);
        add("raw");
    } else if (which == ScaleKeys::output) {
        for (const batch::ProfileOutputInfo &output : batch::kProfileOutputs) add(output.key);
    }
    return list;
}

}  // namespace morvane::cli
