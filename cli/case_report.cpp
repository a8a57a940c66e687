// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/case_report.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/descriptive_bands.h"
#include "engine/number_text.h"
#include "engine/profile_scales.h"

namespace morvane::cli {
namespace {

std::string Quoted(const std::string &cell) {
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
    std::string quoted = "\"";
    for (char c : cell) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string StrengthOf(Deviation deviation) {
    switch (deviation) {
        case Deviation::strength:
            return "strength";
        case Deviation::weakness:
            return "weakness";
        case Deviation::none:
            break;
    }
    return {};
}

// Characters as a terminal counts them, for the columns to line up: every
// UTF-8 sequence is one.
std::size_t Width(const std::string &text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Table(const std::vector<std::vector<std::string>> &rows) {
    std::vector<std::size_t> widths;
    for (const auto &row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], Width(row[i]));
    }
    std::string text;
    for (const auto &row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size()) line += std::string(widths[i] - Width(row[i]) + 2, ' ');
        }
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

std::string Names(const CaseResults &results, Deviation deviation) {
    std::string names;
    for (const RowResult &row : results.rows)
        if (!row.isComposite && row.deviation == deviation) names += (names.empty() ? "" : ", ") + row.name;
    return names.empty() ? "none" : names;
}

}  // namespace

std::string CaseReportCsv(const CaseResults &results) {
    std::string csv = "name,domain,scale,score,z,pr,range,low,high,strength\r\n";
    for (const RowResult &row : results.rows) {
        const std::array<std::string, 10> cells{
            row.name,       row.domain, row.scale, row.score, row.zText,
            row.percentile, row.range,  row.low,   row.high,  StrengthOf(row.deviation)};
        for (std::size_t i = 0; i < cells.size(); ++i) csv += (i ? "," : "") + Quoted(cells[i]);
        csv += "\r\n";
    }
    return csv;
}

std::string CaseReportText(const Case &theCase, const CaseResults &results) {
    const CasePerson &person = theCase.person;
    const CaseSettings &settings = theCase.settings;
    std::string text = "Case: " + person.name + "\n";
    if (!person.birthDate.empty()) text += "Born: " + person.birthDate + "\n";
    if (!person.testDate.empty()) text += "Tested: " + person.testDate + "\n";
    if (!results.age.empty()) text += "Age at testing: " + results.age + " (years;months)\n";
    if (!person.examiner.empty()) text += "Examiner: " + person.examiner + "\n";
    if (!person.notes.empty()) text += "Notes: " + person.notes + "\n";

    const std::string interval = std::to_string(settings.confidenceLevel) + " % interval";
    std::vector<std::vector<std::string>> table{
        {"Test", "Domain", "Scale", "Score", "z", "PR", "Range", interval, "Strength"}};
    std::vector<std::string> problems;
    for (const RowResult &row : results.rows) {
        if (row.problem != RowProblem::none) {
            // The reason goes below the table, where it does not stretch a column.
            table.push_back({row.name, row.domain, row.scale, row.score});
            problems.push_back(row.name + ": " + row.message);
            continue;
        }
        table.push_back({row.name, row.domain, row.scale, row.score, row.zText, row.percentile, row.range,
                         row.low.empty() ? "" : RangeBetween(row.low, row.high), StrengthOf(row.deviation)});
    }
    text += "\n" + Table(table) + "\n";

    if (results.ipsative) {
        text += "Strengths and weaknesses: each score with a reliability against the mean of " +
                std::to_string(results.ipsativeCount) + " scores (z " +
                FixedDecimal(results.ipsative->mean, 2) + "), significant at " +
                std::to_string(settings.confidenceLevel) + " %" +
                (settings.bonferroni ? " for the whole profile (Bonferroni)" : "") +
                " (Davis 1959; Silverstein 1982).\n";
        text += "Strengths: " + Names(results, Deviation::strength) + ".\n";
        text += "Weaknesses: " + Names(results, Deviation::weakness) + ".\n";
    } else {
        text += "Strengths and weaknesses: need at least two scores with a reliability in the mean.\n";
    }
    const BandSystemInfo &bands = BandSystemOf(BandSystemByKey(settings.bandSystem));
    text += "Ranges: " + std::string(bands.shortName.english) + ", " + std::string(bands.source) + "\n";
    text += "Intervals: " + interval + " from each test's reliability" +
            (settings.aroundTrueScore ? ", around the estimated true score" : "") + ".\n";
    if (!theCase.composites.empty())
        text += "Composites: Tellegen & Briggs (1967), reliability by Mosier (1943).\n";
    text += "Low scores: Crawford, Garthwaite & Gault (2007).\n";
    for (const std::string &problem : problems) text += "No results for " + problem + "\n";
    text += "\n" + results.lowScores.sentence + "\n";
    return text;
}

}  // namespace morvane::cli
