// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/case/case.h"

namespace morvane {

// The .morvane file: JSON that begins {"format": "morvane-case", "version": 1}.
inline constexpr int kCaseFormatVersion = 1;

enum class CaseFileProblem {
    cannotRead,    // the file could not be opened or read
    cannotWrite,   // nor written; the old file is untouched
    damaged,       // not JSON, or cut short
    notACase,      // JSON, but not a Morvane case
    newerVersion,  // saved by a later Morvane in a format this one does not know
    missingField,
    wrongType,
    badValue,
};

struct CaseFileError {
    CaseFileProblem problem;
    std::string where;   // "test 3", "settings"; empty for the whole file
    std::string detail;  // the field, the value or the system's reason

    friend bool operator==(const CaseFileError &, const CaseFileError &) = default;
};

// What went wrong, in one English sentence without the file's name:
// "test 3 has no \"score\"".
std::string CaseFileMessage(const CaseFileError &error);

// A case from the text of a file; any fault refuses the whole file, so that
// nothing is ever opened half-way.
std::variant<Case, CaseFileError> ReadCase(std::string_view text);
std::variant<Case, CaseFileError> ReadCaseFile(const std::filesystem::path &path);

// The file's text: two-space indented, keys in a fixed order, a final
// newline, so that a saved case compares well line by line.
std::string WriteCase(const Case &theCase);

// Saves atomically (see WriteFileAtomically): the old file or the new one.
std::optional<CaseFileError> WriteCaseFile(const std::filesystem::path &path, const Case &theCase);

}  // namespace morvane
