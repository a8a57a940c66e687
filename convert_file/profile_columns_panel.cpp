// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert_file/profile_columns_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "engine/confidence_interval.h"
#include "engine/descriptive_bands.h"
#include "ui/desktop_wording.h"

namespace morvane {
namespace {

// Lets the user choose which score profile columns a conversion adds, and copies those choices
// into the batch options. The constructor makes one checkbox for each entry of
// EveryProfileColumn(), in that order, and apply() walks the same list again to pair boxes with
// columns by position. The interval checkbox governs the reliability, level and true score fields:
// they are enabled, and read by apply(), only while it is checked.
QString OutputTitle(const batch::ProfileColumn &column) {
    switch (column.kind) {
        case batch::ProfileColumn::Kind::scale:
            return Translated(ScaleOf(column.scale).choiceName());
        case batch::ProfileColumn::Kind::pr:
            return ProfileColumnsPanel::tr("Percentile rank, one decimal");
        case batch::ProfileColumn::Kind::range:
            return ProfileColumnsPanel::tr("Descriptive range");
    }
    return {};
}

}  // namespace

ProfileColumnsPanel::ProfileColumnsPanel(QWidget *parent) : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *group = new QGroupBox(tr("From the score profile"), this);
    layout->addWidget(group);
    auto *inside = new QVBoxLayout(group);

    auto *grid = new QGridLayout;
    constexpr int kColumns = 3;
    for (const batch::ProfileColumn &column : batch::EveryProfileColumn()) {
        // Taken before the box is added, so it is the box's own position: index 4 goes to row 1,
        // column 1 of the three-column grid.
        const auto index = static_cast<int>(outputs_.size());
        const std::string_view key = batch::KeyOf(column);
        auto *box = new QCheckBox(OutputTitle(column), group);
        // The key is a string_view, which need not end in a null character, so its length is
        // passed along. The object name depends on the key and not on the translated title, so it
        // is the same in every language.
        box->setObjectName(QString::fromLatin1(key.data(), qsizetype(key.size())) + QStringLiteral("Output"));
        grid->addWidget(box, index / kColumns, index % kColumns);
        outputs_.push_back(box);
    }
    inside->addLayout(grid);

    auto *form = new QFormLayout;
    labels_ = new QComboBox(group);
    labels_->setObjectName(QStringLiteral("rangeLabels"));
    // The system's id travels as the item's data, which apply() casts back to a BandSystem; the
    // order and wording of the entries can change freely.
    for (const BandSystemInfo &system : BandSystems())
        labels_->addItem(Translated(system.shortName), int(system.id));
    form->addRow(tr("Range la&bels:"), labels_);

    interval_ = new QCheckBox(tr("Confidence inter&val for every scale"), group);
    interval_->setObjectName(QStringLiteral("withInterval"));
    form->addRow(interval_);
    reliability_ = new QLineEdit(group);
    reliability_->setObjectName(QStringLiteral("reliability"));
    reliability_->setMaximumWidth(fontMetrics().averageCharWidth() * 12);
    level_ = new QComboBox(group);
    level_->setObjectName(QStringLiteral("confidenceLevel"));
    for (const ConfidenceLevelInfo &level : kConfidenceLevels)
        level_->addItem(tr("%1 %").arg(level.percent), level.percent);
    // Selected by its percentage and not by position, so the default holds if the list of levels
    // is reordered. Were 95 no longer listed, findData() would give -1 and nothing would be
    // selected.
    level_->setCurrentIndex(level_->findData(95));
    auto *row = new QHBoxLayout;
    row->addWidget(reliability_);
    row->addWidget(level_);
    row->addStretch();
    // A label beside a row of fields gets no buddy from the form by itself.
    auto *reliabilityLabel = new QLabel(tr("Reliabilit&y and level:"), group);
    reliabilityLabel->setBuddy(reliability_);
    form->addRow(reliabilityLabel, row);
    trueScore_ = new QCheckBox(tr("Around the estimated &true score"), group);
    trueScore_->setObjectName(QStringLiteral("trueScore"));
    form->addRow(trueScore_);
    reliability_->setAccessibleName(tr("Reliability"));
    level_->setAccessibleName(tr("Confidence level"));
    inside->addLayout(form);

    connect(interval_, &QCheckBox::toggled, this, &ProfileColumnsPanel::showIntervalChoices);
    // toggled() fires only on a change, so the fields' first state has to be set by hand; the box
    // starts unchecked and they start disabled.
    showIntervalChoices();
}

// Only enables or disables: a typed reliability and a chosen level survive when the interval is
// switched off and on again.
void ProfileColumnsPanel::showIntervalChoices() {
    for (QWidget *control : std::initializer_list<QWidget *>{reliability_, level_, trueScore_})
        control->setEnabled(interval_->isChecked());
}

// Returns false when the reliability cannot be used, with the message in problem and the field to
// correct in fault; both are left alone on success. The column choices and range labels have been
// written to options by then, so a caller should not convert with them after a false.
bool ProfileColumnsPanel::apply(batch::BatchOptions &options, QString &problem, QWidget *&fault) const {
    options.profile.outputs.clear();
    const std::vector<batch::ProfileColumn> columns = batch::EveryProfileColumn();
    // Relies on EveryProfileColumn() giving the same columns in the same order as when the boxes
    // were made; a longer list would read past the end of outputs_.
    for (std::size_t k = 0; k < columns.size(); ++k)
        if (outputs_[k]->isChecked()) options.profile.outputs.push_back(columns[k]);
    options.profile.bands = static_cast<BandSystem>(labels_->currentData().toInt());
    // Cleared first, so that options used before do not keep an old interval when the box is now
    // unchecked or the reliability is refused.
    options.profile.interval.reset();
    // With the interval off, whatever is in the reliability field is ignored and cannot block the
    // conversion.
    if (!interval_->isChecked()) return true;
    // Typed with a decimal point or, as many desktops write it, a comma.
    const ReliabilityReading reliability =
        ReadReliability(reliability_->text().trimmed().replace(',', '.').toStdString());
    // By now " 0,92 " has been trimmed and reads as 0.92. An empty field is passed on as an empty
    // string, and ReadReliability() alone decides what is acceptable.
    if (reliability.problem != ReliabilityProblem::none) {
        problem = tr("Type the test's reliability as a number between 0 and 1, as 0.92.");
        fault = reliability_;
        return false;
    }
    // The level's percentage, stored as the item's data, is turned back into a level here.
    options.profile.interval = IntervalSettings{
        reliability.value, LevelByPercent(level_->currentData().toInt()), trueScore_->isChecked()};
    return true;
}

}  // namespace morvane
