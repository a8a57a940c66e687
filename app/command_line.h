// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <optional>

namespace morvane {

// Answers --help and --version (and -h, -v, --help-all) on standard output,
// without a display and before any window: the exit code to end with. Nothing
// when the command line asks for neither, and the program starts as usual;
// other options are Qt's to read, so they are no error here.
std::optional<int> AnswerInformationRequest(int &argc, char **argv);

// Says on standard error, in the desktop's language, that the program needs
// a graphical desktop: the exit code to end with.
int RefuseWithoutDisplay(int &argc, char **argv);

// The case files named on the command line, `morvane case.morvane`: every
// argument after the program's name that is no option. Qt has taken its own
// options out of the list by then.
QStringList CaseFilesToOpen(const QStringList &arguments);

}  // namespace morvane
