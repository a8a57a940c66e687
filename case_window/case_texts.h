// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

#include "engine/case/case.h"
#include "engine/case/case_file.h"
#include "engine/case/case_results.h"

namespace morvane::case_texts {

// The engine's results are English, as the report files are; the window
// says the same in the desktop's language.

// "Wechsler IQ" for "wechsler".
QString ScaleName(const std::string &key);

// What keeps a row from its results, in a sentence.
QString ProblemText(RowProblem problem);

// The row's descriptive range in the desktop's language, capitalised as a
// table cell is: "High average".
QString RangeText(const std::string &bandSystem, const std::string &englishRange);

// "at or below percentile rank 5", "at or below z = −1.5".
QString CutOffPhrase(const CaseCutOff &cutOff);

// "3 of 12 scores are at or below percentile rank 5; 11.8 % of healthy
// people show at least as many."
QString LowScoreSentence(const Case &theCase, const LowScoreCount &count);

// Why the file `fileName` opens nothing.
QString FileProblemText(const QString &fileName, const CaseFileError &error);

// "Strength", "Weakness" or nothing.
QString DeviationText(Deviation deviation);

// The interval's ends as a cell shows them: "104–118".
QString IntervalText(const RowResult &row);

}  // namespace morvane::case_texts
