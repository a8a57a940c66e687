// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/stats/norms_file.h"

namespace morvane::cli {

// Files are written with the sample's delimiter and decimal separator, so
// that a spreadsheet that wrote the sample reads the tables.
struct CsvStyle {
    char delimiter = ',';
    char decimalSeparator = '.';
};

// The columns group, raw, n (people with that raw score), cumulative, pr, z,
// t, wechsler, scaled, stanine, sten, and t_lower and t_upper with a
// reliability; a row per raw score of each group.
std::string NormTableCsv(const stats::Norms &norms, const CsvStyle &style);

// A row per group: n, mean, sd, median, skewness, kurtosis, min, max and the
// warnings' names.
std::string SummaryCsv(const stats::Norms &norms, const CsvStyle &style);

}  // namespace morvane::cli
