// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert_file/file_questions.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStringList>
#include <array>

#include "engine/batch/table_format.h"

namespace morvane {
namespace {

using batch::TableFormat;

// Asks for the file to convert and for the place to save the result, through Qt's file dialogs or
// through a replacement function. Each question first looks at its own process-wide function and
// opens a dialog only when that is empty. Both dialogs build their filters from one table of file
// kinds, and the save dialog also takes its default suffix from the chosen filter's text.
FileQuestion &CsvFileQuestion() {
    static FileQuestion question;
    return question;
}

FileQuestion &ConvertedFileQuestion() {
    static FileQuestion question;
    return question;
}

// Must match the context spelled out in each QT_TRANSLATE_NOOP below, or the lookup finds no
// translation.
constexpr char kContext[] = "morvane::FileQuestions";

QString Translate(const char *marked) { return QCoreApplication::translate(kContext, marked); }

// One filter for each kind of file, as the file dialogs list them; the
// first format named is the one a name without its extension is given.
struct FileKind {
    TableFormat format;
    // Marked for translation but stored in English; it is translated at each use, so the table can
    // be built once whatever the language.
    const char *filter;
};

const std::array<FileKind, 5> &FileKinds() {
    static const std::array<FileKind, 5> kinds{{
        {TableFormat::csv, QT_TRANSLATE_NOOP("morvane::FileQuestions", "CSV files (*.csv *.txt *.tsv)")},
        {TableFormat::xlsx, QT_TRANSLATE_NOOP("morvane::FileQuestions", "Excel workbooks (*.xlsx)")},
        {TableFormat::ods, QT_TRANSLATE_NOOP("morvane::FileQuestions", "OpenDocument spreadsheets (*.ods)")},
        {TableFormat::sav, QT_TRANSLATE_NOOP("morvane::FileQuestions", "SPSS data files (*.sav *.zsav)")},
        {TableFormat::dta, QT_TRANSLATE_NOOP("morvane::FileQuestions", "Stata data files (*.dta)")},
    }};
    return kinds;
}

QString AllFiles() { return Translate(QT_TRANSLATE_NOOP("morvane::FileQuestions", "All files (*)")); }

// The filter for all score files comes first, so the dialog opens with it, then one for each kind,
// and all files last. Two semicolons are the separator getOpenFileName() expects.
QString OpenFilters() {
    QStringList filters{Translate(QT_TRANSLATE_NOOP(
        "morvane::FileQuestions", "Score files (*.csv *.tsv *.txt *.xlsx *.ods *.sav *.zsav *.dta)"))};
    for (const FileKind &kind : FileKinds()) filters << Translate(kind.filter);
    filters << AllFiles();
    return filters.join(QStringLiteral(";;"));
}

// The suffix a filter's files end in, "xlsx".
QString FirstSuffix(const QString &filter) {
    // In "CSV files (*.csv *.txt *.tsv)" the star is at 11 and the next space at 16, so the three
    // characters from 13 on give "csv". Searching from the star skips the spaces in the
    // description. A filter such as "All files (*)" has no "*." and gives an empty suffix, so a
    // translation must keep the patterns.
    const qsizetype star = filter.indexOf(QStringLiteral("*."));
    if (star < 0) return {};
    const qsizetype end = filter.indexOf(QRegularExpression(QStringLiteral("[ )]")), star);
    return filter.mid(star + 2, end < 0 ? -1 : end - star - 2);
}

}  // namespace

QString AskForCsvFile(QWidget *parent, const QString &folder) {
    if (CsvFileQuestion()) return CsvFileQuestion()(parent, folder);
    return QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("morvane::FileQuestions", "Choose a File to Convert"), folder,
        OpenFilters());
}

QString AskForConvertedFile(QWidget *parent, const QString &suggestedPath) {
    if (ConvertedFileQuestion()) return ConvertedFileQuestion()(parent, suggestedPath);
    // A suggested name with an extension that is not recognised is treated as CSV.
    const TableFormat suggested =
        batch::FormatOfPath(QFile::encodeName(suggestedPath).toStdString()).value_or(TableFormat::csv);
    QStringList filters;
    QString selected;
    for (const FileKind &kind : FileKinds()) {
        filters << Translate(kind.filter);
        // Both SPSS formats share one filter, listed under sav, so a suggested .zsav name has to
        // be matched to it separately.
        const bool sameKind =
            kind.format == suggested || (kind.format == TableFormat::sav && suggested == TableFormat::zsav);
        if (sameKind) selected = filters.last();
    }
    QFileDialog dialog(parent,
                       QCoreApplication::translate("morvane::FileQuestions", "Save the Converted File"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // There is no filter for all files here, unlike in the open dialog: every choice has to supply
    // a suffix.
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(selected);
    dialog.selectFile(suggestedPath);
    // A name typed without its extension gets the chosen kind's, which then
    // decides the format written.
    dialog.setDefaultSuffix(FirstSuffix(selected));
    // Keeps the suffix in step with the filter: after a switch to Stata, a typed "scores" comes
    // back as "scores.dta".
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &filter) { dialog.setDefaultSuffix(FirstSuffix(filter)); });
    // The dialog asks before replacing a file, unless told not to.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

// The function is kept for the whole process and without a lock, so it should be set before the
// question is asked, on the same thread.
void SetCsvFileQuestion(FileQuestion question) { CsvFileQuestion() = std::move(question); }

void SetConvertedFileQuestion(FileQuestion question) { ConvertedFileQuestion() = std::move(question); }

}  // namespace morvane
