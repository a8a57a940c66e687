// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/batch/output_cells.h"
#include "engine/batch/sheet_xml.h"
#include "engine/batch/stat_file.h"

namespace morvane::batch {
namespace {

// Excel's width unit is a character of its default font; a header needs
// its own length and a little room for the filter arrow.
double WidthFor(std::string_view name) {
    std::size_t characters = 0;
    for (const char c : name)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return std::max(8.43, static_cast<double>(characters) + 2);
}

std::string TemporaryFolder() {
    const char *folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

bool CopyInto(const std::string &path, std::FILE *out) {
    std::FILE *in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) return false;
    char buffer[1 << 16];
    bool ok = true;
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        if (std::fwrite(buffer, 1, got, out) != got) ok = false;
    ok = ok && std::ferror(in) == 0;
    std::fclose(in);
    return ok && std::fflush(out) == 0;
}

}  // namespace

bool WriteXlsx(std::FILE *converted, const OutputColumns &columns, std::FILE *out, TableProblem &problem) {
    // libxlsxwriter writes to a named file; it is made beside the other
    // temporary files and copied into the output, which may be a pipe.
    std::string path = TemporaryFolder() + "/morvane-XXXXXX.xlsx";
    const int descriptor = ::mkstemps(path.data(), 5);
    if (descriptor < 0) {
        problem = {TableProblem::Kind::writeFailed, "temporary file", {}};
        return false;
    }
    ::close(descriptor);
    const std::string folder = TemporaryFolder();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char *>(folder.c_str());
    lxw_workbook *workbook = workbook_new_opt(path.c_str(), &options);
    lxw_worksheet *sheet = workbook != nullptr ? workbook_add_worksheet(workbook, nullptr) : nullptr;
    if (sheet == nullptr) {
        if (workbook != nullptr) workbook_close(workbook);
        ::unlink(path.c_str());
        problem = {TableProblem::Kind::writeFailed, "cannot start the workbook", {}};
        return false;
    }
    lxw_format *bold = workbook_add_format(workbook);
    format_set_bold(bold);

    std::vector<std::string> header;
    std::unique_ptr<OutputCells> cells;
    lxw_row_t rowNumber = 0;
    lxw_error error = LXW_NO_ERROR;
    std::string failure;
    const auto writeRow = [&](const SpoolRow &row) {
        if (!cells) {
            cells = std::make_unique<OutputCells>(columns, header);
            worksheet_freeze_panes(sheet, 1, 0);
            for (std::size_t k = 0; k < header.size() && error == LXW_NO_ERROR; ++k) {
                const auto column = static_cast<lxw_col_t>(k);
                worksheet_set_column(sheet, column, column, WidthFor(header[k]), nullptr);
                error = worksheet_write_string(sheet, 0, column, header[k].c_str(), bold);
            }
            rowNumber = 1;
        }
        if (rowNumber >= kSheetMaxRows) {
            failure = "more rows than an .xlsx sheet holds (1048576)";
            return false;
        }
        const auto &typed = cells->cells(row);
        std::string text;
        for (std::size_t k = 0; k < typed.size() && error == LXW_NO_ERROR; ++k) {
            const auto column = static_cast<lxw_col_t>(k);
            if (typed[k].kind == OutputCells::Kind::number) {
                error = worksheet_write_number(sheet, rowNumber, column, typed[k].number, nullptr);
            } else if (typed[k].kind == OutputCells::Kind::text) {
                text.assign(typed[k].text);
                error = worksheet_write_string(sheet, rowNumber, column, text.c_str(), nullptr);
            }
        }
        ++rowNumber;
        return error == LXW_NO_ERROR;
    };
    const bool read = ReadSpool(converted, columns.delimiter, header, writeRow, failure);
    // A header alone still makes a sheet with its header.
    if (read && !cells && error == LXW_NO_ERROR) {
        for (std::size_t k = 0; k < header.size(); ++k)
            worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(k), header[k].c_str(), bold);
    }
    const lxw_error closed = workbook_close(workbook);
    if (!read || error != LXW_NO_ERROR || !failure.empty() || closed != LXW_NO_ERROR) {
        ::unlink(path.c_str());
        problem = {TableProblem::Kind::writeFailed,
                   !failure.empty() ? failure : lxw_strerror(error != LXW_NO_ERROR ? error : closed),
                   {}};
        return false;
    }
    const bool copied = CopyInto(path, out);
    ::unlink(path.c_str());
    if (!copied) problem = {TableProblem::Kind::writeFailed, "", {}};
    return copied;
}

}  // namespace morvane::batch
