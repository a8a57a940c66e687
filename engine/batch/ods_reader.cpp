// SPDX-License-Identifier: GPL-3.0-or-later
// OpenDocument spreadsheets (.ods): every sheet is in content.xml, one
// <table:table> each, with repeated rows and cells counted rather than
// written out, so that a sheet's trailing emptiness is a single element.
#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/batch/csv_error.h"
#include "engine/batch/sheet_xml.h"
#include "engine/batch/xlsx_reader.h"
#include "engine/batch/zip_parts.h"

namespace morvane::batch {
namespace {

struct OdsCell {
    enum class Kind { empty, number, text } kind = Kind::empty;
    double number = 0;
    std::string text;
};

std::uint64_t Repeats(const char *text) {
    if (text == nullptr) return 1;
    return std::max<std::uint64_t>(1, std::strtoull(text, nullptr, 10));
}

// "PT13H30M05S" as "13:30:05".
std::string TimeText(std::string_view duration) {
    long parts[3] = {0, 0, 0};
    int part = -1;
    long value = 0;
    for (const char c : duration) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            if (value > 1000000) return std::string(duration);
        } else if (c == 'H' || c == 'M' || c == 'S') {
            part = c == 'H' ? 0 : c == 'M' ? 1 : 2;
            parts[part] = value;
            value = 0;
        } else if (c == '.') {
            break;  // fractions of a second are not shown
        }
    }
    if (part < 0) return std::string(duration);
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", parts[0], parts[1], parts[2]);
    return text;
}

class OdsContent : public XmlStream {
public:
    OdsContent(const std::string &sheet, CsvSpoolWriter &out) : sheet_(sheet), out_(out) {
        wantedNumber_ = sheet.empty() ? 1
                        : sheet.size() < 6 && sheet.find_first_not_of("0123456789") == std::string::npos
                            ? std::strtoull(sheet.c_str(), nullptr, 10)
                            : 0;
    }
    std::vector<std::string> names;
    bool found = false;
    std::uint64_t rowsAbove = 0;  // empty rows above the header

private:
    void start(std::string_view name, const char **attributes) override {
        if (name == "table" && depth_ == 0) {
            const char *tableName = Attribute(attributes, "name");
            names.emplace_back(tableName ? tableName : "");
            reading_ = !found && (names.back() == sheet_ || names.size() == wantedNumber_);
            found = found || reading_;
            depth_ = 1;
            return;
        }
        if (depth_ > 0) ++depth_;
        if (!reading_) return;
        if (name == "table-row") {
            row_.clear();
            rowRepeats_ = Repeats(Attribute(attributes, "number-rows-repeated"));
        } else if (name == "table-cell" || name == "covered-table-cell") {
            startCell(attributes);
        } else if (name == "annotation") {
            ++annotation_;
        } else if (inCell_ && annotation_ == 0) {
            if (name == "p" && paragraphs_++ > 0) append("\n");
            if (name == "s")
                append(std::string(std::min<std::uint64_t>(Repeats(Attribute(attributes, "c")), 1000), ' '));
            if (name == "tab") append("\t");
            if (name == "line-break") append("\n");
            if (name == "p") inParagraph_ = true;
        }
    }

    void startCell(const char **attributes) {
        cellRepeats_ = Repeats(Attribute(attributes, "number-columns-repeated"));
        cell_ = {};
        inCell_ = true;
        paragraphs_ = 0;
        const char *type = Attribute(attributes, "value-type");
        const std::string_view kind = type != nullptr ? type : "";
        textFromParagraphs_ = false;
        if (kind == "float" || kind == "percentage" || kind == "currency") {
            const char *value = Attribute(attributes, "value");
            if (value != nullptr) {
                const char *last = value + std::char_traits<char>::length(value);
                if (std::from_chars(value, last, cell_.number).ec == std::errc())
                    cell_.kind = OdsCell::Kind::number;
            }
        } else if (kind == "date") {
            const char *value = Attribute(attributes, "date-value");
            std::string text = value != nullptr ? value : "";
            if (text.size() > 10 && text.compare(10, std::string::npos, "T00:00:00") == 0) text.resize(10);
            std::replace(text.begin(), text.end(), 'T', ' ');
            cell_ = {OdsCell::Kind::text, 0, text};
        } else if (kind == "time") {
            const char *value = Attribute(attributes, "time-value");
            cell_ = {OdsCell::Kind::text, 0, TimeText(value != nullptr ? value : "")};
        } else if (kind == "boolean") {
            const char *value = Attribute(attributes, "boolean-value");
            cell_ = {OdsCell::Kind::text, 0,
                     value != nullptr && std::string_view(value) == "true" ? "TRUE" : "FALSE"};
        } else if (!kind.empty()) {
            cell_.kind = OdsCell::Kind::text;
            textFromParagraphs_ = true;
        }
    }

    void append(std::string_view text) {
        if (!textFromParagraphs_) return;
        if (cell_.text.size() + text.size() > kDefaultRecordLimit) return stop("a cell longer than 1 MB");
        cell_.text.append(text);
    }

    void end(std::string_view name) override {
        if (depth_ > 0 && --depth_ == 0) {
            reading_ = false;
            return;
        }
        if (!reading_) return;
        if (name == "annotation" && annotation_ > 0) {
            --annotation_;
        } else if (name == "p") {
            inParagraph_ = false;
        } else if ((name == "table-cell" || name == "covered-table-cell") && inCell_) {
            inCell_ = false;
            if (cell_.kind == OdsCell::Kind::empty) {
                emptyCells_ += cellRepeats_;
                return;
            }
            if (row_.size() + emptyCells_ + cellRepeats_ > kSheetMaxColumns)
                return stop("a row wider than a sheet");
            row_.insert(row_.end(), emptyCells_, OdsCell{});
            row_.insert(row_.end(), cellRepeats_, cell_);
            emptyCells_ = 0;
        } else if (name == "table-row") {
            endRow();
        }
    }

    void endRow() {
        emptyCells_ = 0;
        if (row_.empty()) {
            (started_ ? blankRows_ : rowsAbove) += rowRepeats_;
            return;
        }
        if (rows_ + blankRows_ + rowRepeats_ > kSheetMaxRows) return stop("more rows than a sheet holds");
        for (; blankRows_ > 0; --blankRows_, ++rows_) out_.endRow();
        for (std::uint64_t k = 0; k < rowRepeats_; ++k, ++rows_) {
            for (const OdsCell &cell : row_) {
                if (cell.kind == OdsCell::Kind::number)
                    out_.number(cell.number);
                else if (cell.kind == OdsCell::Kind::text)
                    out_.text(cell.text);
                else
                    out_.empty();
            }
            out_.endRow();
        }
        started_ = true;
        if (out_.failed()) stop("temporary file");
    }

    void characters(std::string_view text) override {
        if (reading_ && inCell_ && inParagraph_ && annotation_ == 0) append(text);
    }

    std::string sheet_;
    CsvSpoolWriter &out_;
    std::uint64_t wantedNumber_ = 0;
    int depth_ = 0;  // within a table: its elements' depth
    bool reading_ = false;
    std::vector<OdsCell> row_;
    std::uint64_t rowRepeats_ = 1;
    std::uint64_t emptyCells_ = 0;
    std::uint64_t blankRows_ = 0;  // held back: trailing blank rows are not rows
    std::uint64_t rows_ = 0;
    bool started_ = false;
    bool inCell_ = false;
    OdsCell cell_;
    std::uint64_t cellRepeats_ = 1;
    bool textFromParagraphs_ = false;
    bool inParagraph_ = false;
    int paragraphs_ = 0;
    int annotation_ = 0;
};

}  // namespace

bool ReadOds(const std::string &path, const std::string &sheet, std::FILE *spool, TableMeta &meta,
             TableProblem &problem, const WorkbookLimits &limits, ReadProgress *progress) {
    ZipParts zip;
    if (!zip.open(path, problem)) return false;
    if (!zip.has("content.xml")) {
        problem = {TableProblem::Kind::notWorkbook, "no content.xml", {}};
        return false;
    }
    CsvSpoolWriter out(spool);
    OdsContent content(sheet, out);
    const auto feed = [&content](std::string_view piece) { return content.feed(piece, false); };
    if (!zip.stream("content.xml", limits.sheetBytes, TableProblem::Kind::sheetTooLarge, feed, problem,
                    progress) ||
        !content.feed({}, true)) {
        if (!problem) problem = {TableProblem::Kind::damaged, "content.xml: " + content.problem(), {}};
        return false;
    }
    if (!content.found) {
        std::string list;
        for (const std::string &name : content.names) list += (list.empty() ? "'" : ", '") + name + "'";
        problem = {TableProblem::Kind::noSheet, sheet, list};
        return false;
    }
    if (!out.finish()) {
        problem = {TableProblem::Kind::writeFailed, "temporary file", {}};
        return false;
    }
    meta = {};
    meta.headerRow = content.rowsAbove + 1;
    meta.sheets = std::move(content.names);
    return true;
}

}  // namespace morvane::batch
