// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/batch/batch_options.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace morvane {
class ProfileColumnsPanel;
}

namespace morvane {

// What File > Convert File… asks of a file: the score column and its scale,
// or raw scores with their mean and SD, the scales to write, the normal
// curve, and for files that may use one, the decimal comma.
class ConversionOptionsPanel : public QWidget {
    Q_OBJECT
public:
    explicit ConversionOptionsPanel(QWidget *parent = nullptr);

    // Offers the file's columns and makes a first choice from their names: a
    // column named after a scale holds scores on it, and columns named mean
    // and sd give raw scores their distribution.
    void setColumns(const std::vector<std::string> &names, char delimiter);

    // The options as chosen; nothing when they are incomplete, with the
    // problem in a sentence and the control that can fix it.
    std::optional<batch::BatchOptions> options(QString &problem, QWidget *&fault) const;

private:
    QWidget *buildScores();
    QGroupBox *buildRawScores();
    QWidget *buildOutputs();
    void onScoreColumnChosen();
    void showRawChoices();
    batch::ColumnChoice columnChoice(const QComboBox *columns) const;

    std::vector<std::string> names_;
    QComboBox *scoreColumn_ = nullptr;
    QComboBox *scale_ = nullptr;
    QGroupBox *raw_ = nullptr;
    QRadioButton *sameForEveryRow_ = nullptr;
    QRadioButton *fromColumns_ = nullptr;
    QLineEdit *mean_ = nullptr;
    QLineEdit *sd_ = nullptr;
    QComboBox *meanColumn_ = nullptr;
    QComboBox *sdColumn_ = nullptr;
    QCheckBox *decimalComma_ = nullptr;
    std::array<QCheckBox *, kScaleCount> outputs_{};
    QRadioButton *classic_ = nullptr;
    QRadioButton *exact_ = nullptr;
    ProfileColumnsPanel *profile_ = nullptr;
};

}  // namespace morvane
