// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <charconv>
#include <memory>

#include "engine/batch/output_cells.h"
#include "engine/batch/sheet_xml.h"
#include "engine/batch/stat_file.h"
#include "engine/batch/zip_writer.h"

namespace morvane::batch {
namespace {

// A workbook of one sheet, in the parts Office Open XML asks for and no more.
// The sheet is written here rather than through libxlsxwriter: that library
// formats every number with printf, allocates every cell, and compresses at
// zlib's default level with no way to ask for less, which made a million
// rows take several times longer than reading them.
constexpr std::string_view kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "<Override PartName=\"/xl/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
    "</Types>\n";

constexpr std::string_view kPackageRelations =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/></Relationships>\n";

constexpr std::string_view kWorkbook =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<bookViews><workbookView/></bookViews>"
    "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>\n";

constexpr std::string_view kWorkbookRelations =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/></Relationships>\n";

// Style 0 is Excel's default, style 1 the same font bold, for the header.
constexpr std::string_view kStyles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
    "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
    "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "</styleSheet>\n";

// Excel's limit on a cell's text, in characters.
constexpr std::size_t kCellMaxCharacters = 32767;

std::size_t Characters(std::string_view text) {
    std::size_t characters = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return characters;
}

// The sheet's XML, written as the rows come into a temporary file, which the
// zip then compresses: memory stays the same however many rows there are.
class SheetXml {
public:
    explicit SheetXml(std::FILE *file) : file_(file) {}

    void start(const std::vector<std::string> &header) {
        for (std::size_t k = 0; k < header.size(); ++k) letters_.push_back(ColumnLetters(k));
        text_ +=
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
            "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\">"
            "<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"
            "<selection pane=\"bottomLeft\"/></sheetView></sheetViews>"
            "<sheetFormatPr defaultRowHeight=\"15\"/>";
        if (!header.empty()) {
            text_ += "<cols>";
            for (std::size_t k = 0; k < header.size(); ++k) {
                const std::string number = std::to_string(k + 1);
                text_ += "<col min=\"" + number + "\" max=\"" + number + "\" width=\"" + WidthFor(header[k]) +
                         "\" customWidth=\"1\"/>";
            }
            text_ += "</cols>";
        }
        text_ += "<sheetData>";
        if (header.empty()) return;
        startRow();
        for (std::size_t k = 0; k < header.size(); ++k) textCell(k, header[k], true);
        text_ += "</row>";
    }

    // False when a text is longer than a cell holds.
    bool row(const std::vector<OutputCells::Cell> &cells) {
        startRow();
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const OutputCells::Cell &cell = cells[k];
            if (cell.kind == OutputCells::Kind::number) {
                reference(k);
                text_ += "\"><v>";
                char digits[32];
                const auto end = std::to_chars(digits, digits + sizeof digits, cell.number).ptr;
                text_.append(digits, end);
                text_ += "</v></c>";
            } else if (cell.kind == OutputCells::Kind::text) {
                if (cell.text.size() > kCellMaxCharacters && Characters(cell.text) > kCellMaxCharacters)
                    return false;
                textCell(k, cell.text, false);
            }
        }
        text_ += "</row>";
        if (text_.size() >= (std::size_t{1} << 16)) flush();
        return true;
    }

    bool finish() {
        text_ +=
            "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
            "footer=\"0.3\"/></worksheet>\n";
        flush();
        return !failed_ && std::fflush(file_) == 0;
    }

private:
    // Excel's width unit is a character of its default font; a header needs
    // its own length and a little room for the filter arrow.
    static std::string WidthFor(std::string_view name) {
        const double width = std::max(8.43, static_cast<double>(Characters(name)) + 2);
        char digits[32];
        const auto end =
            std::to_chars(digits, digits + sizeof digits, width, std::chars_format::fixed, 2).ptr;
        return std::string(digits, end);
    }

    static std::string ColumnLetters(std::size_t index) {
        std::string letters;
        for (std::size_t n = index + 1; n > 0; n = (n - 1) / 26)
            letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
        return letters;
    }

    void startRow() {
        ++row_;
        const auto end = std::to_chars(rowDigits_, rowDigits_ + sizeof rowDigits_, row_).ptr;
        rowLength_ = static_cast<std::size_t>(end - rowDigits_);
        text_ += "<row r=\"";
        text_.append(rowDigits_, rowLength_);
        text_ += "\">";
    }

    // `<c r="B7`, the cell's attributes left open.
    void reference(std::size_t column) {
        text_ += "<c r=\"";
        text_ += letters_[column];
        text_.append(rowDigits_, rowLength_);
    }

    void textCell(std::size_t column, std::string_view text, bool bold) {
        reference(column);
        text_ += bold ? "\" s=\"1\" t=\"inlineStr\"><is><t" : "\" t=\"inlineStr\"><is><t";
        // Only whitespace at either end is at risk of being trimmed; saying
        // so on every cell would make the sheet a fifth longer to pack.
        const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
        text_ +=
            !text.empty() && (space(text.front()) || space(text.back())) ? " xml:space=\"preserve\">" : ">";
        for (const char c : text) {
            if (c == '&') {
                text_ += "&amp;";
            } else if (c == '<') {
                text_ += "&lt;";
            } else if (c == '>') {
                text_ += "&gt;";
            } else if (c == '\r') {
                // A parser reads a bare CR as a line feed; the reference keeps it.
                text_ += "&#13;";
            } else if (static_cast<unsigned char>(c) >= 0x20 || c == '\n' || c == '\t') {
                text_ += c;
            }
            // Other control characters are no XML text at all; they are left out.
        }
        text_ += "</t></is></c>";
    }

    void flush() {
        if (!text_.empty() && std::fwrite(text_.data(), 1, text_.size(), file_) != text_.size())
            failed_ = true;
        text_.clear();
    }

    std::FILE *file_;
    std::string text_;
    std::vector<std::string> letters_;
    std::uint64_t row_ = 0;
    char rowDigits_[24] = {};
    std::size_t rowLength_ = 0;
    bool failed_ = false;
};

// The sheet's XML into `sheet`; false with the reason.
bool WriteSheet(std::FILE *converted, const OutputColumns &columns, std::FILE *sheet, std::string &failure) {
    SheetXml xml(sheet);
    std::vector<std::string> header;
    std::unique_ptr<OutputCells> cells;
    std::uint64_t rows = 0;
    const auto writeRow = [&](const SpoolRow &row) {
        if (!cells) {
            if (header.size() > kSheetMaxColumns) {
                failure = "more columns than an .xlsx sheet holds (16384)";
                return false;
            }
            cells = std::make_unique<OutputCells>(columns, header);
            xml.start(header);
            rows = 1;
        }
        if (rows >= kSheetMaxRows) {
            failure = "more rows than an .xlsx sheet holds (1048576)";
            return false;
        }
        if (!xml.row(cells->cells(row))) {
            failure = "a cell longer than an .xlsx cell holds (32767 characters)";
            return false;
        }
        ++rows;
        return true;
    };
    if (!ReadSpool(converted, columns.delimiter, header, writeRow, failure) || !failure.empty()) return false;
    // A header alone still makes a sheet with its header.
    if (!cells) {
        if (header.size() > kSheetMaxColumns) {
            failure = "more columns than an .xlsx sheet holds (16384)";
            return false;
        }
        xml.start(header);
    }
    if (!xml.finish()) {
        failure = "temporary file";
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<TableWriter> MakeXlsxWriter(const OutputColumns &columns) {
    return std::make_unique<ZipTableWriter>(
        columns, WriteSheet,
        std::vector<ZipPart>{{"[Content_Types].xml", kContentTypes},
                             {"_rels/.rels", kPackageRelations},
                             {"xl/workbook.xml", kWorkbook},
                             {"xl/_rels/workbook.xml.rels", kWorkbookRelations},
                             {"xl/styles.xml", kStyles}},
        "xl/worksheets/sheet1.xml");
}

}  // namespace morvane::batch
