// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/csv_output.h"

namespace morvane::batch {

void AppendCsvField(std::string &out, std::string_view text, char delimiter) {
    bool needsQuotes = false;
    for (const char c : text)
        needsQuotes = needsQuotes || c == delimiter || c == '"' || c == '\n' || c == '\r';
    if (!needsQuotes) {
        out.append(text);
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace morvane::batch
