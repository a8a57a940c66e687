// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

#include "engine/case/case.h"
#include "engine/case/case_results.h"
#include "ui/menu_client.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QPushButton;

namespace morvane {

class CasePictureView;
class CaseTable;

// A person's battery of tests on one page: who was tested, the table of
// tests edited in place with each row's results, the picture, strengths and
// weaknesses, composites and how common the low scores are. One window per
// case; a window of its own for every case opened or begun.
class CaseWindow : public QMainWindow, public MenuClient {
    Q_OBJECT
public:
    // A new, empty case in a window of its own.
    static CaseWindow *newCase();
    // The case in the file, in a window of its own, or the window that
    // already shows it. Nothing, after a message, when the file opens nothing.
    static CaseWindow *open(const QString &path, QWidget *messageParent = nullptr);
    // File > Open Case…: asks for the file, then opens it.
    static CaseWindow *chooseAndOpen(QWidget *parent);
    // Asks about every case with unsaved changes before the program quits:
    // false when the user wants to stay.
    static bool closeAll();
    // The files opened or saved last, the latest first.
    static QStringList recentFiles();

    const Case &currentCase() const { return case_; }
    const CaseResults &results() const { return results_; }
    QString filePath() const { return path_; }
    CaseTable *table() const { return table_; }

    // Saves to the file it came from, or asks where the first time: false
    // when nothing was saved.
    bool save();
    bool saveAs();
    bool saveTo(const QString &path);
    QString exportReportTo(const QString &path) const;
    void printReport(QPrinter &printer) const;
    void copyCase() const;
    QString savePicture(const QString &path) const;

    // The rows selected in the table become one composite, at the end.
    void makeComposite();
    void addTest();
    void removeSelectedRows();
    void moveCurrentRow(int by);

    void enableMenuItems(MenuItemSwitches &items) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    CaseWindow();

    QWidget *buildPerson();
    QWidget *buildSettings();
    QWidget *buildRowButtons();
    QWidget *buildFileButtons();
    void addMenuHandlers();
    // Shows a case anew, every field and row.
    void load(const Case &theCase, const QString &path);
    void readPerson();
    void readSettings();
    void recompute();
    void changed();
    void updateTitle();
    void onExportReport();
    void onPrint();
    void onSavePicture();

    Case case_;
    CaseResults results_;
    QString path_;
    bool loading_ = false;

    QLineEdit *name_ = nullptr;
    QLineEdit *birth_ = nullptr;
    QLineEdit *testing_ = nullptr;
    QLabel *age_ = nullptr;
    QLineEdit *examiner_ = nullptr;
    QPlainTextEdit *notes_ = nullptr;
    QComboBox *bands_ = nullptr;
    QComboBox *level_ = nullptr;
    QComboBox *axis_ = nullptr;
    QLineEdit *averageR_ = nullptr;
    QComboBox *cutOffScale_ = nullptr;
    QLineEdit *cutOffValue_ = nullptr;
    CaseTable *table_ = nullptr;
    CasePictureView *picture_ = nullptr;
    QLabel *strengths_ = nullptr;
    QLabel *composites_ = nullptr;
    QLabel *lowScores_ = nullptr;
    QPushButton *recent_ = nullptr;
};

}  // namespace morvane
