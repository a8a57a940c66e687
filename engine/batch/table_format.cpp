// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/table_format.h"

#include <sys/stat.h>

#include <array>
#include <cctype>
#include <utility>

namespace morvane::batch {
namespace {

// Maps table formats to their lower-case names and back, and picks a conversion's output format. A
// path is cut down to its extension and then looked up as a typed name is. Both directions search
// this one table, so a format without a row here is never recognised.
constexpr std::array<std::pair<std::string_view, TableFormat>, 6> kFormats{{
    {"csv", TableFormat::csv},
    {"xlsx", TableFormat::xlsx},
    {"ods", TableFormat::ods},
    {"sav", TableFormat::sav},
    {"zsav", TableFormat::zsav},
    {"dta", TableFormat::dta},
}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // A negative char passed to tolower is undefined behaviour, hence the unsigned cast.
    for (char &c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

std::optional<TableFormat> FormatByName(std::string_view name) {
    if (!name.empty() && name.front() == '.') name.remove_prefix(1);
    const std::string lower = Lower(name);
    for (const auto &[key, format] : kFormats)
        if (lower == key) return format;
    return std::nullopt;
}

std::optional<TableFormat> FormatOfPath(std::string_view path) {
    const auto slash = path.find_last_of('/');
    // Directories go first, so the dot in "runs.v2/scores" starts no extension.
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    const auto dot = path.find_last_of('.');
    // A name like ".csv" is all stem and gives no format.
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    return FormatByName(path.substr(dot + 1));
}

std::string_view FormatName(TableFormat format) {
    for (const auto &[key, known] : kFormats)
        if (known == format) return key;
    return "csv";
}

TableFormat OutputFormatOf(TableFormat input, std::string_view outputPath) {
    // An unknown extension, as in "out.txt", also falls back to the input's format.
    if (const auto named = FormatOfPath(outputPath)) return *named;
    return input;
}

std::uint64_t FileSize(const std::string &path) {
    struct stat status {};
    // An empty file gives 0 too, just as a failed stat does.
    return ::stat(path.c_str(), &status) == 0 && status.st_size > 0
               ? static_cast<std::uint64_t>(status.st_size)
               : 0;
}

}  // namespace morvane::batch
