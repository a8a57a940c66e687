// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare/compare_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "engine/number_text.h"
#include "engine/stats/stats_text.h"
#include "ui/desktop_wording.h"

namespace morvane {
namespace {

// Builds a form with a page for comparing two scores, a page for change over time and a row of
// options for both, and works out the comparison anew after each edit. The constructor creates the
// widgets, connects them, loads the stored entries and reads once. From then on the signals lead
// to reread(), which drops the old result, lets the current page's reader collect values and
// refusals, shows the messages, saves and emits changed(). The widgets' object names tie this
// together: they make the settings keys and the names of the message labels.
const QString kGroup = QStringLiteral("compare/");

// The field scoreA is stored as "compare/scoreA". Renaming a widget therefore loses its stored
// value, and two widgets of one name would overwrite each other's.
QString Key(const QObject *widget) { return kGroup + widget->objectName(); }

QString MethodTitle(stats::ChangeMethod method) {
    switch (method) {
        case stats::ChangeMethod::jacobsonTruax:
            return CompareForm::tr("Jacobson & Truax (1991)");
        case stats::ChangeMethod::iverson:
            return CompareForm::tr("Iverson (2001)");
        case stats::ChangeMethod::chelune:
            return CompareForm::tr("Practice-adjusted, Chelune et al. (1993)");
        case stats::ChangeMethod::regression:
            return CompareForm::tr("Regression-based, McSweeny et al. (1993)");
    }
    return {};
}

// The keys are morvane-compare's --method words, so a settings file reads as
// the command line does.
struct MethodKey {
    stats::ChangeMethod method;
    const char *key;
};
// The order here is the order in the method box, and the first entry is its choice until a stored
// one is loaded.
constexpr MethodKey kMethods[] = {{stats::ChangeMethod::jacobsonTruax, "jt"},
                                  {stats::ChangeMethod::iverson, "iverson"},
                                  {stats::ChangeMethod::chelune, "chelune"},
                                  {stats::ChangeMethod::regression, "srb"}};

}  // namespace

// The order of the steps matters: the builders must run before order_ copies their pointers and
// before findChildren looks for fields to connect, and loading comes after both.
CompareForm::CompareForm(QWidget *parent) : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *modeRow = new QHBoxLayout;
    modes_ = new QButtonGroup(this);
    twoScoresMode_ = new QRadioButton(tr("&Two scores"), this);
    twoScoresMode_->setObjectName(QStringLiteral("twoScoresMode"));
    changeMode_ = new QRadioButton(tr("Chan&ge over time"), this);
    changeMode_->setObjectName(QStringLiteral("changeMode"));
    // The ids do three jobs: they are the CompareMode values, the page indexes in pages_ and the
    // number stored as the mode. The pages must be added below in the same order.
    modes_->addButton(twoScoresMode_, int(CompareMode::twoScores));
    modes_->addButton(changeMode_, int(CompareMode::change));
    twoScoresMode_->setChecked(true);
    modeRow->addWidget(twoScoresMode_);
    modeRow->addWidget(changeMode_);
    modeRow->addStretch();
    layout->addLayout(modeRow);

    pages_ = new QStackedWidget(this);
    pages_->addWidget(buildTwoScores());
    pages_->addWidget(buildChange());
    layout->addWidget(pages_);
    layout->addWidget(buildShared());
    // firstRefusedField() searches in this order, which follows the form from top to bottom, so
    // the first refusal found is the topmost.
    order_ = {nameA_,        scaleA_,      scoreA_,     reliabilityA_, nameB_,  scaleB_, scoreB_,
              reliabilityB_, correlation_, sampleSize_, changeScale_,  before_, after_,  retest_,
              sd1_,          sd2_,         method_,     practice_,     mean1_,  mean2_,  metric_};

    // A change of mode sends this signal twice, once for the button released and once for the one
    // pressed; only the second may act.
    connect(modes_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked) return;
        showPage(id);
        reread();
    });
    // Before the reading, which skips the fields the method does not use.
    connect(method_, &QComboBox::currentIndexChanged, this, &CompareForm::methodChanged);
    // This finds the fields that exist now. One created after this point would be neither
    // connected nor loaded by the constructor.
    for (QLineEdit *field : findChildren<QLineEdit *>()) {
        connect(field, &QLineEdit::textChanged, this, &CompareForm::reread);
        connect(field, &QLineEdit::returnPressed, this, &CompareForm::submitted);
    }
    for (QComboBox *box : findChildren<QComboBox *>())
        connect(box, &QComboBox::currentIndexChanged, this, &CompareForm::reread);
    for (QCheckBox *box : findChildren<QCheckBox *>())
        connect(box, &QCheckBox::toggled, this, &CompareForm::reread);
    // Loading runs no reread(), and a method box that stays on its first entry sends no signal, so
    // the enabling of the fields and the first reading are called for explicitly.
    load();
    methodChanged();
    reread();
}

// The object name must be set before messageFor(), which builds the label's name from it.
QLineEdit *CompareForm::numberField(QWidget *parent, const char *name, const QString &accessibleName) {
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(accessibleName);
    field->setMaximumWidth(140);
    messageFor(field);
    return field;
}

QComboBox *CompareForm::scaleCombo(QWidget *parent, const char *name, const QString &accessibleName,
                                   bool linearOnly) {
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(accessibleName);
    for (const ScoreScale &scale : kFormScales)
        if (!linearOnly || scale.isLinear())
            box->addItem(Translated(scale.name),
                         QString::fromUtf8(scale.key.data(), qsizetype(scale.key.size())));
    // This is the choice for a first start; load() replaces it when a stored key is found among
    // the items.
    box->setCurrentIndex(box->findData(QStringLiteral("wechsler")));
    messageFor(box);
    return box;
}

// Makes the hidden label for a field's refusal and files it in messages_, from where
// showMessages() fills it. The label is in no layout yet: the builder has to fetch it from
// messages_ and place it near the field.
QLabel *CompareForm::messageFor(QWidget *field) {
    auto *label = new QLabel(field->parentWidget());
    label->setObjectName(field->objectName() + QStringLiteral("Message"));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->hide();
    messages_.insert(field, label);
    return label;
}

// Column 0 holds the captions, columns 1 to 4 the fields under their heads, and column 5 is empty
// and takes the spare width. `row` is the next free grid row throughout, so the blocks must be
// added from top to bottom.
QWidget *CompareForm::buildTwoScores() {
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    const QStringList heads{tr("Name"), tr("Scale"), tr("Score"), tr("Reliability")};
    for (int column = 0; column < heads.size(); ++column)
        grid->addWidget(new QLabel(heads[column], page), row, column + 1);
    ++row;
    // The pointers are passed by reference because the lambda creates the widgets and sets the
    // members. A score takes five grid rows, one for the fields and one for each of their four
    // messages: score A fills rows 1 to 5 and score B rows 6 to 10.
    const auto scoreRow = [&](const QString &caption, const char *which, QLineEdit *&name, QComboBox *&scale,
                              QLineEdit *&score, QLineEdit *&reliability) {
        const QString letter = QString::fromLatin1(which);
        name = new QLineEdit(page);
        name->setObjectName(QStringLiteral("name") + letter);
        name->setAccessibleName(tr("Name of score %1").arg(letter));
        //: A hint inside the empty name field of a score.
        name->setPlaceholderText(tr("e.g. Verbal Comprehension"));
        // Wide enough for a typical name in the current font, with 16 pixels over for the frame
        // and margins.
        name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QStringLiteral("Verbal Comprehension")) +
                              16);
        messageFor(name);
        scale = scaleCombo(page, ("scale" + letter.toStdString()).c_str(),
                           tr("Scale of score %1").arg(letter), false);
        score = numberField(page, ("score" + letter.toStdString()).c_str(), tr("Score %1").arg(letter));
        reliability = numberField(page, ("reliability" + letter.toStdString()).c_str(),
                                  tr("Reliability of score %1").arg(letter));
        reliability->setPlaceholderText(tr("e.g. %1").arg(LocalNumber("0.95")));
        auto *label = new QLabel(caption, page);
        // The caption's shortcut leads to the score, although the name is the first field in the
        // row.
        label->setBuddy(score);
        grid->addWidget(label, row, 0);
        QWidget *fields[] = {name, scale, score, reliability};
        for (int column = 0; column < 4; ++column) grid->addWidget(fields[column], row, column + 1);
        ++row;
        for (QWidget *field : fields) grid->addWidget(messages_.value(field), row++, 1, 1, 4);
    };
    scoreRow(tr("Score &A:"), "A", nameA_, scaleA_, scoreA_, reliabilityA_);
    scoreRow(tr("Score &B:"), "B", nameB_, scaleB_, scoreB_, reliabilityB_);

    const auto optionalRow = [&](const QString &caption, QLineEdit *field, const QString &hint) {
        field->setPlaceholderText(hint);
        auto *label = new QLabel(caption, page);
        label->setBuddy(field);
        // The caption spans columns 0 to 2, which puts the field in column 3, under the scores.
        // The row number goes up only with the field, so both share a row.
        grid->addWidget(label, row, 0, 1, 3);
        grid->addWidget(field, row++, 3);
        grid->addWidget(messages_.value(field), row++, 1, 1, 4);
    };
    correlation_ = numberField(page, "correlation", tr("Correlation of the two tests in the norm sample"));
    correlation_->setAccessibleDescription(tr("Optional: gives the base rate of the difference"));
    //: A hint inside an empty field that may stay empty; %1 is "0.65" as the desktop writes decimals.
    optionalRow(tr("Co&rrelation of the two tests:"), correlation_,
                tr("optional, e.g. %1").arg(LocalNumber("0.65")));
    sampleSize_ = numberField(page, "sampleSize", tr("Size of the norm sample"));
    sampleSize_->setAccessibleDescription(tr("Optional: the base rate from Student's t for a small sample"));
    //: A hint inside an empty field that may stay empty.
    optionalRow(tr("Norm sample size:"), sampleSize_, tr("optional"));

    lastConversion_ = new QPushButton(tr("&Use the last conversion as score A"), page);
    lastConversion_->setObjectName(QStringLiteral("useLastConversion"));
    // In a dialog, Return would otherwise press this button, while in the fields Return means
    // submitted().
    lastConversion_->setAutoDefault(false);
    grid->addWidget(lastConversion_, row++, 0, 1, 5, Qt::AlignLeft);
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(row, 1);
    return page;
}

QWidget *CompareForm::buildChange() {
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    form->setContentsMargins(0, 0, 0, 0);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // The message gets a row of its own below the field. It is looked up, so the field must have
    // been through messageFor() first; numberField() and scaleCombo() see to that, and the method
    // box calls it itself.
    const auto add = [&](const QString &caption, QWidget *field) {
        form->addRow(caption, field);
        form->addRow(messages_.value(field));
    };
    changeScale_ = scaleCombo(page, "changeScale", tr("Scale of both testings"), false);
    add(tr("Scale:"), changeScale_);
    before_ = numberField(page, "before", tr("Score at the first testing"));
    add(tr("F&irst testing:"), before_);
    after_ = numberField(page, "after", tr("Score at the second testing"));
    add(tr("&Second testing:"), after_);
    retest_ = numberField(page, "retest", tr("Test-retest correlation"));
    retest_->setPlaceholderText(tr("e.g. %1").arg(LocalNumber("0.90")));
    add(tr("Retest &correlation:"), retest_);
    //: A hint inside the empty SD field: the scale's own SD is taken.
    const QString scaleSd = tr("the scale's");
    sd1_ = numberField(page, "sd1", tr("Standard deviation at the first testing"));
    sd1_->setPlaceholderText(scaleSd);
    add(tr("SD at the first testing:"), sd1_);
    sd2_ = numberField(page, "sd2", tr("Standard deviation at the second testing"));
    //: A hint inside the empty SD field of the second testing: the first testing's SD is taken.
    sd2_->setPlaceholderText(tr("as the first"));
    add(tr("SD at the second testing:"), sd2_);
    method_ = new QComboBox(page);
    method_->setObjectName(QStringLiteral("method"));
    method_->setAccessibleName(tr("Method"));
    for (const MethodKey &method : kMethods)
        method_->addItem(MethodTitle(method.method), QString::fromLatin1(method.key));
    messageFor(method_);
    add(tr("&Method:"), method_);
    practice_ = numberField(page, "practice", tr("Mean practice gain"));
    add(tr("Practice gain:"), practice_);
    mean1_ = numberField(page, "mean1", tr("Mean at the first testing"));
    add(tr("Mean at the first testing:"), mean1_);
    mean2_ = numberField(page, "mean2", tr("Mean at the second testing"));
    add(tr("Mean at the second testing:"), mean2_);
    higherIsBetter_ = new QCheckBox(tr("&Higher scores are better"), page);
    higherIsBetter_->setObjectName(QStringLiteral("higherIsBetter"));
    // Set before load(), which takes the present state as the default when nothing is stored.
    higherIsBetter_->setChecked(true);
    form->addRow(higherIsBetter_);
    return page;
}

// These options sit below the pages and stay in view in both modes.
QWidget *CompareForm::buildShared() {
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Only linear scales are offered, as a common metric needs a mean and an SD.
    metric_ = scaleCombo(row, "metric", tr("Common metric"), true);
    level_ = new QComboBox(row);
    level_->setObjectName(QStringLiteral("level"));
    level_->setAccessibleName(tr("Level"));
    for (const ConfidenceLevelInfo &level : kConfidenceLevels)
        level_->addItem(tr("%1 %").arg(level.percent), level.percent);
    // The data of the items is the bare percentage, so the search is for the number 95, not for
    // the text shown.
    level_->setCurrentIndex(level_->findData(95));
    oneTailed_ = new QCheckBox(tr("O&ne-tailed"), row);
    oneTailed_->setObjectName(QStringLiteral("oneTailed"));
    auto *metricLabel = new QLabel(tr("C&ommon metric:"), row);
    metricLabel->setBuddy(metric_);
    auto *levelLabel = new QLabel(tr("&Level:"), row);
    levelLabel->setBuddy(level_);
    layout->addWidget(metricLabel);
    layout->addWidget(metric_);
    layout->addSpacing(12);
    layout->addWidget(levelLabel);
    layout->addWidget(level_);
    layout->addSpacing(12);
    layout->addWidget(oneTailed_);
    layout->addStretch();
    // A second widget around the row gives the metric's message a line below it across the full
    // width.
    auto *column = new QWidget(this);
    auto *stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(row);
    stack->addWidget(messages_.value(metric_));
    return column;
}

void CompareForm::showPage(int index) {
    // The page on show alone sets the form's height: the shorter one leaves
    // no gap for the taller.
    for (int page = 0; page < pages_->count(); ++page)
        pages_->widget(page)->setSizePolicy(QSizePolicy::Preferred,
                                            page == index ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    pages_->setCurrentIndex(index);
}

CompareMode CompareForm::mode() const { return CompareMode(modes_->checkedId()); }

// Checking a button that was not checked runs showPage() and reread() through idToggled; for the
// mode already on, nothing happens.
void CompareForm::setMode(CompareMode mode) {
    (mode == CompareMode::twoScores ? twoScoresMode_ : changeMode_)->setChecked(true);
}

// Nothing is read here directly: the changes to mode, scale and score reach reread() through their
// signals. The mode changes first so that the reading is of the page with score A.
void CompareForm::setScoreA(ScaleId scale, const QString &score) {
    setMode(CompareMode::twoScores);
    const std::string_view key = ScaleOf(scale).key;
    scaleA_->setCurrentIndex(scaleA_->findData(QString::fromUtf8(key.data(), qsizetype(key.size()))));
    scoreA_->setText(score);
}

stats::ChangeMethod CompareForm::method() const {
    for (const MethodKey &method : kMethods)
        if (method_->currentData().toString() == QLatin1String(method.key)) return method.method;
    // A box with no choice, or with data that is not in the table, counts as the first method.
    return stats::ChangeMethod::jacobsonTruax;
}

// The practice gain belongs to one method and the two means to two. Disabling leaves the text in
// place, so it is there again when the user returns to the method.
void CompareForm::methodChanged() {
    const stats::ChangeMethod method = this->method();
    practice_->setEnabled(method == stats::ChangeMethod::chelune);
    const bool means = method == stats::ChangeMethod::chelune || method == stats::ChangeMethod::regression;
    mean1_->setEnabled(means);
    mean2_->setEnabled(means);
}

// There are three outcomes: true with a value, true without one for an empty or blank field, and
// false after a refusal. A caller that needs the number must therefore test the value as well as
// the result.
bool CompareForm::readNumber(QLineEdit *field, std::optional<double> &value) {
    value.reset();
    const QString text = field->text().trimmed();
    if (text.isEmpty()) return true;
    value = StrictNumber(text.toStdString());
    if (value) return true;
    // Reliabilities and correlations get an example in the message, because they are decimals and
    // the example shows the desktop's decimal sign.
    const bool correlation =
        field == reliabilityA_ || field == reliabilityB_ || field == correlation_ || field == retest_;
    refuse(field, correlation ? tr("Type a number here, such as %1.").arg(LocalNumber("0.90"))
                              : tr("Type a number here."));
    return false;
}

void CompareForm::refuse(QWidget *field, const QString &message) {
    // The first refusal of a field stands, so the checks made earliest decide what the user reads.
    if (!refusals_.contains(field)) refusals_.insert(field, message);
}

void CompareForm::reread() {
    // load() fills the fields one by one. Without this, the first of them would lead to save(),
    // which would write the still empty fields over their stored values.
    if (loading_) return;
    // The three results of the last reading go before the next one, so that nothing from the other
    // mode or from older text remains.
    refusals_.clear();
    comparison_.reset();
    missing_ = false;
    if (mode() == CompareMode::twoScores)
        readTwoScores();
    else
        readChange();
    // One refused field is enough to drop the result, even if the reader had already set it.
    if (!refusals_.isEmpty()) comparison_.reset();
    showMessages();
    save();
    // Comes last, so that whoever listens finds the result, the messages and the settings up to
    // date.
    emit changed();
}

QWidget *CompareForm::firstRefusedField() const {
    for (QWidget *field : order_)
        if (refusals_.contains(field) && field->isVisibleTo(window())) return field;
    return nullptr;
}

QString CompareForm::waitingText() const {
    if (mode() == CompareMode::twoScores)
        return tr("Type both scores and their reliabilities to compare them.");
    return tr("Type the scores of both testings and the retest correlation to measure the change.");
}

void CompareForm::showMessages() {
    // Goes through all the labels, not just those with a refusal: a field without one gets an
    // empty text, which hides its old message.
    for (auto it = messages_.cbegin(); it != messages_.cend(); ++it) {
        const QString text = refusals_.value(it.key());
        it.value()->setText(text);
        it.value()->setVisible(!text.isEmpty());
        it.key()->setAccessibleDescription(text);
    }
}

// Puts the stored entries back without reading or saving in between. What is not stored leaves the
// boxes as they were built and the text fields empty.
void CompareForm::load() {
    loading_ = true;
    const QSettings stored;
    for (QLineEdit *field : findChildren<QLineEdit *>()) field->setText(stored.value(Key(field)).toString());
    for (QComboBox *box : findChildren<QComboBox *>()) {
        // A settings file gives back the level's number as text.
        const QVariant value = stored.value(Key(box));
        int index = box->findData(value);
        // A level stored as the text "95" is found here as the number 95.
        if (index < 0) index = box->findData(value.toInt());
        // A missing setting also turns into the number 0 above, so the index alone does not prove
        // that something was stored.
        if (index >= 0 && value.isValid()) box->setCurrentIndex(index);
    }
    for (QCheckBox *box : findChildren<QCheckBox *>())
        box->setChecked(stored.value(Key(box), box->isChecked()).toBool());
    // The comparison yields 0 or 1, so a stored number other than 1 opens the two scores and
    // cannot make an unknown mode.
    setMode(CompareMode(stored.value(kGroup + QStringLiteral("mode"), 0).toInt() == 1));
    // Needed although setMode() can switch pages: the two-scores button is checked already, so
    // choosing that mode sends no signal and the page's size policies would stay unset.
    showPage(modes_->checkedId());
    loading_ = false;
}

// The fields of the hidden page and the disabled ones are saved too, so a change of mode or method
// loses no entry. The boxes store their data, not the position, which could shift with a new item.
void CompareForm::save() const {
    QSettings stored;
    for (const QLineEdit *field : findChildren<QLineEdit *>()) stored.setValue(Key(field), field->text());
    for (const QComboBox *box : findChildren<QComboBox *>()) stored.setValue(Key(box), box->currentData());
    for (const QCheckBox *box : findChildren<QCheckBox *>()) stored.setValue(Key(box), box->isChecked());
    stored.setValue(kGroup + QStringLiteral("mode"), modes_->checkedId());
}

}  // namespace morvane
