// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace morvane {

enum class ConfidenceLevel : std::uint8_t { p68, p90, p95, p99 };

struct ConfidenceLevelInfo {
    ConfidenceLevel id;
    int percent;
    // How many standard errors the interval reaches to each side. The 68 %
    // interval is the traditional one standard error (68.3 %); the others are
    // the two-sided normal quantiles.
    double errors;
};

inline constexpr std::array<ConfidenceLevelInfo, 4> kConfidenceLevels{{
    {ConfidenceLevel::p68, 68, 1.0},
    {ConfidenceLevel::p90, 90, 1.6448536269514722},
    {ConfidenceLevel::p95, 95, 1.9599639845400540},
    {ConfidenceLevel::p99, 99, 2.5758293035489004},
}};

const ConfidenceLevelInfo &LevelOf(ConfidenceLevel level);

// The level with this percentage; 95 % for any other number.
ConfidenceLevel LevelByPercent(int percent);

// What is wrong with a typed reliability, if anything.
enum class ReliabilityProblem { none, empty, notANumber, outOfRange };

struct ReliabilityReading {
    double value = 0;  // meaningful only when there is no problem
    ReliabilityProblem problem = ReliabilityProblem::empty;
};

// A reliability as typed or pasted: a number strictly between 0 and 1.
ReliabilityReading ReadReliability(std::string_view text);

struct IntervalSettings {
    double reliability;  // 0 < r < 1
    ConfidenceLevel level;
    // Centre the interval on the estimated true score, r * z, instead of the
    // obtained score.
    bool aroundTrueScore;
};

// An interval in z units; a scale with standard deviation SD multiplies the
// widths by SD.
struct ConfidenceInterval {
    double centre;
    double standardError;  // SEM sqrt(1 - r), or sqrt(r (1 - r)) around the true score
    double lower;
    double upper;
};

// The interval around a score at z; nothing when the reliability is not
// strictly between 0 and 1 (or not a number), where no interval is defined.
std::optional<ConfidenceInterval> IntervalAround(double z, const IntervalSettings &settings);

}  // namespace morvane
