// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

}  // namespace morvane
