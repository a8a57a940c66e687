// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert_file/conversion_options_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "convert_file/profile_columns_panel.h"
#include "engine/batch/column_rule.h"
#include "engine/number_reading.h"
#include "ui/desktop_wording.h"

namespace morvane {
namespace {

// Stands in the scale list's item data beside the keys of kFormScales and must differ from all of
// them, because showRawChoices and options recognise raw scores by it alone.
const QString kRawKey = QStringLiteral("raw");

// The length is passed along because a string_view need not end in a null character.
QString FromStd(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The scale's name as the converter's range messages and captions use it.
QString ScaleTitle(ScaleId scale) { return Translated(ScaleOf(scale).name); }

// How a header name reads in a list: on one line, and never blank.
QString ColumnTitle(const std::string &name, std::size_t index) {
    // Line breaks and runs of spaces become single spaces, so a name broken over two lines reads
    // as one. A blank name at index 2 is shown as "Column 3".
    QString title = FromStd(name).simplified();
    return title.isEmpty() ? ConversionOptionsPanel::tr("Column %1").arg(index + 1) : title;
}

// Case and surrounding spaces are ignored, so " Mean " answers to "mean". The first match wins
// when a name occurs twice.
std::optional<std::size_t> ColumnNamed(const std::vector<std::string> &names, const QString &wanted) {
    for (std::size_t index = 0; index < names.size(); ++index)
        if (FromStd(names[index]).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) return index;
    return std::nullopt;
}

// A mean or an SD as typed, with a decimal point or a decimal comma.
std::optional<double> TypedNumber(const QLineEdit *field) {
    const std::string text = field->text().toStdString();
    const NumberReading read = ReadNumber(text, {DecimalMark::either, true});
    // An empty field or stray text ends here too; options turns the missing value into a message
    // for that field.
    if (read.kind != NumberKind::number) return std::nullopt;
    return read.value;
}

QComboBox *ColumnList(QWidget *parent, const char *name) {
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    // Sized for names of common length; a long header name is elided rather
    // than widening the dialog.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(12);
    return list;
}

}  // namespace

ConversionOptionsPanel::ConversionOptionsPanel(QWidget *parent) : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildScores());
    layout->addWidget(buildRawScores());
    layout->addWidget(buildOutputs());
    profile_ = new ProfileColumnsPanel(this);
    layout->addWidget(profile_);
    layout->addStretch();
    // Has to wait until the scale list and the raw score fields are all built, since it reads the
    // one and switches the others.
    showRawChoices();
}

QWidget *ConversionOptionsPanel::buildScores() {
    auto *group = new QGroupBox(tr("Scores"), this);
    auto *form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    scoreColumn_ = ColumnList(group, "scoreColumn");
    form->addRow(tr("Score c&olumn:"), scoreColumn_);

    scale_ = new QComboBox(group);
    scale_->setObjectName(QStringLiteral("scoreScale"));
    scale_->setPlaceholderText(tr("Choose the scale"));
    // Each item carries its scale's key as data, so the rest of the panel works from the key and
    // not from the translated title.
    for (const ScoreScale &scale : kFormScales) scale_->addItem(ScaleTitle(scale.id), FromStd(scale.key));
    scale_->addItem(tr("Raw scores"), kRawKey);
    // No scale is preselected: the placeholder shows, and options refuses until one is chosen.
    scale_->setCurrentIndex(-1);
    form->addRow(tr("&Scale:"), scale_);

    decimalComma_ = new QCheckBox(tr("Decimal comm&a, as in 1,5"), group);
    decimalComma_->setObjectName(QStringLiteral("decimalComma"));
    decimalComma_->setToolTip(tr("Read the scores and write the results with a decimal comma."));
    form->addRow(decimalComma_);

    // The activated signal comes only from the user's own choice, so setColumns, which sets the
    // index in code, calls onScoreColumnChosen itself.
    connect(scoreColumn_, &QComboBox::activated, this, &ConversionOptionsPanel::onScoreColumnChosen);
    // Connected after the list is filled, because showRawChoices uses the raw score widgets and
    // those are built later. Unlike the signal above, this one also follows changes made in code.
    connect(scale_, &QComboBox::currentIndexChanged, this, &ConversionOptionsPanel::showRawChoices);
    return group;
}

QGroupBox *ConversionOptionsPanel::buildRawScores() {
    raw_ = new QGroupBox(tr("Raw scores"), this);
    raw_->setObjectName(QStringLiteral("rawScores"));
    auto *grid = new QGridLayout(raw_);
    sameForEveryRow_ = new QRadioButton(tr("Same mean and SD for &every row"), raw_);
    sameForEveryRow_->setObjectName(QStringLiteral("sameForEveryRow"));
    fromColumns_ = new QRadioButton(tr("Mean and SD from co&lumns of each row"), raw_);
    fromColumns_->setObjectName(QStringLiteral("fromColumns"));
    auto *modes = new QButtonGroup(raw_);
    modes->addButton(sameForEveryRow_);
    modes->addButton(fromColumns_);
    // Checked before toggled is connected below, as showRawChoices would otherwise run while the
    // fields are still null.
    sameForEveryRow_->setChecked(true);

    // Indents the fields under the text of their radio button: an indicator 13 pixels wide gives
    // 19.
    const int indent = style()->pixelMetric(QStyle::PM_IndicatorWidth) + 6;
    // Puts the label in the given column and its field in the next. The buddy makes the label's
    // mnemonic letter move the focus to the field.
    const auto addField = [&](int row, int column, const QString &text, QWidget *field) {
        auto *label = new QLabel(text, raw_);
        label->setBuddy(field);
        grid->addWidget(label, row, column);
        grid->addWidget(field, row, column + 1);
    };
    mean_ = new QLineEdit(raw_);
    mean_->setObjectName(QStringLiteral("mean"));
    mean_->setAccessibleName(tr("Mean for every row"));
    sd_ = new QLineEdit(raw_);
    sd_->setObjectName(QStringLiteral("sd"));
    sd_->setAccessibleName(tr("SD for every row"));
    for (QLineEdit *field : {mean_, sd_}) field->setMaximumWidth(fontMetrics().averageCharWidth() * 12);
    meanColumn_ = ColumnList(raw_, "meanColumn");
    meanColumn_->setAccessibleName(tr("Column of the mean"));
    sdColumn_ = ColumnList(raw_, "sdColumn");
    sdColumn_->setAccessibleName(tr("Column of the SD"));

    grid->addWidget(sameForEveryRow_, 0, 0, 1, 5);
    grid->setColumnMinimumWidth(0, indent);
    addField(1, 1, tr("&Mean:"), mean_);
    addField(2, 1, tr("S&D:"), sd_);
    grid->addWidget(fromColumns_, 3, 0, 1, 5);
    addField(4, 1, tr("Mea&n column:"), meanColumn_);
    addField(5, 1, tr("SD col&umn:"), sdColumn_);
    // Column 3 holds no field and takes the spare width, which keeps the fields beside their
    // labels.
    grid->setColumnStretch(3, 1);

    // One button's signal is enough: the two are exclusive, so choosing either one toggles this
    // one.
    connect(sameForEveryRow_, &QRadioButton::toggled, this, &ConversionOptionsPanel::showRawChoices);
    return raw_;
}

QWidget *ConversionOptionsPanel::buildOutputs() {
    auto *group = new QGroupBox(tr("Scales to &write"), this);
    auto *layout = new QVBoxLayout(group);
    auto *grid = new QGridLayout;
    constexpr int kColumns = 4;
    for (const ScoreScale &scale : kFormScales) {
        auto *box = new QCheckBox(ScaleTitle(scale.id), group);
        box->setObjectName(FromStd(scale.key) + QStringLiteral("Output"));
        box->setChecked(true);
        // The scale's own index decides both the place in the grid and the slot in outputs_, so
        // the two agree whatever the order of kFormScales. Index 5 lands in row 1, column 1,
        // counted from 0.
        const int index = int(ScaleIndex(scale.id));
        grid->addWidget(box, index / kColumns, index % kColumns);
        outputs_[ScaleIndex(scale.id)] = box;
    }
    layout->addLayout(grid);

    classic_ = new QRadioButton(tr("Class&ic approximations"), group);
    classic_->setObjectName(QStringLiteral("classicCurve"));
    exact_ = new QRadioButton(tr("E&xact normal curve"), group);
    exact_->setObjectName(QStringLiteral("exactCurve"));
    auto *curves = new QButtonGroup(group);
    curves->addButton(classic_);
    curves->addButton(exact_);
    classic_->setChecked(true);
    auto *curveRow = new QHBoxLayout;
    curveRow->addWidget(classic_);
    curveRow->addWidget(exact_);
    curveRow->addStretch();
    layout->addLayout(curveRow);

    auto *note = new QLabel(tr("The Morvane window uses the classic approximations."), group);
    note->setObjectName(QStringLiteral("curveNote"));
    note->setWordWrap(true);
    QFont small = note->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    note->setFont(small);
    layout->addWidget(note);
    return group;
}

// Starts over for a new header: the lists are refilled and the scale is cleared before anything is
// guessed from the names. The names are stored first because onScoreColumnChosen reads them.
void ConversionOptionsPanel::setColumns(const std::vector<std::string> &names, char delimiter) {
    names_ = names;
    for (QComboBox *list : {scoreColumn_, meanColumn_, sdColumn_}) {
        // Each item keeps its column's index as data, since the titles shown may be shortened,
        // made up or repeated.
        list->clear();
        for (std::size_t index = 0; index < names.size(); ++index)
            list->addItem(ColumnTitle(names[index], index), qulonglong(index));
    }

    // The column the command takes without --column: the one named after a
    // scale, else the one named for raw scores, else the only one; none when
    // the header leaves it open, so that the user picks it.
    batch::ColumnFound score = batch::FindScoreColumn(names, batch::ScoreSource::columnsScale);
    // Taken before the search for raw scores can replace the result, so it is true only when the
    // column was found by the name of a scale.
    const bool scaleNamed = score.index && batch::ScaleNamedBy(names[*score.index]) != nullptr;
    if (!score.index) score = batch::FindScoreColumn(names, batch::ScoreSource::raw);
    scoreColumn_->setCurrentIndex(score.index ? int(*score.index) : -1);
    // Cleared so that the next call sets a scale only if the chosen column's name gives one;
    // otherwise the choice stays open.
    scale_->setCurrentIndex(-1);
    onScoreColumnChosen();

    const auto mean = ColumnNamed(names, QStringLiteral("mean"));
    const auto sd = ColumnNamed(names, QStringLiteral("sd"));
    if (mean) meanColumn_->setCurrentIndex(int(*mean));
    if (sd) sdColumn_->setCurrentIndex(int(*sd));
    // Columns for both mean and SD suggest raw scores, but a score column named after a scale
    // outweighs them. One of the two alone changes nothing here.
    if (mean && sd && !scaleNamed) {
        scale_->setCurrentIndex(scale_->findData(kRawKey));
        fromColumns_->setChecked(true);
    }

    // With commas between fields a decimal comma would need every number quoted.
    decimalComma_->setEnabled(delimiter != ',');
    // Fields separated by semicolons leave the comma free for decimals, so the box starts ticked.
    // With tabs it can be ticked but starts off; with commas it is both off and disabled.
    decimalComma_->setChecked(delimiter == ';');
}

void ConversionOptionsPanel::onScoreColumnChosen() {
    const int index = scoreColumn_->currentIndex();
    // There is no current column when the header left the choice open or has no names at all.
    if (index < 0 || std::size_t(index) >= names_.size()) return;
    // A name that gives no scale leaves the present choice alone, so a scale the user picked
    // survives a change to such a column.
    if (const ScoreScale *scale = batch::ScaleNamedBy(names_[std::size_t(index)]))
        scale_->setCurrentIndex(scale_->findData(FromStd(scale->key)));
}

// Works at two levels: the group as a whole follows the scale, and the fields inside follow the
// chosen mode. Disabling the group keeps each field's own setting, so the right half comes back
// when raw scores are chosen again.
void ConversionOptionsPanel::showRawChoices() {
    raw_->setEnabled(scale_->currentData().toString() == kRawKey);
    const bool typed = sameForEveryRow_->isChecked();
    mean_->setEnabled(typed);
    sd_->setEnabled(typed);
    meanColumn_->setEnabled(!typed);
    sdColumn_->setEnabled(!typed);
}

// The header name picks the column, as a user would name it to the command,
// unless an earlier column has the same name: then its number does.
batch::ColumnChoice ConversionOptionsPanel::columnChoice(const QComboBox *columns) const {
    // Needs at least one column, as the index is used unchecked. The check of the score column in
    // options comes first and ensures it.
    const std::size_t index = columns->currentData().toULongLong();
    const auto first = std::find(names_.begin(), names_.end(), names_[index]);
    if (std::size_t(first - names_.begin()) == index) return {names_[index]};
    // Numbers count from 1. With the names "score", "age", "score", the third column is found
    // first at index 0, not 2, so it is given as "3".
    return {std::to_string(index + 1)};
}

// Checks the controls from the top of the panel down and stops at the first fault, with problem
// holding the message and fault the control it concerns. The caller may use the result only when
// there is one.
std::optional<batch::BatchOptions> ConversionOptionsPanel::options(QString &problem, QWidget *&fault) const {
    const auto refuse = [&](const QString &text, QWidget *control) {
        problem = text;
        fault = control;
        return std::nullopt;
    };
    if (scoreColumn_->currentIndex() < 0) {
        if (names_.empty()) return refuse(tr("The file has no column to convert."), scoreColumn_);
        return refuse(tr("Choose the column that holds the scores."), scoreColumn_);
    }
    batch::BatchOptions options;
    options.scoreColumn = columnChoice(scoreColumn_);

    const QString scaleKey = scale_->currentData().toString();
    // With no current item the data is invalid and reads as an empty string.
    if (scaleKey.isEmpty()) return refuse(tr("Choose the scale the scores are on."), scale_);
    if (scaleKey == kRawKey) {
        options.source = batch::ScoreSource::raw;
        // In this mode only the choice of columns is passed on; the values differ by row, so the
        // checks on a typed mean and SD do not apply.
        if (fromColumns_->isChecked()) {
            options.meanColumn = columnChoice(meanColumn_);
            options.sdColumn = columnChoice(sdColumn_);
        } else {
            options.mean = TypedNumber(mean_);
            options.sd = TypedNumber(sd_);
            if (!options.mean) return refuse(tr("Type the mean of the raw scores as a number."), mean_);
            if (!options.sd) return refuse(tr("Type the SD of the raw scores as a number."), sd_);
            // A z score divides by the SD, so 0 is refused although it reads as a number; a
            // negative SD has no meaning.
            if (*options.sd <= 0) return refuse(tr("The SD of the raw scores must be greater than 0."), sd_);
        }
    } else {
        options.source = batch::ScoreSource::scale;
        // Used without a check because the key was put in the list from kFormScales. A new entry
        // that is not a scale needs a branch of its own above, as raw scores have.
        options.scale = ScaleByKey(scaleKey.toStdString())->id;
    }

    // Emptied so that only ticked boxes count, whatever a fresh BatchOptions holds. The scales are
    // then added in the order of kFormScales.
    options.outputs.clear();
    for (const ScoreScale &scale : kFormScales)
        if (outputs_[ScaleIndex(scale.id)]->isChecked()) options.outputs.push_back(scale.id);
    // Must come before the test for empty outputs, which also reads the profile's. On failure it
    // is given the same problem and fault to fill in.
    if (!profile_->apply(options, problem, fault)) return std::nullopt;
    // Profile columns alone are enough, so unticking all the scales is refused only when the
    // profile writes nothing either. The first box stands for the whole group as the control at
    // fault.
    if (options.outputs.empty() && options.profile.outputs.empty())
        return refuse(tr("Choose at least one scale to write."), outputs_[0]);
    options.method = exact_->isChecked() ? NormalCurveMethod::exact : NormalCurveMethod::classic;
    options.decimalComma = decimalComma_->isChecked();
    return options;
}

}  // namespace morvane
