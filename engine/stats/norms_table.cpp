// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stats/norms_table.h"

#include <algorithm>
#include <cmath>

#include "engine/confidence_interval.h"
#include "engine/normal_curve.h"
#include "engine/number_text.h"
#include "engine/profile_scales.h"

namespace morvane::stats {

const RankMethodInfo &InfoOf(RankMethod method) {
    for (const RankMethodInfo &info : kRankMethods)
        if (info.id == method) return info;
    return kRankMethods[0];
}

std::optional<RankMethod> RankMethodNamed(std::string_view name) {
    for (const RankMethodInfo &info : kRankMethods)
        if (info.name == name) return info.id;
    return std::nullopt;
}

std::string AgeBandName(double lower, double upper) {
    return PlainDecimal(lower) + "-<" + PlainDecimal(upper);
}

std::optional<std::string> AgeBandOf(const std::vector<double> &edges, double age) {
    const auto above = std::upper_bound(edges.begin(), edges.end(), age);
    if (above == edges.begin() || above == edges.end()) return std::nullopt;
    return AgeBandName(*(above - 1), *above);
}

namespace {

struct Observed {
    double raw;
    std::uint64_t frequency;
    std::uint64_t cumulative;
    double proportion;
};

// The observed scores, lowest first, with their proportions.
std::vector<Observed> Rank(const ScoreTally &tally, const NormOptions &options) {
    std::vector<Observed> observed;
    for (const auto &[raw, count] : tally.ascending()) observed.push_back({raw, count, 0, 0});
    const double a = InfoOf(options.method).a;
    const double n = static_cast<double>(tally.size());
    std::uint64_t worse = 0;
    const auto rank = [&](Observed &score) {
        // The ranks worse + 1 ... worse + f share their mean.
        const double meanRank = static_cast<double>(worse) + (static_cast<double>(score.frequency) + 1) / 2;
        score.proportion = (meanRank - a) / (n + 1 - 2 * a);
        worse += score.frequency;
        score.cumulative = worse;
    };
    if (options.lowerIsBetter)
        for (auto score = observed.rbegin(); score != observed.rend(); ++score) rank(*score);
    else
        for (Observed &score : observed) rank(score);
    return observed;
}

}  // namespace

std::vector<NormRow> BuildNormRows(const ScoreTally &tally, const NormOptions &options) {
    const std::vector<Observed> observed = Rank(tally, options);
    std::vector<NormRow> rows;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        const Observed &here = observed[i];
        rows.push_back({here.raw, here.frequency, here.cumulative, here.proportion,
                        ExactZFromProportion(here.proportion)});
        if (i + 1 == observed.size()) break;
        const Observed &next = observed[i + 1];
        // The people at or worse than a gap's raw score are those of the
        // worse of its two neighbours.
        const std::uint64_t cumulative = options.lowerIsBetter ? next.cumulative : here.cumulative;
        for (double raw = std::floor(here.raw) + 1; raw < next.raw; ++raw) {
            const double share = (raw - here.raw) / (next.raw - here.raw);
            const double proportion = here.proportion + share * (next.proportion - here.proportion);
            rows.push_back({raw, 0, cumulative, proportion, ExactZFromProportion(proportion)});
        }
    }
    return rows;
}

std::array<std::string, 7> NormScoreCells(double z, double proportion) {
    return {PercentileText(100 * proportion), ScoreOn(ScaleId::z, z).text,
            ScoreOn(ScaleId::t, z).text,      ScoreOn(ScaleId::wechsler, z).text,
            ScoreOn(ScaleId::scaled, z).text, ScoreOn(ScaleId::stanine, z).text,
            ScoreOn(ScaleId::sten, z).text};
}

std::optional<std::array<std::string, 2>> IntervalCells(double z, std::optional<double> reliability) {
    if (!reliability) return std::nullopt;
    const auto interval = IntervalAround(z, {*reliability, ConfidenceLevel::p95, false});
    if (!interval) return std::nullopt;
    return std::array<std::string, 2>{ScoreOn(ScaleId::t, interval->lower).text,
                                      ScoreOn(ScaleId::t, interval->upper).text};
}

}  // namespace morvane::stats
