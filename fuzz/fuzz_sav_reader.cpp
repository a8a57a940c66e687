// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes read as an SPSS .sav file through libreadstat, as the
// command reads one: refused with a reason, or spooled as CSV whose header
// has a name for every variable. A file that reads is converted into a .sav
// too, its cells going straight from reader to writer, and into CSV through
// the spool: both take the rows alike.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/batch/stat_file.h"
#include "engine/batch/table_job.h"
#include "engine/batch/table_spool.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace morvane;
    // readstat reads from a path: the input goes into a file of this
    // process's own.
    static const std::string path = "/tmp/morvane-fuzz-sav-" + std::to_string(::getpid()) + ".sav";
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    std::FILE *spool = std::tmpfile();
    if (spool == nullptr) return 0;
    batch::TableMeta meta;
    batch::TableProblem problem;
    const bool read = batch::ReadStatFile(path, batch::TableFormat::sav, spool, meta, problem);
    fuzz::Require(read != static_cast<bool>(problem), "a file is read or refused with a reason");
    if (read) {
        std::vector<std::string> header;
        std::string failure;
        // Text that is not UTF-8 is refused by the CSV reader, as it would
        // be when converting; a header that reads names every variable.
        if (batch::ReadSpool(
                spool, ',', header, [](const batch::SpoolRow &) { return true; }, failure))
            fuzz::Require(meta.columns.empty() || header.size() == meta.columns.size(),
                          "the header names every variable");
    }
    std::fclose(spool);
    if (read && !meta.columns.empty()) {
        batch::BatchOptions options;
        options.source = batch::ScoreSource::raw;
        options.scoreColumn.text = "1";
        options.outputs = {ScaleId::z, ScaleId::percentile};
        batch::BatchSummary summaries[2];
        const batch::TableFormat outputs[2] = {batch::TableFormat::sav, batch::TableFormat::csv};
        for (int k = 0; k < 2; ++k) {
            std::FILE *out = std::tmpfile();
            if (out == nullptr) return 0;
            batch::TableProblem converting;
            summaries[k] = batch::ConvertTable(path, {batch::TableFormat::sav, outputs[k], "", {}}, out,
                                               options, converting);
            std::fclose(out);
        }
        const auto &typed = summaries[0].tally;
        const auto &spooled = summaries[1].tally;
        if (summaries[0].end == batch::BatchSummary::End::finished &&
            summaries[1].end == batch::BatchSummary::End::finished)
            fuzz::Require(summaries[0].rows == summaries[1].rows && typed.converted == spooled.converted &&
                              typed.empty == spooled.empty && typed.refused == spooled.refused,
                          "a .sav's rows convert alike into .sav and into CSV");
    }
    return 0;
}
