// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/profile_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "engine/number_text.h"
#include "ui/desktop_wording.h"

namespace morvane {
namespace {

// The settings file's keys; the values are the engine's keys and plain
// numbers, so a file edited by hand reads back.
const QString kTestNameKey = QStringLiteral("profile/testName");
const QString kBandSystemKey = QStringLiteral("profile/bandSystem");
const QString kReliabilityKey = QStringLiteral("profile/reliability");
const QString kLevelKey = QStringLiteral("profile/confidenceLevel");
const QString kTrueScoreKey = QStringLiteral("profile/aroundTrueScore");
const QString kOwnNameKey = QStringLiteral("profile/ownScaleName");
const QString kOwnMeanKey = QStringLiteral("profile/ownScaleMean");
const QString kOwnSdKey = QStringLiteral("profile/ownScaleSd");

// A string_view need not end in a null byte, so the length is passed along with the data.
QString FromStd(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Made hidden: showMessages() decides later which of these labels appear and with what text.
QLabel *MessageLabel(QWidget *parent, const char *name) {
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->hide();
    return label;
}

// Takes no validator, so a wrong entry stays in the field and showMessages() can say what is the
// matter with it.
QLineEdit *NumberField(QWidget *parent, const char *name, const QString &accessibleName) {
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(accessibleName);
    field->setMaximumWidth(110);
    return field;
}

// With no default case, a compiler can warn when a new system lacks a title. The return after the
// switch then gives an empty one.
QString BandSystemTitle(BandSystem system) {
    switch (system) {
        case BandSystem::aacn:
            return ProfileControls::tr("AACN consensus labels");
        case BandSystem::wiscV:
            return ProfileControls::tr("WISC-V labels");
        case BandSystem::traditionalWechsler:
            return ProfileControls::tr("Traditional Wechsler labels");
    }
    return {};
}

// Empty when the field's text does not read as a number. settings() and showMessages() both read
// the own scale through this, so they agree on what counts as one.
std::optional<double> Number(const QLineEdit *field) { return StrictNumber(field->text().toStdString()); }

}  // namespace

// The four groups are built first because load() and showMessages() reach into fields of all of
// them. The width is taken while the message labels are still hidden and so do not count in the
// size hint.
ProfileControls::ProfileControls(QWidget *parent) : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildTest();
    buildBands();
    buildInterval();
    buildOwnScale();
    // As wide as the controls themselves: a message shown later wraps
    // rather than widening the column.
    setMaximumWidth(sizeHint().width());
    // load() holds back onChanged(), so the messages have to be brought up to date by a call of
    // their own. No changed() is emitted here; a listener gets the remembered choices by asking
    // settings().
    load();
    showMessages();
}

void ProfileControls::buildTest() {
    auto *group = new QGroupBox(this);
    auto *form = new QFormLayout(group);
    testName_ = new QLineEdit(group);
    testName_->setObjectName(QStringLiteral("testName"));
    testName_->setAccessibleName(tr("Test name"));
    //: A hint inside the empty test name field.
    testName_->setPlaceholderText(tr("e.g. WISC-V FSIQ"));
    form->addRow(tr("Test:"), testName_);
    connect(testName_, &QLineEdit::textChanged, this, &ProfileControls::onChanged);
    layout()->addWidget(group);
}

// Each entry carries the engine's key as its data. settings(), load() and save() work with that
// key, so a translated title or a new order of the entries does not disturb a stored choice.
void ProfileControls::buildBands() {
    auto *group = new QGroupBox(tr("Descriptive range"), this);
    auto *form = new QFormLayout(group);
    bandSystem_ = new QComboBox(group);
    bandSystem_->setObjectName(QStringLiteral("bandSystem"));
    for (const BandSystemInfo &system : BandSystems())
        bandSystem_->addItem(BandSystemTitle(system.id), FromStd(system.key));
    form->addRow(tr("&Labels:"), bandSystem_);
    // Connected after the entries are in: the first one added moves the index from -1 to 0, and
    // onChanged() would then reach for fields not built yet and save over the remembered choices.
    connect(bandSystem_, &QComboBox::currentIndexChanged, this, &ProfileControls::onChanged);
    layout()->addWidget(group);
}

void ProfileControls::buildInterval() {
    auto *group = new QGroupBox(tr("Confidence interval"), this);
    auto *form = new QFormLayout(group);
    reliability_ = NumberField(group, "reliability", tr("Reliability"));
    //: A hint inside the empty reliability field; %1 is "0.95" as the desktop writes decimals.
    reliability_->setPlaceholderText(tr("e.g. %1").arg(LocalNumber("0.95")));
    form->addRow(tr("&Reliability:"), reliability_);
    reliabilityMessage_ = MessageLabel(group, "reliabilityMessage");
    form->addRow(reliabilityMessage_);
    restoredMessage_ = MessageLabel(group, "restoredMessage");
    restoredMessage_->setText(tr("Remembered from an earlier session: is it this test's reliability?"));
    confirm_ = new QPushButton(tr("C&onfirm"), group);
    confirm_->setObjectName(QStringLiteral("confirmReliability"));
    // In a dialog an auto-default button can be pressed by Enter typed in a field, which would
    // confirm the reliability without the user meaning to.
    confirm_->setAutoDefault(false);
    confirm_->hide();
    form->addRow(restoredMessage_);
    form->addRow(confirm_);
    connect(confirm_, &QPushButton::clicked, this, &ProfileControls::confirmReliability);

    level_ = new QComboBox(group);
    level_->setObjectName(QStringLiteral("confidenceLevel"));
    // The data is the bare percent, which load() looks up and settings() turns into a level. As
    // with the labels, the signal is connected after the entries are added.
    for (const ConfidenceLevelInfo &level : kConfidenceLevels)
        level_->addItem(tr("%1 %").arg(level.percent), level.percent);
    form->addRow(tr("Le&vel:"), level_);

    trueScore_ = new QCheckBox(tr("Around the estimated &true score"), group);
    trueScore_->setObjectName(QStringLiteral("aroundTrueScore"));
    trueScore_->setToolTip(tr("Centre the interval on r \u00d7 z, allowing for regression to the mean"));
    form->addRow(trueScore_);

    // Editing the reliability counts as confirming it. Qt calls slots in the order they were
    // connected, so restored_ is already false when onChanged() shows the messages. The first edit
    // of a remembered value thus emits changed() twice. While load() fills the field, loading_
    // keeps this from clearing the mark.
    connect(reliability_, &QLineEdit::textChanged, this, [this] {
        if (!loading_) confirmReliability();
    });
    connect(reliability_, &QLineEdit::textChanged, this, &ProfileControls::onChanged);
    connect(level_, &QComboBox::currentIndexChanged, this, &ProfileControls::onChanged);
    connect(trueScore_, &QCheckBox::toggled, this, &ProfileControls::onChanged);
    layout()->addWidget(group);
}

void ProfileControls::buildOwnScale() {
    auto *group = new QGroupBox(tr("Own scale"), this);
    auto *form = new QFormLayout(group);
    ownName_ = new QLineEdit(group);
    ownName_->setObjectName(QStringLiteral("ownScaleName"));
    ownName_->setAccessibleName(tr("Own scale name"));
    ownName_->setPlaceholderText(tr("Own scale"));
    ownMean_ = NumberField(group, "ownScaleMean", tr("Own scale mean"));
    ownSd_ = NumberField(group, "ownScaleSd", tr("Own scale SD"));
    form->addRow(tr("&Name:"), ownName_);
    form->addRow(tr("&Mean:"), ownMean_);
    form->addRow(tr("&SD:"), ownSd_);
    ownScaleMessage_ = MessageLabel(group, "ownScaleMessage");
    form->addRow(ownScaleMessage_);
    // The name is not part of settings(), yet it goes the same way, so that listeners fetch
    // ownScaleName() afresh and the name is saved.
    for (QLineEdit *field : {ownName_, ownMean_, ownSd_})
        connect(field, &QLineEdit::textChanged, this, &ProfileControls::onChanged);
    layout()->addWidget(group);
}

// Fields that cannot be read leave their part out instead of failing: without a good reliability
// there is no interval, without a good mean and SD no own scale.
ProfileSettings ProfileControls::settings() const {
    ProfileSettings settings;
    settings.bandSystem = BandSystemByKey(bandSystem_->currentData().toString().toStdString());
    const ReliabilityReading reading = ReadReliability(reliability_->text().toStdString());
    if (reading.problem == ReliabilityProblem::none)
        settings.interval = IntervalSettings{reading.value, LevelByPercent(level_->currentData().toInt()),
                                             trueScore_->isChecked()};
    const std::optional<double> mean = Number(ownMean_), sd = Number(ownSd_);
    // A mean of 10 and an SD of 3 add the scale; an SD of 0, or either field blank, leaves it out.
    // showMessages() tests the same conditions to explain why.
    if (mean && sd && *sd > 0) settings.ownScale = OwnScale{*mean, *sd};
    return settings;
}

QString ProfileControls::ownScaleName() const { return ownName_->text(); }

// Outer spaces go and inner runs shrink to one, so a field holding only spaces counts as no name.
// save() keeps the text as typed.
QString ProfileControls::testName() const { return testName_->text().simplified(); }

// Reached from the button and from editing the field; once confirmed, further calls do nothing.
// The confirmation is not stored, so the next run asks again about a remembered reliability.
void ProfileControls::confirmReliability() {
    if (!restored_) return;
    restored_ = false;
    showMessages();
    emit changed();
}

void ProfileControls::onChanged() {
    // The setters in load() fire the same signals as the user does. Without this check the first
    // of them would save fields still blank over stored values not yet read.
    if (loading_) return;
    showMessages();
    save();
    emit changed();
}

void ProfileControls::showMessages() {
    QString reliabilityText;
    // An empty field is no mistake: the interval is simply left out, without a message.
    switch (ReadReliability(reliability_->text().toStdString()).problem) {
        case ReliabilityProblem::none:
        case ReliabilityProblem::empty:
            break;
        case ReliabilityProblem::notANumber:
            reliabilityText = tr("Type the reliability as a number, such as %1.").arg(LocalNumber("0.95"));
            break;
        case ReliabilityProblem::outOfRange:
            reliabilityText = tr("The reliability must be above 0 and below 1; no interval is shown.");
            break;
    }
    reliabilityMessage_->setText(reliabilityText);
    reliabilityMessage_->setVisible(!reliabilityText.isEmpty());
    restoredMessage_->setVisible(restored_);
    confirm_->setVisible(restored_);
    // A screen reader hears the question about the remembered value first; a problem with the
    // number is read out once that is settled.
    reliability_->setAccessibleDescription(restored_ ? restoredMessage_->text() : reliabilityText);

    QString ownText;
    // Both fields blank means that no own scale is wanted, so nothing is said.
    const bool bothEmpty = ownMean_->text().trimmed().isEmpty() && ownSd_->text().trimmed().isEmpty();
    const std::optional<double> mean = Number(ownMean_), sd = Number(ownSd_);
    if (!bothEmpty && !(mean && sd)) ownText = tr("Type a mean and an SD as numbers to add the scale.");
    // A mean of 100 with a blank SD asks for numbers; 100 with 0 gets this message. Written as the
    // negation of the test in settings(), so the two cannot disagree.
    if (mean && sd && !(*sd > 0)) ownText = tr("The SD must be above 0.");
    ownScaleMessage_->setText(ownText);
    ownScaleMessage_->setVisible(!ownText.isEmpty());
}

void ProfileControls::load() {
    loading_ = true;
    const QSettings stored;
    const int band = bandSystem_->findData(stored.value(kBandSystemKey).toString());
    // findData() gives -1 for a key that is missing or unknown; the first system then stands in.
    bandSystem_->setCurrentIndex(std::max(0, band));
    testName_->setText(stored.value(kTestNameKey).toString());
    reliability_->setText(stored.value(kReliabilityKey).toString());
    // Set here because the handler that would clear it is held back while loading. A blank
    // reliability leaves nothing to confirm.
    restored_ = !reliability_->text().trimmed().isEmpty();
    const int level = level_->findData(stored.value(kLevelKey, 95).toInt());
    // A stored level that the list does not offer falls back to 95, as a missing one does.
    level_->setCurrentIndex(level >= 0 ? level : level_->findData(95));
    trueScore_->setChecked(stored.value(kTrueScoreKey, false).toBool());
    ownName_->setText(stored.value(kOwnNameKey).toString());
    ownMean_->setText(stored.value(kOwnMeanKey).toString());
    ownSd_->setText(stored.value(kOwnSdKey).toString());
    loading_ = false;
}

// Texts are kept as typed, even when they do not read as numbers, so an unfinished entry comes
// back with its message. Runs on each change, so nothing waits for the window to close.
void ProfileControls::save() const {
    QSettings stored;
    stored.setValue(kTestNameKey, testName_->text());
    stored.setValue(kBandSystemKey, bandSystem_->currentData());
    stored.setValue(kReliabilityKey, reliability_->text());
    stored.setValue(kLevelKey, level_->currentData());
    stored.setValue(kTrueScoreKey, trueScore_->isChecked());
    stored.setValue(kOwnNameKey, ownName_->text());
    stored.setValue(kOwnMeanKey, ownMean_->text());
    stored.setValue(kOwnSdKey, ownSd_->text());
}

}  // namespace morvane
