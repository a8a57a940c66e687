// SPDX-License-Identifier: GPL-3.0-or-later
#include <readstat.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>

#include "engine/batch/output_cells.h"
#include "engine/batch/stat_file.h"

namespace morvane::batch {
namespace {

// Stata's longest fixed-width string; longer ones would need its strL type.
constexpr std::size_t kStataStringLimit = 2045;
constexpr std::size_t kStataLabelLimit = 80;

struct ColumnSurvey {
    bool allNumbers = true;
    std::size_t longest = 0;
};

std::string Upper(std::string text) {
    for (char &c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool Reserved(const std::string &name, bool stata) {
    static const std::set<std::string> spss{"ALL", "AND", "BY",  "EQ", "GE", "GT",  "LE",
                                            "LT",  "NE",  "NOT", "OR", "TO", "WITH"};
    static const std::set<std::string> stataWords{
        "_all", "_b", "byte", "_coef", "_cons", "double", "float", "if",   "in",    "int", "long",
        "_n",   "_N", "_pi",  "_pred", "_rc",   "_skip",  "str",   "strL", "using", "with"};
    return stata ? stataWords.count(name) != 0 : spss.count(Upper(name)) != 0;
}

// A header name as a variable name both programs accept: ASCII letters,
// digits and "_", starting with a letter, within the length limit, distinct
// regardless of case (as SPSS compares them).
std::string VariableName(const std::string &header, bool stata, std::set<std::string> &taken) {
    const std::size_t limit = stata ? 32 : 64;
    std::string name;
    for (const char c : header) {
        const bool ok =
            std::isalnum(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 128;
        name += ok ? c : '_';
    }
    if (name.empty() || std::isalpha(static_cast<unsigned char>(name.front())) == 0) name.insert(0, "v");
    if (name.size() > limit) name.resize(limit);
    if (Reserved(name, stata)) name += '_';
    std::string distinct = name;
    for (int n = 2; taken.count(Upper(distinct)) != 0; ++n) {
        const std::string suffix = "_" + std::to_string(n);
        distinct = name.substr(0, std::min(name.size(), limit - suffix.size())) + suffix;
    }
    taken.insert(Upper(distinct));
    return distinct;
}

// What readstat hands back to the callbacks below.
struct Output {
    std::FILE *file;
    std::string problem;
};

ssize_t WriteBytes(const void *bytes, size_t length, void *context) {
    return static_cast<ssize_t>(std::fwrite(bytes, 1, length, static_cast<Output *>(context)->file));
}

void OnWriteError(const char *message, void *context) {
    auto &output = *static_cast<Output *>(context);
    if (output.problem.empty() && message != nullptr) output.problem = message;
}

}  // namespace

bool WriteStatFile(std::FILE *converted, const OutputColumns &columns, const std::vector<KeptMissing> &kept,
                   TableFormat format, std::FILE *out, TableProblem &problem) {
    const bool stata = format == TableFormat::dta;
    std::vector<std::string> header;
    std::vector<ColumnSurvey> survey;
    long rows = 0;
    std::string failure;
    std::unique_ptr<OutputCells> cells;
    const auto surveyRow = [&](const SpoolRow &row) {
        if (!cells) {
            cells = std::make_unique<OutputCells>(columns, header);
            survey.assign(header.size(), {});
        }
        const auto &typed = cells->cells(row);
        for (std::size_t k = 0; k < typed.size(); ++k) {
            if (typed[k].kind == OutputCells::Kind::text) {
                survey[k].allNumbers = false;
                survey[k].longest = std::max(survey[k].longest, typed[k].text.size());
            }
        }
        ++rows;
        return true;
    };
    if (!ReadSpool(converted, columns.delimiter, header, surveyRow, failure)) {
        problem = {TableProblem::Kind::writeFailed, failure, {}};
        return false;
    }
    if (!cells) cells = std::make_unique<OutputCells>(columns, header);
    survey.resize(header.size());
    const std::size_t inputCount = cells->inputColumns();

    readstat_writer_t *writer = readstat_writer_init();
    Output output{out, {}};
    readstat_set_data_writer(writer, WriteBytes);
    readstat_writer_set_error_handler(writer, OnWriteError);
    if (format == TableFormat::zsav)
        readstat_writer_set_compression(writer, READSTAT_COMPRESS_BINARY);
    else if (format == TableFormat::sav)
        readstat_writer_set_compression(writer, READSTAT_COMPRESS_ROWS);
    std::set<std::string> taken;
    std::vector<readstat_variable_t *> variables;
    std::vector<bool> numeric;
    for (std::size_t k = 0; k < header.size(); ++k) {
        const ColumnMeta *meta = k < inputCount && k < columns.input.size() ? &columns.input[k] : nullptr;
        const bool isNumeric = meta != nullptr && meta->typed ? meta->numeric : survey[k].allNumbers;
        std::size_t width = std::max<std::size_t>(1, survey[k].longest);
        if (stata && width > kStataStringLimit) {
            readstat_writer_free(writer);
            problem = {TableProblem::Kind::writeFailed,
                       "column '" + header[k] + "' holds text longer than Stata's 2045 bytes",
                       {}};
            return false;
        }
        const std::string name = VariableName(header[k], stata, taken);
        readstat_variable_t *variable = readstat_add_variable(
            writer, name.c_str(), isNumeric ? READSTAT_TYPE_DOUBLE : READSTAT_TYPE_STRING,
            isNumeric ? 0 : width);
        std::string label = meta != nullptr   ? meta->label
                            : k >= inputCount ? columns.added[k - inputCount].label
                                              : "";
        if (label.empty() && name != header[k]) label = header[k];
        if (stata && label.size() > kStataLabelLimit) label.resize(kStataLabelLimit);
        if (!label.empty()) readstat_variable_set_label(variable, label.c_str());
        if (meta != nullptr && meta->typed && meta->numeric == isNumeric) {
            // A display format only means something to the program that wrote it.
            const bool sameFamily = !meta->format.empty() && (meta->format.front() == '%') == stata;
            if (sameFamily) readstat_variable_set_format(variable, meta->format.c_str());
            if (!stata && meta->displayWidth > 0)
                readstat_variable_set_display_width(variable, meta->displayWidth);
            if (meta->measure != 0)
                readstat_variable_set_measure(variable, static_cast<readstat_measure_t>(meta->measure));
            if (meta->alignment != 0)
                readstat_variable_set_alignment(variable, static_cast<readstat_alignment_t>(meta->alignment));
            if (!meta->valueLabels.empty() && (isNumeric || !stata)) {
                const std::string setName = "labels" + std::to_string(k + 1);
                readstat_label_set_t *set = readstat_add_label_set(
                    writer,
                    isNumeric ? (stata ? READSTAT_TYPE_INT32 : READSTAT_TYPE_DOUBLE) : READSTAT_TYPE_STRING,
                    setName.c_str());
                for (const ValueLabel &value : meta->valueLabels) {
                    if (!isNumeric)
                        readstat_label_string_value(set, value.text.c_str(), value.label.c_str());
                    else if (stata)
                        readstat_label_int32_value(set, static_cast<std::int32_t>(value.number),
                                                   value.label.c_str());
                    else
                        readstat_label_double_value(set, value.number, value.label.c_str());
                }
                readstat_variable_set_label_set(variable, set);
            }
            // Stata has no user-missing values, only its own .a to .z.
            if (!stata) {
                for (const auto &[low, high] : meta->missingRanges) {
                    if (low == high)
                        readstat_variable_add_missing_double_value(variable, low);
                    else
                        readstat_variable_add_missing_double_range(variable, low, high);
                }
                for (const std::string &text : meta->missingTexts)
                    readstat_variable_add_missing_string_value(variable, text.c_str());
            }
        } else if (k >= inputCount) {
            readstat_variable_set_measure(variable,
                                          isNumeric ? READSTAT_MEASURE_SCALE : READSTAT_MEASURE_NOMINAL);
        }
        variables.push_back(variable);
        numeric.push_back(isNumeric);
    }

    readstat_error_t error = stata ? readstat_begin_writing_dta(writer, &output, rows)
                                   : readstat_begin_writing_sav(writer, &output, rows);
    std::size_t nextKept = 0;
    std::uint64_t rowNumber = 0;
    const auto writeRow = [&](const SpoolRow &row) {
        if (error != READSTAT_OK) return false;
        const auto &typed = cells->cells(row);
        error = readstat_begin_row(writer);
        for (std::size_t k = 0; k < typed.size() && error == READSTAT_OK; ++k) {
            const OutputCells::Cell &cell = typed[k];
            while (nextKept < kept.size() && (kept[nextKept].row < rowNumber ||
                                              (kept[nextKept].row == rowNumber && kept[nextKept].column < k)))
                ++nextKept;
            const bool isKept = nextKept < kept.size() && kept[nextKept].row == rowNumber &&
                                kept[nextKept].column == k && cell.kind == OutputCells::Kind::empty;
            if (numeric[k]) {
                if (cell.kind == OutputCells::Kind::number)
                    error = readstat_insert_double_value(writer, variables[k], cell.number);
                else if (isKept)
                    error = readstat_insert_double_value(writer, variables[k], kept[nextKept].number);
                else
                    error = readstat_insert_missing_value(writer, variables[k]);
            } else {
                std::string text =
                    cell.kind == OutputCells::Kind::empty
                        ? (isKept ? kept[nextKept].text : "")
                        : std::string(cell.kind == OutputCells::Kind::text ? cell.text
                                                                           : row.record->field(k));
                error = readstat_insert_string_value(writer, variables[k], text.c_str());
            }
        }
        if (error == READSTAT_OK) error = readstat_end_row(writer);
        ++rowNumber;
        return error == READSTAT_OK;
    };
    if (error == READSTAT_OK && !ReadSpool(converted, columns.delimiter, header, writeRow, failure)) {
        readstat_writer_free(writer);
        problem = {TableProblem::Kind::writeFailed, failure, {}};
        return false;
    }
    if (error == READSTAT_OK) error = readstat_end_writing(writer);
    readstat_writer_free(writer);
    if (error != READSTAT_OK) {
        problem = {TableProblem::Kind::writeFailed,
                   output.problem.empty() ? readstat_error_message(error) : output.problem,
                   {}};
        return false;
    }
    return std::fflush(out) == 0;
}

}  // namespace morvane::batch
