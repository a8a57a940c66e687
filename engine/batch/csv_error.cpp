// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/csv_error.h"

namespace morvane::batch {
namespace {

//: Where a problem with a file was found: %1 is the line number, %2 the problem.
constexpr MarkedText kOnLine = MarkText("morvane::FileProblems", "line %1: %2");
constexpr MarkedText kTextAfterQuote =
    MarkText("morvane::FileProblems",
             "text follows the closing quote of a field (a quote inside a quoted field is written \"\")");
constexpr MarkedText kQuoteInField =
    MarkText("morvane::FileProblems",
             "a quote inside a field that does not start with one (quote the whole field and write the quote "
             "as \"\")");
constexpr MarkedText kEndsInQuotes =
    MarkText("morvane::FileProblems", "the file ends inside the quoted field that starts on this line");
constexpr MarkedText kNotUtf8 = MarkText("morvane::FileProblems", "not UTF-8 text (save the file as UTF-8)");
constexpr MarkedText kNulByte =
    MarkText("morvane::FileProblems", "a NUL byte: this is a binary file, not CSV text");
//: %1 is a size, "1 MiB".
constexpr MarkedText kTooLong =
    MarkText("morvane::FileProblems", "a record longer than %1, the most read as one row");
constexpr MarkedText kUnreadable = MarkText("morvane::FileProblems", "unreadable");
constexpr MarkedText kMebibytes = MarkText("morvane::FileProblems", "%1 MiB");
constexpr MarkedText kKibibytes = MarkText("morvane::FileProblems", "%1 KiB");
constexpr MarkedText kBytes = MarkText("morvane::FileProblems", "%1 bytes");

std::string SizeText(std::size_t bytes, const Wording &wording) {
    constexpr std::size_t kKiB = 1024;
    constexpr std::size_t kMiB = kKiB * kKiB;
    if (bytes % kMiB == 0) return wording.compose(kMebibytes, {std::to_string(bytes / kMiB)});
    if (bytes % kKiB == 0) return wording.compose(kKibibytes, {std::to_string(bytes / kKiB)});
    return wording.compose(kBytes, {std::to_string(bytes)});
}

std::string Problem(const CsvError &error, std::size_t recordLimit, const Wording &wording) {
    switch (error.kind) {
        case CsvErrorKind::textAfterClosingQuote:
            return wording.text(kTextAfterQuote);
        case CsvErrorKind::quoteInUnquotedField:
            return wording.text(kQuoteInField);
        case CsvErrorKind::endsInsideQuotes:
            return wording.text(kEndsInQuotes);
        case CsvErrorKind::invalidUtf8:
            return wording.text(kNotUtf8);
        case CsvErrorKind::nulByte:
            return wording.text(kNulByte);
        case CsvErrorKind::recordTooLong:
            return wording.compose(kTooLong, {SizeText(recordLimit, wording)});
    }
    return wording.text(kUnreadable);
}

}  // namespace

std::string CsvErrorMessage(const CsvError &error, std::size_t recordLimit, const Wording &wording) {
    return wording.compose(kOnLine, {std::to_string(error.line), Problem(error, recordLimit, wording)});
}

}  // namespace morvane::batch
