// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageSize>
#include <QString>
#include <QStringList>

#include "engine/case/case.h"
#include "engine/case/case_results.h"

class QMimeData;
class QPrinter;
class QTextDocument;

namespace morvane {

// The sentences under the table, in the desktop's language.

// Each significant strength and weakness with its distance from the
// person's mean, or why there are none to judge.
QString StrengthsSentence(const Case &theCase, const CaseResults &results);
// One sentence per composite: its score, percentile rank, range, interval
// and reliability.
QStringList CompositeSentences(const Case &theCase, const CaseResults &results);
// Where the ranges and formulas come from.
QString MethodsNote(const Case &theCase);

// The table as rows of cells, headers first, as Copy and the report show it.
QList<QStringList> ReportTable(const Case &theCase, const CaseResults &results);

// What Copy puts on the clipboard: the table and the sentences as plain
// text (tab-separated) and as HTML.
QMimeData *CaseMimeData(const Case &theCase, const CaseResults &results);

// The report: the person, the picture, the table, the sentences and the
// methods note, ready to print. The picture is a resource of the document.
void FillReport(QTextDocument &document, const Case &theCase, const CaseResults &results);

// A4, or Letter where the desktop's locale measures in inches.
QPageSize::PageSizeId ReportPageSize();

// The report on the printer's pages.
void PrintCaseReport(QPrinter &printer, const Case &theCase, const CaseResults &results);

// The report as a PDF: an empty text, or why it could not be written.
QString ExportCaseReport(const QString &path, const Case &theCase, const CaseResults &results);

}  // namespace morvane
