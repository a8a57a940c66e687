// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/help_text.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <array>

#include "about/release_words.h"
#include "engine/number_text.h"
#include "engine/score_scales.h"
#include "morvane_version.h"
#include "ui/desktop_wording.h"

namespace morvane {
namespace {

// The translation context of this file's texts.
struct HelpWords {
    Q_DECLARE_TR_FUNCTIONS(morvane::HelpText)
};

// The scale table is laid out with tabs for a monospaced font with a tab stop
// of four characters. Means start at column 28, SDs at 40 and ranges at 52,
// or further right where a translation's words are wider.
constexpr int kTabStop = 4;
constexpr int kMeanColumn = 28;
constexpr int kColumnGap = 12;

// The first tab stop after a cell that starts at `column` and is `width`
// characters wide, so that cells never run together.
int StopAfter(int column, qsizetype width) { return (column + int(width)) / kTabStop * kTabStop + kTabStop; }

class TableLine {
public:
    TableLine &cell(const QString &text) {
        text_ += text;
        column_ += int(text.size());
        return *this;
    }
    TableLine &tabTo(int column) {
        do {
            text_ += QLatin1Char('\t');
            column_ = (column_ / kTabStop + 1) * kTabStop;
        } while (column_ < column);
        return *this;
    }
    std::string text() const { return text_.toStdString(); }

private:
    QString text_;
    int column_ = 0;
};

struct TableRow {
    QString name, mean, sd, range;
};

// One row per linear scale, from the scale table itself, so the help can never
// disagree with what Calculate accepts; the heading first.
std::vector<std::string> ScaleTable() {
    //: The heading of the description's table of scales.
    std::vector<TableRow> rows{{HelpWords::tr("Score"), HelpWords::tr("Mean"), HelpWords::tr("SD"),
                                HelpWords::tr("Possible Range of Scores")}};
    const Wording &wording = DesktopWording::instance();
    for (const ScoreScale &scale : kFormScales) {
        if (!scale.isLinear()) continue;
        rows.push_back({Translated(scale.longName), LocalNumber(PlainDecimal(scale.mean)),
                        LocalNumber(PlainDecimal(scale.sd)),
                        QString::fromStdString(RangeText(scale, wording))});
    }
    const auto widest = [&rows](QString TableRow::*cell) {
        qsizetype width = 0;
        for (const TableRow &row : rows) width = std::max(width, (row.*cell).size());
        return width;
    };
    const int meanColumn = std::max(kMeanColumn, StopAfter(0, widest(&TableRow::name)));
    const int sdColumn = std::max(meanColumn + kColumnGap, StopAfter(meanColumn, widest(&TableRow::mean)));
    const int rangeColumn = std::max(sdColumn + kColumnGap, StopAfter(sdColumn, widest(&TableRow::sd)));

    std::vector<std::string> lines;
    for (const TableRow &row : rows) {
        // The heading's last cell starts a tab stop before the ranges under
        // it, as the description has always shown it.
        const int range = lines.empty() ? rangeColumn - kTabStop : rangeColumn;
        lines.push_back(TableLine()
                            .cell(row.name)
                            .tabTo(meanColumn)
                            .cell(row.mean)
                            .tabTo(sdColumn)
                            .cell(row.sd)
                            .tabTo(range)
                            .cell(row.range)
                            .text());
    }
    return lines;
}

std::string Line(const QString &text) { return text.toStdString(); }

}  // namespace

std::vector<std::string> HelpLines() {
    const QString year =
        QString::fromUtf8(release::kCopyrightYear.data(), qsizetype(release::kCopyrightYear.size()));
    const QString authors = AuthorsName();
    const std::vector<std::string> table = ScaleTable();

    std::vector<std::string> lines{
        "Morvane",
        "",
        Line(HelpWords::tr(
            "This program can calculate a variety of standard scores if given an obtained score and its "
            "distribution's mean and standard deviation. Alternatively, a variety of standard scores can be "
            "calculated from any other score. For an introduction to standard scores, see the encyclopedia "
            "article \"Standard score\".")),
        "",
        Line(HelpWords::tr(
            "The normal-probability and inverse-probability algorithms are formulas 7.1.28 and 26.2.23 of "
            "Abramowitz and Stegun's Handbook of Mathematical Functions (1964).")),
        "",
        Line(HelpWords::tr("The standard scores and their means and standard deviations are:")),
        std::string(65, '+'),
        table.front(),
        std::string(65, '+'),
    };
    lines.insert(lines.end(), table.begin() + 1, table.end());
    const std::vector<std::string> notes{
        "",
        std::string(68, '*'),
        //: %1 is the year, %2 the authors ("the Morvane authors"). A faithful translation of the licence
        //: notice; the licence keeps its name, GNU General Public License.
        Line(HelpWords::tr(
                 "Morvane, copyright © %1 %2. Morvane is free software: you may pass on copies of it, sell "
                 "them "
                 "and change it under the terms of the GNU General Public License, version 3 or any later "
                 "version, as long as every copy carries this notice and that licence.")
                 .arg(year, authors)),
        "",
        //: %1 is the authors ("the Morvane authors"), %2 the year.
        Line(
            HelpWords::tr(
                "To cite this program: %1 (%2). Morvane: a standard-score converter [Computer software]. The "
                "Morvane authors.")
                .arg(authors, year)),
        "",
        //: A faithful translation of the warranty disclaimer; %1 is the authors ("the Morvane authors").
        Line(
            HelpWords::tr(
                "This program is provided as is, without warranty of any kind, express or implied, including "
                "but not limited to the warranties of merchantability, fitness for a particular purpose and "
                "non-infringement. Standard scores are only as sound as the test, the norms and the scores "
                "they come from. The program is meant to be used with professional care and judgment by "
                "users "
                "qualified to interpret test scores, who check its results before they rely on them. The "
                "user "
                "alone is responsible for any decision, report or recommendation based in whole or in part "
                "on "
                "the results of this program. In no event shall %1 be liable for any claim, damages or other "
                "liability, whether in an action of contract, tort or otherwise, arising from, out of or in "
                "connection with the program or its use.")
                .arg(authors)),
    };
    lines.insert(lines.end(), notes.begin(), notes.end());
    return lines;
}

std::string HelpText() {
    std::string text;
    const std::vector<std::string> lines = HelpLines();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0) text += "\r\n";
        text += lines[k];
    }
    return text;
}

}  // namespace morvane
