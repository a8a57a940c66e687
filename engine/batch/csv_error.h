// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/marked_text.h"
#include "engine/wording.h"

namespace morvane::batch {

// Why a file cannot be read as CSV. Each names the line it was found on.
enum class CsvErrorKind {
    textAfterClosingQuote,  // "ab"c
    quoteInUnquotedField,   // ab"c
    endsInsideQuotes,
    invalidUtf8,
    nulByte,
    recordTooLong,
};

struct CsvError {
    CsvErrorKind kind = CsvErrorKind::endsInsideQuotes;
    std::uint64_t line = 0;  // 1-based, counting every line break, quoted ones too
};

// The longest record read, line breaks inside quotes included: far beyond any
// real row of scores, and small enough that a file without line breaks is
// refused quickly and in little memory.
inline constexpr std::size_t kDefaultRecordLimit = std::size_t{1} << 20;

// "line 12: the file ends inside a quoted field that starts on this line", in
// the wording's language; `recordLimit` is the limit the reader used, shown
// for recordTooLong.
std::string CsvErrorMessage(const CsvError &error, std::size_t recordLimit = kDefaultRecordLimit,
                            const Wording &wording = EnglishWording());

//: Why a file cannot be converted when it has no header at all.
inline constexpr MarkedText kEmptyFileProblem = MarkText("morvane::FileProblems", "the file is empty");

}  // namespace morvane::batch
