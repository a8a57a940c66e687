// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/batch/byte_stream.h"
#include "engine/batch/csv_input.h"

namespace morvane::batch {

// The first rows of a CSV file, read by the same reader a conversion uses, so
// that a preview shows the columns and cells the conversion will see.
struct CsvPreview {
    enum class End {
        read,        // the header and up to the rows asked for
        emptyInput,  // nothing to read, not even a header
        badInput,    // `problem` names the line that is not CSV
        readFailed,  // `problem` gives the system's words
    };
    struct Row {
        std::uint64_t line = 0;  // where the record starts in the file
        std::vector<std::string> cells;
    };

    End end = End::read;
    std::string problem;  // in the wording given, worded as the conversion words it
    char delimiter = ',';
    std::vector<std::string> header;
    std::vector<Row> rows;  // those before a fault, when there is one
    bool moreRows = false;  // a record follows the last row kept
};

// Reads the header and the first `rowsWanted` records. A fault in a later
// record goes unnoticed; the conversion still stops there.
CsvPreview ReadCsvPreview(ByteSource &source, std::size_t rowsWanted, const CsvLimits &limits = {},
                          const Wording &wording = EnglishWording());

}  // namespace morvane::batch
