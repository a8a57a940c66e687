// SPDX-License-Identifier: GPL-3.0-or-later
#include <readstat.h>

#include <algorithm>
#include <cctype>
#include <cstring>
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
// readstat hands its bytes over a few at a time; they go out a megabyte at
// once.
struct Output {
    std::FILE *file;
    std::string problem;
    std::string pending;
    bool failed = false;

    bool flush() {
        if (!pending.empty() && std::fwrite(pending.data(), 1, pending.size(), file) != pending.size())
            failed = true;
        pending.clear();
        return !failed;
    }
};

ssize_t WriteBytes(const void *bytes, size_t length, void *context) {
    auto &output = *static_cast<Output *>(context);
    output.pending.append(static_cast<const char *>(bytes), length);
    if (output.pending.size() >= (std::size_t{1} << 20) && !output.flush()) return -1;
    return static_cast<ssize_t>(length);
}

void OnWriteError(const char *message, void *context) {
    auto &output = *static_cast<Output *>(context);
    if (output.problem.empty() && message != nullptr) output.problem = message;
}

// The converted rows as the file will hold them, in a temporary file of
// their own: the header and the survey must be known before the first row
// is written, and reading the cells back from here is much cheaper than
// reading the CSV again. A row is its length, then its cells: each a tag,
// then for a number its value and, where it came as text (a column of text
// can hold a number), that text; for a text its bytes. Texts end in NUL, as
// the library takes them, and a row is read back whole: a million rows
// should spend their time in the library, not here.
class CellFile {
public:
    CellFile() : file_(std::tmpfile()) { buffer_.resize(kChunk + kChunk / 4); }
    ~CellFile() {
        if (file_ != nullptr) std::fclose(file_);
    }
    bool ok() const { return file_ != nullptr && !failed_; }

    // The most bytes a cell takes.
    static std::size_t Room(const OutputCells::Cell &cell, std::string_view field) {
        return 1 + sizeof cell.number + sizeof(std::uint32_t) + std::max(cell.text.size(), field.size()) + 1;
    }
    // Room for a row of at most `most` bytes: its cells are put from the
    // place returned, and endRow() is given where they end.
    char *startRow(std::size_t most) {
        rowStart_ = used_;
        return room(sizeof(std::uint32_t) + most) + sizeof(std::uint32_t);
    }
    static char *put(char *at, const OutputCells::Cell &cell, std::string_view field) {
        switch (cell.kind) {
            case OutputCells::Kind::empty:
                *at++ = kEmpty;
                return at;
            case OutputCells::Kind::number:
                *at++ = field.empty() ? kNumber : kNumberWithText;
                std::memcpy(at, &cell.number, sizeof cell.number);
                at += sizeof cell.number;
                return field.empty() ? at : putText(at, field);
            case OutputCells::Kind::text:
                *at++ = kText;
                return putText(at, cell.text);
        }
        return at;
    }
    void endRow(const char *end) {
        used_ = static_cast<std::size_t>(end - buffer_.data());
        const auto length = static_cast<std::uint32_t>(used_ - rowStart_ - sizeof(std::uint32_t));
        std::memcpy(buffer_.data() + rowStart_, &length, sizeof length);
        if (used_ >= kChunk) flush();
    }
    bool finish() {
        flush();
        buffer_.clear();
        return ok() && std::fflush(file_) == 0 && std::fseek(file_, 0, SEEK_SET) == 0;
    }

    // The next row's cells, back as they were put; false at the end of the
    // file. `next` reads them in order.
    bool row(std::string_view &cells) {
        std::uint32_t length = 0;
        if (!fill(sizeof length)) return false;
        std::memcpy(&length, buffer_.data() + at_, sizeof length);
        at_ += sizeof length;
        if (!fill(length)) return false;
        cells = std::string_view(buffer_.data() + at_, length);
        at_ += length;
        return true;
    }
    // The cell at `at`, which then moves past it; false when the bytes up
    // to `end` are not a cell.
    static bool next(const char *&at, const char *end, OutputCells::Kind &kind, double &number,
                     const char *&text) {
        if (at == end) return false;
        const char tag = *at++;
        text = "";
        if (tag == kEmpty) {
            kind = OutputCells::Kind::empty;
            return true;
        }
        if (tag == kText) {
            kind = OutputCells::Kind::text;
        } else {
            kind = OutputCells::Kind::number;
            if (end - at < static_cast<std::ptrdiff_t>(sizeof number)) return false;
            std::memcpy(&number, at, sizeof number);
            at += sizeof number;
            if (tag == kNumber) return true;
        }
        std::uint32_t size = 0;
        if (end - at < static_cast<std::ptrdiff_t>(sizeof size)) return false;
        std::memcpy(&size, at, sizeof size);
        at += sizeof size;
        if (static_cast<std::size_t>(end - at) <= size) return false;
        text = at;
        at += size + 1;
        return true;
    }

private:
    static constexpr std::size_t kChunk = std::size_t{1} << 20;
    static constexpr char kEmpty = 0, kNumber = 1, kNumberWithText = 2, kText = 3;

    // `size` bytes to write into, at the end of what has been put.
    char *room(std::size_t size) {
        if (used_ + size > buffer_.size()) buffer_.resize(std::max(buffer_.size() * 2, used_ + size));
        char *at = buffer_.data() + used_;
        used_ += size;
        return at;
    }
    static char *putText(char *at, std::string_view text) {
        const auto length = static_cast<std::uint32_t>(text.size());
        std::memcpy(at, &length, sizeof length);
        at += sizeof length;
        std::memcpy(at, text.data(), text.size());
        at += text.size();
        *at++ = '\0';
        return at;
    }
    // Writes out the whole rows put so far.
    void flush() {
        if (used_ > 0 && std::fwrite(buffer_.data(), 1, used_, file_) != used_) failed_ = true;
        used_ = 0;
    }
    // At least `wanted` unread bytes in the buffer, or false at the end.
    bool fill(std::size_t wanted) {
        if (buffer_.size() - at_ >= wanted) return true;
        buffer_.erase(0, at_);
        at_ = 0;
        const std::size_t had = buffer_.size();
        buffer_.resize(std::max(kChunk, wanted));
        const std::size_t got = std::fread(buffer_.data() + had, 1, buffer_.size() - had, file_);
        buffer_.resize(had + got);
        return buffer_.size() >= wanted;
    }

    std::FILE *file_;
    std::string buffer_;
    std::size_t used_ = 0;      // of the buffer, while rows are put
    std::size_t rowStart_ = 0;  // where the row being put starts in it
    std::size_t at_ = 0;        // of the buffer, while rows are read back
    bool failed_ = false;
};

class StatWriter : public TableWriter {
public:
    StatWriter(TableFormat format, const OutputColumns &columns) : format_(format), columns_(columns) {}

    bool take(std::FILE *converted, std::string &failure) override {
        std::unique_ptr<OutputCells> cells;
        const auto takeRow = [&](const SpoolRow &row) {
            if (!cells) {
                cells = std::make_unique<OutputCells>(columns_, header_);
                survey_.assign(header_.size(), {});
            }
            const auto &typed = cells->cells(row);
            const auto fieldOf = [&](std::size_t k) {
                return k < row.record->fieldCount() ? row.record->field(k) : std::string_view();
            };
            std::size_t most = 0;
            for (std::size_t k = 0; k < typed.size(); ++k) most += CellFile::Room(typed[k], fieldOf(k));
            char *at = cells_.startRow(most);
            for (std::size_t k = 0; k < typed.size(); ++k) at = putCell(at, k, typed[k], fieldOf(k));
            cells_.endRow(at);
            ++rows_;
            return true;
        };
        if (!ReadSpool(converted, columns_.delimiter, header_, takeRow, failure)) return false;
        survey_.resize(header_.size());
        inputCount_ = OutputCells(columns_, header_).inputColumns();
        if (!cells_.finish()) {
            failure = "temporary file";
            return false;
        }
        return true;
    }

    bool write(const TableMeta &input, std::FILE *out, TableProblem &problem) override;

    bool takesCells() const override { return true; }
    void takeHeader(const std::vector<std::string> &header) override {
        header_ = header;
        survey_.assign(header_.size(), {});
        inputCount_ = OutputCells(columns_, header_).inputColumns();
    }
    void takeCells(const std::vector<TableCell> &cells, const std::vector<std::string_view> &texts) override {
        const std::size_t count = std::min(cells.size(), survey_.size());
        const auto textOf = [&](std::size_t k) { return k < texts.size() ? texts[k] : std::string_view(); };
        std::size_t most = 0;
        for (std::size_t k = 0; k < count; ++k) most += CellFile::Room(cells[k], textOf(k));
        char *at = cells_.startRow(most);
        for (std::size_t k = 0; k < count; ++k) at = putCell(at, k, cells[k], textOf(k));
        cells_.endRow(at);
        ++rows_;
    }
    bool endCells(std::string &failure) override {
        if (cells_.finish()) return true;
        failure = "temporary file";
        return false;
    }

private:
    // `field`: the text a number was written as, the width it takes in a
    // column of text.
    char *putCell(char *at, std::size_t k, const TableCell &cell, std::string_view field) {
        if (cell.kind == OutputCells::Kind::text) {
            survey_[k].allNumbers = false;
            survey_[k].longest = std::max(survey_[k].longest, cell.text.size());
        } else if (cell.kind == OutputCells::Kind::number) {
            survey_[k].longest = std::max(survey_[k].longest, field.size());
        }
        return CellFile::put(at, cell, field);
    }

    TableFormat format_;
    OutputColumns columns_;
    std::vector<std::string> header_;
    std::vector<ColumnSurvey> survey_;
    std::size_t inputCount_ = 0;
    long rows_ = 0;
    CellFile cells_;
};

bool StatWriter::write(const TableMeta &input, std::FILE *out, TableProblem &problem) {
    const bool stata = format_ == TableFormat::dta;
    const TableFormat format = format_;
    const std::size_t inputCount = inputCount_;
    const std::vector<KeptMissing> &kept = input.keptMissing;
    readstat_writer_t *writer = readstat_writer_init();
    Output output{out, {}, {}, false};
    readstat_set_data_writer(writer, WriteBytes);
    readstat_writer_set_error_handler(writer, OnWriteError);
    if (format == TableFormat::zsav)
        readstat_writer_set_compression(writer, READSTAT_COMPRESS_BINARY);
    else if (format == TableFormat::sav)
        readstat_writer_set_compression(writer, READSTAT_COMPRESS_ROWS);
    std::set<std::string> taken;
    std::vector<readstat_variable_t *> variables;
    std::vector<bool> numeric;
    for (std::size_t k = 0; k < header_.size(); ++k) {
        const ColumnMeta *meta = k < inputCount && k < input.columns.size() ? &input.columns[k] : nullptr;
        // The message and other text columns this program adds are text even
        // when no row has any, so that every file of a run has the same types.
        const bool addedText = k >= inputCount && k - inputCount < columns_.added.size() &&
                               !columns_.added[k - inputCount].score;
        const bool isNumeric =
            meta != nullptr && meta->typed ? meta->numeric : !addedText && survey_[k].allNumbers;
        std::size_t width = std::max<std::size_t>(1, survey_[k].longest);
        if (stata && width > kStataStringLimit) {
            readstat_writer_free(writer);
            problem = {TableProblem::Kind::writeFailed,
                       "column '" + header_[k] + "' holds text longer than Stata's 2045 bytes",
                       {}};
            return false;
        }
        const std::string name = VariableName(header_[k], stata, taken);
        readstat_variable_t *variable = readstat_add_variable(
            writer, name.c_str(), isNumeric ? READSTAT_TYPE_DOUBLE : READSTAT_TYPE_STRING,
            isNumeric ? 0 : width);
        std::string label = meta != nullptr   ? meta->label
                            : k >= inputCount ? columns_.added[k - inputCount].label
                                              : "";
        if (label.empty() && name != header_[k]) label = header_[k];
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

    readstat_error_t error = stata ? readstat_begin_writing_dta(writer, &output, rows_)
                                   : readstat_begin_writing_sav(writer, &output, rows_);
    // Read once: the compiler cannot know that the library's calls leave
    // these alone, and they are looked at for every cell.
    const KeptMissing *const keptAt = kept.data();
    const std::size_t keptCount = kept.size();
    const std::size_t columns = header_.size();
    const std::vector<char> isNumber(numeric.begin(), numeric.end());
    std::size_t nextKept = 0;
    OutputCells::Kind kind = OutputCells::Kind::empty;
    double number = 0;
    const char *text = "";
    std::string_view cells;
    for (long row = 0; row < rows_ && error == READSTAT_OK; ++row) {
        const auto rowNumber = static_cast<std::uint64_t>(row);
        if (!cells_.row(cells)) {
            error = READSTAT_ERROR_READ;
            break;
        }
        const char *at = cells.data();
        const char *const end = at + cells.size();
        error = readstat_begin_row(writer);
        for (std::size_t k = 0; k < columns && error == READSTAT_OK; ++k) {
            if (!CellFile::next(at, end, kind, number, text)) {
                error = READSTAT_ERROR_READ;
                break;
            }
            bool isKept = false;
            if (nextKept < keptCount) {
                while (nextKept < keptCount &&
                       (keptAt[nextKept].row < rowNumber ||
                        (keptAt[nextKept].row == rowNumber && keptAt[nextKept].column < k)))
                    ++nextKept;
                isKept = nextKept < keptCount && keptAt[nextKept].row == rowNumber &&
                         keptAt[nextKept].column == k && kind == OutputCells::Kind::empty;
            }
            if (isNumber[k] != 0) {
                if (kind == OutputCells::Kind::number)
                    error = readstat_insert_double_value(writer, variables[k], number);
                else if (isKept)
                    error = readstat_insert_double_value(writer, variables[k], keptAt[nextKept].number);
                else
                    error = readstat_insert_missing_value(writer, variables[k]);
            } else {
                if (isKept) text = keptAt[nextKept].text.c_str();
                error = readstat_insert_string_value(writer, variables[k], text);
            }
        }
        if (error == READSTAT_OK) error = readstat_end_row(writer);
    }
    if (error == READSTAT_OK) error = readstat_end_writing(writer);
    readstat_writer_free(writer);
    const bool flushed = output.flush() && std::fflush(out) == 0;
    if (error != READSTAT_OK) {
        problem = {TableProblem::Kind::writeFailed,
                   output.problem.empty() ? readstat_error_message(error) : output.problem,
                   {}};
        return false;
    }
    return flushed;
}

}  // namespace

std::unique_ptr<TableWriter> MakeStatWriter(TableFormat format, const OutputColumns &columns) {
    return std::make_unique<StatWriter>(format, columns);
}

}  // namespace morvane::batch
