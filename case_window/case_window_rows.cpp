// SPDX-License-Identifier: GPL-3.0-or-later
// The case window's rows: added, removed, moved and made into composites.
// Composites name their tests by position, so every change of order carries
// them along.
#include <QStringList>

#include "case_window/case_table.h"
#include "case_window/case_window.h"
#include "ui/user_alerts.h"

namespace morvane {

// Edits the tests and composites held in case_ and redraws the table after each edit. The table
// lists the tests first and the composites after them, so row r below the test count is test r,
// and composite c sits at row tests + c. Each edit changes case_ first, then recomputes results_,
// then refills the table while loading_ is true, and calls changed() once the flag is down again.
// The current cell is set last, when the rows are in their new places.
void CaseWindow::addTest() {
    CaseTest test;
    test.scale = "wechsler";
    case_.tests.push_back(test);
    // Composites name their tests by index; a test added at the end moves none.
    results_ = ResultsOf(case_);
    loading_ = true;
    table_->showCase(case_, results_);
    loading_ = false;
    changed();
    // Not the last table row: with 3 tests and 2 composites the new test lands in row 3, and the
    // composites shift to rows 4 and 5.
    const int row = int(case_.tests.size()) - 1;
    table_->setCurrentCell(row, CaseTable::nameColumn);
    table_->setFocus();
}

void CaseWindow::removeSelectedRows() {
    const QList<int> rows = table_->selectedRowNumbers();
    if (rows.isEmpty()) return;
    const std::size_t tests = case_.tests.size();
    std::vector<bool> goes(tests, false);
    std::vector<CaseComposite> composites;
    for (int row : rows)
        if (std::size_t(row) < tests) goes[std::size_t(row)] = true;
    // Every later test moves up; a composite that loses a part loses its
    // meaning and goes with it.
    std::vector<std::size_t> newIndex(tests);
    std::size_t next = 0;
    // A removed test gets the out-of-range index tests. With 4 tests and row 1 removed this gives
    // 0, 4, 1, 2, so a composite of 0 and 3 becomes one of 0 and 2.
    for (std::size_t i = 0; i < tests; ++i) newIndex[i] = goes[i] ? tests : next++;
    for (std::size_t c = 0; c < case_.composites.size(); ++c) {
        if (rows.contains(int(tests + c))) continue;
        CaseComposite composite = case_.composites[c];
        bool whole = true;
        for (std::size_t &part : composite.tests) {
            // Once false, whole stays false, and the bounds test must come before goes[part].
            // Parts are renumbered in a copy, so a half-renumbered composite is simply dropped.
            whole = whole && part < tests && !goes[part];
            if (whole) part = newIndex[part];
        }
        if (whole) composites.push_back(composite);
    }
    std::vector<CaseTest> kept;
    for (std::size_t i = 0; i < tests; ++i)
        if (!goes[i]) kept.push_back(case_.tests[i]);
    case_.tests = kept;
    case_.composites = composites;
    results_ = ResultsOf(case_);
    loading_ = true;
    table_->showCase(case_, results_);
    loading_ = false;
    changed();
    table_->setCurrentCell(std::min(rows.front(), table_->rowCount() - 1), CaseTable::nameColumn);
}

void CaseWindow::moveCurrentRow(int by) {
    const int row = table_->currentRow();
    const int to = row + by;
    const int tests = int(case_.tests.size());
    // Only tests can move, and only among themselves; a composite's row, or no current row (-1),
    // ends here.
    if (row < 0 || row >= tests || to < 0 || to >= tests) return;
    std::swap(case_.tests[std::size_t(row)], case_.tests[std::size_t(to)]);
    for (CaseComposite &composite : case_.composites)
        for (std::size_t &part : composite.tests) {
            // The second test must be an else: two separate ifs would turn row into to and
            // straight back again.
            if (part == std::size_t(row))
                part = std::size_t(to);
            else if (part == std::size_t(to))
                part = std::size_t(row);
        }
    results_ = ResultsOf(case_);
    loading_ = true;
    table_->showCase(case_, results_);
    loading_ = false;
    changed();
    table_->setCurrentCell(to, table_->currentColumn() < 0 ? 0 : table_->currentColumn());
}

void CaseWindow::makeComposite() {
    CaseComposite composite;
    QStringList names;
    for (int row : table_->selectedRowNumbers())
        if (row < int(case_.tests.size())) {
            composite.tests.push_back(std::size_t(row));
            names << QString::fromStdString(case_.tests[std::size_t(row)].name);
        }
    // Selected composite rows were skipped above, so they do not count towards the two.
    if (composite.tests.size() < 2) {
        ShowMessage(this, tr("Select two or more tests in the table to make a composite of them."));
        return;
    }
    composite.name = tr("Composite of %1").arg(names.join(QStringLiteral(", "))).toStdString();
    case_.composites.push_back(composite);
    results_ = ResultsOf(case_);
    loading_ = true;
    table_->showCase(case_, results_);
    loading_ = false;
    changed();
    table_->setCurrentCell(table_->rowCount() - 1, CaseTable::nameColumn);
}

}  // namespace morvane
