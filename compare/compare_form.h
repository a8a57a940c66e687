// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QWidget>
#include <optional>

#include "compare/comparison.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace morvane {

// The inputs of a comparison in two modes, two scores of one person or one
// score at two testings, with the settings they share. Each input that
// cannot be used says why right below itself; then nothing is compared.
class CompareForm : public QWidget {
    Q_OBJECT
public:
    explicit CompareForm(QWidget *parent = nullptr);

    CompareMode mode() const;
    void setMode(CompareMode mode);

    // The comparison of what is typed, or nothing while an input is missing
    // or refused.
    const std::optional<Comparison> &comparison() const { return comparison_; }
    // The first input with a message, to take the focus; null when none has.
    QWidget *firstRefusedField() const;
    // What the form waits for while it has no comparison and no message.
    QString waitingText() const;

    // Score A from a finished conversion: its scale and score as typed.
    void setScoreA(ScaleId scale, const QString &score);
    QPushButton *lastConversionButton() const { return lastConversion_; }

signals:
    void changed();
    // Return in a field.
    void submitted();

private:
    QWidget *buildTwoScores();
    QWidget *buildChange();
    QWidget *buildShared();
    QLineEdit *numberField(QWidget *parent, const char *name, const QString &accessibleName);
    QComboBox *scaleCombo(QWidget *parent, const char *name, const QString &accessibleName, bool linearOnly);
    QLabel *messageFor(QWidget *field);
    // Reads every input again: the comparison, or the messages why not.
    void reread();
    void readTwoScores();
    void readChange();
    // The field's number: nothing while empty; a message and false when it is
    // not a number.
    bool readNumber(QLineEdit *field, std::optional<double> &value);
    void refuse(QWidget *field, const QString &message);
    void showMessages();
    void methodChanged();
    void showPage(int index);
    stats::ChangeMethod method() const;
    void load();
    void save() const;

    QButtonGroup *modes_ = nullptr;
    QRadioButton *twoScoresMode_ = nullptr;
    QRadioButton *changeMode_ = nullptr;
    QStackedWidget *pages_ = nullptr;

    QLineEdit *nameA_ = nullptr, *nameB_ = nullptr;
    QComboBox *scaleA_ = nullptr, *scaleB_ = nullptr;
    QLineEdit *scoreA_ = nullptr, *scoreB_ = nullptr;
    QLineEdit *reliabilityA_ = nullptr, *reliabilityB_ = nullptr;
    QLineEdit *correlation_ = nullptr, *sampleSize_ = nullptr;
    QPushButton *lastConversion_ = nullptr;

    QComboBox *changeScale_ = nullptr;
    QLineEdit *before_ = nullptr, *after_ = nullptr, *retest_ = nullptr;
    QLineEdit *sd1_ = nullptr, *sd2_ = nullptr, *practice_ = nullptr;
    QLineEdit *mean1_ = nullptr, *mean2_ = nullptr;
    QComboBox *method_ = nullptr;
    QCheckBox *higherIsBetter_ = nullptr;

    QComboBox *metric_ = nullptr;
    QComboBox *level_ = nullptr;
    QCheckBox *oneTailed_ = nullptr;

    QHash<QWidget *, QLabel *> messages_;
    QHash<QWidget *, QString> refusals_;
    QList<QWidget *> order_;  // the fields in the order a refusal is looked for
    std::optional<Comparison> comparison_;
    bool missing_ = false;
    bool loading_ = false;
};

}  // namespace morvane
