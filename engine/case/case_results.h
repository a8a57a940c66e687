// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/case/case.h"
#include "engine/profile.h"
#include "engine/stats/ipsative.h"

namespace morvane {

// Why a row of the battery has no results; the row keeps what was typed.
enum class RowProblem {
    none,
    noScore,
    scoreNotANumber,
    scoreOutOfRange,
    noNorm,  // a raw score or own scale without its mean and SD
    normSdNotPositive,
    badReliability,    // typed, but not a number strictly between 0 and 1
    partsUnreadable,   // a composite of a test without results
    noCorrelations,    // a composite with neither an average r nor a matrix
    compositeRefused,  // the parts' correlations leave the sum without variance
};

// One row as the table and the report show it: the test's own cells, then
// its results. Results are in English, as the report files are.
struct RowResult {
    std::string name;
    std::string domain;  // "composite" for a composite
    std::string scale;
    std::string score;
    bool isComposite = false;
    RowProblem problem = RowProblem::none;
    std::string message;  // what the problem is, in a sentence

    double z = 0;
    std::optional<double> reliability;
    std::string zText;           // "+0.80"
    std::string percentile;      // "78.8", "< 0.1"
    std::string range;           // the descriptive band: "high average"
    std::string low, high;       // the interval's ends on the test's own scale; empty without a reliability
    double lowZ = 0, highZ = 0;  // the same ends as z, for a picture on any metric
    Deviation deviation = Deviation::none;
};

struct LowScoreCount {
    int tests = 0;                // with results
    int low = 0;                  // at or below the cut-off
    std::optional<double> share;  // of healthy people with at least as many
    bool simulated = false;
    std::string sentence;
};

struct CaseResults {
    std::string age;              // "9;3"; empty without both dates
    std::vector<RowResult> rows;  // the tests in order, then the composites
    std::optional<IpsativeProfile> ipsative;
    int ipsativeCount = 0;  // scores in the person's mean
    LowScoreCount lowScores;
};

// Every row's results, strengths and weaknesses among the tests with a
// reliability, the composites, and how common the number of low scores is.
CaseResults ResultsOf(const Case &theCase);

// "the 5th percentile", "-1.5 SD".
std::string CutOffText(const CaseCutOff &cutOff);

}  // namespace morvane
