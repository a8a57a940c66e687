// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "engine/stats/reliable_change.h"
#include "engine/stats/score_difference.h"

namespace morvane {

enum class CompareMode { twoScores, change };

// One score as the form shows it: its name, the scale it was typed on, and the
// text typed, kept for the report so that it reads as the user wrote it.
struct NamedScore {
    QString name;
    stats::GivenScore given;
    QString typed;
};

// Everything one finished comparison needs for its sentence, table and
// picture: the inputs as read and the engine's result.
struct Comparison {
    CompareMode mode = CompareMode::twoScores;
    ScaleId metric = ScaleId::wechsler;
    ConfidenceLevel level = ConfidenceLevel::p95;
    stats::Tails tails = stats::Tails::two;
    NamedScore first;  // score A, or the first testing
    NamedScore second;
    // The reliabilities the scores' own intervals are drawn with: r_AA and
    // r_BB, or the retest correlation for both testings.
    double firstReliability = 0;
    double secondReliability = 0;
    stats::DifferenceSettings differenceSettings;
    stats::DifferenceResult difference;
    stats::ChangeSettings changeSettings;
    stats::ChangeResult change;
};

}  // namespace morvane
