// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/norms_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <cmath>

#include "engine/number_text.h"
#include "engine/profile_scales.h"
#include "ui/desktop_wording.h"
#include "ui/opened_norms.h"

namespace morvane {
namespace {

// Reads a typed raw score in the norm table of a chosen group and keeps either the score found or
// a sentence saying why there is none. The norms come from the shared OpenedNorms instance: when
// it announces new ones, the group list is refilled and the score read again. Edits to the group
// or the raw score lead to the same reading step, which ends by emitting changed(). Two free
// functions turn a found score into a profile and its notes. The group's name is kept in the
// settings under this key, so the choice outlasts the session.
const QString kGroupKey = QStringLiteral("norms/group");

// The length is passed along because a string_view need not end in a null character.
QString FromStd(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QString Number(double value) { return LocalNumber(PlainDecimal(value)); }

QString MethodName(stats::RankMethod method) {
    switch (method) {
        case stats::RankMethod::blom:
            return NormsPanel::tr("Blom");
        case stats::RankMethod::tukey:
            return NormsPanel::tr("Tukey");
        case stats::RankMethod::rankit:
            return NormsPanel::tr("rankit");
        case stats::RankMethod::vanDerWaerden:
            return NormsPanel::tr("van der Waerden");
    }
    return {};
}

// A raw score as the user types it: with the desktop's decimal mark or a point.
std::optional<double> RawNumber(const QString &text) {
    // The desktop's reading is tried first and wins where both would work. With a decimal comma,
    // "23,5" is taken by the first attempt; "23.5" fails there and is taken by the second.
    bool ok = false;
    double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok) value = QLocale::c().toDouble(text.trimmed(), &ok);
    // Texts such as "inf" or "nan" can convert successfully, so the value is checked as well.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

ScoreProfile NormsProfile(const NormsScore &score, const ProfileSettings &settings, const Wording &wording) {
    ScoreProfile profile = MakeProfile(StandardScoreInput{ScaleId::z, score.z}, settings, wording);
    // MakeProfile has only the z, so the percentile is replaced afterwards by the table's own: a
    // proportion of 0.84 becomes 84. The text has to be made anew from it, or the two would
    // disagree.
    profile.percentile = 100 * score.proportion;
    profile.percentileText = PercentileText(profile.percentile, wording);
    return profile;
}

QStringList NormsNotes(const NormsScore &score) {
    return {NormsPanel::tr("Norms: %1, group %2 (n = %3, %4 method); raw score %5.")
                .arg(score.normsName, score.group, QString::number(score.groupSize), score.method,
                     Number(score.raw)),
            NormsPanel::tr("The percentile rank is the norm table's; every other scale comes from its z.")};
}

NormsPanel::NormsPanel(QWidget *parent) : QGroupBox(tr("Norms from a sample"), parent) {
    setObjectName(QStringLiteral("normsPanel"));
    // One row under the picture, so that the profile's side column keeps its height.
    auto *grid = new QGridLayout(this);
    const auto labelFor = [this](const QString &text, QWidget *field) {
        auto *label = new QLabel(text, this);
        // The buddy makes the label's mnemonic move the focus to the field.
        label->setBuddy(field);
        return label;
    };
    source_ = new QLabel(this);
    source_->setObjectName(QStringLiteral("normsSource"));
    source_->setWordWrap(true);
    source_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(source_, 0, 0);
    grid->setColumnStretch(0, 1);
    open_ = new QPushButton(tr("O&pen Norms\u2026"), this);
    open_->setObjectName(QStringLiteral("openNorms"));
    // In a dialog a push button is auto-default, and Enter in the raw score field could otherwise
    // press it and bring up the file chooser.
    open_->setAutoDefault(false);
    grid->addWidget(open_, 0, 1);

    group_ = new QComboBox(this);
    group_->setObjectName(QStringLiteral("normsGroup"));
    group_->setAccessibleName(tr("Norm group"));
    group_->setAccessibleDescription(tr("The group of the sample whose norm table the raw score is read in"));
    //: Shown in the group list until a group is chosen.
    group_->setPlaceholderText(tr("Choose a group"));
    grid->addWidget(labelFor(tr("&Group:"), group_), 0, 2);
    grid->addWidget(group_, 0, 3);
    raw_ = new QLineEdit(this);
    raw_->setObjectName(QStringLiteral("normsRaw"));
    raw_->setAccessibleName(tr("Raw score through the norms"));
    raw_->setAccessibleDescription(
        tr("A raw score read in the chosen group's norm table; the profile then shows its scores"));
    raw_->setMaximumWidth(90);
    grid->addWidget(labelFor(tr("R&aw score:"), raw_), 0, 4);
    grid->addWidget(raw_, 0, 5);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("normsMessage"));
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->hide();
    grid->addWidget(message_, 1, 0, 1, 6);

    connect(open_, &QPushButton::clicked, this, [this] { OpenedNorms::instance()->chooseAndOpen(window()); });
    connect(OpenedNorms::instance(), &OpenedNorms::opened, this, &NormsPanel::showNorms);
    connect(group_, &QComboBox::currentIndexChanged, this, [this] {
        // An index of -1 means that no group is chosen; it is not saved, so the remembered name
        // survives.
        if (group_->currentIndex() >= 0) QSettings().setValue(kGroupKey, group_->currentText());
        read();
    });
    connect(raw_, &QLineEdit::textChanged, this, &NormsPanel::read);
    // Norms may have been opened before this panel existed, and their signal is long past, so the
    // first fill is done by hand. It comes last because it needs all the widgets.
    showNorms();
}

bool NormsPanel::inUse() const {
    // Text that is not a number still counts as use, so that read() can say what is wrong with it;
    // blanks alone do not.
    return OpenedNorms::instance()->norms() && !raw_->text().trimmed().isEmpty();
}

void NormsPanel::showNorms() {
    const OpenedNorms *opened = OpenedNorms::instance();
    const auto &norms = opened->norms();
    {
        // Clearing, filling and selecting would each set off the handler above, saving a group the
        // user did not pick and reading against a half-filled list. The read() at the end covers
        // them all.
        const QSignalBlocker quiet(group_);
        // Taken before the list is cleared. If "B" was chosen and the new norms have A, B and C,
        // index 1 is selected; if they lack it, findText gives -1 and the placeholder shows.
        const QString chosen =
            group_->currentIndex() >= 0 ? group_->currentText() : QSettings().value(kGroupKey).toString();
        group_->clear();
        if (norms)
            for (const stats::NormGroup &group : norms->groups) group_->addItem(FromStd(group.name));
        // One group is the group; among several the user chooses, unless the
        // one chosen before is there.
        group_->setCurrentIndex(group_->count() == 1 ? 0 : group_->findText(chosen));
    }
    group_->setEnabled(norms.has_value());
    raw_->setEnabled(norms.has_value());
    if (norms)
        source_->setText(tr("%1 (%2 method), groups: %3.")
                             .arg(opened->name(), MethodName(norms->options.method),
                                  QString::number(norms->groups.size())));
    else
        source_->setText(
            tr("No norms are open. Build them from a sample with File > Build Norms\u2026, "
               "or open a norms file."));
    source_->setAccessibleName(source_->text());
    // A raw score already typed is read again in the new norms, or dropped if none are open.
    read();
}

void NormsPanel::read() {
    // Both are cleared first, so afterwards at most one of them is set, and neither when the panel
    // is not in use.
    score_.reset();
    problem_.clear();
    const auto &norms = OpenedNorms::instance()->norms();
    if (inUse()) {
        const std::optional<double> raw = RawNumber(raw_->text());
        const stats::NormGroup *group = group_->currentIndex() < 0
                                            ? nullptr
                                            : stats::FindGroup(*norms, group_->currentText().toStdString());
        // The checks run from the typed text to the group to the row, so the user is told of one
        // obstacle at a time.
        if (!raw) {
            problem_ = tr("%1 is not a raw score: type a number, such as 23.").arg(raw_->text().trimmed());
        } else if (!group) {
            problem_ =
                tr("Choose the group whose norms the raw score %1 is to be read in.").arg(Number(*raw));
        } else if (const stats::NormRow *row = stats::FindRow(*group, *raw)) {
            score_ = NormsScore{OpenedNorms::instance()->name(),
                                FromStd(group->name),
                                group->summary.n,
                                MethodName(norms->options.method),
                                *raw,
                                row->z,
                                row->proportion};
        } else {
            // Relies on the group having at least one row and on rows rising by raw score. With a
            // table from 10 to 40, 45 is reported as out of range, while 23.5 between rows for 23
            // and 24 gets the other message: nothing is interpolated.
            const double lowest = group->rows.front().raw;
            const double highest = group->rows.back().raw;
            if (*raw < lowest || *raw > highest)
                problem_ =
                    tr("The norms of group %1 have no raw score of %2: their table runs from %3 to %4. "
                       "A score outside the sample's range is not estimated.")
                        .arg(FromStd(group->name), Number(*raw), Number(lowest), Number(highest));
            else
                problem_ = tr("The norm table of group %1 has no row for the raw score %2; type a raw score "
                              "as the table lists it.")
                               .arg(FromStd(group->name), Number(*raw));
        }
    }
    message_->setText(problem_);
    message_->setAccessibleName(problem_);
    message_->setVisible(!problem_.isEmpty());
    // Emitted even when no score came out, so that a listener can let go of the former one.
    emit changed();
}

}  // namespace morvane
