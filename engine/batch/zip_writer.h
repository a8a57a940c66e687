// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/batch/table_format.h"

namespace morvane::batch {

// A part of a workbook's zip archive: small ones from memory that outlives
// the call, the sheet from a temporary file, which the writer closes.
struct ZipPart {
    const char *name = "";
    std::string_view bytes;
    std::FILE *file = nullptr;  // instead of `bytes`
    bool stored = false;        // uncompressed, as OpenDocument's mimetype must be
};

// Writes the parts in order into a zip archive through libzip and copies it
// into `out`, which may be a pipe. Deflate runs at zlib's fastest level: a
// million-row sheet compresses several times faster than at the default
// level, for a file about a third larger. False with the problem.
bool WriteZipArchive(std::vector<ZipPart> parts, std::FILE *out, TableProblem &problem);

}  // namespace morvane::batch
