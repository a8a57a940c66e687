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

// Formats the results of a case as CSV, plain text or HTML. The text and HTML reports share
// PartsOf, which words the person lines, table, notes and closing sentence once; each report then
// only lays them out. CSV is built straight from the result rows. Cells and lines stay unescaped
// until they are written: CSV cells pass through Quoted, which doubles inner quotes and wraps only
// cells that need it, and HTML text passes through Escaped.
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
        // No deviation gives empty text, which leaves the Strength cell blank.
        case Deviation::none:
            break;
    }
    return {};
}

// Characters as a terminal counts them, for the columns to line up: every
// UTF-8 sequence is one.
std::size_t Width(const std::string &text) {
    // Bytes of the form 10xxxxxx continue a sequence and are not counted: "é" is the two bytes C3
    // A9 and counts as 1.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Table(const std::vector<std::vector<std::string>> &rows) {
    std::vector<std::size_t> widths;
    for (const auto &row : rows) {
        // Rows may differ in length, as those without results have only four cells, so widths
        // grows to the longest row.
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], Width(row[i]));
    }
    std::string text;
    for (const auto &row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            // Pads to the column's width plus two spaces: in a column 5 wide, a cell of 3 gets 4
            // spaces. The subtraction cannot go below zero because the width is the largest in its
            // column. The last cell of a row is not padded.
            if (i + 1 < row.size()) line += std::string(widths[i] - Width(row[i]) + 2, ' ');
        }
        // Empty cells at the end would leave trailing spaces. For a line of spaces only,
        // find_last_not_of returns npos, and npos + 1 wraps to 0, which clears the line.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

std::string Names(const CaseResults &results, Deviation deviation) {
    std::string names;
    // Composites are left out even when they carry a deviation, so the lists name single tests
    // only.
    for (const RowResult &row : results.rows)
        if (!row.isComposite && row.deviation == deviation) names += (names.empty() ? "" : ", ") + row.name;
    return names.empty() ? "none" : names;
}

}  // namespace

std::string CaseReportCsv(const CaseResults &results) {
    // The names here must stay in the same order as the ten cells built for each row below.
    std::string csv = "name,domain,scale,score,z,pr,range,low,high,strength\r\n";
    for (const RowResult &row : results.rows) {
        // A row without results still gets all ten cells, so the columns stay aligned. Its message
        // is not part of the CSV.
        const std::array<std::string, 10> cells{
            row.name,       row.domain, row.scale, row.score, row.zText,
            row.percentile, row.range,  row.low,   row.high,  StrengthOf(row.deviation)};
        for (std::size_t i = 0; i < cells.size(); ++i) csv += (i ? "," : "") + Quoted(cells[i]);
        csv += "\r\n";
    }
    return csv;
}

namespace {

// What the text and HTML reports have in common, as plain text without layout or escaping.
struct ReportParts {
    std::vector<std::string> person;              // "Case: C-0417", "Born: …"
    std::vector<std::vector<std::string>> table;  // the header first
    std::vector<std::string> notes;               // the lines under the table
    std::string sentence;                         // on low scores, last
};

ReportParts PartsOf(const Case &theCase, const CaseResults &results) {
    const CasePerson &person = theCase.person;
    const CaseSettings &settings = theCase.settings;
    ReportParts parts;
    // Added without a condition, and first: CaseReportHtml takes person.front() as the page title,
    // so the list must not be empty. The other person lines appear only when they have content.
    parts.person.push_back("Case: " + person.name);
    if (!person.birthDate.empty()) parts.person.push_back("Born: " + person.birthDate);
    if (!person.testDate.empty()) parts.person.push_back("Tested: " + person.testDate);
    if (!results.age.empty()) parts.person.push_back("Age at testing: " + results.age + " (years;months)");
    if (!person.examiner.empty()) parts.person.push_back("Examiner: " + person.examiner);
    if (!person.notes.empty()) parts.person.push_back("Notes: " + person.notes);

    const std::string interval = std::to_string(settings.confidenceLevel) + " % interval";
    parts.table = {{"Test", "Domain", "Scale", "Score", "z", "PR", "Range", interval, "Strength"}};
    // Collected during the loop and added after the other notes, so the reasons stand together at
    // the end.
    std::vector<std::string> problems;
    for (const RowResult &row : results.rows) {
        if (row.problem != RowProblem::none) {
            // The reason goes below the table, where it does not stretch a column.
            parts.table.push_back({row.name, row.domain, row.scale, row.score});
            problems.push_back(row.name + ": " + row.message);
            continue;
        }
        // An empty low bound means the row has no interval, and its cell is left blank.
        parts.table.push_back({row.name, row.domain, row.scale, row.score, row.zText, row.percentile,
                               row.range, row.low.empty() ? "" : RangeBetween(row.low, row.high),
                               StrengthOf(row.deviation)});
    }

    // The comparison with the person's own mean exists only when ipsative is set; otherwise a note
    // states what it needs, and no lists of strengths and weaknesses are written.
    if (results.ipsative) {
        parts.notes.push_back("Strengths and weaknesses: each score with a reliability against the mean of " +
                              std::to_string(results.ipsativeCount) + " scores (z " +
                              FixedDecimal(results.ipsative->mean, 2) + "), significant at " +
                              std::to_string(settings.confidenceLevel) + " %" +
                              (settings.bonferroni ? " for the whole profile (Bonferroni)" : "") +
                              " (Davis 1959; Silverstein 1982).");
        parts.notes.push_back("Strengths: " + Names(results, Deviation::strength) + ".");
        parts.notes.push_back("Weaknesses: " + Names(results, Deviation::weakness) + ".");
    } else {
        parts.notes.push_back(
            "Strengths and weaknesses: need at least two scores with a reliability in the mean.");
    }
    const BandSystemInfo &bands = BandSystemOf(BandSystemByKey(settings.bandSystem));
    parts.notes.push_back("Ranges: " + std::string(bands.shortName.english) + ", " +
                          std::string(bands.source));
    // Reuses the text of the table's column heading, so the heading and this note give the same
    // level.
    parts.notes.push_back("Intervals: " + interval + " from each test's reliability" +
                          (settings.aroundTrueScore ? ", around the estimated true score" : "") + ".");
    if (!theCase.composites.empty())
        parts.notes.push_back("Composites: Tellegen & Briggs (1967), reliability by Mosier (1943).");
    parts.notes.push_back("Low scores: Crawford, Garthwaite & Gault (2007).");
    // Each entry already holds the name and the reason, giving "No results for", the row's name, a
    // colon and the message.
    for (const std::string &problem : problems) parts.notes.push_back("No results for " + problem);
    parts.sentence = results.lowScores.sentence;
    return parts;
}

// Goes through the original text once, so the ampersands it inserts are not escaped again. Single
// quotes stay as they are, which suits element content and double-quoted attributes but not
// single-quoted ones. The bytes of UTF-8 sequences pass through unchanged.
std::string Escaped(const std::string &text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace

std::string CaseReportText(const Case &theCase, const CaseResults &results) {
    const ReportParts parts = PartsOf(theCase, results);
    std::string text;
    for (const std::string &line : parts.person) text += line + "\n";
    // Table ends its last row with a line end, so the one added here makes the blank line before
    // the notes.
    text += "\n" + Table(parts.table) + "\n";
    for (const std::string &line : parts.notes) text += line + "\n";
    text += "\n" + parts.sentence + "\n";
    return text;
}

std::string CaseReportHtml(const Case &theCase, const CaseResults &results) {
    const ReportParts parts = PartsOf(theCase, results);
    // The page declares UTF-8 and the strings are copied byte for byte, so they must already be in
    // that encoding.
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                       Escaped(parts.person.front()) + "</title>\n</head>\n<body>\n<p>";
    for (std::size_t i = 0; i < parts.person.size(); ++i)
        html += (i ? "<br>\n" : "") + Escaped(parts.person[i]);
    html += "</p>\n<table>\n";
    for (std::size_t row = 0; row < parts.table.size(); ++row) {
        // The first row of parts.table is the header. Rows with fewer cells are written as they
        // are, without empty cells to fill them up.
        const char *cell = row == 0 ? "th" : "td";
        html += "<tr>";
        for (const std::string &text : parts.table[row])
            html += std::string("<") + cell + ">" + Escaped(text) + "</" + cell + ">";
        html += "</tr>\n";
    }
    html += "</table>\n";
    for (const std::string &line : parts.notes) html += "<p>" + Escaped(line) + "</p>\n";
    html += "<p>" + Escaped(parts.sentence) + "</p>\n</body>\n</html>\n";
    return html;
}

}  // namespace morvane::cli
