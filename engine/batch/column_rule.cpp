// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/column_rule.h"

#include <algorithm>

namespace morvane::batch {
namespace {

bool IsAllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

template <typename Fits>
ColumnFound FirstOfAlike(const std::vector<std::string> &names, Fits fits) {
    ColumnFound found;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (!fits(k)) continue;
        if (!found.index) found.index = k;
        ++found.alike;
    }
    return found;
}

bool NamesScoreOf(const std::string &loose, ScoreSource source, ScaleId scale) {
    switch (source) {
        case ScoreSource::scale:
            return loose == ScaleOf(scale).key;
        case ScoreSource::raw:
            return loose == "raw" || loose == "score";
        case ScoreSource::percentileRank:
            return loose == kPercentileRankKey;
        case ScoreSource::columnsScale:
            return ScaleByKey(loose, Appearance::fromOption) != nullptr;
    }
    return false;
}

}  // namespace

std::string LooseName(std::string_view name) {
    const auto first = name.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    name = name.substr(first, name.find_last_not_of(" \t") - first + 1);
    std::string loose(name);
    for (char &c : loose)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return loose;
}

const ScoreScale *ScaleNamedBy(std::string_view name) {
    return ScaleByKey(LooseName(name), Appearance::fromOption);
}

ColumnFound FindNamedColumn(std::string_view asked, const std::vector<std::string> &names) {
    ColumnFound found = FirstOfAlike(names, [&](std::size_t k) { return names[k] == asked; });
    if (found.index) return found;
    const std::string loose = LooseName(asked);
    found = FirstOfAlike(names, [&](std::size_t k) { return LooseName(names[k]) == loose; });
    if (found.index || !IsAllDigits(asked) || asked.size() >= 10) return found;
    const std::size_t number = std::stoul(std::string(asked));
    if (number >= 1 && number <= names.size()) return {number - 1, 1};
    return {};
}

ColumnFound FindScoreColumn(const std::vector<std::string> &names, ScoreSource source, ScaleId scale) {
    std::vector<std::string> loose;
    for (const std::string &name : names) loose.push_back(LooseName(name));
    const ColumnFound found =
        FirstOfAlike(names, [&](std::size_t k) { return NamesScoreOf(loose[k], source, scale); });
    if (!found.index) return names.size() == 1 ? ColumnFound{0, 1} : ColumnFound{};
    const bool oneName = std::all_of(loose.begin(), loose.end(), [&](const std::string &name) {
        return name == loose[*found.index] || !NamesScoreOf(name, source, scale);
    });
    return oneName ? found : ColumnFound{std::nullopt, found.alike};
}

}  // namespace morvane::batch
