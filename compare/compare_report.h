// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "compare/comparison.h"

class QMimeData;

namespace morvane {

// A comparison in words: one sentence for a report, and a table of its
// numbers under a title.
struct CompareReport {
    QString title;
    QString sentence;
    QStringList headers;
    QList<QStringList> rows;
};

CompareReport MakeCompareReport(const Comparison &comparison);

// A score on the common metric as the report writes it: whole where it is
// whole, else to one decimal; z to two.
QString MetricText(double value, ScaleId metric);

// A spread on the metric, a standard error or a critical difference: to one
// decimal, z to two.
QString SpreadText(double value, ScaleId metric);

// p as reports give it: "p = .064", or "p < .001"; in a table ".064" or "< .001".
QString PText(double p);
QString PNumber(double p);

QString ToPlainText(const CompareReport &report);
QString ToHtml(const CompareReport &report);

// What Copy puts on the clipboard: the sentence and the table as plain text,
// the same as HTML.
QMimeData *CompareMimeData(const CompareReport &report);

}  // namespace morvane
