// SPDX-License-Identifier: GPL-3.0-or-later
// A refused row is named by the row a user finds it on in their own file,
// however many line breaks the cells above it hold.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/batch/table_job.h"
#include "tests/tables/table_fixtures.h"

namespace morvane::batch {
namespace {

using test::ScratchFolder;

// Rows 1 and 2 empty, the header on row 3, a note over two lines on row 4,
// a blank row 5 and refused scores on rows 6 and 8.
void WriteNotesXlsx(const std::string &path) {
    lxw_workbook *workbook = workbook_new(path.c_str());
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    worksheet_write_string(sheet, 2, 0, "note", nullptr);
    worksheet_write_string(sheet, 2, 1, "wechsler", nullptr);
    worksheet_write_string(sheet, 3, 0, "tested twice\nsee file", nullptr);
    worksheet_write_number(sheet, 3, 1, 100, nullptr);
    worksheet_write_string(sheet, 5, 0, "first\nsecond\nthird", nullptr);
    worksheet_write_string(sheet, 5, 1, "abc", nullptr);
    worksheet_write_number(sheet, 6, 1, 100, nullptr);
    worksheet_write_string(sheet, 7, 1, "n/a?", nullptr);
    workbook_close(workbook);
}

// The same rows as an OpenDocument sheet written by the program itself,
// with one empty row above the header.
void WriteNotesOds(const std::string &path) {
    test::WriteZip(
        path,
        {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
         {"content.xml",
          "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
          "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
          "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
          "<table:table table:name=\"S\">"
          "<table:table-row><table:table-cell/></table:table-row>"
          "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>note</text:p>"
          "</table:table-cell><table:table-cell office:value-type=\"string\"><text:p>wechsler</text:p>"
          "</table:table-cell></table:table-row>"
          "<table:table-row><table:table-cell "
          "office:value-type=\"string\"><text:p>a</text:p><text:p>b</text:p>"
          "</table:table-cell><table:table-cell office:value-type=\"string\"><text:p>abc</text:p>"
          "</table:table-cell></table:table-row>"
          "</table:table></office:spreadsheet></office:body></office:document-content>"}});
}

struct Case {
    const char *name;
    TableFormat format;
    const char *file;
    std::function<void(const std::string &)> make;
    const char *column;
    std::vector<std::uint64_t> rows;
};

TEST(RowNumbers, RefusalsNameTheRowTheFileShows) {
    const std::vector<Case> cases = {
        {"xlsx", TableFormat::xlsx, "notes.xlsx", WriteNotesXlsx, "wechsler", {6, 8}},
        {"ods", TableFormat::ods, "notes.ods", WriteNotesOds, "wechsler", {3}},
        // A statistics program numbers cases from 1, below the variable
        // names; the names are no scores.
        {"sav",
         TableFormat::sav,
         "class.sav",
         [](const std::string &path) { test::WriteClassStatFile(path, false); },
         "name",
         {1, 2, 3}},
    };
    ScratchFolder scratch;
    for (const Case &one : cases) {
        SCOPED_TRACE(one.name);
        const std::string input = scratch.path(one.file);
        one.make(input);
        BatchOptions options;
        options.outputs = {ScaleId::z};
        options.source = ScoreSource::scale;
        options.scale = ScaleId::wechsler;
        options.scoreColumn.text = one.column;
        for (const TableFormat output : {TableFormat::csv, one.format}) {
            TableProblem problem;
            std::FILE *out = std::tmpfile();
            const BatchSummary summary =
                ConvertTable(input, {one.format, output, "", {}}, out, options, problem);
            std::fclose(out);
            std::vector<std::uint64_t> rows;
            for (const RowNote &note : summary.tally.firstRefusals) rows.push_back(note.line);
            EXPECT_EQ(rows, one.rows) << problem.detail;
        }
    }
}

}  // namespace
}  // namespace morvane::batch
