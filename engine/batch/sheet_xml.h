// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/batch/table_spool.h"
#include "engine/batch/xml_stream.h"

namespace morvane::batch {

// How a cell style shows a number: as it is, or as a date, a time or both.
enum class NumberLook : std::uint8_t { number, date, time, dateTime };

// What an .xlsx sheet's cells refer to elsewhere in the workbook.
struct SheetContext {
    std::vector<std::string> sharedStrings;
    std::vector<NumberLook> styles;  // by the cell's style index ("s")
    bool dates1904 = false;          // the workbook counts days from 1904, as old Mac Excel did
};

// The largest sheet Excel writes.
inline constexpr std::uint64_t kSheetMaxRows = 1048576;
inline constexpr std::uint64_t kSheetMaxColumns = 16384;

// Reads an .xlsx worksheet's XML (xl/worksheets/sheetN.xml) fed in pieces
// and spools its rows: the first row found is the header, rows the sheet
// leaves out come as blank rows, and a cell shows what Excel shows for it as
// far as this program needs: text, the number, TRUE or FALSE, an error such
// as #DIV/0!, a formula's cached value, and dates and times in ISO 8601
// ("2024-03-01", "13:30:00").
class SheetXmlReader : public XmlStream {
public:
    SheetXmlReader(const SheetContext &context, CsvSpoolWriter &out) : context_(context), out_(out) {}
    // The sheet's number of the row spooled first, the header's.
    std::uint64_t firstRow() const { return firstRow_; }

private:
    void start(std::string_view name, const char **attributes) override;
    void end(std::string_view name) override;
    void characters(std::string_view text) override;
    void startRow(const char **attributes);
    void startCell(const char **attributes);
    void endCell();

    const SheetContext &context_;
    CsvSpoolWriter &out_;
    std::uint64_t lastRow_ = 0;  // the sheet's row number of the last row spooled
    std::uint64_t firstRow_ = 1;
    bool inRow_ = false;
    std::uint64_t column_ = 0;   // the last cell's column in this row
    std::uint64_t spooled_ = 0;  // cells spooled in this row
    // The cell being read.
    bool inCell_ = false;
    std::uint64_t cellColumn_ = 0;
    std::string type_;
    NumberLook look_ = NumberLook::number;
    bool capturing_ = false;  // within <v>, or <t> of an inline string
    int phonetic_ = 0;        // within <rPh>: a reading aid, not the cell's text
    bool hasValue_ = false;
    std::string value_;
};

// A number of days since the workbook's epoch as Excel shows it with a date
// or time format, in ISO 8601.
std::string ExcelDateText(double serial, NumberLook look, bool dates1904);

}  // namespace morvane::batch
