// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

#include "engine/batch/batch_options.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace morvane {

// The Convert File dialog's choices of what the Score Profile shows: its
// other scales, the percentile rank to one decimal, the descriptive range
// with its labels, and a confidence interval for every scale written.
class ProfileColumnsPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProfileColumnsPanel(QWidget *parent = nullptr);

    // Puts the choices into `options`; false with the problem in a sentence
    // and the control that can fix it.
    bool apply(batch::BatchOptions &options, QString &problem, QWidget *&fault) const;

private:
    void showIntervalChoices();

    // One for each of batch::EveryProfileColumn(), in its order.
    std::vector<QCheckBox *> outputs_;
    QComboBox *labels_ = nullptr;
    QCheckBox *interval_ = nullptr;
    QLineEdit *reliability_ = nullptr;
    QComboBox *level_ = nullptr;
    QCheckBox *trueScore_ = nullptr;
};

}  // namespace morvane
