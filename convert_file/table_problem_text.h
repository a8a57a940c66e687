// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "engine/batch/table_format.h"

namespace morvane {

// Why a spreadsheet or statistics file cannot be read, in the words
// morvane-convert uses after the file's name, in the desktop's language;
// for a file that cannot be written, the system's reason.
QString TableProblemReason(const batch::TableProblem &problem, batch::TableFormat input);

}  // namespace morvane
