// SPDX-License-Identifier: GPL-3.0-or-later
// The case window's files: opening, saving, the recent files, the report,
// and the question before unsaved changes are lost.
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <variant>

#include "case_window/case_picture.h"
#include "case_window/case_questions.h"
#include "case_window/case_report_page.h"
#include "case_window/case_texts.h"
#include "case_window/case_window.h"
#include "engine/case/case_file.h"
#include "ui/button_strip.h"
#include "ui/picture_files.h"
#include "ui/single_instance.h"
#include "ui/user_alerts.h"

namespace morvane {
namespace {

// Moves a case between disk and window, and out as a report, a print, a picture or a clipboard
// copy. newCase and open each build a window and hand it a Case through load; save and saveAs both
// end in saveTo, which writes the file and clears the modified mark. closeEvent goes by that mark
// and may call save, and closeAll reaches the same question through close. Paths opened or saved
// go through Remember into QSettings, from which recentFiles feeds the menu and the open dialog's
// starting folder.
constexpr int kRecentCount = 8;
const QString kRecentKey = QStringLiteral("case/recentFiles");

// The path is made absolute so that removeAll finds an earlier entry however the path was given. A
// path already listed moves to the front; a new one on a full list of 8 makes 9, and the last is
// dropped.
void Remember(const QString &path) {
    QSettings settings;
    QStringList recent = settings.value(kRecentKey).toStringList();
    const QString whole = QFileInfo(path).absoluteFilePath();
    recent.removeAll(whole);
    recent.prepend(whole);
    while (recent.size() > kRecentCount) recent.removeLast();
    settings.setValue(kRecentKey, recent);
}

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// The list is a snapshot, so a caller can close windows while going through it. Hidden windows are
// in it too, among them closed ones whose deletion is still pending.
QList<CaseWindow *> OpenCaseWindows() {
    QList<CaseWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<CaseWindow *>(widget)) windows << window;
    return windows;
}

}  // namespace

CaseWindow *CaseWindow::newCase() {
    auto *window = new CaseWindow;
    Case fresh;
    // A new case starts with the choices made last.
    QSettings remembered;
    // The fresh case's own values are the defaults, so a key that was never stored changes
    // nothing. readSettings is what writes these keys.
    CaseSettings &settings = fresh.settings;
    settings.bandSystem =
        remembered.value(QStringLiteral("case/bandSystem"), QString::fromStdString(settings.bandSystem))
            .toString()
            .toStdString();
    settings.confidenceLevel =
        remembered.value(QStringLiteral("case/confidenceLevel"), settings.confidenceLevel).toInt();
    settings.axis = remembered.value(QStringLiteral("case/axis"), QString::fromStdString(settings.axis))
                        .toString()
                        .toStdString();
    settings.cutOff.scale =
        remembered.value(QStringLiteral("case/cutOffScale"), QString::fromStdString(settings.cutOff.scale))
            .toString()
            .toStdString();
    settings.cutOff.value =
        remembered.value(QStringLiteral("case/cutOffValue"), settings.cutOff.value).toDouble();
    // The empty path makes save ask for a place. load also clears the modified mark, so a new case
    // left untouched closes without a question.
    window->load(fresh, {});
    ShowInFront(window);
    return window;
}

CaseWindow *CaseWindow::open(const QString &path, QWidget *messageParent) {
    const QString whole = QFileInfo(path).absoluteFilePath();
    // Both sides are compared as absolute paths, so a relative path finds its window too.
    // isVisible passes over closed windows that still wait for their deletion and must not be
    // brought back to the front.
    for (CaseWindow *window : OpenCaseWindows())
        if (window->isVisible() && QFileInfo(window->path_).absoluteFilePath() == whole) {
            ShowInFront(window);
            return window;
        }
    // The file is read before a window is made, so one that cannot be opened leaves no empty
    // window behind and does not enter the recent files.
    auto reading = ReadCaseFile(whole.toStdString());
    if (const auto *error = std::get_if<CaseFileError>(&reading)) {
        ShowMessage(messageParent, case_texts::FileProblemText(QFileInfo(path).fileName(), *error));
        return nullptr;
    }
    auto *window = new CaseWindow;
    window->load(std::get<Case>(reading), whole);
    Remember(whole);
    ShowInFront(window);
    return window;
}

CaseWindow *CaseWindow::chooseAndOpen(QWidget *parent) {
    const QStringList recent = recentFiles();
    // Starts where the latest recent file lies, or in the documents folder when there is none.
    // Cancelling gives an empty path and a null result without a message.
    const QString start = recent.isEmpty() ? DocumentsFolder() : QFileInfo(recent.front()).absolutePath();
    const QString path = AskForCasePath(parent, CasePath::open, start);
    return path.isEmpty() ? nullptr : open(path, parent);
}

// Each window asks its own question as it closes. The first refusal ends the round, and the
// windows closed before it stay closed.
bool CaseWindow::closeAll() {
    for (CaseWindow *window : OpenCaseWindows())
        if (!window->close()) return false;
    return true;
}

QStringList CaseWindow::recentFiles() { return QSettings().value(kRecentKey).toStringList(); }

bool CaseWindow::save() { return path_.isEmpty() ? saveAs() : saveTo(path_); }

bool CaseWindow::saveAs() {
    QString name = QString::fromStdString(case_.person.name);
    if (name.isEmpty()) name = tr("Case");
    const QString start =
        path_.isEmpty() ? QDir(DocumentsFolder()).filePath(name + QStringLiteral(".morvane")) : path_;
    QString path = AskForCasePath(this, CasePath::save, start);
    if (path.isEmpty()) return false;
    // A name typed without a suffix gets one, so "case1" becomes "case1.morvane"; a name that has
    // a suffix is kept as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".morvane");
    return saveTo(path);
}

bool CaseWindow::saveTo(const QString &path) {
    // Takes the person's fields once more, since text set by the program raises no textEdited and
    // would not have reached case_.
    readPerson();
    if (const auto error = WriteCaseFile(path.toStdString(), case_)) {
        ShowMessage(this, case_texts::FileProblemText(QFileInfo(path).fileName(), *error));
        return false;
    }
    // Reached after a successful write. After a failed one path_ still names the former file and
    // the modified mark is untouched, so closing asks again.
    path_ = QFileInfo(path).absoluteFilePath();
    Remember(path_);
    setWindowModified(false);
    updateTitle();
    return true;
}

// An unmodified window closes at once. Otherwise the answer decides: cancel keeps the window,
// discard lets it go, and save lets it go if the saving worked.
void CaseWindow::closeEvent(QCloseEvent *event) {
    if (isWindowModified()) {
        QString name = QString::fromStdString(case_.person.name);
        if (name.isEmpty()) name = path_.isEmpty() ? tr("New case") : QFileInfo(path_).completeBaseName();
        switch (AskAboutUnsavedChanges(this, name)) {
            case UnsavedAnswer::cancel:
                event->ignore();
                return;
            case UnsavedAnswer::save:
                // save gives false when the dialog for the place is cancelled as well as when the
                // write fails. In both cases the window stays open with its changes.
                if (!save()) {
                    event->ignore();
                    return;
                }
                break;
            case UnsavedAnswer::discard:
                break;
        }
    }
    event->accept();
}

// The string returned is a problem to show, and onExportReport takes an empty one as success.
// results_ can be passed as it stands because recompute renews it after each edit.
QString CaseWindow::exportReportTo(const QString &path) const {
    return ExportCaseReport(path, case_, results_);
}

void CaseWindow::printReport(QPrinter &printer) const { PrintCaseReport(printer, case_, results_); }

void CaseWindow::copyCase() const { QApplication::clipboard()->setMimeData(CaseMimeData(case_, results_)); }

QString CaseWindow::savePicture(const QString &path) const { return SaveCasePicture(case_, results_, path); }

void CaseWindow::onExportReport() {
    QString name = QString::fromStdString(case_.person.name);
    if (name.isEmpty()) name = tr("Case");
    const QString folder = path_.isEmpty() ? DocumentsFolder() : QFileInfo(path_).absolutePath();
    QString path =
        AskForCasePath(this, CasePath::exportReport, QDir(folder).filePath(tr("%1 report.pdf").arg(name)));
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    const QString problem = exportReportTo(path);
    if (!problem.isEmpty()) ShowMessage(this, problem);
}

void CaseWindow::onPrint() {
    QPrinter printer;
    // Set before the dialog is made, so that the dialog starts from the report's page size.
    printer.setPageSize(QPageSize(ReportPageSize()));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    printReport(printer);
}

void CaseWindow::onSavePicture() {
    QString filter;
    QString name = QString::fromStdString(case_.person.name);
    if (name.isEmpty()) name = tr("Case");
    QString path = QFileDialog::getSaveFileName(
        this, tr("Save Picture"), QDir(SavePictureFolder()).filePath(tr("%1 profile.png").arg(name)),
        PictureFileFilters(), &filter);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) {
        // The dialog leaves the chosen filter's text in filter. In "PNG (*.png)" the star is at 5,
        // and mid(6, 4) gives ".png". The count of 4 is the dot and three letters, so this relies
        // on extensions of that length.
        const qsizetype star = filter.indexOf(QLatin1String("*."));
        if (star >= 0) path += filter.mid(star + 1, 4);
    }
    const QString problem = savePicture(path);
    if (!problem.isEmpty()) ShowMessage(this, problem);
}

QWidget *CaseWindow::buildFileButtons() {
    auto *buttons = new ButtonStrip(this);
    buttons->add(tr("Copy"), "copyButton", [this] { copyCase(); });
    buttons->add(tr("Save P&icture\u2026"), "savePictureButton", [this] { onSavePicture(); });
    buttons->add(tr("Export Report\u2026"), "exportButton", [this] { onExportReport(); });
    buttons->add(tr("Print\u2026"), "printButton", [this] { onPrint(); });
    recent_ = buttons->add(tr("Recent Cases"), "recentButton");
    auto *menu = new QMenu(recent_);
    recent_->setMenu(menu);
    // The menu is filled anew each time it opens, because any case window may have changed the
    // list since. The entries capture the path by copy, as the loop's reference is gone by the
    // time one is chosen.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        for (const QString &path : recentFiles())
            menu->addAction(QFileInfo(path).fileName(), this, [this, path] { open(path, this); });
        if (menu->isEmpty()) menu->addAction(tr("No cases yet"))->setEnabled(false);
    });
    buttons->addStretch();
    return buttons;
}

// A handler returns true when it has dealt with the item and false to leave it to the application.
// A cancelled dialog counts as dealt with, so the result of save or saveAs is not passed on.
void CaseWindow::addMenuHandlers() {
    addMenuHandler(menu_items::kSaveCase, [this] {
        save();
        return true;
    });
    addMenuHandler(menu_items::kSaveCaseAs, [this] {
        saveAs();
        return true;
    });
    addMenuHandler(menu_items::kExportReport, [this] {
        onExportReport();
        return true;
    });
    addMenuHandler(menu_items::kPrint, [this] {
        onPrint();
        return true;
    });
    // Selected text goes before the case: the whole case is copied when the focused control is
    // none of the three kinds below or has no selection.
    addMenuHandler(menu_items::kCopy, [this] {
        // A selection in a field or a sentence is the application's to copy.
        QWidget *focus = QApplication::focusWidget();
        if (auto *field = qobject_cast<QLineEdit *>(focus); field && field->hasSelectedText()) return false;
        if (auto *notes = qobject_cast<QPlainTextEdit *>(focus); notes && notes->textCursor().hasSelection())
            return false;
        // Unlike the fields above, a label's selection is put on the clipboard here, and the item
        // is reported as dealt with.
        if (auto *label = qobject_cast<QLabel *>(focus); label && label->hasSelectedText()) {
            QApplication::clipboard()->setText(label->selectedText());
            return true;
        }
        copyCase();
        return true;
    });
}

// An item given a handler in addMenuHandlers has to be named here as well for this window to
// switch it on.
void CaseWindow::enableMenuItems(MenuItemSwitches &items) {
    for (std::string_view item :
         {menu_items::kControl, menu_items::kDescription, menu_items::kAbout, menu_items::kSaveCase,
          menu_items::kSaveCaseAs, menu_items::kExportReport, menu_items::kPrint, menu_items::kCopy})
        items.setItemEnabled(item, true);
}

}  // namespace morvane
