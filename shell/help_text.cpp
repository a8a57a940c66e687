// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/help_text.h"

#include "engine/number_text.h"
#include "engine/score_scales.h"
#include "morvane_version.h"

namespace morvane {
namespace {

// The scale table is laid out with tabs for a monospaced font with a tab stop
// of four characters: names, means, SDs and ranges start at these columns.
constexpr std::size_t kTabStop = 4;
// Keep these columns multiples of kTabStop: tabTo() moves in whole stops, so it would overshoot a
// column such as 30 and land on 32.
constexpr std::size_t kMeanColumn = 28;
constexpr std::size_t kSdColumn = 40;
constexpr std::size_t kRangeColumn = 52;

// Builds one row from left to right, tracking the column on screen beside the text so that tabTo()
// knows how many tabs are still needed.
class TableLine {
public:
    // Counts bytes as columns, so the text must be ASCII without tabs for the next tabTo() to line
    // up.
    TableLine &cell(std::string_view text) {
        text_ += text;
        column_ += text.size();
        return *this;
    }
    // At least one tab, so that cells never run together.
    TableLine &tabTo(std::size_t column) {
        // From column 10 to 28 this adds five tabs, through 12, 16, 20, 24 and 28. A cell that
        // already ends at column 28 still gets one and moves the next cell to 32.
        do {
            text_ += '\t';
            // Rounds up to the next stop, and a column already on a stop moves a full one, as a
            // real tab does: 10 gives 12, and 12 gives 16.
            column_ = (column_ / kTabStop + 1) * kTabStop;
        } while (column_ < column);
        return *this;
    }
    std::string text() const { return text_; }

private:
    std::string text_;
    // Differs from text_.size() once there is a tab, which is one character but covers one to four
    // columns.
    std::size_t column_ = 0;
};

// One row per linear scale, from the scale table itself, so the help can never
// disagree with what Calculate accepts.
std::vector<std::string> ScaleRows() {
    std::vector<std::string> rows;
    for (const ScoreScale &scale : kScoreScales) {
        // A scale that is not linear gets no row; the others keep the order of kScoreScales.
        if (!scale.isLinear()) continue;
        rows.push_back(TableLine()
                           .cell(scale.longName)
                           .tabTo(kMeanColumn)
                           .cell(PlainDecimal(scale.mean))
                           .tabTo(kSdColumn)
                           .cell(PlainDecimal(scale.sd))
                           .tabTo(kRangeColumn)
                           .cell(RangeText(scale))
                           .text());
    }
    return rows;
}

// A std::string, so that the notices below can join it to literals with +.
std::string Year() { return std::string(release::kCopyrightYear); }
std::string Authors() { return std::string(release::kAuthors); }

}  // namespace

// The title must stay first and on one line: the description window takes the length of the first
// entry as the number of characters to set in bold. Each entry is one paragraph, left for the text
// area to wrap, and an empty entry gives a blank line.
std::vector<std::string> HelpLines() {
    std::vector<std::string> lines{
        "Morvane",
        "",
        "This program can calculate a variety of standard scores if given an obtained score and its "
        "distribution's mean and standard deviation. Alternatively, a variety of standard scores can be "
        "calculated from any other score. For an introduction to standard scores, see the encyclopedia "
        "article \"Standard score\".",
        "",
        "The normal-probability and inverse-probability algorithms are formulas 7.1.28 and 26.2.23 of "
        "Abramowitz and Stegun's Handbook of Mathematical Functions (1964).",
        "",
        "The standard scores and their means and standard deviations are:",
        std::string(65, '+'),
        // The heading is written by hand: its last column cannot line up with
        // the ranges under it at this tab stop.
        "Score\t\t\t\t\t\tMean\t\tSD\t\tPossible Range of Scores",
        std::string(65, '+'),
    };
    // The temporary vector lives until the loop ends, so its rows can be moved out rather than
    // copied.
    for (std::string &row : ScaleRows()) lines.push_back(std::move(row));
    const std::vector<std::string> notes{
        "",
        std::string(68, '*'),
        "Morvane, copyright © " + Year() + " " + Authors() +
            ". Morvane is free software: you may pass on copies of it, sell them and change it under the "
            "terms of the GNU General Public License, version 3 or any later version, as long as every copy "
            "carries this notice and that licence.",
        "",
        "To cite this program: " + Authors() + " (" + Year() +
            "). Morvane: a standard-score converter [Computer software]. The Morvane authors.",
        "",
        "This program is provided as is, without warranty of any kind, express or implied, including but "
        "not limited to the warranties of merchantability, fitness for a particular purpose and "
        "non-infringement. Standard scores are only as sound as the test, the norms and the scores they "
        "come from. The program is meant to be used with professional care and judgment by users "
        "qualified to interpret test scores, who check its results before they rely on them. The user "
        "alone is responsible for any decision, report or recommendation based in whole or in part on "
        "the results of this program. In no event shall " +
            Authors() +
            " be liable for any claim, "
            "damages or other liability, whether in an action of contract, tort or otherwise, arising from, "
            "out of or in connection with the program or its use.",
    };
    lines.insert(lines.end(), notes.begin(), notes.end());
    return lines;
}

// Joins the entries with CR LF, which the description window turns into plain line feeds before it
// shows them. The entries "a", "" and "b" give "a", two line breaks, then "b".
std::string HelpText() {
    std::string text;
    const std::vector<std::string> lines = HelpLines();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // The break goes before every entry but the first, so the text starts with the title at
        // position 0 and has no break at its end.
        if (k > 0) text += "\r\n";
        text += lines[k];
    }
    return text;
}

}  // namespace morvane
