// SPDX-License-Identifier: GPL-3.0-or-later
// Spreadsheets and statistics files in and out, through the program's own
// readers: a file written and read back must say what the input said.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/batch/stat_file.h"
#include "engine/batch/table_job.h"
#include "engine/batch/xlsx_reader.h"
#include "tests/tables/table_fixtures.h"

namespace morvane::batch {
namespace {

using test::ReadAll;
using test::ScratchFolder;

// What one run leaves behind: the summary ConvertTable returned, the problem it filled in through
// its reference, and the output file's bytes, so a test can check the verdict and the file
// together.
struct Converted {
    BatchSummary summary;
    TableProblem problem;
    std::string bytes;
};

// Sets nothing but the two output scales. Tests that use it unchanged leave the score column,
// source and scale to the defaults of BatchOptions, so they also check that a column headed
// "wechsler" is found unaided.
BatchOptions ZAndPercentile() {
    BatchOptions options;
    options.outputs = {ScaleId::z, ScaleId::percentile};
    return options;
}

// Runs one conversion from file to file. The default mode "wb" empties an existing output first,
// so a test may reuse one output path in a loop and still read only what the latest run wrote;
// "ab" keeps what is there and adds to it.
Converted Convert(const std::string &input, TableRun run, const std::string &output,
                  const BatchOptions &options = ZAndPercentile(), const char *mode = "wb") {
    Converted converted;
    std::FILE *out = std::fopen(output.c_str(), mode);
    converted.summary = ConvertTable(input, run, out, options, converted.problem);
    // Closing comes before reading back: stdio may still hold the last bytes in its buffer, and
    // ReadAll opens the file by name and would miss them.
    std::fclose(out);
    converted.bytes = ReadAll(output);
    return converted;
}

// A file read back by the program's reader, as the CSV it spools.
std::string ReadBack(const std::string &path, TableFormat format, TableMeta &meta) {
    // The spool has no name to clean up: a tmpfile is removed when it is closed, so it needs no
    // ScratchFolder.
    std::FILE *spool = std::tmpfile();
    TableProblem problem;
    // Anything that is not xlsx goes to the statistics reader, so the callers pass xlsx, sav, zsav
    // or dta and never ods or csv.
    const bool read = format == TableFormat::xlsx ? ReadXlsx(path, "", spool, meta, problem)
                                                  : ReadStatFile(path, format, spool, meta, problem);
    // EXPECT and not ASSERT, as an ASSERT returns without a value and cannot stand in a function
    // that returns a string. After a failed read the function carries on, closes the spool and
    // returns whatever was spooled.
    EXPECT_TRUE(read) << problem.detail;
    // The reader has just written through this stream. C requires a repositioning between writing
    // and reading the same stream, and the text has to be taken from its start.
    std::rewind(spool);
    std::string text;
    char buffer[4096];
    // Appends exactly the count fread gave, so a short last block adds no stale bytes from the one
    // before, and a count of 0 ends the loop. A spool of 5000 bytes comes as 4096 and then 904.
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, spool)) > 0;) text.append(buffer, got);
    std::fclose(spool);
    return text;
}

// Text cells come out quoted and number cells bare, which is how "007" keeps its zeros and stays
// apart from a number. The scores follow from mean 100 and SD 15: 115 gives +1.0 and percentile
// 84, 70 gives -2.0 and percentile 2.
TEST(TableInput, XlsxCellsReadAsExcelShowsThem) {
    ScratchFolder scratch;
    test::WriteClassXlsx(scratch.path("class.xlsx"));
    const Converted converted = Convert(
        scratch.path("class.xlsx"), {TableFormat::xlsx, TableFormat::csv, "", {}}, scratch.path("out.csv"));
    ASSERT_EQ(converted.summary.end, BatchSummary::End::finished) << converted.summary.problem;
    EXPECT_EQ(converted.bytes,
              "id,name,wechsler,tested,tenth,z,percentile,message\n"
              "1,\"Anna \"\"Ann\"\" Berg, Jr.\",115,\"2024-03-01\",11.5,+1.0,84,\n"
              "\n"
              "\"007\",\"Ben\",70,,,-2.0,2,\n"
              "\"3\",\"Cleo\",\"n.v.\",,,,,\n"
              "\"4\",\"Dora\",,,,,,\n");
    EXPECT_EQ(converted.summary.tally.converted, 2u);
    // The three are the blank row, Cleo's "n.v." and Dora's absent score cell. A text that is no
    // number therefore counts as no score and is not refused, and the blank row is counted
    // although it stays a bare line break in the output.
    EXPECT_EQ(converted.summary.tally.empty, 3u);
}

// The same scores in a CSV file give the same added cells.
TEST(TableInput, XlsxScoresAgreeWithTheCsvPath) {
    // Whole lines cannot be compared, since the workbook has two more columns and its texts are
    // quoted. Only the three added cells at the end of each line have to agree.
    ScratchFolder scratch;
    test::WriteClassXlsx(scratch.path("class.xlsx"));
    test::WriteAll(scratch.path("class.csv"),
                   "id,name,wechsler\n1,Anna,115\n\n007,Ben,70\n3,Cleo,n.v.\n4,Dora,\n");
    const Converted fromXlsx = Convert(scratch.path("class.xlsx"),
                                       {TableFormat::xlsx, TableFormat::csv, "", {}}, scratch.path("a.csv"));
    const Converted fromCsv = Convert(scratch.path("class.csv"), {TableFormat::csv, TableFormat::csv, "", {}},
                                      scratch.path("b.csv"));
    // Cuts each line down to its last three cells, header included, so that the added column names
    // are compared too.
    const auto tails = [](const std::string &text) {
        std::vector<std::string> cells;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find('\n', start);
            const std::string line = text.substr(start, end - start);
            std::size_t cut = line.size();
            // Each pass moves the cut one comma to the left, starting just before the previous
            // one. "1,Anna,115,+1.0,84," is cut before "84"'s right-hand comma, then before "84",
            // then before "+1.0", leaving ",+1.0,84,". An empty line starts with a cut of 0, skips
            // the loop and stays empty.
            for (int k = 0; k < 3 && cut != std::string::npos && cut > 0; ++k) cut = line.rfind(',', cut - 1);
            cells.push_back(cut == std::string::npos ? line : line.substr(cut));
            start = end + 1;
        }
        return cells;
    };
    EXPECT_EQ(tails(fromXlsx.bytes), tails(fromCsv.bytes));
}

// A sheet may be asked for by name or by its number counted from 1: "Notes" comes first, so "2"
// and "Scores" must give the same bytes. The repeated row is written out twice, while the repeated
// emptiness after it adds no lines.
TEST(TableInput, OdsSheetChosenByNameWithRepeatedRows) {
    ScratchFolder scratch;
    test::WriteScoresOds(scratch.path("scores.ods"));
    for (const std::string sheet : {"Scores", "2"}) {
        SCOPED_TRACE(sheet);
        const Converted converted =
            Convert(scratch.path("scores.ods"), {TableFormat::ods, TableFormat::csv, sheet, {}},
                    scratch.path("out.csv"));
        ASSERT_EQ(converted.summary.end, BatchSummary::End::finished) << converted.summary.problem;
        // The two spaces in "a  b" must both survive, and 85 is one SD below the mean: (85 - 100)
        // / 15 = -1.0, percentile 16.
        EXPECT_EQ(converted.bytes,
                  "id,tested,wechsler,z,percentile,message\n"
                  "\"a  b\",\"2024-03-01\",85,-1.0,16,\n"
                  ",,100,+0.0,50,\n"
                  ",,100,+0.0,50,\n");
    }
}

// Scores enter a workbook as number cells, so z reads back as 1 and -2 where the CSV output has
// +1.0 and -2.0. Texts such as "007" and "n.v." must still read back quoted, that is, as text
// cells.
TEST(TableOutput, XlsxKeepsTextsAndNumbersApart) {
    ScratchFolder scratch;
    test::WriteClassXlsx(scratch.path("class.xlsx"));
    const Converted converted = Convert(
        scratch.path("class.xlsx"), {TableFormat::xlsx, TableFormat::xlsx, "", {}}, scratch.path("out.xlsx"));
    ASSERT_EQ(converted.summary.end, BatchSummary::End::finished) << converted.problem.detail;
    TableMeta meta;
    EXPECT_EQ(ReadBack(scratch.path("out.xlsx"), TableFormat::xlsx, meta),
              "id,name,wechsler,tested,tenth,z,percentile,message\n"
              "1,\"Anna \"\"Ann\"\" Berg, Jr.\",115,\"2024-03-01\",11.5,1,84,\n"
              "\n"
              "\"007\",\"Ben\",70,,,-2,2,\n"
              "\"3\",\"Cleo\",\"n.v.\",,,,,\n"
              "\"4\",\"Dora\",,,,,,\n");
}

// A CSV file as German Excel saves it: Windows-1252, ";" and decimal commas.
TEST(TableOutput, XlsxFromAGermanCsvFile) {
    ScratchFolder scratch;
    // The lone byte E9 followed by ";" is not valid UTF-8, which is what makes the reader fall
    // back on a guess at the encoding. With ";" between the cells, the comma in "1,5" can be a
    // decimal sign.
    test::WriteAll(scratch.path("class.csv"), "name;wechsler;ratio\nJos\xE9;115;1,5\n");
    const Converted converted = Convert(
        scratch.path("class.csv"), {TableFormat::csv, TableFormat::xlsx, "", {}}, scratch.path("out.xlsx"));
    ASSERT_EQ(converted.summary.end, BatchSummary::End::finished) << converted.summary.problem;
    EXPECT_TRUE(converted.summary.encodingGuessed);
    TableMeta meta;
    // The é has become the two UTF-8 bytes C3 A9, and 1,5 reads back bare as 1.5, so it was stored
    // as a number and not as text.
    EXPECT_EQ(ReadBack(scratch.path("out.xlsx"), TableFormat::xlsx, meta),
              "name,wechsler,ratio,z,percentile,message\n"
              "\"Jos\xC3\xA9\",115,1.5,1,84,\n");
}

// A one-sheet workbook whose sheet is the given rows' XML.
void WriteSheet(const std::string &path, const std::string &rows) {
    // The sheet is found through the relationship r1, whose target is taken relative to the xl
    // folder. Nothing is added after `rows`, so the caller must supply the closing sheetData and
    // worksheet tags, or leave them off to get a broken sheet.
    test::WriteZip(
        path, {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"A\" id=\"r1\"/></sheets></workbook>"},
               {"xl/_rels/workbook.xml.rels",
                "<Relationships><Relationship Id=\"r1\" Target=\"s.xml\"/></Relationships>"},
               {"xl/s.xml", "<worksheet><sheetData>" + rows}});
}

// Elements are matched by their local names, whatever prefix the writer
// gave their namespace, and a namespace declared on a cell is not one of
// its attributes: xmlns:r is no cell reference.
TEST(TableInput, XlsxWithPrefixedNamesReadsAsPlainOne) {
    ScratchFolder scratch;
    // Binds the prefix x for the workbook and the sheet alike; the relationships part has a
    // default namespace instead, so both styles occur in one file.
    const std::string main = "xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    test::WriteZip(scratch.path("prefixed.xlsx"),
                   {{"xl/workbook.xml",
                     "<x:workbook " + main +
                         " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                         "<x:sheets><x:sheet name=\"A\" sheetId=\"1\" r:id=\"r1\"/></x:sheets></x:workbook>"},
                    {"xl/_rels/workbook.xml.rels",
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"r1\" Target=\"s.xml\"/></Relationships>"},
                    {"xl/s.xml",
                     "<x:worksheet " + main +
                         "><x:sheetData>"
                         "<x:row r=\"1\"><x:c r=\"A1\" t=\"inlineStr\"><x:is><x:t>id</x:t></x:is></x:c>"
                         "<x:c r=\"B1\" t=\"inlineStr\"><x:is><x:t>wechsler</x:t></x:is></x:c></x:row>"
                         "<x:row r=\"2\"><x:c xmlns:r=\"urn:elsewhere\" r=\"B2\"><x:v>115</x:v></x:c></x:row>"
                         "</x:sheetData></x:worksheet>"}});
    TableMeta meta;
    // The second row holds only cell B2, so 115 must land in the second column with an empty field
    // before it. If the namespace declaration were taken for the reference, the number could not
    // be placed there.
    EXPECT_EQ(ReadBack(scratch.path("prefixed.xlsx"), TableFormat::xlsx, meta), "id,wechsler\n,115\n");
}

// A one-sheet workbook of `rows` scores, its XML cut off before its end
// when `whole` is false.
void WriteLongSheet(const std::string &path, int rows, bool whole) {
    // The cells carry no reference, so their place follows from their order alone. The scores run
    // from 70 to 129 and then start again.
    std::string sheet = "<row><c t=\"inlineStr\"><is><t>wechsler</t></is></c></row>";
    for (int row = 0; row < rows; ++row)
        sheet += "<row><c><v>" + std::to_string(70 + row % 60) + "</v></c></row>";
    // In the broken form the last cell is complete but its row, the sheet data and the worksheet
    // are never closed. The reader meets the fault only after it has handed on all the rows before
    // it.
    WriteSheet(path, sheet + (whole ? "</sheetData></worksheet>" : "<row><c><v>100</v>"));
}

TEST(TableOutput, SavKeepsLabelsAndMissingValues) {
    ScratchFolder scratch;
    test::WriteClassStatFile(scratch.path("class.sav"), false);
    const Converted converted = Convert(
        scratch.path("class.sav"), {TableFormat::sav, TableFormat::sav, "", {}}, scratch.path("out.sav"));
    ASSERT_EQ(converted.summary.end, BatchSummary::End::finished) << converted.problem.detail;
    EXPECT_EQ(converted.summary.tally.empty, 1u);  // the user-missing 999 is no score
    TableMeta meta;
    // The user-missing 999 reads as an empty cell and gets no scores. 160 gives z (160 - 100) / 15
    // = 4, but its percentile is held at 99, and the message says so.
    EXPECT_EQ(ReadBack(scratch.path("out.sav"), TableFormat::sav, meta),
              "id,sex,wechsler,name,z,percentile,message\n"
              "1,1,115,\"Anna\",1,84,\"\"\n"
              "2,2,,\"Ben\",,,\"\"\n"
              "3,1,160,\"Cleo\",4,99,\"Held at the scale's limit: percentile.\"\n");
    // The four input columns come first, then z, percentile and message. The ASSERT guards the
    // indexing below: with fewer columns the test stops here and does not read past the end.
    ASSERT_EQ(meta.columns.size(), 7u);
    EXPECT_EQ(meta.columns[0].label, "Pupil");
    ASSERT_EQ(meta.columns[1].valueLabels.size(), 2u);
    EXPECT_EQ(meta.columns[1].valueLabels[1].number, 2);
    EXPECT_EQ(meta.columns[1].valueLabels[1].label, "boy");
    EXPECT_EQ(meta.columns[2].label, "Full Scale IQ");
    ASSERT_EQ(meta.columns[2].missingRanges.size(), 1u);
    // A single missing value is kept as a range whose two ends are equal.
    EXPECT_EQ(meta.columns[2].missingRanges[0], std::make_pair(999.0, 999.0));
    ASSERT_EQ(meta.keptMissing.size(), 1u);
    EXPECT_EQ(meta.keptMissing[0].number, 999);
    // Rows are counted from 0 without the header, so row 1 is Ben, the second pupil. The value
    // itself lives on only here, as the spooled cell is empty.
    EXPECT_EQ(meta.keptMissing[0].row, 1u);
    EXPECT_FALSE(meta.columns[3].numeric);
    EXPECT_TRUE(meta.columns[4].numeric);
    EXPECT_EQ(meta.columns[4].label, "z (Morvane)");
    EXPECT_EQ(meta.columns[5].label, "Percentile (Morvane)");
    EXPECT_FALSE(meta.columns[6].numeric);
}

// A statistics file goes to a statistics file without the CSV spool every
// other table goes through; its rows must still convert exactly as the
// same rows in a CSV file do: a number converts as its shortest decimal
// text, so that --exact rounds the decimal tie 0.3 - 0.1 over 0.4 = 0.5 up
// (Wechsler 107.5 to 108) where the doubles' quotient just misses it.
TEST(TableOutput, SavRowsConvertAsTheSameRowsInCsvDo) {
    ScratchFolder scratch;
    const std::vector<std::string> header{"id", "name", "raw", "mean", "sd"};
    const std::vector<std::vector<std::string>> rows{
        {"1", "Anna \"A\", Jr.", "0.3", "0.1", "0.4"},  // z 0.5 exactly
        {"2", "Ben\nBerg", "54.7", "37.9", "5.6"},      // z 3 exactly: CEEB 800, not held
        {"3", "Cleo", "0.3", "0.2", "0.4"},             // row 1's score, another mean
        {"4", "Dora", "10", "10", "0"},                 // refused: no SD
        {"5", "\xC3\x89mile", "", "100", "15"},         // no score
        {"6", "Finn", "190", "100", "15"},              // held at the scales' limits
        {"7", "Gus", "0.00001234", "0", "1"},
        {"123456789012", "Hal", "0.3", "0.1", "0.4"},  // row 1 again
    };
    test::WriteSavTable(scratch.path("class.sav"), header, rows, {"name"});
    // Wraps a text in quotes and doubles those inside it, so that the comma in Anna's name and the
    // line break in Ben's stay within one CSV field.
    const auto quoted = [](const std::string &cell) {
        std::string field = "\"";
        for (const char c : cell) field += c == '"' ? std::string("\"\"") : std::string(1, c);
        return field + "\"";
    };
    std::string csv = "id,name,raw,mean,sd\n";
    for (const auto &row : rows)
        csv += row[0] + "," + quoted(row[1]) + "," + row[2] + "," + row[3] + "," + row[4] + "\n";
    test::WriteAll(scratch.path("class.csv"), csv);

    BatchOptions options;
    options.outputs = {ScaleId::z, ScaleId::t, ScaleId::wechsler, ScaleId::ceeb, ScaleId::percentile};
    // From raw scores, z is (raw - mean) / SD, with mean and SD taken from the row's own columns.
    // This lets each row put a different mean or SD against the same raw score.
    options.source = ScoreSource::raw;
    options.scoreColumn.text = "raw";
    options.meanColumn = ColumnChoice{"mean"};
    options.sdColumn = ColumnChoice{"sd"};
    options.method = NormalCurveMethod::exact;
    const Converted typed = Convert(scratch.path("class.sav"), {TableFormat::sav, TableFormat::sav, "", {}},
                                    scratch.path("typed.sav"), options);
    // Both runs write a .sav, so the only difference between them is the way in. Comparing the
    // rows read back then shows whether the two ways round alike.
    const Converted spooled = Convert(scratch.path("class.csv"), {TableFormat::csv, TableFormat::sav, "", {}},
                                      scratch.path("spooled.sav"), options);
    ASSERT_EQ(typed.summary.end, BatchSummary::End::finished) << typed.problem.detail;
    ASSERT_EQ(spooled.summary.end, BatchSummary::End::finished) << spooled.problem.detail;
    TableMeta typedMeta, spooledMeta;
    const std::string typedRows = ReadBack(scratch.path("typed.sav"), TableFormat::sav, typedMeta);
    EXPECT_EQ(typedRows, ReadBack(scratch.path("spooled.sav"), TableFormat::sav, spooledMeta));
    // z 0.5 gives T 50 + 5 = 55, Wechsler 100 + 7.5 = 107.5 rounded up to 108, CEEB 500 + 50 = 550
    // and percentile 69. A quotient just under 0.5 would give 107 here.
    EXPECT_NE(typedRows.find("\n1,\"Anna \"\"A\"\", Jr.\",0.3,0.1,0.4,0.5,55,108,550,69,\"\"\n"),
              std::string::npos)
        << typedRows;
    // (54.7 - 37.9) / 5.6 is 3, which puts CEEB at 500 + 300 = 800. The search text stops before
    // the message cell, as the percentile of z 3 is held at 99 and leaves a message there.
    EXPECT_NE(typedRows.find("\n2,\"Ben\nBerg\",54.7,37.9,5.6,3,80,145,800,99,"), std::string::npos)
        << typedRows;
    // Of the eight rows, Dora's with SD 0 is refused and Émile's without a raw score is empty.
    // Finn's counts as converted although its scores are held at the limits.
    EXPECT_EQ(typed.summary.tally.converted, 6u);
    EXPECT_EQ(typed.summary.tally.empty, 1u);
    ASSERT_EQ(typed.summary.tally.refused, 1u);
    ASSERT_EQ(typed.summary.tally.firstRefusals.size(), 1u);
    EXPECT_EQ(typed.summary.tally.firstRefusals[0].line, 4u);  // its case
    // Only the wording is compared with the CSV run; the place is checked for the statistics file
    // alone, where it is the case number.
    EXPECT_EQ(typed.summary.tally.firstRefusals[0].message, spooled.summary.tally.firstRefusals[0].message);
}

// A file long enough to be read in lanes and written in parts: user-missing,
// empty and refused scores in every lane.
constexpr std::size_t kLongRows = 3 * 4096 + 77;

// Gives the path of the file written and, on request, a copy of its last row, by which a test can
// tell that the end of the file came through. The file is named long.sav in the given folder, so
// one folder holds one such file.
std::string WriteLongSav(const ScratchFolder &scratch, std::vector<std::string> *lastRow = nullptr) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < kLongRows; ++i) {
        // Plain scores run from 70 to 130. The three special cases below fall on different rows
        // for this row count: twelve rows hold 999, sixteen are empty and five hold 0, so none
        // overwrites another.
        std::string wechsler = std::to_string(70 + i % 61);
        if (i % 1000 == 999) wechsler = "999";  // user-missing
        if (i % 777 == 5) wechsler.clear();
        if (i % 3001 == 17) wechsler = "0";  // refused
        // The id is the row's index plus 1, which makes it equal to the case number. The padding
        // of 0 to 6 letters gives the names differing lengths.
        rows.push_back(
            {std::to_string(i + 1), "pupil " + std::string(i % 7, 'x') + std::to_string(i), wechsler});
    }
    if (lastRow != nullptr) *lastRow = rows.back();
    const std::string path = scratch.path("long.sav");
    test::WriteSavTable(path, {"id", "name", "wechsler"}, rows, {"name"}, 999.0);
    return path;
}

// Names the column, source and scale outright, so that no run depends on how the defaults would
// choose between id and wechsler. The input and both outputs of a comparison must use the same
// options.
BatchOptions LongOptions() {
    BatchOptions options = ZAndPercentile();
    options.scoreColumn.text = "wechsler";
    options.source = ScoreSource::scale;
    options.scale = ScaleId::wechsler;
    options.refusalsKept = 4;  // fewer than the file's five refused rows
    return options;
}

// A long .sav is written in parts at once. The parts must meet as one file
// does: every row once and in its order, the user-missing values kept in
// whichever part they fall. A .zsav is written whole, so it is the yardstick.
TEST(TableOutput, LongSavComesBackAsTheSameRowsAsAZsav) {
    ScratchFolder scratch;
    std::vector<std::string> last;
    WriteLongSav(scratch, &last);
    const BatchOptions options = LongOptions();
    const Converted sav = Convert(scratch.path("long.sav"), {TableFormat::sav, TableFormat::sav, "", {}},
                                  scratch.path("out.sav"), options);
    const Converted zsav = Convert(scratch.path("long.sav"), {TableFormat::sav, TableFormat::zsav, "", {}},
                                   scratch.path("out.zsav"), options);
    // Opened for appending, as a shell's ">>" opens it, the output takes
    // the parts through the program's own copying, not the kernel's.
    const Converted appended = Convert(scratch.path("long.sav"), {TableFormat::sav, TableFormat::sav, "", {}},
                                       scratch.path("appended.sav"), options, "ab");
    ASSERT_EQ(sav.summary.end, BatchSummary::End::finished) << sav.problem.detail;
    ASSERT_EQ(zsav.summary.end, BatchSummary::End::finished) << zsav.problem.detail;
    ASSERT_EQ(appended.summary.end, BatchSummary::End::finished) << appended.problem.detail;

    TableMeta savMeta, zsavMeta;
    const std::string savRows = ReadBack(scratch.path("out.sav"), TableFormat::sav, savMeta);
    EXPECT_EQ(savRows, ReadBack(scratch.path("out.zsav"), TableFormat::zsav, zsavMeta));
    EXPECT_EQ(savRows, ReadBack(scratch.path("appended.sav"), TableFormat::sav, zsavMeta));
    // One line for each row plus the header. Counting line breaks works because no name in this
    // file contains one.
    EXPECT_EQ(std::count(savRows.begin(), savRows.end(), '\n'), static_cast<std::ptrdiff_t>(kLongRows + 1));
    // The last row is index 12364: id 12365, name "pupil xx12364", score 70 + 12364 % 61 = 112.
    // Finding it after a line break shows that the last part was joined on in full.
    EXPECT_NE(savRows.find("\n" + last[0] + ",\"" + last[1] + "\"," + last[2] + ","), std::string::npos);
    // Rows read and converted in shares at once are counted, and their
    // refused rows noted, as when read whole.
    EXPECT_EQ(sav.summary.rows, kLongRows);
    // The count covers all five refused rows, although refusalsKept lets only four be noted.
    EXPECT_EQ(sav.summary.tally.refused, 5u);
    EXPECT_EQ(sav.summary.tally.converted, zsav.summary.tally.converted);
    EXPECT_EQ(sav.summary.tally.empty, zsav.summary.tally.empty);
    std::vector<std::uint64_t> notedCases;
    for (const RowNote &note : sav.summary.tally.firstRefusals) notedCases.push_back(note.line);
    // Indexes 17, 3018, 6019 and 9020 as case numbers, one higher. They must be the first four in
    // file order, however the lanes finish; the fifth, case 12022, is the one dropped.
    EXPECT_EQ(notedCases, (std::vector<std::uint64_t>{18, 3019, 6020, 9021}));
    ASSERT_EQ(zsav.summary.tally.firstRefusals.size(), 4u);
    EXPECT_EQ(sav.summary.tally.firstRefusals[3].message, zsav.summary.tally.firstRefusals[3].message);
    // The filter keeps to column 2, the score. The fixture's missing value is meant for number
    // columns, and id is one as well, reaching 999 in row 998. Rows here count from 0, so they
    // equal the index at which 999 was written.
    std::vector<std::uint64_t> kept;
    for (const KeptMissing &missing : savMeta.keptMissing)
        if (missing.column == 2) kept.push_back(missing.row);
    EXPECT_EQ(kept, (std::vector<std::uint64_t>{999, 1999, 2999, 3999, 4999, 5999, 6999, 7999, 8999, 9999,
                                                10999, 11999}));
}

// A long .zsav or .dta into a .sav is read in lanes too, each reader of
// its own format skipping to its share: the rows must come as they do when
// the file is read whole, for a .zsav output.
class LongStatInput : public testing::TestWithParam<TableFormat> {};

// Takes two steps: the long .sav is first converted into the format under test, and that file is
// then converted twice, once to .sav and once to .zsav, whose rows must match.
TEST_P(LongStatInput, ReadInSharesAsWhole) {
    ScratchFolder scratch;
    const std::string input = scratch.path(GetParam() == TableFormat::dta ? "long.dta" : "long.zsav");
    const BatchOptions options = LongOptions();
    // The intermediate file is an output of the program itself, so it already carries z,
    // percentile and message columns next to the original three. The ASSERT stops the test if it
    // was not finished, as nothing after it would mean anything.
    ASSERT_EQ(
        Convert(WriteLongSav(scratch), {TableFormat::sav, GetParam(), "", {}}, input, options).summary.end,
        BatchSummary::End::finished);

    BatchOptions again = options;
    // The second pass adds T, a scale the intermediate file does not have yet.
    again.outputs = {ScaleId::t};
    const Converted shares =
        Convert(input, {GetParam(), TableFormat::sav, "", {}}, scratch.path("out.sav"), again);
    const Converted whole =
        Convert(input, {GetParam(), TableFormat::zsav, "", {}}, scratch.path("out.zsav"), again);
    ASSERT_EQ(shares.summary.end, BatchSummary::End::finished) << shares.problem.detail;
    ASSERT_EQ(whole.summary.end, BatchSummary::End::finished) << whole.problem.detail;
    EXPECT_EQ(shares.summary.rows, kLongRows);
    // Totals are compared between the two runs and not with fixed numbers, so the test asks only
    // whether sharing out the rows changes the tally.
    EXPECT_EQ(shares.summary.tally.refused, whole.summary.tally.refused);
    EXPECT_EQ(shares.summary.tally.empty, whole.summary.tally.empty);
    TableMeta sharesMeta, wholeMeta;
    EXPECT_EQ(ReadBack(scratch.path("out.sav"), TableFormat::sav, sharesMeta),
              ReadBack(scratch.path("out.zsav"), TableFormat::zsav, wholeMeta));
}

INSTANTIATE_TEST_SUITE_P(Formats, LongStatInput, testing::Values(TableFormat::zsav, TableFormat::dta),
                         [](const testing::TestParamInfo<TableFormat> &info) {
                             // Names the cases "dta" and "zsav" in the test list in place of a
                             // bare index. Names must be unique and made of letters and digits.
                             return std::string(info.param == TableFormat::dta ? "dta" : "zsav");
                         });

// SPSS cuts a string at its width in bytes: a character cut in two is left
// out, as converting the file's text would leave it, not refused.
TEST(TableInput, SavTextCutInsideACharacterLosesIt) {
    ScratchFolder scratch;
    // C3 opens a two-byte UTF-8 character whose second byte is absent. It is the last byte of the
    // text, which is what marks it as cut off.
    test::WriteSavTable(scratch.path("cut.sav"), {"name", "wechsler"}, {{"Ren\xC3", "100"}}, {"name"});
    TableMeta meta;
    EXPECT_EQ(ReadBack(scratch.path("cut.sav"), TableFormat::sav, meta), "name,wechsler\n\"Ren\",100\n");
}

TEST(TableOutput, DtaKeepsLabels) {
    ScratchFolder scratch;
    test::WriteClassStatFile(scratch.path("class.dta"), true);
    BatchOptions options;
    // The output scale is the input scale on purpose: the scores come back unchanged, 115 as 115,
    // and the new column's name collides with the one already there, so it has to become
    // wechsler_2.
    options.outputs = {ScaleId::wechsler};
    options.source = ScoreSource::scale;
    options.scale = ScaleId::wechsler;
    options.scoreColumn.text = "wechsler";
    const Converted converted =
        Convert(scratch.path("class.dta"), {TableFormat::dta, TableFormat::dta, "", {}},
                scratch.path("out.dta"), options);
    ASSERT_EQ(converted.summary.end, BatchSummary::End::finished) << converted.problem.detail;
    TableMeta meta;
    EXPECT_EQ(ReadBack(scratch.path("out.dta"), TableFormat::dta, meta),
              "id,sex,wechsler,name,wechsler_2,message\n"
              "1,1,115,\"Anna\",115,\"\"\n"
              "2,2,70,\"Ben\",70,\"\"\n"
              "3,1,160,\"Cleo\",160,\"\"\n");
    ASSERT_EQ(meta.columns.size(), 6u);
    EXPECT_EQ(meta.columns[0].label, "Pupil");
    ASSERT_EQ(meta.columns[1].valueLabels.size(), 2u);
    EXPECT_EQ(meta.columns[1].valueLabels[0].label, "girl");
    EXPECT_EQ(meta.columns[4].label, "Wechsler IQ (Morvane)");
    EXPECT_FALSE(meta.columns[5].numeric);  // the message column, though no row has one
}

// One faulty file and the answer expected for it. `make` writes the file to the path it is given,
// and `format` is what the run is told the file is, which for several cases is not what it holds.
struct BadInput {
    const char *name;
    TableFormat format;
    std::function<void(const std::string &)> make;
    std::string sheet;
    TableProblem::Kind kind;
};

TEST(TableInput, BadFilesAreRefusedWithTheirReason) {
    // Turns fixed content into a function that writes it. The inner lambda takes its own copy of
    // the content, as it is called from the table long after the outer call has returned.
    const auto bytes = [](std::string content) {
        return [content](const std::string &path) { test::WriteAll(path, content); };
    };
    // A zip keeps its directory at its end, so the first half of a real workbook has lost it and
    // can no longer be opened as a zip at all.
    const auto halfXlsx = [](const std::string &path) {
        test::WriteClassXlsx(path + ".whole");
        const std::string whole = ReadAll(path + ".whole");
        test::WriteAll(path, whole.substr(0, whole.size() / 2));
    };
    using Kind = TableProblem::Kind;
    // The order does not matter, since each case writes its input afresh. The fixtures with a
    // plain path parameter serve as `make` as they are, the others through a lambda.
    const std::vector<BadInput> cases = {
        {"CSV named .xlsx", TableFormat::xlsx, bytes("id,wechsler\n1,100\n"), "", Kind::notWorkbook},
        {"password-protected workbook", TableFormat::xlsx,
         bytes(std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\0')), "",
         Kind::passwordProtected},
        {"half a workbook", TableFormat::xlsx, halfXlsx, "", Kind::notWorkbook},
        {"zip without a workbook", TableFormat::xlsx,
         [](const std::string &path) {
             test::WriteZip(path, {{"readme.txt", "hello"}});
         },
         "", Kind::notWorkbook},
        {"sheet not there", TableFormat::xlsx, test::WriteClassXlsx, "Class 4a", Kind::noSheet},
        {"sheet number not there", TableFormat::xlsx, test::WriteClassXlsx, "3", Kind::noSheet},
        {"sheet XML not well-formed", TableFormat::xlsx,
         [](const std::string &path) {
             // The package is sound and the sheet is found; only its XML is wrong, as the row is
             // closed while its cell is still open. That makes it damaged and not notWorkbook.
             test::WriteZip(
                 path,
                 {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"A\" id=\"r1\"/></sheets></workbook>"},
                  {"xl/_rels/workbook.xml.rels",
                   "<Relationships><Relationship Id=\"r1\" Target=\"s.xml\"/></Relationships>"},
                  {"xl/s.xml", "<worksheet><sheetData><row><c><v>1</v></row>"}});
         },
         "", Kind::damaged},
        {"sheet XML broken after many rows", TableFormat::xlsx,
         [](const std::string &path) { WriteLongSheet(path, 50000, false); }, "", Kind::damaged},
        {"ods sheet not there", TableFormat::ods, test::WriteScoresOds, "Marks", Kind::noSheet},
        {"xlsx named .ods", TableFormat::ods, test::WriteClassXlsx, "", Kind::notWorkbook},
        {"text named .sav", TableFormat::sav, bytes("id,wechsler\n1,100\n"), "", Kind::notStatFile},
        {"sav from a newer SPSS", TableFormat::sav,
         [](const std::string &path) {
             test::WriteClassStatFile(path + ".sav", false);
             std::string bytes = ReadAll(path + ".sav");
             // The changed byte belongs to the mark at the very start of the file; everything
             // after it remains a readable .sav.
             bytes[3] = '9';  // "$FL9"
             test::WriteAll(path, bytes);
         },
         "", Kind::newerVersion},
        {"dta from a newer Stata", TableFormat::dta,
         bytes("<stata_dta><header><release>125</release><byteorder>LSF</byteorder><K>\x01\x00</K>"), "",
         Kind::newerVersion},
        {"sav whose text is not the UTF-8 it says", TableFormat::sav,
         [](const std::string &path) {
             // E9 stands in the middle of the name and is followed by a space, so it is not a
             // character cut off at the end of the text. Such a file is refused, where a cut
             // character would just be left out.
             test::WriteSavTable(path, {"name", "wechsler"}, {{"Anna", "100"}, {"Jos\xE9 Ruiz", "115"}},
                                 {"name"});
         },
         "", Kind::notStatFile},
        {"sav named .dta", TableFormat::dta,
         [](const std::string &path) { test::WriteClassStatFile(path, false); }, "", Kind::notStatFile},
    };
    ScratchFolder scratch;
    for (const BadInput &bad : cases) {
        // The path has no extension, so the outcome cannot depend on one. Every case overwrites
        // the same file.
        const std::string input = scratch.path("input");
        bad.make(input);
        // A typed output takes rows while the input is still being read: a
        // fault found late must still leave it unwritten.
        for (const TableFormat output : {TableFormat::csv, TableFormat::xlsx, TableFormat::sav}) {
            SCOPED_TRACE(std::string(bad.name) + " into " + std::string(FormatName(output)));
            const Converted converted =
                Convert(input, {bad.format, output, bad.sheet, {}}, scratch.path("out"));
            EXPECT_EQ(converted.summary.end, BatchSummary::End::badInput);
            EXPECT_EQ(converted.problem.kind, bad.kind) << converted.problem.detail;
            // The output was emptied on opening, so an empty result means that this run wrote
            // nothing, not even a header.
            EXPECT_EQ(converted.bytes, "");
        }
    }
}

TEST(TableInput, SheetListNamesEverySheet) {
    ScratchFolder scratch;
    test::WriteClassXlsx(scratch.path("class.xlsx"));
    // No sheet is called "x". The names come back quoted, in the workbook's order and joined by
    // commas, ready to be shown to the user.
    const Converted converted = Convert(
        scratch.path("class.xlsx"), {TableFormat::xlsx, TableFormat::csv, "x", {}}, scratch.path("out.csv"));
    EXPECT_EQ(converted.problem.more, "'Class 3b', 'Notes'");
}

TEST(TableInput, SheetBeyondTheLimitIsRefused) {
    ScratchFolder scratch;
    test::WriteClassXlsx(scratch.path("class.xlsx"));
    TableRun run{TableFormat::xlsx, TableFormat::csv, "", {}};
    // The limit is set far below what the class sheet takes, so the refusal comes from the size
    // alone; the other tests read the same workbook without trouble.
    run.limits.sheetBytes = 200;
    const Converted converted = Convert(scratch.path("class.xlsx"), run, scratch.path("out.csv"));
    EXPECT_EQ(converted.problem.kind, TableProblem::Kind::sheetTooLarge);
    EXPECT_EQ(converted.bytes, "");
}

// Numbers come out as the spreadsheet shows them, not in the shortest text
// that reads back as them ("1e+06").
TEST(TableInput, NumbersReadAsASpreadsheetShowsThem) {
    ScratchFolder scratch;
    std::string rows =
        "<row><c t=\"inlineStr\"><is><t>n</t></is></c><c t=\"inlineStr\"><is><t>wechsler</t></is></c></row>";
    // Every row has the score 100, so the lines differ only in their first cell, and a change in
    // the output points straight at the way one number is written.
    for (const char *number : {"1000000", "0.0001", "2.5", "-3", "123456789012345678", "1.5E-7", "1E+300"})
        rows += std::string("<row><c><v>") + number + "</v></c><c><v>100</v></c></row>";
    WriteSheet(scratch.path("numbers.xlsx"), rows + "</sheetData></worksheet>");
    BatchOptions options;
    options.outputs = {ScaleId::z};
    const Converted converted =
        Convert(scratch.path("numbers.xlsx"), {TableFormat::xlsx, TableFormat::csv, "", {}},
                scratch.path("out.csv"), options);
    ASSERT_EQ(converted.summary.end, BatchSummary::End::finished) << converted.problem.detail;
    // 123456789012345678 is more than a double can hold exactly, so it comes out with its last
    // digits as 680. Very small and very large values keep an exponent, written with a small e and
    // at least two digits: 1.5E-7 becomes 1.5e-07.
    EXPECT_EQ(converted.bytes,
              "n,wechsler,z,message\n"
              "1000000,100,+0.0,\n"
              "0.0001,100,+0.0,\n"
              "2.5,100,+0.0,\n"
              "-3,100,+0.0,\n"
              "123456789012345680,100,+0.0,\n"
              "1.5e-07,100,+0.0,\n"
              "1e+300,100,+0.0,\n");
}

// A text with quotes and the delimiter comes out whole, quoted as CSV wants.
TEST(TableInput, TextWithQuotesComesOutWhole) {
    ScratchFolder scratch;
    WriteSheet(
        scratch.path("note.xlsx"),
        "<row><c t=\"inlineStr\"><is><t>note</t></is></c><c "
        "t=\"inlineStr\"><is><t>wechsler</t></is></c></row>"
        "<row><c t=\"inlineStr\"><is><t>said \"no\", then \"\"yes\"\"</t></is></c><c><v>115</v></c></row>"
        "</sheetData></worksheet>");
    BatchOptions options;
    options.outputs = {ScaleId::z};
    const Converted converted =
        Convert(scratch.path("note.xlsx"), {TableFormat::xlsx, TableFormat::csv, "", {}},
                scratch.path("out.csv"), options);
    ASSERT_EQ(converted.summary.end, BatchSummary::End::finished) << converted.problem.detail;
    // Every quote inside the text is doubled: the one on each side of no becomes two, the pair on
    // each side of yes becomes four. The line therefore has five quotes before ",115", the last of
    // them closing the field.
    EXPECT_EQ(converted.bytes,
              "note,wechsler,z,message\n\"said \"\"no\"\", then \"\"\"\"yes\"\"\"\"\",115,+1.0,\n");
}

// A column of text that also holds numbers is a string variable wide enough
// for the longest number's digits too.
TEST(TableOutput, NumbersInATextColumnKeepTheirDigits) {
    ScratchFolder scratch;
    // The text "ab" needs two bytes and the number twelve digits. If the width came from the texts
    // alone, the code would be cut to "12".
    test::WriteAll(scratch.path("mixed.csv"), "code,wechsler\nab,100\n123456789012,115\n");
    for (const TableFormat format : {TableFormat::sav, TableFormat::dta}) {
        SCOPED_TRACE(std::string(FormatName(format)));
        const std::string output = scratch.path("mixed.") + std::string(FormatName(format));
        const Converted converted =
            Convert(scratch.path("mixed.csv"), {TableFormat::csv, format, "", {}}, output);
        ASSERT_EQ(converted.summary.end, BatchSummary::End::finished) << converted.problem.detail;
        TableMeta meta;
        // The long code reads back quoted, so it is text like its neighbour "ab", and all twelve
        // digits are there.
        EXPECT_EQ(ReadBack(output, format, meta),
                  "code,wechsler,z,percentile,message\n"
                  "\"ab\",100,0,50,\"\"\n"
                  "\"123456789012\",115,1,84,\"\"\n");
    }
}

// A workbook of 200,000 scores, or the same as an SPSS file.
std::string WriteLongInput(const ScratchFolder &scratch, TableFormat format) {
    // Both forms hold the same scores, 70 to 129 over and over. The length matters: the reading
    // must still be going on when the first rows have been converted, or the progress and cancel
    // tests would have nothing to observe.
    if (format == TableFormat::xlsx) {
        WriteLongSheet(scratch.path("long.xlsx"), 200000, true);
        return scratch.path("long.xlsx");
    }
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < 200000; ++row) rows.push_back({std::to_string(70 + row % 60)});
    test::WriteSavTable(scratch.path("long.sav"), {"wechsler"}, rows, {});
    return scratch.path("long.sav");
}

// While the rows convert behind the reader, the bar follows the reading of
// the input file, moving forward only.
TEST(TableJob, ProgressFollowsTheReading) {
    ScratchFolder scratch;
    for (const TableFormat format : {TableFormat::xlsx, TableFormat::sav}) {
        SCOPED_TRACE(std::string(FormatName(format)));
        const std::string input = WriteLongInput(scratch, format);
        // Taken from the file on disk. For a workbook that is the size of the zip, not of the XML
        // unpacked from it, and progress has to be measured against the same figure.
        const std::uint64_t size = ReadAll(input).size();
        BatchOptions options = ZAndPercentile();
        options.source = ScoreSource::scale;
        options.scale = ScaleId::wechsler;
        options.scoreColumn.text = "wechsler";
        std::vector<BatchProgress> seen;
        std::FILE *out = std::fopen(scratch.path("out").c_str(), "wb");
        TableProblem problem;
        // Calls ConvertTable directly because Convert takes no progress callback. Each report is
        // stored and looked at only after the run has ended.
        const BatchSummary summary =
            ConvertTable(input, {format, format, "", {}}, out, options, problem,
                         [&seen](const BatchProgress &done) { seen.push_back(done); });
        std::fclose(out);
        ASSERT_EQ(summary.end, BatchSummary::End::finished) << problem.detail;
        ASSERT_FALSE(seen.empty());
        for (std::size_t k = 0; k < seen.size(); ++k) {
            ASSERT_EQ(seen[k].bytesTotal, size);
            EXPECT_LE(seen[k].bytesRead, size);
            if (k > 0) {
                // Bytes may stay the same between two reports, as rows can still be converting
                // after the reader has moved ahead, but the rows must grow with every report.
                EXPECT_GE(seen[k].bytesRead, seen[k - 1].bytesRead);
                EXPECT_GT(seen[k].rows, seen[k - 1].rows);
            }
        }
        // The last report has to lie past the middle of the input, so a bar that stays near its
        // start fails even though it never moves backwards.
        EXPECT_GT(seen.back().bytesRead, size / 2);
    }
}

// A cancel while the input is still being read stops the reading too, and
// writes nothing.
TEST(TableJob, CancelWhileReadingWritesNothing) {
    ScratchFolder scratch;
    // Covers both kinds of input, and both an output written as it goes and outputs that are put
    // together first.
    const std::vector<std::pair<TableFormat, TableFormat>> runs{{TableFormat::xlsx, TableFormat::csv},
                                                                {TableFormat::xlsx, TableFormat::xlsx},
                                                                {TableFormat::sav, TableFormat::sav}};
    for (const auto &[input, output] : runs) {
        SCOPED_TRACE(std::string(FormatName(input)) + " into " + std::string(FormatName(output)));
        const std::string path = WriteLongInput(scratch, input);
        // A new source for each run: a stop once requested cannot be taken back, and the next run
        // would be cancelled before it began.
        std::stop_source stop;
        BatchOptions options = ZAndPercentile();
        options.source = ScoreSource::scale;
        options.scale = ScaleId::wechsler;
        options.scoreColumn.text = "wechsler";
        std::FILE *out = std::fopen(scratch.path("out").c_str(), "wb");
        TableProblem problem;
        // The first progress report asks for the stop, so the cancel falls in the middle of the
        // work and not before it. Later reports may ask again, which has no further effect.
        const BatchSummary summary = ConvertTable(
            path, {input, output, "", {}}, out, options, problem,
            [&stop](const BatchProgress &) { stop.request_stop(); }, EnglishWording(), stop.get_token());
        std::fclose(out);
        EXPECT_EQ(summary.end, BatchSummary::End::cancelled) << problem.detail;
        // Fewer rows than the input holds shows that the run broke off early and was not merely
        // marked as cancelled at its end.
        EXPECT_LT(summary.rows, 200000u);
        // A CSV output is written as the rows convert, as from a CSV file.
        if (output != TableFormat::csv) {
            EXPECT_EQ(ReadAll(scratch.path("out")), "");
        }
    }
}

}  // namespace
}  // namespace morvane::batch
