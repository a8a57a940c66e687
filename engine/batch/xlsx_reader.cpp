// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/xlsx_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/batch/sheet_xml.h"
#include "engine/batch/zip_parts.h"

namespace morvane::batch {
namespace {

// Turns one sheet of an xlsx workbook into CSV spool rows by streaming the zip's XML parts through
// small event handlers. The workbook part gives the sheet names and relation ids, and the
// relations part turns the chosen sheet's id into a part path. Styles and shared strings, where
// present, are loaded into a context before the sheet itself is streamed, since its cells refer to
// both by index. The first failure ends the reading with a problem filled in.
struct SheetEntry {
    std::string name;
    std::string relation;
};

// xl/workbook.xml: the sheets in their tab order, and the date system.
class WorkbookXml : public XmlStream {
public:
    std::vector<SheetEntry> sheets;
    bool dates1904 = false;

private:
    void start(std::string_view name, const char **attributes) override {
        if (name == "sheet") {
            const char *sheetName = Attribute(attributes, "name");
            const char *relation = Attribute(attributes, "id");
            // A sheet lacking an attribute still gets an entry, so that positions in this list
            // stay the tab positions a sheet number is matched against.
            sheets.push_back({sheetName ? sheetName : "", relation ? relation : ""});
        } else if (name == "workbookPr") {
            const char *flag = Attribute(attributes, "date1904");
            dates1904 =
                flag != nullptr && (std::string_view(flag) == "1" || std::string_view(flag) == "true");
        }
    }
    void end(std::string_view) override {}
    void characters(std::string_view) override {}
};

// xl/_rels/workbook.xml.rels: which part each sheet is.
class RelationsXml : public XmlStream {
public:
    std::vector<std::pair<std::string, std::string>> targets;

private:
    void start(std::string_view name, const char **attributes) override {
        if (name != "Relationship") return;
        const char *id = Attribute(attributes, "Id");
        const char *target = Attribute(attributes, "Target");
        if (id != nullptr && target != nullptr) targets.emplace_back(id, target);
    }
    void end(std::string_view) override {}
    void characters(std::string_view) override {}
};

// Excel's built-in formats 14 to 22 and 45 to 47 are its dates and times.
NumberLook BuiltInLook(std::uint64_t id) {
    if (id >= 14 && id <= 17) return NumberLook::date;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47)) return NumberLook::time;
    if (id == 22) return NumberLook::dateTime;
    return NumberLook::number;
}

// A custom format shows a date when it has a day or year code, a time when
// it has an hour or second code; quoted text, [colours] and escaped letters
// aside. "m" alone is a month or a minute, and decides nothing.
NumberLook CustomLook(std::string_view code) {
    bool date = false;
    bool time = false;
    for (std::size_t k = 0; k < code.size(); ++k) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(code[k])));
        if (c == '"') {
            // Leaves k on the closing quote, which the loop then steps past; an unclosed quote
            // runs to the end of the code. So the d and y in 0" days" don't make it a date.
            k = std::min(code.find('"', k + 1), code.size());
        } else if (c == '\\' || c == '_' || c == '*') {
            // Each of these takes the next character as a literal, a width or a fill, so that
            // character is no code either.
            ++k;
        } else if (c == '[') {
            const std::size_t close = std::min(code.find(']', k), code.size());
            const std::string_view inside = code.substr(k + 1, close - k - 1);
            // Bracketed hours, minutes or seconds are elapsed time, so [mm] counts as a time
            // although a bare mm decides nothing. Other brackets are skipped whole, or the d of
            // [Red] would make a date.
            if (inside == "h" || inside == "hh" || inside == "mm" || inside == "ss") time = true;
            k = close;
        } else if (c == 'd' || c == 'y') {
            date = true;
        } else if (c == 'h' || c == 's') {
            time = true;
        } else if (c == ';') {
            break;  // the first section decides
        }
    }
    // For example, yyyy-mm-dd hh:mm sets both flags, mm:ss only time, and 0.00 neither.
    if (date && time) return NumberLook::dateTime;
    if (date) return NumberLook::date;
    return time ? NumberLook::time : NumberLook::number;
}

// xl/styles.xml: each cell style's look.
class StylesXml : public XmlStream {
public:
    std::vector<NumberLook> looks;

private:
    void start(std::string_view name, const char **attributes) override {
        if (name == "numFmt") {
            const char *id = Attribute(attributes, "numFmtId");
            const char *code = Attribute(attributes, "formatCode");
            // Kept until the cell styles arrive: a look is settled as its xf starts, so this
            // relies on the formats coming before cellXfs in the part.
            if (id != nullptr && code != nullptr) custom_.emplace_back(std::strtoull(id, nullptr, 10), code);
        } else if (name == "cellXfs") {
            inCellStyles_ = true;
        } else if (name == "xf" && inCellStyles_) {
            // Only the xf entries inside cellXfs count, because a cell's style number is an index
            // into that list; those of cellStyleXfs would shift it. A missing format id is taken
            // as 0, a plain number.
            const char *idText = Attribute(attributes, "numFmtId");
            const std::uint64_t id = idText != nullptr ? std::strtoull(idText, nullptr, 10) : 0;
            NumberLook look = BuiltInLook(id);
            for (const auto &[customId, code] : custom_)
                if (customId == id) look = CustomLook(code);
            looks.push_back(look);
        }
    }
    void end(std::string_view name) override {
        if (name == "cellXfs") inCellStyles_ = false;
    }
    void characters(std::string_view) override {}

    std::vector<std::pair<std::uint64_t, std::string>> custom_;
    bool inCellStyles_ = false;
};

// xl/sharedStrings.xml: every <si>'s text, phonetic readings aside.
class SharedStringsXml : public XmlStream {
public:
    explicit SharedStringsXml(std::vector<std::string> &strings) : strings_(strings) {}

private:
    void start(std::string_view name, const char **) override {
        if (name == "si") {
            // Added even if no text follows, since cells refer to shared strings by position and a
            // skipped empty item would shift all later ones.
            strings_.emplace_back();
            inItem_ = true;
        } else if (name == "rPh") {
            ++phonetic_;
        } else if (name == "t" && inItem_ && phonetic_ == 0) {
            inText_ = true;
        }
    }
    void end(std::string_view name) override {
        if (name == "t") inText_ = false;
        if (name == "rPh" && phonetic_ > 0) --phonetic_;
        if (name == "si") inItem_ = false;
    }
    void characters(std::string_view text) override {
        // Appends rather than assigns: a rich text item has several t elements, and the parser may
        // deliver one text in pieces.
        if (inText_) strings_.back().append(text);
    }

    std::vector<std::string> &strings_;
    bool inItem_ = false;
    bool inText_ = false;
    int phonetic_ = 0;
};

// Streams one part through its handler, then feeds an empty last piece so that a document cut
// short is noticed. `limit` and `tooLarge` go to the zip stream, which bounds the part's size.
bool ParsePart(const ZipParts &zip, std::string_view part, XmlStream &xml, std::uint64_t limit,
               TableProblem::Kind tooLarge, TableProblem &problem, ReadProgress *progress = nullptr) {
    const auto feed = [&xml](std::string_view piece) { return xml.feed(piece, false); };
    if (!zip.stream(part, limit, tooLarge, feed, problem, progress) || !xml.feed({}, true)) {
        // A problem the zip stream has already reported is kept; only when there is none is the
        // failure put down to the XML.
        if (!problem) problem = {TableProblem::Kind::damaged, std::string(part) + ": " + xml.problem(), {}};
        return false;
    }
    return true;
}

// Relation targets are relative to the xl folder unless they start with a slash:
// worksheets/sheet1.xml becomes xl/worksheets/sheet1.xml, while /xl/worksheets/sheet1.xml only
// loses its slash.
std::string PartPath(std::string target) {
    if (!target.empty() && target.front() == '/') return target.substr(1);
    return "xl/" + target;
}

std::string JoinNames(const std::vector<std::string> &names) {
    std::string list;
    for (const std::string &name : names) list += (list.empty() ? "'" : ", '") + name + "'";
    return list;
}

}  // namespace

// Gives the index of the wanted sheet, or names.size() when there is none; with no sheets at all
// the 0 returned equals that size, so one check by the caller covers both. An empty wish means the
// first sheet. Names are tried before numbers, so a sheet named 2 wins over the second tab.
std::size_t ChooseSheet(const std::vector<std::string> &names, const std::string &sheet) {
    if (names.empty()) return 0;
    if (sheet.empty()) return 0;
    for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k] == sheet) return k;
    // At most five digits, so stoul can neither throw nor overflow. With three sheets, "3" gives
    // index 2, while "0" and "4" fall through to no match.
    const bool number = sheet.size() < 6 && sheet.find_first_not_of("0123456789") == std::string::npos;
    if (number) {
        const std::size_t n = std::stoul(sheet);
        if (n >= 1 && n <= names.size()) return n - 1;
    }
    return names.size();
}

bool ReadXlsx(const std::string &path, const std::string &sheet, std::FILE *spool, TableMeta &meta,
              TableProblem &problem, const WorkbookLimits &limits, ReadProgress *progress) {
    ZipParts zip;
    if (!zip.open(path, problem)) return false;
    if (!zip.has("xl/workbook.xml")) {
        problem = {TableProblem::Kind::notWorkbook, "no xl/workbook.xml", {}};
        return false;
    }
    WorkbookXml workbook;
    RelationsXml relations;
    const auto damaged = TableProblem::Kind::damaged;
    if (!ParsePart(zip, "xl/workbook.xml", workbook, limits.sharedStringBytes, damaged, problem) ||
        !ParsePart(zip, "xl/_rels/workbook.xml.rels", relations, limits.sharedStringBytes, damaged, problem))
        return false;
    std::vector<std::string> names;
    for (const SheetEntry &entry : workbook.sheets) names.push_back(entry.name);
    const std::size_t chosen = ChooseSheet(names, sheet);
    // Must come before workbook.sheets is indexed below; the problem carries the names there are,
    // for the message.
    if (chosen >= names.size()) {
        problem = {TableProblem::Kind::noSheet, sheet, JoinNames(names)};
        return false;
    }
    std::string part;
    for (const auto &[id, target] : relations.targets)
        if (id == workbook.sheets[chosen].relation) part = PartPath(target);
    if (part.empty() || !zip.has(part)) {
        problem = {damaged, "no part for the sheet '" + names[chosen] + "'", {}};
        return false;
    }

    SheetContext context;
    context.dates1904 = workbook.dates1904;
    // Styles and shared strings are optional parts: without them the context keeps its empty
    // lists.
    if (zip.has("xl/styles.xml")) {
        StylesXml styles;
        if (!ParsePart(zip, "xl/styles.xml", styles, limits.sharedStringBytes, damaged, problem))
            return false;
        context.styles = std::move(styles.looks);
    }
    if (zip.has("xl/sharedStrings.xml")) {
        // Writes straight into the context's list, so nothing needs moving afterwards as it does
        // for the styles.
        SharedStringsXml strings(context.sharedStrings);
        if (!ParsePart(zip, "xl/sharedStrings.xml", strings, limits.sharedStringBytes,
                       TableProblem::Kind::sheetTooLarge, problem))
            return false;
    }
    CsvSpoolWriter out(spool);
    SheetXmlReader reader(context, out);
    // Only the sheet itself gets the progress pointer; the smaller parts before it are read
    // without reporting.
    if (!ParsePart(zip, part, reader, limits.sheetBytes, TableProblem::Kind::sheetTooLarge, problem,
                   progress))
        return false;
    if (!out.finish()) {
        problem = {TableProblem::Kind::writeFailed, "temporary file", {}};
        return false;
    }
    // Filled only on success, so a failed read leaves the caller's meta as it was. The names can
    // be moved now that no message needs them.
    meta = {};
    meta.headerRow = reader.firstRow();
    meta.sheets = std::move(names);
    return true;
}

}  // namespace morvane::batch
