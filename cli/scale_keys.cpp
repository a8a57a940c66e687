// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/scale_keys.h"

#include <string_view>

#include "engine/batch/profile_cells.h"
#include "engine/score_scales.h"

namespace morvane::cli {

// Builds a comma-separated key list for the error texts out of the engine's own tables, so a scale
// added there needs no change here. The cases start from a ready list or an empty one and append
// what is particular to them. The qualified morvane::ScaleKeys is the engine's function, which
// this namespace's enum of the same name would hide.
std::string ScaleKeyList(ScaleKeys which) {
    std::string list;
    const auto add = [&list](std::string_view key) {
        // Looking at the list itself, not at a counter, lets a case prefill it and go on with the
        // comma in place.
        if (!list.empty()) list += ", ";
        list += key;
    };
    switch (which) {
        case ScaleKeys::standard:
            return morvane::ScaleKeys(Appearance::form);
        case ScaleKeys::linear:
            for (const ScoreScale &scale : kFormScales)
                if (scale.isLinear()) add(scale.key);
            return list;
        case ScaleKeys::input:
            list = morvane::ScaleKeys(Appearance::fromOption);
            add(batch::kPercentileRankKey);
            add("raw");
            return list;
        case ScaleKeys::output:
            list = morvane::ScaleKeys(Appearance::form);
            for (const batch::ProfileColumn &column : batch::EveryProfileColumn()) add(batch::KeyOf(column));
            return list;
    }
    return list;
}

}  // namespace morvane::cli
