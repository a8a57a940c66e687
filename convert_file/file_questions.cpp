// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert_file/file_questions.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace morvane {
namespace {

FileQuestion &CsvFileQuestion() {
    static FileQuestion question;
    return question;
}

FileQuestion &ConvertedFileQuestion() {
    static FileQuestion question;
    return question;
}

QString CsvFilters() {
    return QCoreApplication::translate("morvane::FileQuestions",
                                       "CSV files (*.csv *.txt *.tsv);;All files (*)");
}

}  // namespace

QString AskForCsvFile(QWidget *parent, const QString &folder) {
    if (CsvFileQuestion()) return CsvFileQuestion()(parent, folder);
    return QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("morvane::FileQuestions", "Choose a File to Convert"), folder,
        CsvFilters());
}

QString AskForConvertedFile(QWidget *parent, const QString &suggestedPath) {
    if (ConvertedFileQuestion()) return ConvertedFileQuestion()(parent, suggestedPath);
    // The dialog asks before replacing a file, unless told not to.
    return QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("morvane::FileQuestions", "Save the Converted File"),
        suggestedPath, CsvFilters());
}

void SetCsvFileQuestion(FileQuestion question) { CsvFileQuestion() = std::move(question); }

void SetConvertedFileQuestion(FileQuestion question) { ConvertedFileQuestion() = std::move(question); }

}  // namespace morvane
