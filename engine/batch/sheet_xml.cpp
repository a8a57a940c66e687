// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/sheet_xml.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/batch/csv_error.h"

namespace morvane::batch {
namespace {

// Days since 1970-01-01 to a civil date: Howard Hinnant's days_from_civil
// inverse ("chrono-Compatible Low-Level Date Algorithms", 2013).
void CivilFromDays(std::int64_t days, std::int64_t &year, unsigned &month, unsigned &day) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shifted = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    month = shifted < 10 ? shifted + 3 : shifted - 9;
    year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
}

// A cell reference's column ("BC12" is 55), 0 when it has none.
std::uint64_t ColumnOf(const char *reference) {
    std::uint64_t column = 0;
    for (; *reference >= 'A' && *reference <= 'Z'; ++reference) {
        column = column * 26 + static_cast<std::uint64_t>(*reference - 'A' + 1);
        if (column > kSheetMaxColumns) return kSheetMaxColumns + 1;
    }
    return column;
}

std::uint64_t Whole(const char *text) {
    std::uint64_t value = 0;
    const char *end = text + std::char_traits<char>::length(text);
    const auto result = std::from_chars(text, end, value);
    return result.ec == std::errc() ? value : 0;
}

}  // namespace

std::string ExcelDateText(double serial, NumberLook look, bool dates1904) {
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466) return {};  // Excel's own range
    auto seconds = static_cast<std::int64_t>(std::llround(serial * 86400.0));
    std::int64_t days = seconds / 86400;
    seconds %= 86400;
    char text[40];
    if (!dates1904 && days == 60) {
        // Excel keeps Lotus 1-2-3's 29 February 1900, a day that never was.
        std::snprintf(text, sizeof text, "1900-02-29");
    } else {
        // Day 25569 is 1970-01-01; before the false leap day, Excel's days
        // are one later than the calendar's.
        const std::int64_t fromUnix = dates1904 ? days - 24107 : days - (days < 60 ? 25568 : 25569);
        std::int64_t year = 0;
        unsigned month = 0;
        unsigned day = 0;
        CivilFromDays(fromUnix, year, month, day);
        std::snprintf(text, sizeof text, "%04lld-%02u-%02u", static_cast<long long>(year), month, day);
    }
    char time[16];
    std::snprintf(time, sizeof time, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    switch (look) {
        case NumberLook::time:
            return time;
        case NumberLook::dateTime:
            return std::string(text) + ' ' + time;
        default:
            return text;
    }
}

void SheetXmlReader::start(std::string_view name, const char **attributes) {
    if (name == "row") {
        startRow(attributes);
    } else if (name == "c" && inRow_) {
        startCell(attributes);
    } else if (inCell_ && name == "v") {
        capturing_ = true;
        hasValue_ = true;
        value_.clear();
    } else if (inCell_ && name == "rPh") {
        ++phonetic_;
    } else if (inCell_ && name == "t" && phonetic_ == 0) {
        capturing_ = true;
        hasValue_ = true;
    }
}

void SheetXmlReader::startRow(const char **attributes) {
    if (inRow_) return stop("a row inside a row");
    const char *number = Attribute(attributes, "r");
    const std::uint64_t row = number != nullptr ? Whole(number) : lastRow_ + 1;
    if (row == 0 || row > kSheetMaxRows || row <= lastRow_)
        return stop("row " + std::to_string(row) + " out of order");
    // Rows Excel leaves out are blank; before the header there is nothing
    // to keep them for.
    if (lastRow_ != 0)
        for (std::uint64_t blank = lastRow_ + 1; blank < row; ++blank) out_.endRow();
    else
        firstRow_ = row;
    lastRow_ = row;
    inRow_ = true;
    column_ = 0;
    spooled_ = 0;
}

void SheetXmlReader::startCell(const char **attributes) {
    const char *reference = Attribute(attributes, "r");
    cellColumn_ = reference != nullptr ? ColumnOf(reference) : column_ + 1;
    if (cellColumn_ == 0) cellColumn_ = column_ + 1;
    if (cellColumn_ <= column_ || cellColumn_ > kSheetMaxColumns)
        return stop("row " + std::to_string(lastRow_) + ": a cell out of order");
    const char *type = Attribute(attributes, "t");
    type_ = type != nullptr ? type : "n";
    look_ = NumberLook::number;
    if (const char *style = Attribute(attributes, "s")) {
        const std::uint64_t index = Whole(style);
        if (index < context_.styles.size()) look_ = context_.styles[index];
    }
    inCell_ = true;
    hasValue_ = false;
    phonetic_ = 0;
    value_.clear();
}

void SheetXmlReader::characters(std::string_view text) {
    if (!capturing_) return;
    if (value_.size() + text.size() > kDefaultRecordLimit)
        return stop("row " + std::to_string(lastRow_) + ": a cell longer than " +
                    std::to_string(kDefaultRecordLimit >> 20) + " MB");
    value_.append(text);
}

void SheetXmlReader::end(std::string_view name) {
    if (name == "v" || name == "t") {
        capturing_ = false;
    } else if (name == "rPh") {
        if (phonetic_ > 0) --phonetic_;
    } else if (name == "c" && inCell_) {
        endCell();
    } else if (name == "row" && inRow_) {
        out_.endRow();
        inRow_ = false;
        if (out_.failed()) stop("temporary file");
    }
}

void SheetXmlReader::endCell() {
    inCell_ = false;
    const std::uint64_t column = cellColumn_;
    column_ = column;
    if (!hasValue_) return;
    // Empty cells are written only once a cell with a value follows them:
    // Excel keeps formatted empty cells, and those after a row's last value
    // would make it longer than the header.
    const auto write = [this, column](const auto &put) {
        for (; spooled_ + 1 < column; ++spooled_) out_.empty();
        ++spooled_;
        put();
    };
    if (type_ == "s") {
        const std::uint64_t index = Whole(value_.c_str());
        if (value_.empty() || index >= context_.sharedStrings.size())
            return stop("row " + std::to_string(lastRow_) + ": a shared string that is not there");
        if (context_.sharedStrings[index].empty()) return;
        return write([&] { out_.text(context_.sharedStrings[index]); });
    }
    if (value_.empty()) return;
    if (type_ == "b") return write([&] { out_.text(value_ == "1" ? "TRUE" : "FALSE"); });
    if (type_ == "str" || type_ == "inlineStr" || type_ == "e" || type_ == "d")
        return write([&] { out_.text(value_); });
    double number = 0;
    const char *last = value_.data() + value_.size();
    const auto [end, error] = std::from_chars(value_.data(), last, number);
    if (error != std::errc() || end != last) return write([&] { out_.text(value_); });
    if (look_ != NumberLook::number) {
        const std::string shown = ExcelDateText(number, look_, context_.dates1904);
        if (!shown.empty()) return write([&] { out_.text(shown); });
    }
    write([&] { out_.number(number); });
}

}  // namespace morvane::batch
