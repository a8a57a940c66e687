// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace morvane {

// The dialogs the case window asks through, behind a seam so that tests can
// answer them without a modal dialog blocking the run.

enum class UnsavedAnswer { save, discard, cancel };

// "Save the changes to “C-0417”?" with Save, Don't Save and Cancel.
UnsavedAnswer AskAboutUnsavedChanges(QWidget *parent, const QString &caseName);

enum class CasePath { open, save, exportReport };

// A file to open, or where to save or export, starting from `start`; empty
// when the user cancels. Saving over a file asks first.
QString AskForCasePath(QWidget *parent, CasePath kind, const QString &start);

using UnsavedQuestion = std::function<UnsavedAnswer(QWidget *parent, const QString &caseName)>;
using CasePathQuestion = std::function<QString(QWidget *parent, CasePath kind, const QString &start)>;

// Tests answer instead; an empty function restores the dialog.
void SetUnsavedQuestion(UnsavedQuestion question);
void SetCasePathQuestion(CasePathQuestion question);

}  // namespace morvane
