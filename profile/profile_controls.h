// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "engine/profile.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvane {

// The choices a profile is made with: the test's name, the system of range
// labels, the reliability and level of the interval, and the user's own
// scale. Every choice is remembered between runs; a remembered reliability
// says so until the user confirms or changes it, as it may be another test's.
class ProfileControls : public QWidget {
    Q_OBJECT
public:
    explicit ProfileControls(QWidget *parent = nullptr);

    ProfileSettings settings() const;
    QString ownScaleName() const;
    // The name the user gave the test, "WISC-V FSIQ"; empty when none.
    QString testName() const;
    // True while the reliability is the one remembered from an earlier run
    // and the user has neither confirmed nor changed it.
    bool reliabilityRestored() const { return restored_; }

    QLineEdit *testNameField() const { return testName_; }
    QLabel *restoredMessage() const { return restoredMessage_; }

    QLineEdit *reliabilityField() const { return reliability_; }
    QLabel *reliabilityMessage() const { return reliabilityMessage_; }
    QLabel *ownScaleMessage() const { return ownScaleMessage_; }

signals:
    // Some choice changed; the profile needs making afresh.
    void changed();

private:
    void buildTest();
    void buildBands();
    void buildInterval();
    void buildOwnScale();
    void load();
    void save() const;
    void onChanged();
    void showMessages();
    void confirmReliability();

    QLineEdit *testName_ = nullptr;
    QComboBox *bandSystem_ = nullptr;
    QLineEdit *reliability_ = nullptr;
    QLabel *reliabilityMessage_ = nullptr;
    QLabel *restoredMessage_ = nullptr;
    QPushButton *confirm_ = nullptr;
    bool restored_ = false;
    QComboBox *level_ = nullptr;
    QCheckBox *trueScore_ = nullptr;
    QLineEdit *ownName_ = nullptr;
    QLineEdit *ownMean_ = nullptr;
    QLineEdit *ownSd_ = nullptr;
    QLabel *ownScaleMessage_ = nullptr;
    bool loading_ = false;
};

}  // namespace morvane
