// SPDX-License-Identifier: GPL-3.0-or-later
#include <readstat.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/batch/stat_file.h"
#include "engine/batch/table_spool.h"
#include "engine/batch/text_check.h"
#include "engine/batch/typed_rows.h"

namespace morvane::batch {
namespace {

struct Reading {
    void *out = nullptr;  // the sink ReadInto was given
    TableMeta *meta = nullptr;
    std::vector<std::string> labelSets;  // each column's value label set, by name
    // Whether each column has user-missing values: most have none, and
    // asking the library for every cell is a good part of the reading.
    std::vector<char> userMissing;
    std::map<std::string, std::vector<ValueLabel>> labels;
    std::int64_t row = -1;
    // The file's row the first one read is, where only a share of its rows is.
    std::uint64_t firstRow = 0;
    bool headerWritten = false;
    std::string error;
    ReadProgress *progress = nullptr;
    // The file's text is read as it is, UTF-8 already, and checked here.
    bool checkText = false;
};

// Text the library hands over as the file holds it, UTF-8 already, as the
// library would have converted it: SPSS cuts a string at its width in
// bytes, not characters, and a character so cut loses its first bytes too.
// Text that is not UTF-8 refuses the file, as the library refuses text that
// does not convert. Nothing when refused.
std::optional<std::string_view> FileText(Reading &reading, std::string_view text) {
    if (!reading.checkText) return text;
    const TextCheck check = CheckText(text);
    if (check.fault == TextFault::none) return text;
    if (check.fault == TextFault::cutSequence) return text.substr(0, check.offset);
    if (reading.error.empty()) reading.error = readstat_error_message(READSTAT_ERROR_CONVERT_BAD_STRING);
    return std::nullopt;
}

// The same for the texts of a file's dictionary, null for none, kept.
std::optional<std::string> DictionaryText(Reading &reading, const char *text) {
    if (text == nullptr) return std::string();
    const std::optional<std::string_view> fine = FileText(reading, std::string_view(text));
    return fine ? std::optional<std::string>(*fine) : std::nullopt;
}

// A value's fields are read as the library's header lays them out: asking
// the library for each, several calls a cell, was a good part of reading a
// large file.
double NumberOf(const readstat_value_t &value) {
    switch (value.type) {
        case READSTAT_TYPE_INT8:
            return value.v.i8_value;
        case READSTAT_TYPE_INT16:
            return value.v.i16_value;
        case READSTAT_TYPE_INT32:
            return value.v.i32_value;
        case READSTAT_TYPE_FLOAT:
            return value.v.float_value;
        default:
            return value.v.double_value;
    }
}

bool IsText(const readstat_value_t &value) {
    return value.type == READSTAT_TYPE_STRING || value.type == READSTAT_TYPE_STRING_REF;
}

int OnVariable(int index, readstat_variable_t *variable, const char *labelSet, void *context) {
    auto &reading = *static_cast<Reading *>(context);
    ColumnMeta column;
    // A damaged file can leave a variable without a name; it is named by
    // its place, as SPSS names variables it has to make up.
    const std::optional<std::string> name = DictionaryText(reading, readstat_variable_get_name(variable));
    const std::optional<std::string> label = DictionaryText(reading, readstat_variable_get_label(variable));
    if (!name || !label) return READSTAT_HANDLER_ABORT;
    column.name = !name->empty() ? *name : "VAR" + std::to_string(index + 1);
    column.typed = true;
    column.numeric = readstat_variable_get_type_class(variable) == READSTAT_TYPE_CLASS_NUMERIC;
    column.label = *label;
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
            const std::optional<std::string> missing = DictionaryText(reading, text);
            if (!missing) return READSTAT_HANDLER_ABORT;
            column.missingTexts.push_back(*missing);
        }
    }
    if (static_cast<std::size_t>(index) != reading.meta->columns.size()) return READSTAT_HANDLER_ABORT;
    reading.meta->columns.push_back(std::move(column));
    reading.labelSets.emplace_back(labelSet != nullptr ? labelSet : "");
    reading.userMissing.push_back(readstat_variable_get_missing_ranges_count(variable) > 0 ? 1 : 0);
    return READSTAT_HANDLER_OK;
}

int OnValueLabel(const char *set, readstat_value_t value, const char *label, void *context) {
    auto &reading = *static_cast<Reading *>(context);
    const std::optional<std::string> labelText = DictionaryText(reading, label);
    if (!labelText) return READSTAT_HANDLER_ABORT;
    ValueLabel entry;
    if (readstat_value_type_class(value) == READSTAT_TYPE_CLASS_STRING) {
        const std::optional<std::string> text = DictionaryText(reading, readstat_string_value(value));
        if (!text) return READSTAT_HANDLER_ABORT;
        entry.text = *text;
    } else if (readstat_value_is_tagged_missing(value)) {
        return READSTAT_HANDLER_OK;  // Stata's .a to .z: no value to label in the output
    } else {
        entry.number = NumberOf(value);
    }
    entry.label = *labelText;
    reading.labels[set].push_back(std::move(entry));
    return READSTAT_HANDLER_OK;
}

template <typename Sink>
void WriteHeader(Reading &reading) {
    auto &out = *static_cast<Sink *>(reading.out);
    for (const ColumnMeta &column : reading.meta->columns) out.text(column.name);
    out.endRow();
    reading.headerWritten = true;
}

// A template over the sink, so that a sink's calls, one a cell, are not
// calls through a table of functions.
template <typename Sink>
int OnValue(int row, readstat_variable_t *variable, readstat_value_t value, void *context) {
    auto &reading = *static_cast<Reading *>(context);
    if (!reading.headerWritten) WriteHeader<Sink>(reading);
    auto &out = *static_cast<Sink *>(reading.out);
    const int index = variable->index;
    if (row != reading.row) {
        if (reading.row >= 0) out.endRow();
        reading.row = row;
        if (out.failed()) return READSTAT_HANDLER_ABORT;
    }
    if (value.is_system_missing || value.is_tagged_missing) {
        out.empty();
        return READSTAT_HANDLER_OK;
    }
    const bool text = IsText(value);
    if (static_cast<std::size_t>(index) < reading.userMissing.size() && reading.userMissing[index] != 0 &&
        readstat_value_is_defined_missing(value, variable)) {
        KeptMissing kept{
            reading.firstRow + static_cast<std::uint64_t>(row), static_cast<std::size_t>(index), 0, {}};
        if (text) {
            const std::optional<std::string> string = DictionaryText(reading, readstat_string_value(value));
            if (!string) return READSTAT_HANDLER_ABORT;
            kept.text = *string;
        } else {
            kept.number = NumberOf(value);
        }
        reading.meta->keptMissing.push_back(std::move(kept));
        out.empty();
        return READSTAT_HANDLER_OK;
    }
    if (text) {
        const char *bytes = value.type == READSTAT_TYPE_STRING ? value.v.string_value : nullptr;
        // Most text cells of a converted file are empty messages.
        if (bytes == nullptr || *bytes == '\0') {
            out.text({});
            return READSTAT_HANDLER_OK;
        }
        const std::optional<std::string_view> string = FileText(reading, std::string_view(bytes));
        if (!string) return READSTAT_HANDLER_ABORT;
        out.text(*string);
    } else {
        out.number(NumberOf(value));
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

// What a file's dictionary says before its variables.
struct Said {
    std::string encoding;
    std::int64_t rows = -1;
};

int OnMetadata(readstat_metadata_t *metadata, void *context) {
    auto &said = *static_cast<Said *>(context);
    const char *encoding = readstat_get_file_encoding(metadata);
    said.encoding = encoding != nullptr ? encoding : "";
    said.rows = readstat_get_row_count(metadata);
    return READSTAT_HANDLER_ABORT;
}

Said Dictionary(const std::string &path, TableFormat format) {
    Said said;
    readstat_parser_t *parser = readstat_parser_init();
    readstat_set_metadata_handler(parser, OnMetadata);
    if (format == TableFormat::dta)
        readstat_parse_dta(parser, path.c_str(), &said);
    else
        readstat_parse_sav(parser, path.c_str(), &said);
    readstat_parser_free(parser);
    return said;
}

// Whether the file says its text is UTF-8: the library would otherwise
// convert every text from UTF-8 to UTF-8, a good part of reading a file of
// names.
bool SaysUtf8(const std::string &path, TableFormat format) {
    std::string encoding = Dictionary(path, format).encoding;
    for (char &c : encoding) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return encoding == "UTF-8" || encoding == "UTF8";
}

std::string FileHead(const std::string &path) {
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return {};
    char start[64] = {};
    const std::size_t got = std::fread(start, 1, sizeof start, file);
    std::fclose(file);
    return std::string(start, got);
}

template <typename Sink>
bool ReadInto(const std::string &path, TableFormat format, Sink &out, TableMeta &meta, TableProblem &problem,
              ReadProgress *progress, const RowShare &share = {}) {
    meta = {};
    meta.headerRow = 0;
    Reading reading;
    reading.out = &out;
    reading.meta = &meta;
    reading.progress = progress;
    reading.firstRow = share.first;
    readstat_parser_t *parser = readstat_parser_init();
    // The library still unpacks the rows before the share, but hands over none of them.
    if (share.first > 0) readstat_set_row_offset(parser, static_cast<long>(share.first));
    if (share.count > 0) readstat_set_row_limit(parser, static_cast<long>(share.count));
    readstat_set_variable_handler(parser, OnVariable);
    readstat_set_value_handler(parser, OnValue<Sink>);
    readstat_set_value_label_handler(parser, OnValueLabel);
    readstat_set_error_handler(parser, OnError);
    readstat_set_progress_handler(parser, OnProgress);
    reading.checkText = SaysUtf8(path, format);
    readstat_set_handler_character_encoding(parser, reading.checkText ? nullptr : "UTF-8");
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
    if (!reading.headerWritten) WriteHeader<Sink>(reading);
    if (reading.row >= 0) out.endRow();
    for (std::size_t k = 0; k < meta.columns.size(); ++k) {
        const auto found = reading.labels.find(reading.labelSets[k]);
        if (!reading.labelSets[k].empty() && found != reading.labels.end())
            meta.columns[k].valueLabels = found->second;
    }
    return true;
}

}  // namespace

bool ReadStatFile(const std::string &path, TableFormat format, std::FILE *spool, TableMeta &meta,
                  TableProblem &problem, ReadProgress *progress) {
    CsvSpoolWriter out(spool);
    if (!ReadInto(path, format, out, meta, problem, progress)) return false;
    if (!out.finish()) {
        problem = {TableProblem::Kind::writeFailed, "temporary file", {}};
        return false;
    }
    return true;
}

bool ReadStatFile(const std::string &path, TableFormat format, TypedRowSink &sink, TableMeta &meta,
                  TableProblem &problem, ReadProgress *progress, const RowShare &share) {
    return ReadInto(path, format, sink, meta, problem, progress, share);
}

std::optional<std::uint64_t> StatFileRows(const std::string &path, TableFormat format) {
    const std::int64_t rows = Dictionary(path, format).rows;
    return rows >= 0 ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(rows)) : std::nullopt;
}

}  // namespace morvane::batch
