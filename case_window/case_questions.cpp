// SPDX-License-Identifier: GPL-3.0-or-later
#include "case_window/case_questions.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace morvane {
namespace {

UnsavedQuestion &unsavedQuestion() {
    static UnsavedQuestion question;
    return question;
}

// Returned by reference, so that the setter and AskForCasePath work on the same object. It starts
// empty, which means the dialog is shown.
CasePathQuestion &pathQuestion() {
    static CasePathQuestion question;
    return question;
}

}  // namespace

UnsavedAnswer AskAboutUnsavedChanges(QWidget *parent, const QString &caseName) {
    if (unsavedQuestion()) return unsavedQuestion()(parent, caseName);
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setText(
        QCoreApplication::translate("morvane::CaseWindow", "Save the changes to the case \u201c%1\u201d?")
            .arg(caseName));
    box.setInformativeText(
        QCoreApplication::translate("morvane::CaseWindow", "Without saving, the changes are lost."));
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Save:
            return UnsavedAnswer::save;
        case QMessageBox::Discard:
            return UnsavedAnswer::discard;
        // Escape or closing the box counts as Cancel, so leaving without a choice discards
        // nothing.
        default:
            return UnsavedAnswer::cancel;
    }
}

QString AskForCasePath(QWidget *parent, CasePath kind, const QString &start) {
    if (pathQuestion()) return pathQuestion()(parent, kind, start);
    // Free functions have no tr() of their own, so the translation context is named in full.
    const QString cases = QCoreApplication::translate("morvane::CaseWindow", "Morvane cases (*.morvane)");
    switch (kind) {
        case CasePath::open:
            return QFileDialog::getOpenFileName(
                parent, QCoreApplication::translate("morvane::CaseWindow", "Open Case"), start, cases);
        case CasePath::save:
            return QFileDialog::getSaveFileName(
                parent, QCoreApplication::translate("morvane::CaseWindow", "Save Case"), start, cases);
        case CasePath::exportReport:
            return QFileDialog::getSaveFileName(
                parent, QCoreApplication::translate("morvane::CaseWindow", "Export Report"), start,
                QCoreApplication::translate("morvane::CaseWindow", "PDF (*.pdf)"));
    }
    // Reached only by a value outside the enum; the caller sees the same empty text as after a
    // cancel.
    return {};
}

void SetUnsavedQuestion(UnsavedQuestion question) { unsavedQuestion() = std::move(question); }
void SetCasePathQuestion(CasePathQuestion question) { pathQuestion() = std::move(question); }

}  // namespace morvane
