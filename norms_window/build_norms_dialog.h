// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

#include "norms_window/build_norms_job.h"
#include "ui/single_instance.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace morvane {

// File > Build Norms…: norms from the user's own sample, as morvane-norms
// builds them. The user picks the sample, its score column and its groups
// (a group column, or an age column cut into bands), the rank method,
// whether lower raw scores are better and the test's reliability; the dialog
// writes the norm table and the .morvane-norms file beside the sample, shows
// each group's description with its warnings, and opens the norms for the
// score profile on request. A single instance, not modal.
class BuildNormsDialog : public QDialog, public SingleInstance<BuildNormsDialog> {
    Q_OBJECT
public:
    void chooseSample();
    void openSample(const QString &path);
    // Builds with the choices shown; finished() follows.
    void build();
    bool building() const { return job_->running(); }

    QComboBox *scoreField() const { return score_; }
    QComboBox *groupField() const { return group_; }
    QCheckBox *agesField() const { return ages_; }
    QLineEdit *bandsField() const { return bands_; }
    QComboBox *methodField() const { return method_; }
    QCheckBox *lowerIsBetterField() const { return lowerIsBetter_; }
    QLineEdit *reliabilityField() const { return reliability_; }
    QLineEdit *tablePathField() const { return tablePath_; }
    QLineEdit *normsPathField() const { return normsPath_; }
    QTableWidget *summaryTable() const { return summary_; }
    QLabel *messageLabel() const { return message_; }
    QPushButton *openNormsButton() const { return openNorms_; }

signals:
    void buildEnded(bool built);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend class SingleInstance<BuildNormsDialog>;
    BuildNormsDialog();

    QWidget *buildChoices();
    void onFinished(const BuildNormsResult &result);
    void showSummary(const BuildNormsResult &result);
    void updateButtons();
    void remember() const;

    QLineEdit *sample_ = nullptr;
    QPushButton *chooseSample_ = nullptr;
    QComboBox *score_ = nullptr;
    QComboBox *group_ = nullptr;
    QCheckBox *ages_ = nullptr;
    QLineEdit *bands_ = nullptr;
    QComboBox *method_ = nullptr;
    QCheckBox *lowerIsBetter_ = nullptr;
    QLineEdit *reliability_ = nullptr;
    QLineEdit *tablePath_ = nullptr;
    QLineEdit *normsPath_ = nullptr;
    QProgressBar *progress_ = nullptr;
    QTableWidget *summary_ = nullptr;
    QLabel *message_ = nullptr;
    QPushButton *build_ = nullptr;
    QPushButton *openNorms_ = nullptr;
    QPushButton *close_ = nullptr;
    QTimer *progressTimer_ = nullptr;
    BuildNormsJob *job_ = nullptr;
    QString builtNorms_;
};

}  // namespace morvane
