// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/table_run.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cli/cli_texts.h"
#include "cli/table_texts.h"
#include "cli/users_language.h"
#include "engine/batch/table_spool.h"
#include "engine/wording.h"

namespace morvane::cli {

using batch::TableFormat;

// The input format is settled first, because both the output format and the check of --sheet
// depend on it. An explicit --format wins over the extension; standard input without --format
// leaves run.input as the caller set it.
bool ChooseTableRun(const CommandLine &line, batch::TableRun &run, std::string &problem) {
    const bool fromStandardInput = line.inputPath.empty() || line.inputPath == "-";
    if (!line.format.empty()) {
        const auto format = batch::FormatByName(line.format);
        if (!format) {
            problem = FillIn(Translated(texts::kUnknownFormat), {line.format});
            return false;
        }
        run.input = *format;
    } else if (!fromStandardInput) {
        // A name whose extension gives no format is read as CSV, not refused.
        run.input = batch::FormatOfPath(line.inputPath).value_or(TableFormat::csv);
    }
    const bool toStandardOutput = line.outputPath.empty() || line.outputPath == "-";
    // Both spellings of standard output, no path and "-", become an empty path here, so that "-"
    // is not searched for an extension.
    run.output = batch::OutputFormatOf(run.input, toStandardOutput ? std::string() : line.outputPath);
    // With scores.ods the option passes, with scores.sav it is refused; this tests the settled
    // format, so --format counts here too.
    if (line.sheet && run.input != TableFormat::xlsx && run.input != TableFormat::ods) {
        problem = std::string(Translated(texts::kSheetNotWorkbook));
        return false;
    }
    run.sheet = line.sheet.value_or("");
    return true;
}

std::string_view RefusedRowText(TableFormat input) {
    switch (input) {
        case TableFormat::sav:
        case TableFormat::zsav:
            return Translated(texts::kRefusedCase);
        case TableFormat::dta:
            return Translated(texts::kRefusedObservation);
        case TableFormat::csv:
        case TableFormat::xlsx:
        case TableFormat::ods:
            break;
    }
    return Translated(texts::kRefusedLine);
}

std::string TableProblemText(const batch::TableProblem &problem, const batch::TableRun &run,
                             const std::string &inputName, const std::string &outputName) {
    using Kind = batch::TableProblem::Kind;
    const std::string format(batch::FormatName(run.input));
    switch (problem.kind) {
        case Kind::notWorkbook:
            return FillIn(Translated(texts::kNotWorkbook), {inputName, format, problem.detail});
        case Kind::passwordProtected:
            return FillIn(Translated(texts::kPasswordProtected), {inputName});
        case Kind::damaged:
            return FillIn(Translated(texts::kDamagedWorkbook), {inputName, problem.detail});
        case Kind::noSheet:
            return FillIn(Translated(texts::kNoSheet), {inputName, problem.detail, problem.more});
        case Kind::sheetTooLarge:
            return FillIn(Translated(texts::kSheetTooLarge), {inputName, problem.more});
        case Kind::notStatFile:
            return FillIn(Translated(texts::kNotStatFile), {inputName, format, problem.detail});
        case Kind::newerVersion:
            return FillIn(Translated(texts::kNewerStatFile), {inputName, format});
        // These two leave the switch for the text after it, the one that names the output file;
        // the cases above name the input.
        case Kind::writeFailed:
        case Kind::none:
            break;
    }
    return FillIn(Translated(texts::kCannotWrite), {outputName, problem.detail});
}

bool ReadTableAsCsv(const std::string &path, const std::string &inputName, std::FILE *&in,
                    std::string &problem, ReadRows *rows) {
    batch::TableRun run;
    run.input = batch::FormatOfPath(path).value_or(TableFormat::csv);
    // A CSV file leaves both `in` and `rows` untouched, so the caller's ReadRows should start from
    // its defaults, CSV with the header in row 1.
    if (run.input == TableFormat::csv) return true;
    batch::TableProblem tableProblem;
    batch::TableMeta meta;
    std::FILE *spool = batch::SpoolTable(path, run, tableProblem, &meta);
    if (spool == nullptr) {
        // There is no output file here, so a failure to write the temporary file is reported under
        // the input's name as well.
        problem = TableProblemText(tableProblem, run, inputName, inputName);
        return false;
    }
    // The old stream is closed only once the new one exists: on a failure `in` is still open and
    // still the caller's.
    std::fclose(in);
    in = spool;
    if (rows != nullptr) *rows = {run.input, meta.headerRow};
    return true;
}

void NumberRowsAsTheFileDoes(std::FILE *spool, const ReadRows &rows, std::vector<batch::RowNote> &refused) {
    // The notes of a CSV file already carry the file's own line numbers.
    if (rows.format == TableFormat::csv) return;
    std::vector<std::uint64_t> lines;
    for (const batch::RowNote &note : refused) lines.push_back(note.line);
    const std::vector<std::uint64_t> records = batch::SpoolRecordsOnLines(spool, lines);
    // Record 1 falls on the header row: with the header in row 3, record 5 is row 3 + 5 - 1 = 7. A
    // record of 0 leaves the note's line as it was. Both lists share the index k, so the notes
    // must keep their order up to here.
    for (std::size_t k = 0; k < records.size(); ++k)
        if (records[k] != 0) refused[k].line = rows.headerRow + records[k] - 1;
}

std::string StandardInputCopy(std::string &problem) {
    // An empty TMPDIR counts as unset; otherwise the file would land in the root folder.
    const char *folder = std::getenv("TMPDIR");
    std::string path =
        std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/morvane-input-XXXXXX";
    // mkstemp writes the final name over the X's, so from here on path holds the name of the real
    // file.
    const int descriptor = ::mkstemp(path.data());
    std::FILE *copy = descriptor >= 0 ? ::fdopen(descriptor, "wb") : nullptr;
    if (copy == nullptr) {
        problem = std::strerror(errno);
        return {};
    }
    char buffer[1 << 16];
    bool ok = true;
    // After a failed write, ok stays false and the && skips further writes, while the loop still
    // reads the input to its end.
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;)
        ok = ok && std::fwrite(buffer, 1, got, copy) == got;
    // fread returns 0 at the end of the input and on an error alike; only ferror tells them apart.
    ok = ok && std::ferror(stdin) == 0;
    // fclose stands first so that it runs even after an earlier failure, and because the last
    // buffered bytes may fail to be written only now.
    if (std::fclose(copy) != 0 || !ok) {
        problem = std::strerror(errno != 0 ? errno : EIO);
        ::unlink(path.c_str());
        return {};
    }
    // The file stays on disk under this name, and removing it is left to the caller.
    return path;
}

}  // namespace morvane::cli
