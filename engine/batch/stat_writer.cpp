// SPDX-License-Identifier: GPL-3.0-or-later
#include <readstat.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "engine/batch/byte_stream.h"
#include "engine/batch/cell_file.h"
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

// What readstat hands back to the callbacks below. Its bytes come a few at a
// time and go out a quarter of a megabyte at once, from room reserved once:
// a buffer grown by doubling touches several times the fresh pages. A part of the rows written by a
// writer of its own (see StatWriter::write) keeps its rows, not the header
// that writer begins with.
struct Output {
    static constexpr std::size_t kChunk = std::size_t{1} << 18;

    Output() { pending.reserve(2 * kChunk); }
    std::FILE *file = nullptr;
    std::string problem;
    std::string pending;
    bool keeping = true;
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
    if (!output.keeping) return static_cast<ssize_t>(length);
    output.pending.append(static_cast<const char *>(bytes), length);
    if (output.pending.size() >= Output::kChunk && !output.flush()) return -1;
    return static_cast<ssize_t>(length);
}

void OnWriteError(const char *message, void *context) {
    auto &output = *static_cast<Output *>(context);
    if (output.problem.empty() && message != nullptr) output.problem = message;
}

class StatWriter : public TableWriter {
public:
    StatWriter(TableFormat format, const OutputColumns &columns) : format_(format), columns_(columns) {
        lanes_.push_back(std::make_unique<Lane>());
    }

    bool take(std::FILE *converted, std::string &failure) override {
        Lane &lane = *lanes_.front();
        std::unique_ptr<OutputCells> cells;
        const auto takeRow = [&](const SpoolRow &row) {
            if (!cells) {
                cells = std::make_unique<OutputCells>(columns_, header_);
                lane.survey.assign(header_.size(), {});
            }
            const auto &typed = cells->cells(row);
            lane.putRow(typed.data(), std::min(typed.size(), lane.survey.size()), [&](std::size_t k) {
                return k < row.record->fieldCount() ? row.record->field(k) : std::string_view();
            });
            return true;
        };
        if (!ReadSpool(converted, columns_.delimiter, header_, takeRow, failure)) return false;
        lane.survey.resize(header_.size());
        inputCount_ = OutputCells(columns_, header_).inputColumns();
        if (!lane.cells.finish()) {
            failure = "temporary file";
            return false;
        }
        return true;
    }

    bool write(const TableMeta &input, std::FILE *out, TableProblem &problem) override;

    bool takesCells() const override { return true; }
    void takeHeader(const std::vector<std::string> &header) override {
        header_ = header;
        for (const auto &lane : lanes_) lane->survey.assign(header_.size(), {});
        inputCount_ = OutputCells(columns_, header_).inputColumns();
    }
    std::vector<std::uint64_t> takeLanes(std::uint64_t rows) override;
    void takeCells(std::size_t laneIndex, const std::vector<TableCell> &cells,
                   const std::vector<std::string_view> &texts) override {
        Lane &lane = *lanes_[laneIndex];
        const std::string_view *const textAt = texts.data();
        const std::size_t textCount = texts.size();
        lane.putRow(
            cells.data(), std::min(cells.size(), lane.survey.size()),
            [textAt, textCount](std::size_t k) { return k < textCount ? textAt[k] : std::string_view(); });
    }
    bool endCells(std::string &failure) override {
        for (const auto &lane : lanes_) {
            if (!lane->cells.finish()) {
                failure = "temporary file";
                return false;
            }
        }
        return true;
    }

private:
    // The converted rows of a lane, and what they say of each column.
    struct Lane {
        CellFile cells;
        std::vector<ColumnSurvey> survey;

        // `fieldOf(k)`: the text the k-th cell's number was written as, the
        // width it takes in a column of text.
        template <typename FieldOf>
        void putRow(const TableCell *row, std::size_t count, const FieldOf &fieldOf) {
            // Read once: every byte put below may alias the vector's own fields.
            ColumnSurvey *const columns = survey.data();
            std::size_t most = 0;
            for (std::size_t k = 0; k < count; ++k) most += CellFile::Room(row[k], fieldOf(k));
            char *at = cells.startRow(most);
            for (std::size_t k = 0; k < count; ++k) {
                const std::string_view field = fieldOf(k);
                if (row[k].kind == OutputCells::Kind::text) {
                    columns[k].allNumbers = false;
                    columns[k].longest = std::max(columns[k].longest, row[k].text.size());
                } else if (row[k].kind == OutputCells::Kind::number) {
                    columns[k].longest = std::max(columns[k].longest, field.size());
                }
                at = CellFile::put(at, row[k], field);
            }
            cells.endRow(at);
        }
    };
    // Rows of a lane, from `from` (the file's row and its place in the
    // lane's cells) up to the file's row `end`.
    struct Piece {
        const CellFile *cells = nullptr;
        CellFile::Mark from;
        std::uint64_t end = 0;
    };
    struct Columns {
        std::vector<readstat_variable_t *> variables;
        std::vector<char> numeric;
    };
    // A part of the rows written on a thread of its own, into a file of
    // its own; `problem` says why it could not be.
    struct Part {
        std::FILE *file = nullptr;
        std::string problem;
    };
    static constexpr std::uint64_t kLeastRowsToCut = 2 * CellFile::kMarkRows;
    static constexpr std::uint64_t kMostParts = 4;

    // Declares the output's columns to `writer`; false with the problem.
    bool declare(readstat_writer_t *writer, const TableMeta &input, Columns &declared,
                 TableProblem &problem) const;
    readstat_error_t writeRows(readstat_writer_t *writer, const Columns &declared, const Piece &piece,
                               const std::vector<KeptMissing> &kept, Output &output) const;
    // The pieces written at once, in the order of the file's rows: each
    // lane's rows, or the one lane's cut at its marks.
    std::vector<Piece> pieces() const;
    void writePart(const TableMeta &input, const Piece &piece, Part &part) const;

    TableFormat format_;
    OutputColumns columns_;
    std::vector<std::string> header_;
    std::vector<ColumnSurvey> survey_;  // every lane's, once all have been taken
    std::size_t inputCount_ = 0;
    std::vector<std::unique_ptr<Lane>> lanes_;
};

using WriterHandle = std::unique_ptr<readstat_writer_t, decltype(&readstat_writer_free)>;

WriterHandle NewWriter(TableFormat format) {
    WriterHandle writer(readstat_writer_init(), &readstat_writer_free);
    readstat_set_data_writer(writer.get(), WriteBytes);
    readstat_writer_set_error_handler(writer.get(), OnWriteError);
    if (format == TableFormat::zsav)
        readstat_writer_set_compression(writer.get(), READSTAT_COMPRESS_BINARY);
    else if (format == TableFormat::sav)
        readstat_writer_set_compression(writer.get(), READSTAT_COMPRESS_ROWS);
    return writer;
}

readstat_error_t BeginWriting(TableFormat format, readstat_writer_t *writer, Output &output,
                              std::uint64_t rows) {
    const auto count = static_cast<long>(rows);
    return format == TableFormat::dta ? readstat_begin_writing_dta(writer, &output, count)
                                      : readstat_begin_writing_sav(writer, &output, count);
}

std::string Reason(readstat_error_t error, const Output &output) {
    return output.problem.empty() ? readstat_error_message(error) : output.problem;
}

std::mutex &HeaderStamp() {
    static std::mutex stamp;
    return stamp;
}

}  // namespace

bool StatWriter::declare(readstat_writer_t *writer, const TableMeta &input, Columns &declared,
                         TableProblem &problem) const {
    const bool stata = format_ == TableFormat::dta;
    std::set<std::string> taken;
    for (std::size_t k = 0; k < header_.size(); ++k) {
        const ColumnMeta *meta = k < inputCount_ && k < input.columns.size() ? &input.columns[k] : nullptr;
        // The message and other text columns this program adds are text even
        // when no row has any, so that every file of a run has the same types.
        const bool addedText = k >= inputCount_ && k - inputCount_ < columns_.added.size() &&
                               !columns_.added[k - inputCount_].score;
        const bool isNumeric =
            meta != nullptr && meta->typed ? meta->numeric : !addedText && survey_[k].allNumbers;
        std::size_t width = std::max<std::size_t>(1, survey_[k].longest);
        if (stata && width > kStataStringLimit) {
            problem = {TableProblem::Kind::writeFailed,
                       "column '" + header_[k] + "' holds text longer than Stata's 2045 bytes",
                       {}};
            return false;
        }
        const std::string name = VariableName(header_[k], stata, taken);
        readstat_variable_t *variable = readstat_add_variable(
            writer, name.c_str(), isNumeric ? READSTAT_TYPE_DOUBLE : READSTAT_TYPE_STRING,
            isNumeric ? 0 : width);
        std::string label = meta != nullptr    ? meta->label
                            : k >= inputCount_ ? columns_.added[k - inputCount_].label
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
        } else if (k >= inputCount_) {
            readstat_variable_set_measure(variable,
                                          isNumeric ? READSTAT_MEASURE_SCALE : READSTAT_MEASURE_NOMINAL);
        }
        declared.variables.push_back(variable);
        declared.numeric.push_back(isNumeric ? 1 : 0);
    }
    return true;
}

std::vector<std::uint64_t> StatWriter::takeLanes(std::uint64_t rows) {
    if (format_ != TableFormat::sav || rows < kLeastRowsToCut) return {0};
    const std::uint64_t count = std::clamp<std::uint64_t>(std::thread::hardware_concurrency(), 2, kMostParts);
    std::vector<std::uint64_t> starts;
    lanes_.clear();
    for (std::uint64_t lane = 0; lane < count; ++lane) {
        starts.push_back(rows * lane / count);
        lanes_.push_back(std::make_unique<Lane>());
        lanes_.back()->survey.assign(header_.size(), {});
    }
    return starts;
}

readstat_error_t StatWriter::writeRows(readstat_writer_t *writer, const Columns &declared, const Piece &piece,
                                       const std::vector<KeptMissing> &kept, Output &output) const {
    const CellFile::Mark &from = piece.from;
    const std::uint64_t end = piece.end;
    CellFile::Reader reader(*piece.cells, from);
    // Read once: the compiler cannot know that the library's calls leave
    // these alone, and they are looked at for every cell.
    const KeptMissing *const keptAt = kept.data();
    const std::size_t keptCount = kept.size();
    const std::size_t columns = header_.size();
    readstat_variable_t *const *const variables = declared.variables.data();
    const char *const isNumber = declared.numeric.data();
    std::size_t nextKept = static_cast<std::size_t>(
        std::lower_bound(kept.begin(), kept.end(), from.row,
                         [](const KeptMissing &missing, std::uint64_t row) { return missing.row < row; }) -
        kept.begin());
    OutputCells::Kind kind = OutputCells::Kind::empty;
    double number = 0;
    const char *text = "";
    std::string_view cells;
    readstat_error_t error = READSTAT_OK;
    for (std::uint64_t row = from.row; row < end && error == READSTAT_OK; ++row) {
        if (!reader.row(cells)) return READSTAT_ERROR_READ;
        const char *at = cells.data();
        const char *const cellsEnd = at + cells.size();
        if (row == from.row) {
            // The file's header goes out as the first row begins, stamped
            // with the library's call to localtime(), which parts on other
            // threads must not make at the same time. What follows is rows.
            const std::lock_guard<std::mutex> stamping(HeaderStamp());
            error = readstat_begin_row(writer);
            output.keeping = true;
        } else {
            error = readstat_begin_row(writer);
        }
        for (std::size_t k = 0; k < columns && error == READSTAT_OK; ++k) {
            if (!CellFile::next(at, cellsEnd, kind, number, text)) return READSTAT_ERROR_READ;
            bool isKept = false;
            if (nextKept < keptCount) {
                while (nextKept < keptCount && (keptAt[nextKept].row < row ||
                                                (keptAt[nextKept].row == row && keptAt[nextKept].column < k)))
                    ++nextKept;
                isKept = nextKept < keptCount && keptAt[nextKept].row == row &&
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
    return error;
}

std::vector<StatWriter::Piece> StatWriter::pieces() const {
    std::vector<Piece> pieces;
    if (lanes_.size() > 1) {
        // Each lane's rows follow the last lane's, whatever their number;
        // a part without rows would write nothing, not even the header.
        std::uint64_t next = 0;
        for (const auto &lane : lanes_) {
            if (lane->cells.rows() == 0) continue;
            pieces.push_back({&lane->cells, {next, 0}, next + lane->cells.rows()});
            next = pieces.back().end;
        }
        if (pieces.empty()) pieces.push_back({&lanes_.front()->cells, {}, 0});
        return pieces;
    }
    const CellFile &cells = lanes_.front()->cells;
    const std::uint64_t rows = cells.rows();
    const std::vector<CellFile::Mark> &marks = cells.marks();
    std::vector<CellFile::Mark> cuts{CellFile::Mark{}};
    if (format_ == TableFormat::sav && rows >= kLeastRowsToCut && marks.size() >= 2) {
        const std::uint64_t parts =
            std::clamp<std::uint64_t>(std::thread::hardware_concurrency(), 2, kMostParts);
        for (std::uint64_t part = 1; part < parts; ++part) {
            const std::uint64_t wanted = rows * part / parts;
            const std::size_t mark = std::min<std::size_t>(
                marks.size() - 1, (wanted + CellFile::kMarkRows / 2) / CellFile::kMarkRows);
            if (marks[mark].row > cuts.back().row && marks[mark].row < rows) cuts.push_back(marks[mark]);
        }
    }
    for (std::size_t k = 0; k < cuts.size(); ++k)
        pieces.push_back({&cells, cuts[k], k + 1 < cuts.size() ? cuts[k + 1].row : rows});
    return pieces;
}

void StatWriter::writePart(const TableMeta &input, const Piece &piece, Part &part) const {
    part.file = std::tmpfile();
    if (part.file == nullptr) {
        part.problem = "temporary file";
        return;
    }
    Output output;
    output.file = part.file;
    output.keeping = false;
    WriterHandle writer = NewWriter(format_);
    Columns declared;
    TableProblem problem;
    if (!declare(writer.get(), input, declared, problem)) {
        part.problem = problem.detail;
        return;
    }
    readstat_error_t error = BeginWriting(format_, writer.get(), output, piece.end - piece.from.row);
    if (error == READSTAT_OK) error = writeRows(writer.get(), declared, piece, input.keptMissing, output);
    if (error == READSTAT_OK) error = readstat_end_writing(writer.get());
    writer.reset();
    if (error != READSTAT_OK)
        part.problem = Reason(error, output);
    else if (!output.flush() || std::fflush(part.file) != 0)
        part.problem = "temporary file";
}

// A large .sav is written in parts at once, each by a writer of its own: a
// file compressed row by row holds each row on its own, and the library
// writes nothing after the last one, so the first part's header and rows
// followed by the other parts' rows are the file one writer would have
// written. That first writer has not written as many rows as it was told
// of, so it is left without its end, which would only count them.
bool StatWriter::write(const TableMeta &input, std::FILE *out, TableProblem &problem) {
    survey_.assign(header_.size(), {});
    for (const auto &lane : lanes_) {
        for (std::size_t k = 0; k < survey_.size() && k < lane->survey.size(); ++k) {
            survey_[k].allNumbers = survey_[k].allNumbers && lane->survey[k].allNumbers;
            survey_[k].longest = std::max(survey_[k].longest, lane->survey[k].longest);
        }
    }
    const std::vector<Piece> pieces = this->pieces();
    const std::uint64_t rows = pieces.back().end;
    std::vector<Part> parts(pieces.size());
    bool declared = false, flushed = false;
    {
        std::vector<std::jthread> others;
        for (std::size_t part = 1; part < pieces.size(); ++part)
            others.emplace_back([&, part] { writePart(input, pieces[part], parts[part]); });

        Output output;
        output.file = out;
        WriterHandle writer = NewWriter(format_);
        Columns columns;
        declared = declare(writer.get(), input, columns, problem);
        readstat_error_t error = declared ? BeginWriting(format_, writer.get(), output, rows) : READSTAT_OK;
        if (declared && error == READSTAT_OK)
            error = writeRows(writer.get(), columns, pieces.front(), input.keptMissing, output);
        if (declared && error == READSTAT_OK && pieces.size() == 1)
            error = readstat_end_writing(writer.get());
        writer.reset();
        if (error != READSTAT_OK) parts.front().problem = Reason(error, output);
        flushed = output.flush();
    }
    bool written = declared && flushed;
    for (Part &part : parts) {
        if (!part.problem.empty() && written) {
            problem = {TableProblem::Kind::writeFailed, part.problem, {}};
            written = false;
        }
        if (part.file != nullptr) {
            if (written && !AppendFile(part.file, out)) written = false;
            std::fclose(part.file);
        }
    }
    return std::fflush(out) == 0 && written;
}

std::unique_ptr<TableWriter> MakeStatWriter(TableFormat format, const OutputColumns &columns) {
    return std::make_unique<StatWriter>(format, columns);
}

}  // namespace morvane::batch
