// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/table_job.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/batch/profile_cells.h"
#include "engine/batch/stat_file.h"
#include "engine/batch/table_spool.h"
#include "engine/batch/text_encoding.h"
#include "engine/score_scales.h"

namespace morvane::batch {
namespace {

using End = BatchSummary::End;

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

constexpr std::string_view kLabelEnd = " (Morvane)";

// The variable label of an added column, after the scale or profile cell
// it holds: "Wechsler IQ (Morvane)".
AddedColumn Added(std::string_view key, std::string_view prefix) {
    AddedColumn added;
    added.score = true;
    std::string end;
    for (const std::string_view suffix : {std::string_view("_low"), std::string_view("_high")}) {
        if (key.size() > suffix.size() && key.substr(key.size() - suffix.size()) == suffix) {
            end = suffix == "_low" ? ", interval's lower end" : ", interval's upper end";
            key.remove_suffix(suffix.size());
        }
    }
    std::string name;
    if (const ScoreScale *scale = ScaleByKey(key, Appearance::toOption)) {
        name = scale->name.english;
    } else if (key == kPercentileRankKey) {
        name = "Percentile rank";
    } else if (key == kRangeKey) {
        name = "Descriptive range";
        added.score = false;
    } else {
        name = std::string(key);
        added.score = false;
    }
    added.label = std::string(prefix) + name + end + std::string(kLabelEnd);
    return added;
}

std::vector<AddedColumn> AddedColumns(const BatchOptions &options) {
    std::vector<std::string> prefixes{options.scoreColumn.text};
    for (const MoreScoreColumn &more : options.moreScores) prefixes.push_back(more.column.text);
    std::vector<AddedColumn> added;
    for (const std::string &prefix : prefixes) {
        const std::string shown = prefixes.size() > 1 && !prefix.empty() ? prefix + ": " : "";
        for (const std::string &key : AddedColumnNames(options.outputs, options.profile))
            added.push_back(Added(key, shown));
        AddedColumn message;
        message.message = true;
        message.label = shown + "Message" + std::string(kLabelEnd);
        added.push_back(message);
    }
    return added;
}

bool ReadInput(const std::string &path, const TableRun &run, std::FILE *spool, TableMeta &meta,
               TableProblem &problem) {
    switch (run.input) {
        case TableFormat::xlsx:
            return ReadXlsx(path, run.sheet, spool, meta, problem, run.limits);
        case TableFormat::ods:
            return ReadOds(path, run.sheet, spool, meta, problem, run.limits);
        case TableFormat::sav:
        case TableFormat::zsav:
        case TableFormat::dta:
            return ReadStatFile(path, run.input, spool, meta, problem);
        case TableFormat::csv:
            break;
    }
    return true;
}

std::uint64_t SizeOf(std::FILE *file) {
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::rewind(file);
    return size > 0 ? static_cast<std::uint64_t>(size) : 0;
}

// A refused row is named by its number in the user's file: the spool's
// lines are a sheet's rows only while no cell holds a line break.
void NumberRowsAsTheFileDoes(std::FILE *spool, const TableMeta &meta, RowTally &tally) {
    std::vector<std::uint64_t> lines;
    for (const RowNote &note : tally.firstRefusals) lines.push_back(note.line);
    const std::vector<std::uint64_t> records = SpoolRecordsOnLines(spool, lines);
    for (std::size_t k = 0; k < records.size(); ++k)
        if (records[k] != 0) tally.firstRefusals[k].line = meta.headerRow + records[k] - 1;
}

}  // namespace

std::FILE *SpoolTable(const std::string &path, const TableRun &run, TableProblem &problem, TableMeta *meta) {
    File spool(TemporaryFile());
    if (!spool) {
        problem = {TableProblem::Kind::writeFailed, "temporary file", {}};
        return nullptr;
    }
    TableMeta read;
    if (!ReadInput(path, run, spool.get(), read, problem)) return nullptr;
    if (meta != nullptr) *meta = std::move(read);
    std::rewind(spool.get());
    return spool.release();
}

BatchSummary ConvertTable(const std::string &inputPath, const TableRun &run, std::FILE *out,
                          const BatchOptions &options, TableProblem &problem,
                          const BatchProgressCallback &progress, const Wording &wording,
                          std::stop_token stop) {
    BatchSummary summary;
    TableMeta meta;
    BatchOptions spooled = options;
    File input;
    if (run.input == TableFormat::csv) {
        input.reset(std::fopen(inputPath.c_str(), "rb"));
        if (!input) {
            summary.end = End::readFailed;
            summary.problem = std::strerror(errno);
            return summary;
        }
    } else {
        input.reset(TemporaryFile());
        if (!input || !ReadInput(inputPath, run, input.get(), meta, problem)) {
            if (!problem) problem = {TableProblem::Kind::writeFailed, "temporary file", {}};
            summary.end = problem.kind == TableProblem::Kind::writeFailed ? End::writeFailed : End::badInput;
            return summary;
        }
        // The spool is CSV as this program writes it.
        spooled.delimiter = ',';
        spooled.decimalComma = false;
        spooled.encoding = EncodingChoice::utf8;
    }
    bool fellBack = false;
    if (run.input == TableFormat::csv && run.output != TableFormat::csv) {
        // The typed writers read the converted rows back as UTF-8, so a
        // CSV file in another encoding is decoded first.
        File decoded(TemporaryFile());
        FileSource raw(input.get());
        DecodedSource text(raw, options.encoding, wording);
        std::vector<char> buffer(std::size_t{1} << 16);
        for (std::size_t got; decoded && (got = text.read(buffer.data(), buffer.size())) > 0;) {
            if (std::fwrite(buffer.data(), 1, got, decoded.get()) != got) decoded.reset();
        }
        if (!text.failure().empty() || !decoded || std::fflush(decoded.get()) != 0) {
            summary.end = End::readFailed;
            summary.problem = text.failure().empty() ? "temporary file" : text.failure();
            return summary;
        }
        fellBack = text.fellBack();
        input = std::move(decoded);
        spooled.encoding = EncodingChoice::utf8;
    }
    FileSource source(input.get(), SizeOf(input.get()));
    if (run.output == TableFormat::csv) {
        FileSink sink(out);
        summary = ConvertCsv(source, sink, spooled, progress, stop, wording);
        if (run.input != TableFormat::csv) NumberRowsAsTheFileDoes(input.get(), meta, summary.tally);
        return summary;
    }
    File converted(TemporaryFile());
    if (!converted) {
        summary.end = End::writeFailed;
        problem = {TableProblem::Kind::writeFailed, "temporary file", {}};
        return summary;
    }
    FileSink sink(converted.get());
    summary = ConvertCsv(source, sink, spooled, progress, stop, wording);
    summary.encodingGuessed = summary.encodingGuessed || fellBack;
    if (run.input != TableFormat::csv) NumberRowsAsTheFileDoes(input.get(), meta, summary.tally);
    if (summary.end == End::finished && stop.stop_requested()) summary.end = End::cancelled;
    if (summary.end != End::finished) return summary;
    if (std::fflush(converted.get()) != 0) {
        summary.end = End::writeFailed;
        problem = {TableProblem::Kind::writeFailed, std::strerror(errno), {}};
        return summary;
    }
    OutputColumns columns{meta.columns, AddedColumns(options)};
    columns.delimiter = summary.delimiter;
    columns.decimalSeparator = spooled.decimalComma.value_or(summary.delimiter == ';') ? ',' : '.';
    bool written = false;
    if (run.output == TableFormat::xlsx)
        written = WriteXlsx(converted.get(), columns, out, problem);
    else if (run.output == TableFormat::ods)
        written = WriteOds(converted.get(), columns, out, problem);
    else
        written = WriteStatFile(converted.get(), columns, meta.keptMissing, run.output, out, problem);
    if (!written) summary.end = End::writeFailed;
    return summary;
}

}  // namespace morvane::batch
