// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert_file/table_problem_text.h"

#include <QCoreApplication>

namespace morvane {
namespace {

QString FromStd(const std::string &text) { return QString::fromStdString(text); }

}  // namespace

QString TableProblemReason(const batch::TableProblem &problem, batch::TableFormat input) {
    using Kind = batch::TableProblem::Kind;
    const QString format = FromStd(std::string(batch::FormatName(input)));
    const QString detail = FromStd(problem.detail);
    switch (problem.kind) {
        case Kind::notWorkbook:
            // A free function has no tr(), so the context is spelled out in each call. It must
            // match the one in the translation files, or the English text is shown.
            return QCoreApplication::translate("morvane::TableProblems",
                                               "the file is not an .%1 workbook (a renamed file?): %2")
                .arg(format, detail);
        case Kind::passwordProtected:
            return QCoreApplication::translate("morvane::TableProblems",
                                               "the workbook is password-protected (or an old .xls file); "
                                               "save it as .xlsx without a password");
        case Kind::damaged:
            return QCoreApplication::translate("morvane::TableProblems", "the workbook is damaged: %1")
                .arg(detail);
        // Both values go into one arg() call, which fills the places in a single pass. With two
        // calls in a row, a missing sheet named 'Q%2' would get the list of sheets written into
        // its name.
        case Kind::noSheet:
            return QCoreApplication::translate("morvane::TableProblems",
                                               "the workbook has no sheet '%1'; its sheets: %2")
                .arg(detail, FromStd(problem.more));
        // Here more holds the size limit in megabytes as text, and detail is not shown.
        case Kind::sheetTooLarge:
            return QCoreApplication::translate("morvane::TableProblems",
                                               "the sheet is too large to read (more than %1 MB unpacked)")
                .arg(FromStd(problem.more));
        case Kind::notStatFile:
            return QCoreApplication::translate("morvane::TableProblems",
                                               "the file cannot be read as an .%1 file: %2")
                .arg(format, detail);
        case Kind::newerVersion:
            return QCoreApplication::translate("morvane::TableProblems",
                                               "the file is in a newer .%1 version than this program "
                                               "reads; save it in an older version")
                .arg(format);
        case Kind::writeFailed:
        case Kind::none:
            break;
    }
    return detail;
}

}  // namespace morvane
