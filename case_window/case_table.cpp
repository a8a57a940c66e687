// SPDX-License-Identifier: GPL-3.0-or-later
#include "case_window/case_table.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <iterator>

#include "case_window/case_texts.h"
#include "engine/number_text.h"
#include "ui/desktop_wording.h"
#include "ui/form_colours.h"

namespace morvane {
namespace {

// Shows a case as an editable table, with one row per test, then one per composite, and the
// results in the columns from z on. showCase builds all the items and then calls showResults,
// which can also be called alone to refresh the results while the typed cells stay. An edit in a
// test row emits testEdited, and testAt reads that row back as a CaseTest. Since filling the table
// changes items too, filling_ keeps the table's own writes from being reported as edits. tests_
// marks where the composites begin. A scale cell carries both a visible name and, under the role
// below, the key that identifies it.
constexpr int kScaleKeyRole = Qt::UserRole;

// The scale is chosen from a list, so that no row can name a scale the
// program does not know.
class ScaleDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override {
        // The other columns keep the standard text editor; the two functions below tell the
        // editors apart by their type.
        if (index.column() != CaseTable::scaleColumn)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto *list = new QComboBox(parent);
        list->setAccessibleName(CaseTable::tr("Scale"));
        // Each entry shows the translated name and carries the key as its data, so that what is
        // stored does not depend on the language.
        for (const char *key : kCaseScaleKeys)
            list->addItem(case_texts::ScaleName(key), QString::fromLatin1(key));
        return list;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override {
        if (auto *list = qobject_cast<QComboBox *>(editor)) {
            // findData gives -1 for a key not in the list. The first scale is then shown instead
            // of an empty choice, and is what gets stored if the editor commits.
            list->setCurrentIndex(std::max(0, list->findData(index.data(kScaleKeyRole))));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override {
        if (auto *list = qobject_cast<QComboBox *>(editor)) {
            // The key goes first because each setData can emit itemChanged at once, and testAt
            // reads the key. The other way round, a listener reading the row on the first signal
            // would still get the old scale.
            model->setData(index, list->currentData(), kScaleKeyRole);
            model->setData(index, list->currentText(), Qt::DisplayRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }
};

// Without the flag no edit trigger opens an editor, but the cell can still be selected. The new
// item belongs to the caller until setItem hands it to the table.
QTableWidgetItem *Cell(const QString &text, bool editable) {
    auto *item = new QTableWidgetItem(text);
    if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QString CellText(const QTableWidget &table, int row, int column) {
    const QTableWidgetItem *item = table.item(row, column);
    // A cell without an item reads as empty text, the same as a cell left blank.
    return item ? item->text() : QString();
}

// The cell a row's problem lies in.
int BadColumn(const RowResult &result, const CaseTest *test) {
    switch (result.problem) {
        case RowProblem::none:
            return -1;
        case RowProblem::noScore:
        case RowProblem::scoreNotANumber:
        case RowProblem::scoreOutOfRange:
            return CaseTable::scoreColumn;
        case RowProblem::noNorm:
            // The norm needs both a mean and an SD, so this marks the first of the two that is
            // still to be filled in. With a mean of 100 and no SD it is the SD cell; with an
            // unreadable mean it is the mean cell, whatever the SD holds.
            return test && StrictNumber(test->mean) ? CaseTable::sdColumn : CaseTable::meanColumn;
        case RowProblem::normSdNotPositive:
            return CaseTable::sdColumn;
        case RowProblem::badReliability:
            return CaseTable::reliabilityColumn;
        case RowProblem::partsUnreadable:
        case RowProblem::noCorrelations:
        case RowProblem::compositeRefused:
            // These problems concern a composite as a whole, which has no input cell of its own to
            // mark.
            return CaseTable::nameColumn;
    }
    return -1;
}

}  // namespace

CaseTable::CaseTable(QWidget *parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("caseTable"));
    setAccessibleName(tr("Tests"));
    setAccessibleDescription(tr(
        "Type into a cell to change it; the scale is chosen from a list. The results follow each change."));
    setColumnCount(columnCount);
    // The view does not take ownership of a delegate; the parent given here deletes it with the
    // table.
    setItemDelegate(new ScaleDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Tab moves on to the next control; the arrows move from cell to cell.
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // Gives the columns their names before there is a case; showResults replaces the level with
    // the one from the settings.
    setHeaders(95);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // Lets through changes the user made to a test's input cells. Composite rows and the
        // columns from z on hold results, and reporting those would treat output as an edit.
        if (!filling_ && item->row() < tests_ && item->column() < zColumn) emit testEdited(item->row());
    });
}

void CaseTable::setHeaders(int confidenceLevel) {
    setHorizontalHeaderLabels({tr("Test"), tr("Domain"), tr("Scale"), tr("Score"), tr("Norm mean"),
                               tr("Norm SD"), tr("Reliability"), tr("In mean"), QStringLiteral("z"), tr("PR"),
                               tr("Range"), tr("%1 % interval").arg(confidenceLevel),
                               tr("Strength or weakness")});
}

void CaseTable::showCase(const Case &theCase, const CaseResults &results) {
    filling_ = true;
    clearSpans();
    // Must be set before showResults runs, which uses it to tell tests from composites.
    tests_ = int(theCase.tests.size());
    setRowCount(int(results.rows.size()));
    for (int row = 0; row < tests_; ++row) fillTestRow(row, theCase.tests[std::size_t(row)]);
    for (int row = tests_; row < rowCount(); ++row) fillCompositeRow(row, results.rows[std::size_t(row)]);
    filling_ = false;
    // Comes after the rows are built, because fillResults writes into existing items and reads the
    // tests back from them. The widths are fitted last, when the result texts are in place.
    showResults(theCase, results);
    resizeColumnsToContents();
}

void CaseTable::fillTestRow(int row, const CaseTest &test) {
    const auto text = [](const std::string &cell) { return QString::fromStdString(cell); };
    setItem(row, nameColumn, Cell(text(test.name), true));
    setItem(row, domainColumn, Cell(text(test.domain), true));
    auto *scale = Cell(case_texts::ScaleName(test.scale), true);
    // testAt takes the scale from this key and not from the visible name, which is translated.
    scale->setData(kScaleKeyRole, text(test.scale));
    setItem(row, scaleColumn, scale);
    setItem(row, scoreColumn, Cell(text(test.score), true));
    setItem(row, meanColumn, Cell(text(test.mean), true));
    setItem(row, sdColumn, Cell(text(test.sd), true));
    setItem(row, reliabilityColumn, Cell(text(test.reliability), true));
    auto *inMean = Cell(QString(), false);
    // The cell takes no text but can be ticked. Ticking changes the item, so it is reported
    // through testEdited like typed input.
    inMean->setFlags(inMean->flags() | Qt::ItemIsUserCheckable);
    inMean->setCheckState(test.inMean ? Qt::Checked : Qt::Unchecked);
    inMean->setData(Qt::AccessibleTextRole, test.inMean ? tr("In the mean") : tr("Not in the mean"));
    setItem(row, inMeanColumn, inMean);
}

// Makes every cell of the row read-only. The score and the reliability start empty but need their
// items here, because fillResults sets their text without checking that they exist.
void CaseTable::fillCompositeRow(int row, const RowResult &result) {
    setItem(row, nameColumn, Cell(QString::fromStdString(result.name), false));
    setItem(row, domainColumn, Cell(tr("Composite"), false));
    setItem(row, scaleColumn, Cell(case_texts::ScaleName("wechsler"), false));
    for (int column : {scoreColumn, meanColumn, sdColumn, reliabilityColumn, inMeanColumn})
        setItem(row, column, Cell(QString(), false));
}

void CaseTable::showResults(const Case &theCase, const CaseResults &results) {
    filling_ = true;
    setHeaders(theCase.settings.confidenceLevel);
    // A row whose problem has been solved would otherwise keep its merged cell and hide the new
    // results.
    clearSpans();
    for (int row = 0; row < rowCount() && row < int(results.rows.size()); ++row)
        fillResults(row, results.rows[std::size_t(row)], theCase.settings.bandSystem);
    filling_ = false;
}

void CaseTable::fillResults(int row, const RowResult &result, const std::string &bandSystem) {
    const bool composite = row >= tests_;
    if (composite) {
        item(row, scoreColumn)->setText(LocalNumber(result.score));
        item(row, reliabilityColumn)
            ->setText(result.reliability ? LocalNumber(FixedDecimal(*result.reliability, 2)) : QString());
    }
    // A composite has no typed input, so it gets a blank test here and none is passed to
    // BadColumn. For a test the cells are read as they stand now, which decides between the mean
    // and SD columns.
    const CaseTest test = composite ? CaseTest{} : testAt(row);
    const int bad = BadColumn(result, composite ? nullptr : &test);
    const QColor badGround = IsDarkPalette(palette()) ? QColor(0x6e, 0x1e, 0x1e) : QColor(0xff, 0xdc, 0xdc);
    for (int column = 0; column < zColumn; ++column) {
        QTableWidgetItem *cell = item(row, column);
        if (!cell) continue;
        const bool isBad = column == bad;
        // Cells that are not at fault are reset as well, so that an earlier mark disappears once
        // the input is corrected. With no problem the bad column is -1, which matches no cell.
        cell->setBackground(isBad ? QBrush(badGround) : QBrush());
        cell->setToolTip(isBad ? case_texts::ProblemText(result.problem) : QString());
        cell->setData(Qt::AccessibleDescriptionRole,
                      isBad ? case_texts::ProblemText(result.problem) : QString());
    }
    if (result.problem != RowProblem::none) {
        setItem(row, zColumn, Cell(case_texts::ProblemText(result.problem), false));
        // The cells under the span get empty items, so that no results from an earlier calculation
        // stay behind the message.
        for (int column = percentileColumn; column < columnCount; ++column)
            setItem(row, column, Cell({}, false));
        // The message takes the place of all the results, from z to the last column.
        setSpan(row, zColumn, 1, columnCount - zColumn);
        return;
    }
    // Numbers are aligned to the right, so that they can be compared down the column. The helper
    // returns the item so that it can be passed straight to setItem.
    const auto right = [](QTableWidgetItem *cell) {
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return cell;
    };
    setItem(row, zColumn, right(Cell(LocalNumber(result.zText), false)));
    setItem(row, percentileColumn, right(Cell(LocalNumber(result.percentile), false)));
    setItem(row, rangeColumn, Cell(case_texts::RangeText(bandSystem, result.range), false));
    setItem(row, intervalColumn, right(Cell(case_texts::IntervalText(result), false)));
    setItem(row, deviationColumn, Cell(case_texts::DeviationText(result.deviation), false));
}

// Meant for test rows: a composite's scale cell carries no key, so its scale would come back
// empty.
CaseTest CaseTable::testAt(int row) const {
    CaseTest test;
    test.name = CellText(*this, row, nameColumn).toStdString();
    test.domain = CellText(*this, row, domainColumn).toStdString();
    if (const QTableWidgetItem *scale = item(row, scaleColumn))
        test.scale = scale->data(kScaleKeyRole).toString().toStdString();
    // The file keeps numbers with a point, whatever the desktop writes, so
    // that it reads the same on every machine and in morvane-case.
    const bool comma = DesktopWording::decimalSeparator() == QLatin1Char(',');
    // Where the desktop writes a decimal comma, "1,5" becomes "1.5"; a point typed there is kept.
    // On other desktops a comma stays in the text. The text is not checked here, so an unreadable
    // number is passed on as typed.
    const auto number = [&](int column) {
        QString text = CellText(*this, row, column).trimmed();
        if (comma) text.replace(QLatin1Char(','), QLatin1Char('.'));
        return text.toStdString();
    };
    test.score = number(scoreColumn);
    test.mean = number(meanColumn);
    test.sd = number(sdColumn);
    test.reliability = number(reliabilityColumn);
    if (const QTableWidgetItem *inMean = item(row, inMeanColumn))
        test.inMean = inMean->checkState() == Qt::Checked;
    return test;
}

// Several selected cells can lie in one row, and each row is listed once: cells in rows 3, 1 and 3
// give 1 and 3.
QList<int> CaseTable::selectedRowNumbers() const {
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        if (!rows.contains(index.row())) rows << index.row();
    // With nothing selected, the row of the current cell counts. The list is empty only when there
    // is no current cell either.
    if (rows.isEmpty() && currentRow() >= 0) rows << currentRow();
    // The selection lists its cells in no promised order, so the rows are sorted from top to
    // bottom.
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace morvane
