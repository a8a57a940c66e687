// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/stats/norms_summary.h"

namespace morvane::stats {

// Rank-based normalisation (the area transformation): a score's mean rank r
// among the n scores of its group, ties sharing the mean of their ranks,
// becomes the proportion p = (r - a) / (n + 1 - 2a) and then z = the inverse
// normal of p. The constants a are those Beasley, Erickson and Allison (2009,
// "Rank-based inverse normal transformations are increasingly used, but are
// they merited?", Behavior Genetics 39, 580-595) list.
enum class RankMethod : std::uint8_t { blom, tukey, rankit, vanDerWaerden };

struct RankMethodInfo {
    RankMethod id;
    std::string_view name;  // as typed on the command line and kept in files
    double a;
};

inline constexpr std::array<RankMethodInfo, 4> kRankMethods{{
    {RankMethod::blom, "blom", 3.0 / 8.0},
    {RankMethod::tukey, "tukey", 1.0 / 3.0},
    {RankMethod::rankit, "rankit", 1.0 / 2.0},
    {RankMethod::vanDerWaerden, "vdw", 0.0},
}};

const RankMethodInfo &InfoOf(RankMethod method);
std::optional<RankMethod> RankMethodNamed(std::string_view name);

// The name of the age band from `lower` up to, not including, `upper`: "6-<7".
std::string AgeBandName(double lower, double upper);

// The band of an age among increasing edges; nothing outside them.
std::optional<std::string> AgeBandOf(const std::vector<double> &edges, double age);

struct NormOptions {
    RankMethod method = RankMethod::blom;
    // Rank from the highest score down, for tests where fewer errors or less
    // time is the better result.
    bool lowerIsBetter = false;
};

// One raw score of a norm table.
struct NormRow {
    double raw = 0;
    std::uint64_t frequency = 0;  // people in the sample with this raw score
    // People with this raw score or a worse one: below it, or above it when
    // lower is better.
    std::uint64_t cumulative = 0;
    double proportion = 0.5;  // p, the percentile rank over 100
    double z = 0;
};

// The widest span of raw scores a norm table covers, far beyond any test's:
// wider means a wrong column or a stray score, not norms.
inline constexpr double kWidestNormTable = 10000;

// The norm table of a group with at least one score: one row for every whole
// number from the group's lowest score to its highest and for every score
// observed between them, lowest first. A raw score nobody in the sample had
// gets the proportion interpolated linearly between the observed scores on
// either side, and the z of that proportion.
std::vector<NormRow> BuildNormRows(const ScoreTally &tally, const NormOptions &options = {});

// What a norm table's CSV shows for a row, as the score profile shows it:
// the percentile rank to one decimal, z to two, T, Wechsler IQ and scaled
// score held at their scales' limits and marked "*", stanine and sten.
inline constexpr std::array<std::string_view, 7> kNormScoreColumns{"pr",     "z",       "t",   "wechsler",
                                                                   "scaled", "stanine", "sten"};
std::array<std::string, 7> NormScoreCells(double z, double proportion);

// The 95 % interval of the T score around a z, from the test's reliability
// (standard error of measurement SD sqrt(1 - r), Lord and Novick 1968,
// around the obtained score); nothing without a reliability.
std::optional<std::array<std::string, 2>> IntervalCells(double z, std::optional<double> reliability);

}  // namespace morvane::stats
