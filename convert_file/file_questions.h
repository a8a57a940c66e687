// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace morvane {

// The file dialogs of File > Convert File…, behind a seam so that tests can
// answer them without a modal dialog blocking the run.

// The file to convert, starting in `folder`: CSV, a workbook or a statistics
// file, offered together and by kind. Empty when the user cancels.
QString AskForCsvFile(QWidget *parent, const QString &folder);

// Where the converted file goes, starting from `suggestedPath`, among the
// kinds that can be written; the suggested name's kind is chosen first.
// Choosing an existing file asks first whether to replace it. Empty when
// the user cancels.
QString AskForConvertedFile(QWidget *parent, const QString &suggestedPath);

using FileQuestion = std::function<QString(QWidget *parent, const QString &start)>;

// Tests answer the two questions instead; an empty function restores the dialog.
void SetCsvFileQuestion(FileQuestion question);
void SetConvertedFileQuestion(FileQuestion question);

}  // namespace morvane
