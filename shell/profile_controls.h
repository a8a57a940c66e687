// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "engine/profile.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace morvane {

// The choices a profile is made with: the system of range labels, the
// reliability and level of the interval, and the user's own scale. Every
// choice is remembered between runs.
class ProfileControls : public QWidget {
    Q_OBJECT
public:
    explicit ProfileControls(QWidget *parent = nullptr);

    ProfileSettings settings() const;
    QString ownScaleName() const;

    QLineEdit *reliabilityField() const { return reliability_; }
    QLabel *reliabilityMessage() const { return reliabilityMessage_; }
    QLabel *ownScaleMessage() const { return ownScaleMessage_; }

signals:
    // Some choice changed; the profile needs making afresh.
    void changed();

private:
    void buildBands();
    void buildInterval();
    void buildOwnScale();
    void load();
    void save() const;
    void onChanged();
    void showMessages();

    QComboBox *bandSystem_ = nullptr;
    QLineEdit *reliability_ = nullptr;
    QLabel *reliabilityMessage_ = nullptr;
    QComboBox *level_ = nullptr;
    QCheckBox *trueScore_ = nullptr;
    QLineEdit *ownName_ = nullptr;
    QLineEdit *ownMean_ = nullptr;
    QLineEdit *ownSd_ = nullptr;
    QLabel *ownScaleMessage_ = nullptr;
    bool loading_ = false;
};

}  // namespace morvane
