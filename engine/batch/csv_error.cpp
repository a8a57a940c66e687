// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/csv_error.h"

namespace morvane::batch {
namespace {

std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kKiB = 1024;
    constexpr std::size_t kMiB = kKiB * kKiB;
    if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string CsvErrorMessage(const CsvError &error, std::size_t recordLimit) {
    std::string text = "line " + std::to_string(error.line) + ": ";
    switch (error.kind) {
        case CsvErrorKind::textAfterClosingQuote:
            return text +
                   "text follows the closing quote of a field (a quote inside a quoted field is written "
                   "\"\")";
        case CsvErrorKind::quoteInUnquotedField:
            return text +
                   "a quote inside a field that does not start with one (quote the whole field and write the "
                   "quote as \"\")";
        case CsvErrorKind::endsInsideQuotes:
            return text + "the file ends inside the quoted field that starts on this line";
        case CsvErrorKind::invalidUtf8:
            return text + "not UTF-8 text (save the file as UTF-8)";
        case CsvErrorKind::nulByte:
            return text + "a NUL byte: this is a binary file, not CSV text";
        case CsvErrorKind::recordTooLong:
            return text + "a record longer than " + SizeText(recordLimit) + ", the most read as one row";
    }
    return text + "unreadable";
}

}  // namespace morvane::batch
