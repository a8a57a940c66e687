#include "shell/help_text.h"

namespace morvane {
namespace {

// One row of the scale table; the tab counts line the columns up at a tab
// stop of four characters.
std::string Row(const char *score, int tabs1, const char *mean, int tabs2, const char *sd, int tabs3,
                const char *range) {
    return std::string(score) + std::string(tabs1, '\t') + mean + std::string(tabs2, '\t') + sd +
           std::string(tabs3, '\t') + range;
}

}  // namespace

std::vector<std::string> HelpLines() {
    return {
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
        Row("Score", 6, "Mean", 2, "SD", 2, "Possible Range of Scores"),
        std::string(65, '+'),
        Row("z", 7, "0", 3, "1", 3, "-6.99 to +6.99"),
        Row("T", 7, "50", 3, "10", 3, "1 to 99"),
        Row("Wechsler IQ", 5, "100", 3, "15", 3, "1 to 199"),
        Row("Normal Curve Equivalent", 2, "50", 3, "21.06", 2, "1 to 99"),
        Row("College Entrance Exam Board", 1, "500", 3, "100", 3, "200 to 800"),
        Row("Army General Class Test", 2, "100", 3, "20", 3, "1 to 199"),
        "",
        std::string(68, '*'),
        "Morvane, copyright © 2026 the Morvane authors. Morvane is free software: you may pass on copies "
        "of it, sell them and change it under the terms of the GNU General Public License, version 3 or "
        "any later version, as long as every copy carries this notice and that licence.",
        "",
        "To cite this program: the Morvane authors (2026). Morvane: a standard-score converter [Computer "
        "software]. The Morvane authors.",
        "",
        "This program is provided as is, without warranty of any kind, express or implied, including but "
        "not limited to the warranties of merchantability, fitness for a particular purpose and "
        "non-infringement. Standard scores are only as sound as the test, the norms and the scores they "
        "come from. The program is meant to be used with professional care and judgment by users "
        "qualified to interpret test scores, who check its results before they rely on them. The user "
        "alone is responsible for any decision, report or recommendation based in whole or in part on "
        "the results of this program. In no event shall the Morvane authors be liable for any claim, "
        "damages or other liability, whether in an action of contract, tort or otherwise, arising from, "
        "out of or in connection with the program or its use.",
    };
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
