// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "engine/batch/batch_job.h"
#include "engine/batch/table_format.h"

class QLabel;
class QListWidget;

namespace morvane {

// What is said when a conversion ends: a sentence on how it ended, the rows
// by outcome, and the first rows not converted with their messages, which
// are the ones the command and the message column give.
struct ConversionReportText {
    QString heading;
    QStringList counts;
    QStringList refusals;  // "Line 12: …", "Case 11: …" of an SPSS file
    QString more;          // when rows were refused beyond those listed
};

// `input` is the format the rows were read from, which names them: lines of
// CSV and a sheet's rows, an SPSS file's cases, a Stata file's observations.
ConversionReportText DescribeConversionEnd(const batch::BatchSummary &summary, batch::TableFormat input,
                                           const QString &inputPath, const QString &outputPath);

// The end of the last conversion, shown below the progress bar.
class ConversionReport : public QWidget {
    Q_OBJECT
public:
    explicit ConversionReport(QWidget *parent = nullptr);

    void showText(const ConversionReportText &text);
    void clear();

private:
    QLabel *heading_ = nullptr;
    QLabel *counts_ = nullptr;
    QListWidget *refusals_ = nullptr;
};

}  // namespace morvane
