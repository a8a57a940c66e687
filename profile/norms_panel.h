// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QString>
#include <optional>

#include "engine/profile.h"
#include "engine/wording.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvane {

// A raw score read through the opened norms, with what the profile names.
struct NormsScore {
    QString normsName;  // the file's name
    QString group;
    quint64 groupSize = 0;
    QString method;  // "Blom"
    double raw = 0;
    double z = 0;
    double proportion = 0.5;  // the table's p
};

// The profile of a raw score read through norms: every scale from the
// table's z, as morvane-convert --norms converts it, and the percentile rank
// the table's own rather than the curve's.
ScoreProfile NormsProfile(const NormsScore &score, const ProfileSettings &settings, const Wording &wording);

// The small print saying which norms, group and raw score the profile shows.
QStringList NormsNotes(const NormsScore &score);

// The score profile's norms: the opened norms, a group of theirs and a raw
// score. While a raw score is typed the profile shows it through the norms,
// or a message saying why it cannot, never a guess.
class NormsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit NormsPanel(QWidget *parent = nullptr);

    // True while a raw score is typed with norms open: the profile is then
    // this panel's, not the converter's.
    bool inUse() const;
    std::optional<NormsScore> score() const { return score_; }
    // Why a raw score typed cannot be read; empty when it can.
    QString problem() const { return problem_; }

    QComboBox *groupField() const { return group_; }
    QLineEdit *rawField() const { return raw_; }
    QLabel *sourceLabel() const { return source_; }
    QLabel *messageLabel() const { return message_; }

signals:
    void changed();

private:
    void showNorms();
    void read();

    QLabel *source_ = nullptr;
    QPushButton *open_ = nullptr;
    QComboBox *group_ = nullptr;
    QLineEdit *raw_ = nullptr;
    QLabel *message_ = nullptr;
    std::optional<NormsScore> score_;
    QString problem_;
};

}  // namespace morvane
