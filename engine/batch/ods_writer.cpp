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

constexpr std::string_view kMimeType = "application/vnd.oasis.opendocument.spreadsheet";

constexpr std::string_view kManifest =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
    "manifest:version=\"1.2\">\n"
    " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
    "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>\n"
    " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
    " <manifest:file-entry manifest:full-path=\"settings.xml\" manifest:media-type=\"text/xml\"/>\n"
    "</manifest:manifest>\n";

constexpr std::string_view kSheetName = "Sheet1";

// LibreOffice keeps a frozen header as a view setting: the window split
// below the first row (split mode 2 is "frozen"), the cursor's pane below it.
constexpr std::string_view kSettings =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document-settings xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:config=\"urn:oasis:names:tc:opendocument:xmlns:config:1.0\" office:version=\"1.2\">"
    "<office:settings><config:config-item-set config:name=\"ooo:view-settings\">"
    "<config:config-item-map-indexed config:name=\"Views\"><config:config-item-map-entry>"
    "<config:config-item config:name=\"ViewId\" config:type=\"string\">view1</config:config-item>"
    "<config:config-item-map-named config:name=\"Tables\">"
    "<config:config-item-map-entry config:name=\"Sheet1\">"
    "<config:config-item config:name=\"HorizontalSplitMode\" config:type=\"short\">0</config:config-item>"
    "<config:config-item config:name=\"VerticalSplitMode\" config:type=\"short\">2</config:config-item>"
    "<config:config-item config:name=\"VerticalSplitPosition\" config:type=\"int\">1</config:config-item>"
    "<config:config-item config:name=\"ActiveSplitRange\" config:type=\"short\">2</config:config-item>"
    "<config:config-item config:name=\"PositionTop\" config:type=\"int\">0</config:config-item>"
    "<config:config-item config:name=\"PositionBottom\" config:type=\"int\">1</config:config-item>"
    "</config:config-item-map-entry></config:config-item-map-named>"
    "</config:config-item-map-entry></config:config-item-map-indexed>"
    "</config:config-item-set></office:settings></office:document-settings>\n";

// content.xml, written as the rows come into a temporary file, which the
// zip then compresses: memory stays the same however many rows there are.
class ContentXml {
public:
    explicit ContentXml(std::FILE *file) : file_(file) {}

    void start(const std::vector<std::string> &header) {
        text_ +=
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
            "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
            "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
            "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
            "office:version=\"1.2\"><office:automatic-styles>"
            "<style:style style:name=\"bold\" style:family=\"table-cell\">"
            "<style:text-properties fo:font-weight=\"bold\"/></style:style>";
        for (std::size_t k = 0; k < header.size(); ++k) {
            text_ += "<style:style style:name=\"co" + std::to_string(k + 1) +
                     "\" style:family=\"table-column\"><style:table-column-properties "
                     "style:column-width=\"" +
                     WidthFor(header[k]) + "\"/></style:style>";
        }
        text_ += "</office:automatic-styles><office:body><office:spreadsheet><table:table table:name=\"";
        text_ += kSheetName;
        text_ += "\">";
        for (std::size_t k = 0; k < header.size(); ++k)
            text_ += "<table:table-column table:style-name=\"co" + std::to_string(k + 1) + "\"/>";
        text_ += "<table:table-header-rows><table:table-row>";
        for (const std::string &name : header) {
            text_ += "<table:table-cell table:style-name=\"bold\" office:value-type=\"string\">";
            paragraphs(name);
            text_ += "</table:table-cell>";
        }
        if (header.empty()) text_ += "<table:table-cell/>";
        text_ += "</table:table-row></table:table-header-rows>";
    }

    void row(const std::vector<OutputCells::Cell> &cells) {
        text_ += "<table:table-row>";
        std::size_t empties = 0;
        bool any = false;
        for (const OutputCells::Cell &cell : cells) {
            if (cell.kind == OutputCells::Kind::empty) {
                ++empties;
                continue;
            }
            emptyCells(empties);
            empties = 0;
            any = true;
            if (cell.kind == OutputCells::Kind::number) {
                char digits[32];
                const auto end = std::to_chars(digits, digits + sizeof digits, cell.number).ptr;
                const std::string_view number(digits, static_cast<std::size_t>(end - digits));
                text_ += "<table:table-cell office:value-type=\"float\" office:value=\"";
                text_ += number;
                text_ += "\"><text:p>";
                text_ += number;
                text_ += "</text:p></table:table-cell>";
            } else {
                text_ += "<table:table-cell office:value-type=\"string\">";
                paragraphs(cell.text);
                text_ += "</table:table-cell>";
            }
        }
        // A row holds at least one cell; trailing empty ones are left out.
        if (!any) text_ += "<table:table-cell/>";
        text_ += "</table:table-row>";
        if (text_.size() >= (std::size_t{1} << 16)) flush();
    }

    bool finish() {
        text_ += "</table:table></office:spreadsheet></office:body></office:document-content>\n";
        flush();
        return !failed_ && std::fflush(file_) == 0;
    }

private:
    // Excel's default column is 8.43 characters wide, LibreOffice's 2.258 cm.
    static std::string WidthFor(std::string_view name) {
        std::size_t characters = 0;
        for (const char c : name)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
        const double centimetres = std::max(2.258, 0.2258 * (static_cast<double>(characters) + 2));
        char digits[32];
        const auto end =
            std::to_chars(digits, digits + sizeof digits, centimetres, std::chars_format::fixed, 3).ptr;
        return std::string(digits, end) + "cm";
    }

    void emptyCells(std::size_t count) {
        if (count == 1) text_ += "<table:table-cell/>";
        if (count > 1)
            text_ += "<table:table-cell table:number-columns-repeated=\"" + std::to_string(count) + "\"/>";
    }

    static bool IsWord(char c) { return c != ' ' && c != '\t' && c != '\n' && c != '\r'; }

    // A cell's text in ODF's terms: a paragraph per line, and the spaces a
    // reader would fold or trim (a leading or trailing one, a run) and tabs
    // as elements of their own.
    void paragraphs(std::string_view text) {
        text_ += "<text:p>";
        for (std::size_t k = 0; k < text.size(); ++k) {
            const char c = text[k];
            if (c == ' ') {
                std::size_t run = 1;
                while (k + run < text.size() && text[k + run] == ' ') ++run;
                const bool between =
                    run == 1 && k > 0 && k + 1 < text.size() && IsWord(text[k - 1]) && IsWord(text[k + 1]);
                if (between)
                    text_ += ' ';
                else
                    text_ += "<text:s text:c=\"" + std::to_string(run) + "\"/>";
                k += run - 1;
            } else if (c == '\n' || c == '\r') {
                if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
                text_ += "</text:p><text:p>";
            } else if (c == '\t') {
                text_ += "<text:tab/>";
            } else if (c == '&') {
                text_ += "&amp;";
            } else if (c == '<') {
                text_ += "&lt;";
            } else if (c == '>') {
                text_ += "&gt;";
            } else if (static_cast<unsigned char>(c) >= 0x20) {
                text_ += c;
            }
            // Other control characters are no XML text at all; they are left out.
        }
        text_ += "</text:p>";
    }

    void flush() {
        if (!text_.empty() && std::fwrite(text_.data(), 1, text_.size(), file_) != text_.size())
            failed_ = true;
        text_.clear();
    }

    std::FILE *file_;
    std::string text_;
    bool failed_ = false;
};

// The sheet's XML into `content`; false with the reason.
bool WriteContent(std::FILE *converted, const OutputColumns &columns, std::FILE *content,
                  std::string &failure) {
    ContentXml xml(content);
    std::vector<std::string> header;
    std::unique_ptr<OutputCells> cells;
    std::uint64_t rows = 0;
    const auto writeRow = [&](const SpoolRow &row) {
        if (!cells) {
            cells = std::make_unique<OutputCells>(columns, header);
            xml.start(header);
            rows = 1;
        }
        // The program's own reader, and LibreOffice before 7.4, stop there.
        if (rows >= kSheetMaxRows) {
            failure = "more rows than an .ods sheet holds (1048576)";
            return false;
        }
        xml.row(cells->cells(row));
        ++rows;
        return true;
    };
    if (!ReadSpool(converted, columns.delimiter, header, writeRow, failure) || !failure.empty()) return false;
    if (!cells) xml.start(header);
    if (!xml.finish()) {
        failure = "temporary file";
        return false;
    }
    return true;
}

}  // namespace

// The format asks for the media type first and stored as it is, so that a
// program can tell the file by its first bytes.
std::unique_ptr<TableWriter> MakeOdsWriter(const OutputColumns &columns) {
    return std::make_unique<ZipTableWriter>(columns, WriteContent,
                                            std::vector<ZipPart>{{"mimetype", kMimeType, nullptr, true},
                                                                 {"META-INF/manifest.xml", kManifest},
                                                                 {"settings.xml", kSettings}},
                                            "content.xml");
}

}  // namespace morvane::batch
