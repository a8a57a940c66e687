// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/table_job.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/batch/profile_cells.h"
#include "engine/batch/spool_channel.h"
#include "engine/batch/stat_file.h"
#include "engine/batch/table_spool.h"
#include "engine/batch/text_encoding.h"
#include "engine/batch/typed_table.h"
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
               TableProblem &problem, ReadProgress *progress = nullptr) {
    switch (run.input) {
        case TableFormat::xlsx:
            return ReadXlsx(path, run.sheet, spool, meta, problem, run.limits, progress);
        case TableFormat::ods:
            return ReadOds(path, run.sheet, spool, meta, problem, run.limits, progress);
        case TableFormat::sav:
        case TableFormat::zsav:
        case TableFormat::dta:
            return ReadStatFile(path, run.input, spool, meta, problem, progress);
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

BatchSummary WriteFailed(TableProblem &problem, std::string detail) {
    BatchSummary summary;
    summary.end = End::writeFailed;
    problem = {TableProblem::Kind::writeFailed, std::move(detail), {}};
    return summary;
}

OutputColumns ColumnsOf(const BatchOptions &options, char delimiter, char decimalSeparator) {
    OutputColumns columns{AddedColumns(options)};
    columns.delimiter = delimiter;
    columns.decimalSeparator = decimalSeparator;
    return columns;
}

// A CSV file converted to any format: the rows are read as they come, and a
// typed output is written from the converted rows once every one has.
BatchSummary ConvertCsvFile(const std::string &inputPath, const TableRun &run, std::FILE *out,
                            const BatchOptions &options, TableProblem &problem,
                            const BatchProgressCallback &progress, const Wording &wording,
                            std::stop_token stop) {
    BatchSummary summary;
    BatchOptions spooled = options;
    File input(std::fopen(inputPath.c_str(), "rb"));
    if (!input) {
        summary.end = End::readFailed;
        summary.problem = std::strerror(errno);
        return summary;
    }
    if (run.output == TableFormat::csv) {
        FileSource source(input.get(), SizeOf(input.get()));
        FileSink sink(out);
        return ConvertCsv(source, sink, spooled, progress, stop, wording);
    }
    // The typed writers read the converted rows back as UTF-8, so a CSV
    // file in another encoding is decoded first.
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
    spooled.encoding = EncodingChoice::utf8;
    File converted(TemporaryFile());
    if (!converted) return WriteFailed(problem, "temporary file");
    FileSource source(decoded.get(), SizeOf(decoded.get()));
    FileSink sink(converted.get());
    summary = ConvertCsv(source, sink, spooled, progress, stop, wording);
    summary.encodingGuessed = summary.encodingGuessed || text.fellBack();
    if (summary.end == End::finished && stop.stop_requested()) summary.end = End::cancelled;
    if (summary.end != End::finished) return summary;
    if (std::fflush(converted.get()) != 0) return WriteFailed(problem, std::strerror(errno));
    // The delimiter is the file's own, known once its header was read.
    const char decimal = spooled.decimalComma.value_or(summary.delimiter == ';') ? ',' : '.';
    const std::unique_ptr<TableWriter> writer =
        MakeTableWriter(run.output, ColumnsOf(options, summary.delimiter, decimal));
    std::rewind(converted.get());
    std::string failure;
    if (!writer->take(converted.get(), failure)) {
        summary.end = WriteFailed(problem, failure).end;
        return summary;
    }
    if (!writer->write(TableMeta{}, out, problem)) summary.end = End::writeFailed;
    return summary;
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

std::unique_ptr<TableWriter> MakeTableWriter(TableFormat format, const OutputColumns &columns) {
    switch (format) {
        case TableFormat::xlsx:
            return MakeXlsxWriter(columns);
        case TableFormat::ods:
            return MakeOdsWriter(columns);
        case TableFormat::sav:
        case TableFormat::zsav:
        case TableFormat::dta:
            return MakeStatWriter(format, columns);
        case TableFormat::csv:
            break;
    }
    return nullptr;
}

// A workbook or statistics file is read on a thread of its own into a
// spool, which the conversion reads behind it as CSV, so that its rows
// convert exactly as a CSV file's do; a typed output takes the converted
// rows on a third thread as they come, and is written once every row has
// converted and the whole input has been read. A CSV output waits for the
// whole input instead: it goes straight into `out`, where nothing may be
// written from a file that turns out unreadable.
BatchSummary ConvertTable(const std::string &inputPath, const TableRun &run, std::FILE *out,
                          const BatchOptions &options, TableProblem &problem,
                          const BatchProgressCallback &progress, const Wording &wording,
                          std::stop_token stop) {
    if (run.input == TableFormat::csv)
        return ConvertCsvFile(inputPath, run, out, options, problem, progress, wording, stop);
    const OutputColumns columns = ColumnsOf(options, ',', '.');
    const std::unique_ptr<TableWriter> writer = MakeTableWriter(run.output, columns);
    const bool statInput =
        run.input == TableFormat::sav || run.input == TableFormat::zsav || run.input == TableFormat::dta;
    if (statInput && writer && writer->takesCells())
        return ConvertTypedTable(inputPath, run, *writer, columns, out, options, problem, progress, wording,
                                 stop);
    // The spool is CSV as this program writes it.
    BatchOptions spooled = options;
    spooled.delimiter = ',';
    spooled.decimalComma = false;
    spooled.encoding = EncodingChoice::utf8;

    SpoolChannel spool;
    if (!spool.ok()) return WriteFailed(problem, "temporary file");
    TableMeta meta;
    TableProblem readProblem;
    ReadProgress readShare{0.0};
    std::jthread reader([&] {
        const bool read = ReadInput(inputPath, run, spool.in(), meta, readProblem, &readShare);
        if (!spool.finish(read) && read)
            readProblem = {TableProblem::Kind::writeFailed, "temporary file", {}};
        // A spool that could not be written stops the readers early.
        if (!read && std::ferror(spool.in()) != 0)
            readProblem = {TableProblem::Kind::writeFailed, "temporary file", {}};
    });
    const auto readFailed = [&]() -> std::optional<BatchSummary> {
        if (!readProblem) return std::nullopt;
        problem = readProblem;
        BatchSummary summary;
        summary.end = problem.kind == TableProblem::Kind::writeFailed ? End::writeFailed : End::badInput;
        return summary;
    };

    BatchSummary summary;
    if (run.output == TableFormat::csv) {
        reader.join();
        if (auto failed = readFailed()) return *failed;
        std::rewind(spool.file());
        FileSource source(spool.file(), SizeOf(spool.file()));
        FileSink sink(out);
        summary = ConvertCsv(source, sink, spooled, progress, stop, wording);
        NumberRowsAsTheFileDoes(spool.file(), meta, summary.tally);
        return summary;
    }

    SpoolChannel converted;
    if (!converted.ok()) {
        spool.abandon();
        reader.join();
        return WriteFailed(problem, "temporary file");
    }
    std::string failure;
    bool taken = false;
    std::jthread taker([&] { taken = writer->take(converted.out(), failure); });
    {
        // The spool's size is known only once the whole input has been
        // read; the input file's own size, and how far the reader has got
        // in it, say how far the conversion has.
        const std::uint64_t inputSize = FileSize(inputPath);
        const auto following = [&](const BatchProgress &done) {
            if (!progress) return;
            BatchProgress shown = done;
            shown.bytesTotal = inputSize;
            shown.bytesRead =
                static_cast<std::uint64_t>(readShare.load(std::memory_order_relaxed) * double(inputSize));
            progress(shown);
        };
        FileSource source(spool.out());
        FileSink sink(converted.in());
        summary = ConvertCsv(source, sink, spooled, following, stop, wording);
    }
    // A cancel stops the reading too; what the reader then says of its
    // spool is no problem of the file's.
    const bool cancelled = stop.stop_requested();
    if (cancelled) spool.abandon();
    reader.join();
    if (cancelled) readProblem = {};
    if (summary.end == End::finished && stop.stop_requested()) summary.end = End::cancelled;
    const bool whole = summary.end == End::finished && !readProblem;
    const bool convertedWhole = converted.finish(whole);
    taker.join();
    if (auto failed = readFailed()) return *failed;
    NumberRowsAsTheFileDoes(spool.file(), meta, summary.tally);
    if (summary.end != End::finished) return summary;
    if (!convertedWhole || !taken) {
        summary.end = End::writeFailed;
        problem = {TableProblem::Kind::writeFailed, convertedWhole ? failure : "temporary file", {}};
        return summary;
    }
    if (!writer->write(meta, out, problem)) summary.end = End::writeFailed;
    return summary;
}

}  // namespace morvane::batch
