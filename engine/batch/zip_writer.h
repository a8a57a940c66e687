// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/batch/stat_file.h"
#include "engine/batch/table_format.h"

namespace morvane::batch {

// A part already deflated as the archive holds it, with what the archive
// says of it.
struct DeflatedPart {
    std::FILE *file = nullptr;  // the raw deflate stream
    std::uint64_t size = 0;     // before deflating
    std::uint32_t crc = 0;
};

// A part of a workbook's zip archive: small ones from memory that outlives
// the call, the sheet from a temporary file, which the writer closes, or
// already deflated.
struct ZipPart {
    const char *name = "";
    std::string_view bytes;
    std::FILE *file = nullptr;         // instead of `bytes`
    bool stored = false;               // uncompressed, as OpenDocument's mimetype must be
    DeflatedPart *deflated = nullptr;  // instead of `bytes`; not closed here
};

// Writes the parts in order into a zip archive through libzip and copies it
// into `out`, which may be a pipe. Deflate runs at zlib's fastest level: a
// million-row sheet compresses several times faster than at the default
// level, for a file about a third larger. False with the problem.
bool WriteZipArchive(std::vector<ZipPart> parts, std::FILE *out, TableProblem &problem);

// A workbook's writer: the converted rows become its sheet's XML as they
// come, through `writeRows`, and the XML is deflated on a thread of its own
// as it is written, which is the larger part of the work; the archive is
// packed from `parts`, the sheet last, once every row has converted.
class ZipTableWriter : public TableWriter {
public:
    using RowsWriter = bool (*)(std::FILE *converted, const OutputColumns &columns, std::FILE *xml,
                                std::string &failure);
    ZipTableWriter(const OutputColumns &columns, RowsWriter writeRows, std::vector<ZipPart> parts,
                   const char *sheetName)
        : columns_(columns), writeRows_(writeRows), parts_(std::move(parts)), sheetName_(sheetName) {}
    ~ZipTableWriter() override;
    bool take(std::FILE *converted, std::string &failure) override;
    bool write(const TableMeta &input, std::FILE *out, TableProblem &problem) override;

private:
    OutputColumns columns_;
    RowsWriter writeRows_;
    std::vector<ZipPart> parts_;
    const char *sheetName_;
    DeflatedPart sheet_;
};

}  // namespace morvane::batch
