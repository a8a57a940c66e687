// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

// Who was tested. Dates are ISO 8601, "2016-09-21", or empty.
struct CasePerson {
    std::string name;  // a name or a code
    std::string birthDate;
    std::string testDate;
    std::string examiner;
    std::string notes;

    friend bool operator==(const CasePerson &, const CasePerson &) = default;
};

// One row of the battery, every cell as it was typed, so that a cell the
// program cannot read yet is kept as the user left it.
struct CaseTest {
    std::string name;
    std::string domain;  // "Verbal", "Memory"; may be empty
    std::string scale;   // one of kCaseScaleKeys
    std::string score;
    std::string reliability;  // empty: none
    std::string mean;         // a raw score's norm mean, or an own scale's mean
    std::string sd;
    bool inMean = true;  // counted in the person's mean for strengths and weaknesses

    friend bool operator==(const CaseTest &, const CaseTest &) = default;
};

// The scales a test may be on: the converter's, the scaled score (mean 10,
// SD 3), a raw score with its norm's mean and SD, and an own scale.
inline constexpr const char *kCaseScaleKeys[] = {"z",    "t",          "wechsler", "nce", "ceeb",
                                                 "agct", "percentile", "scaled",   "raw", "own"};

bool IsCaseScaleKey(const std::string &key);

// How the tests correlate: one average r, or a matrix over all the tests in
// their order, or nothing known.
struct CaseCorrelations {
    std::optional<double> average;
    std::vector<std::vector<double>> matrix;  // empty, or k rows of k

    friend bool operator==(const CaseCorrelations &, const CaseCorrelations &) = default;
};

struct CaseComposite {
    std::string name;
    std::vector<std::size_t> tests;  // indices into the tests, two or more

    friend bool operator==(const CaseComposite &, const CaseComposite &) = default;
};

// The cut-off for low scores: at or below a percentile rank, or a z.
struct CaseCutOff {
    std::string scale = "percentile";  // "percentile" or "z"
    double value = 5;

    friend bool operator==(const CaseCutOff &, const CaseCutOff &) = default;
};

struct CaseSettings {
    std::string bandSystem = "aacn";  // a key of the descriptive band systems
    int confidenceLevel = 95;         // 68, 90, 95 or 99
    bool aroundTrueScore = false;
    bool bonferroni = false;  // strengths and weaknesses at the level for the whole profile
    std::string axis = "z";   // the picture's metric: z, t, wechsler or percentile
    CaseCutOff cutOff;
    std::int64_t simulationTrials = 100000;
    std::uint64_t simulationStart = 1;

    friend bool operator==(const CaseSettings &, const CaseSettings &) = default;
};

struct Case {
    CasePerson person;
    std::vector<CaseTest> tests;
    CaseCorrelations correlations;
    std::vector<CaseComposite> composites;
    CaseSettings settings;

    friend bool operator==(const Case &, const Case &) = default;
};

}  // namespace morvane
