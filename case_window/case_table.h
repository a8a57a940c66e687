// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QTableWidget>

#include "engine/case/case.h"
#include "engine/case/case_results.h"

namespace morvane {

// The battery as a table edited in place: a row per test with its cells as
// typed and its results beside them, then a row per composite. A cell the
// program cannot read keeps what was typed, is marked, and says why where
// the results would be.
class CaseTable : public QTableWidget {
    Q_OBJECT
public:
    enum Column {
        nameColumn,
        domainColumn,
        scaleColumn,
        scoreColumn,
        meanColumn,
        sdColumn,
        reliabilityColumn,
        inMeanColumn,
        zColumn,
        percentileColumn,
        rangeColumn,
        intervalColumn,
        deviationColumn,
        columnCount
    };

    explicit CaseTable(QWidget *parent = nullptr);

    // Every row afresh: the tests as typed, the composites after them.
    void showCase(const Case &theCase, const CaseResults &results);
    // The results and the marks only, leaving the typed cells alone.
    void showResults(const Case &theCase, const CaseResults &results);

    // The test in a row as its cells hold it now.
    CaseTest testAt(int row) const;
    int testCount() const { return tests_; }
    // The rows the user has selected, tests and composites, in order.
    QList<int> selectedRowNumbers() const;

signals:
    void testEdited(int row);

private:
    void setHeaders(int confidenceLevel);
    void fillTestRow(int row, const CaseTest &test);
    void fillCompositeRow(int row, const RowResult &result);
    void fillResults(int row, const RowResult &result, const std::string &bandSystem);

    int tests_ = 0;
    bool filling_ = false;
};

}  // namespace morvane
