// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/tables/table_fixtures.h"

#include <readstat.h>
#include <stdlib.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace morvane::test {

ScratchFolder::ScratchFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "morvane-tables-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) throw std::runtime_error("no scratch folder");
    folder_ = folder;
}

ScratchFolder::~ScratchFolder() { std::filesystem::remove_all(folder_); }

std::string ReadAll(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteAll(const std::string &path, const std::string &bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void WriteClassXlsx(const std::string &path) {
    lxw_workbook *workbook = workbook_new(path.c_str());
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, "Class 3b");
    lxw_format *date = workbook_add_format(workbook);
    format_set_num_format(date, "dd.mm.yyyy");
    const char *header[] = {"id", "name", "wechsler", "tested", "tenth"};
    for (lxw_col_t c = 0; c < 5; ++c) worksheet_write_string(sheet, 0, c, header[c], nullptr);
    worksheet_write_number(sheet, 1, 0, 1, nullptr);
    worksheet_write_string(sheet, 1, 1, "Anna \"Ann\" Berg, Jr.", nullptr);
    worksheet_write_number(sheet, 1, 2, 115, nullptr);
    lxw_datetime tested = {2024, 3, 1, 0, 0, 0};
    worksheet_write_datetime(sheet, 1, 3, &tested, date);
    worksheet_write_formula_num(sheet, 1, 4, "=C2/10", nullptr, 11.5);
    // Row 3 is left out: a blank row.
    worksheet_write_string(sheet, 3, 0, "007", nullptr);
    worksheet_write_string(sheet, 3, 1, "Ben", nullptr);
    worksheet_write_number(sheet, 3, 2, 70, nullptr);
    worksheet_write_string(sheet, 4, 0, "3", nullptr);
    worksheet_write_string(sheet, 4, 1, "Cleo", nullptr);
    worksheet_write_string(sheet, 4, 2, "n.v.", nullptr);
    // A formatted empty cell past the header's columns, as Excel keeps them.
    worksheet_write_blank(sheet, 4, 7, date);
    // Dora's score is left out, as a sheet leaves out an empty cell.
    worksheet_write_string(sheet, 5, 0, "4", nullptr);
    worksheet_write_string(sheet, 5, 1, "Dora", nullptr);
    workbook_add_worksheet(workbook, "Notes");
    if (workbook_close(workbook) != LXW_NO_ERROR) throw std::runtime_error("fixture not written");
}

void WriteZip(const std::string &path, const std::vector<std::pair<std::string, std::string>> &parts) {
    int error = 0;
    zip_t *archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) throw std::runtime_error("no zip");
    for (const auto &[name, bytes] : parts) {
        zip_source_t *source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
    }
    if (zip_close(archive) != 0) throw std::runtime_error("zip not written");
}

void WriteScoresOds(const std::string &path) {
    const std::string content =
        R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
  xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
  xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet>
<table:table table:name="Notes"><table:table-row><table:table-cell office:value-type="string"><text:p>not this one</text:p></table:table-cell></table:table-row></table:table>
<table:table table:name="Scores">
<table:table-row><table:table-cell office:value-type="string"><text:p>id</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>tested</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>wechsler</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell office:value-type="string"><text:p>a<text:s text:c="2"/>b</text:p></table:table-cell><table:table-cell office:value-type="date" office:date-value="2024-03-01"><text:p>01.03.24</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="85"><text:p>85</text:p></table:table-cell></table:table-row>
<table:table-row table:number-rows-repeated="2"><table:table-cell table:number-columns-repeated="2"/><table:table-cell office:value-type="float" office:value="100"><text:p>100</text:p></table:table-cell><table:table-cell table:number-columns-repeated="16000"/></table:table-row>
<table:table-row table:number-rows-repeated="1048000"><table:table-cell table:number-columns-repeated="1024"/></table:table-row>
</table:table></office:spreadsheet></office:body></office:document-content>)";
    WriteZip(path,
             {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}});
}

namespace {

ssize_t WriteToFile(const void *bytes, size_t length, void *context) {
    return static_cast<ssize_t>(std::fwrite(bytes, 1, length, static_cast<std::FILE *>(context)));
}

}  // namespace

void WriteClassStatFile(const std::string &path, bool stata) {
    std::FILE *file = std::fopen(path.c_str(), "wb");
    readstat_writer_t *writer = readstat_writer_init();
    readstat_set_data_writer(writer, WriteToFile);
    readstat_label_set_t *sexes =
        readstat_add_label_set(writer, stata ? READSTAT_TYPE_INT32 : READSTAT_TYPE_DOUBLE, "sexes");
    if (stata) {
        readstat_label_int32_value(sexes, 1, "girl");
        readstat_label_int32_value(sexes, 2, "boy");
    } else {
        readstat_label_double_value(sexes, 1, "girl");
        readstat_label_double_value(sexes, 2, "boy");
    }
    readstat_variable_t *id = readstat_add_variable(writer, "id", READSTAT_TYPE_DOUBLE, 0);
    readstat_variable_set_label(id, "Pupil");
    readstat_variable_t *sex = readstat_add_variable(writer, "sex", READSTAT_TYPE_DOUBLE, 0);
    readstat_variable_set_label_set(sex, sexes);
    readstat_variable_t *wechsler = readstat_add_variable(writer, "wechsler", READSTAT_TYPE_DOUBLE, 0);
    readstat_variable_set_label(wechsler, "Full Scale IQ");
    if (!stata) readstat_variable_add_missing_double_value(wechsler, 999);
    readstat_variable_t *name = readstat_add_variable(writer, "name", READSTAT_TYPE_STRING, 8);
    const double ids[] = {1, 2, 3};
    const double scores[] = {115, stata ? 70.0 : 999.0, 160};
    const char *names[] = {"Anna", "Ben", "Cleo"};
    if (stata)
        readstat_begin_writing_dta(writer, file, 3);
    else
        readstat_begin_writing_sav(writer, file, 3);
    for (int k = 0; k < 3; ++k) {
        readstat_begin_row(writer);
        readstat_insert_double_value(writer, id, ids[k]);
        readstat_insert_double_value(writer, sex, 1 + k % 2);
        readstat_insert_double_value(writer, wechsler, scores[k]);
        readstat_insert_string_value(writer, name, names[k]);
        readstat_end_row(writer);
    }
    if (readstat_end_writing(writer) != READSTAT_OK) throw std::runtime_error("fixture not written");
    readstat_writer_free(writer);
    std::fclose(file);
}

void WriteSavTable(const std::string &path, const std::vector<std::string> &header,
                   const std::vector<std::vector<std::string>> &rows, const std::set<std::string> &texts,
                   std::optional<double> userMissing) {
    std::FILE *file = std::fopen(path.c_str(), "wb");
    readstat_writer_t *writer = readstat_writer_init();
    readstat_set_data_writer(writer, WriteToFile);
    readstat_writer_set_compression(writer, READSTAT_COMPRESS_ROWS);
    std::vector<readstat_variable_t *> variables;
    for (std::size_t k = 0; k < header.size(); ++k) {
        const bool text = texts.count(header[k]) != 0;
        std::size_t width = 1;
        for (const auto &row : rows) width = std::max(width, row[k].size());
        variables.push_back(readstat_add_variable(
            writer, header[k].c_str(), text ? READSTAT_TYPE_STRING : READSTAT_TYPE_DOUBLE, text ? width : 0));
        if (!text && userMissing) readstat_variable_add_missing_double_value(variables.back(), *userMissing);
    }
    readstat_begin_writing_sav(writer, file, static_cast<long>(rows.size()));
    for (const auto &row : rows) {
        readstat_begin_row(writer);
        for (std::size_t k = 0; k < header.size(); ++k) {
            if (texts.count(header[k]) != 0)
                readstat_insert_string_value(writer, variables[k], row[k].c_str());
            else if (row[k].empty())
                readstat_insert_missing_value(writer, variables[k]);
            else
                readstat_insert_double_value(writer, variables[k], std::stod(row[k]));
        }
        readstat_end_row(writer);
    }
    if (readstat_end_writing(writer) != READSTAT_OK) throw std::runtime_error("fixture not written");
    readstat_writer_free(writer);
    std::fclose(file);
}

}  // namespace morvane::test
