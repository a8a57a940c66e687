// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "engine/batch/batch_job.h"
#include "engine/batch/table_format.h"
#include "ui/single_instance.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace morvane {

class ConversionOptionsPanel;
class ConversionReport;
class FileConversionJob;
class FilePreviewReader;
struct FilePreview;

// File > Convert File…: a whole file of scores converted as morvane-convert
// converts it, for users who never open a terminal: CSV, an Excel or
// LibreOffice workbook (a sheet of it), or an SPSS or Stata data file. Shows
// the file's first rows, asks what its scores are and what to write, and
// writes a new file beside it, in the format its name's extension says,
// while the windows stay responsive. A single instance, not modal; closing
// it cancels a conversion in progress.
class ConvertFileDialog : public QDialog, public SingleInstance<ConvertFileDialog> {
    Q_OBJECT
public:
    ~ConvertFileDialog() override;

    // Asks which file to convert. Asked before any file is open, a cancel
    // closes the dialog: the user has changed their mind.
    void chooseFile();
    const QString &inputPath() const { return inputPath_; }
    bool converting() const;

protected:
    // Escape cancels a conversion in progress, and only then closes.
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class SingleInstance<ConvertFileDialog>;
    ConvertFileDialog();

    QWidget *buildFileRow();
    QWidget *buildSheetRow(QWidget *parent);
    QWidget *buildPreview();
    QWidget *buildProgress();
    QWidget *buildButtons();
    void openFile(const QString &path);
    // Shows the file's first rows: a CSV file's at once, a workbook's or
    // statistics file's once a reading off this thread has them.
    void showPreviewOf(const QString &path);
    void onPreviewRead(const FilePreview &read);
    void showPreview(const FilePreview &read);
    void showSheets(const std::vector<std::string> &names);
    std::string chosenSheet() const;
    void onSheetChosen();
    void onConvert();
    void onFinished(const batch::BatchSummary &summary);
    void onOpenFolder();
    void showProgress();
    void setConverting(bool converting);

    QString inputPath_;
    QString outputPath_;
    bool inputReadable_ = false;
    batch::TableFormat inputFormat_ = batch::TableFormat::csv;
    QLineEdit *fileName_ = nullptr;
    QPushButton *chooseFile_ = nullptr;
    QWidget *sheetRow_ = nullptr;  // for a workbook of several sheets
    QComboBox *sheet_ = nullptr;
    QTableWidget *preview_ = nullptr;
    QLabel *previewNote_ = nullptr;
    ConversionOptionsPanel *options_ = nullptr;
    QWidget *progressRow_ = nullptr;  // shown from the first conversion of a file on
    QProgressBar *progress_ = nullptr;
    QLabel *progressText_ = nullptr;
    ConversionReport *report_ = nullptr;
    QPushButton *openFolder_ = nullptr;
    QPushButton *convert_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *close_ = nullptr;
    QTimer *progressTimer_ = nullptr;
    FileConversionJob *job_ = nullptr;
    FilePreviewReader *previewReader_ = nullptr;
};

}  // namespace morvane
