// SPDX-License-Identifier: GPL-3.0-or-later
#include <readstat.h>

#include <cstdlib>
#include <map>
#include <string_view>

#include "engine/batch/stat_file.h"
#include "engine/batch/table_spool.h"

namespace morvane::batch {
namespace {

struct Reading {
    CsvSpoolWriter *out = nullptr;
    TableMeta *meta = nullptr;
    std::vector<std::string> labelSets;  // each column's value label set, by name
    // Whether each column has user-missing values: most have none, and
    // asking the library for every cell is a good part of the reading.
    std::vector<bool> userMissing;
    std::map<std::string, std::vector<ValueLabel>> labels;
    std::int64_t row = -1;
    bool headerWritten = false;
    std::string error;
    ReadProgress *progress = nullptr;
};

double NumberOf(readstat_value_t value) {
    switch (readstat_value_type(value)) {
        case READSTAT_TYPE_INT8:
            return readstat_int8_value(value);
        case READSTAT_TYPE_INT16:
            return readstat_int16_value(value);
        case READSTAT_TYPE_INT32:
            return readstat_int32_value(value);
        case READSTAT_TYPE_FLOAT:
            return readstat_float_value(value);
        default:
            return readstat_double_value(value);
    }
}

int OnVariable(int index, readstat_variable_t *variable, const char *labelSet, void *context) {
    auto &reading = *static_cast<Reading *>(context);
    ColumnMeta column;
    // A damaged file can leave a variable without a name; it is named by
    // its place, as SPSS names variables it has to make up.
    const char *name = readstat_variable_get_name(variable);
    column.name = name != nullptr && *name != '\0' ? name : "VAR" + std::to_string(index + 1);
    column.typed = true;
    column.numeric = readstat_variable_get_type_class(variable) == READSTAT_TYPE_CLASS_NUMERIC;
    if (const char *label = readstat_variable_get_label(variable)) column.label = label;
    if (const char *format = readstat_variable_get_format(variable)) column.format = format;
    column.displayWidth = readstat_variable_get_display_width(variable);
    column.measure = readstat_variable_get_measure(variable);
    column.alignment = readstat_variable_get_alignment(variable);
    for (int k = 0; k < readstat_variable_get_missing_ranges_count(variable); ++k) {
        const readstat_value_t low = readstat_variable_get_missing_range_lo(variable, k);
        const readstat_value_t high = readstat_variable_get_missing_range_hi(variable, k);
        if (column.numeric) {
            column.missingRanges.emplace_back(NumberOf(low), NumberOf(high));
        } else if (const char *text = readstat_string_value(low)) {
            column.missingTexts.emplace_back(text);
        }
    }
    if (static_cast<std::size_t>(index) != reading.meta->columns.size()) return READSTAT_HANDLER_ABORT;
    reading.meta->columns.push_back(std::move(column));
    reading.labelSets.emplace_back(labelSet != nullptr ? labelSet : "");
    reading.userMissing.push_back(readstat_variable_get_missing_ranges_count(variable) > 0);
    return READSTAT_HANDLER_OK;
}

int OnValueLabel(const char *set, readstat_value_t value, const char *label, void *context) {
    auto &reading = *static_cast<Reading *>(context);
    ValueLabel entry;
    if (readstat_value_type_class(value) == READSTAT_TYPE_CLASS_STRING) {
        const char *text = readstat_string_value(value);
        entry.text = text != nullptr ? text : "";
    } else if (readstat_value_is_tagged_missing(value)) {
        return READSTAT_HANDLER_OK;  // Stata's .a to .z: no value to label in the output
    } else {
        entry.number = NumberOf(value);
    }
    entry.label = label != nullptr ? label : "";
    reading.labels[set].push_back(std::move(entry));
    return READSTAT_HANDLER_OK;
}

void WriteHeader(Reading &reading) {
    for (const ColumnMeta &column : reading.meta->columns) reading.out->text(column.name);
    reading.out->endRow();
    reading.headerWritten = true;
}

int OnValue(int row, readstat_variable_t *variable, readstat_value_t value, void *context) {
    auto &reading = *static_cast<Reading *>(context);
    if (!reading.headerWritten) WriteHeader(reading);
    const int index = readstat_variable_get_index(variable);
    if (row != reading.row) {
        if (reading.row >= 0) reading.out->endRow();
        reading.row = row;
        if (reading.out->failed()) return READSTAT_HANDLER_ABORT;
    }
    if (readstat_value_is_system_missing(value) || readstat_value_is_tagged_missing(value)) {
        reading.out->empty();
        return READSTAT_HANDLER_OK;
    }
    const bool text = readstat_value_type_class(value) == READSTAT_TYPE_CLASS_STRING;
    if (static_cast<std::size_t>(index) < reading.userMissing.size() && reading.userMissing[index] &&
        readstat_value_is_defined_missing(value, variable)) {
        KeptMissing kept{static_cast<std::uint64_t>(row), static_cast<std::size_t>(index), 0, {}};
        if (text) {
            const char *string = readstat_string_value(value);
            kept.text = string != nullptr ? string : "";
        } else {
            kept.number = NumberOf(value);
        }
        reading.meta->keptMissing.push_back(std::move(kept));
        reading.out->empty();
        return READSTAT_HANDLER_OK;
    }
    if (text) {
        const char *string = readstat_string_value(value);
        reading.out->text(string != nullptr ? string : "");
    } else {
        reading.out->number(NumberOf(value));
    }
    return READSTAT_HANDLER_OK;
}

int OnProgress(double share, void *context) {
    auto &reading = *static_cast<Reading *>(context);
    if (reading.progress != nullptr) reading.progress->store(share, std::memory_order_relaxed);
    return READSTAT_HANDLER_OK;
}

void OnError(const char *message, void *context) {
    auto &reading = *static_cast<Reading *>(context);
    if (reading.error.empty() && message != nullptr) reading.error = message;
    while (!reading.error.empty() && (reading.error.back() == '\n' || reading.error.back() == ' '))
        reading.error.pop_back();
}

// Whether the file starts as a later version of its format than the library
// reads: SPSS's "$FL" with a number past 3, Stata's version byte or, from
// Stata 13 on, its "<release>", past 119. The library calls those a parse
// error like any other, and a .sav file read as .dta an unsupported
// version, which would tell the user the wrong thing.
bool IsNewerVersion(std::string_view head, TableFormat format) {
    if (format != TableFormat::dta)
        return head.size() >= 4 && head.substr(0, 3) == "$FL" && head[3] > '3' && head[3] <= '9';
    constexpr std::string_view kRelease = "<stata_dta><header><release>";
    if (head.substr(0, kRelease.size()) == kRelease)
        return std::atoi(std::string(head.substr(kRelease.size(), 4)).c_str()) > 119;
    const auto version = static_cast<unsigned char>(head.empty() ? 0 : head[0]);
    return version > 119 && version < 128;
}

bool HasSignature(std::string_view head, TableFormat format) {
    if (format != TableFormat::dta) return head.substr(0, 3) == "$FL";
    const auto version = static_cast<unsigned char>(head.empty() ? 0 : head[0]);
    return head.substr(0, 11) == "<stata_dta>" || (version >= 102 && version <= 119);
}

std::string FileHead(const std::string &path) {
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return {};
    char start[64] = {};
    const std::size_t got = std::fread(start, 1, sizeof start, file);
    std::fclose(file);
    return std::string(start, got);
}

}  // namespace

bool ReadStatFile(const std::string &path, TableFormat format, std::FILE *spool, TableMeta &meta,
                  TableProblem &problem, ReadProgress *progress) {
    meta = {};
    meta.headerRow = 0;
    CsvSpoolWriter out(spool);
    Reading reading;
    reading.out = &out;
    reading.meta = &meta;
    reading.progress = progress;
    readstat_parser_t *parser = readstat_parser_init();
    readstat_set_variable_handler(parser, OnVariable);
    readstat_set_value_handler(parser, OnValue);
    readstat_set_value_label_handler(parser, OnValueLabel);
    readstat_set_error_handler(parser, OnError);
    readstat_set_progress_handler(parser, OnProgress);
    readstat_set_handler_character_encoding(parser, "UTF-8");
    const readstat_error_t error = format == TableFormat::dta
                                       ? readstat_parse_dta(parser, path.c_str(), &reading)
                                       : readstat_parse_sav(parser, path.c_str(), &reading);
    readstat_parser_free(parser);
    if (error != READSTAT_OK) {
        const std::string head = FileHead(path);
        const bool newer = IsNewerVersion(head, format);
        problem.kind = newer ? TableProblem::Kind::newerVersion : TableProblem::Kind::notStatFile;
        problem.detail = reading.error.empty() ? readstat_error_message(error) : reading.error;
        // For a file of another kind the library's words ("Unable to read
        // from file") say little; what it lacks says more.
        if (!newer && !HasSignature(head, format))
            problem.detail = format == TableFormat::dta ? "it does not start as a Stata file does"
                                                        : "it does not start as an SPSS file does";
        return false;
    }
    // A file without rows still has its variables, and so a header.
    if (!reading.headerWritten) WriteHeader(reading);
    if (reading.row >= 0) out.endRow();
    for (std::size_t k = 0; k < meta.columns.size(); ++k) {
        const auto found = reading.labels.find(reading.labelSets[k]);
        if (!reading.labelSets[k].empty() && found != reading.labels.end())
            meta.columns[k].valueLabels = found->second;
    }
    if (!out.finish()) {
        problem = {TableProblem::Kind::writeFailed, "temporary file", {}};
        return false;
    }
    return true;
}

}  // namespace morvane::batch
