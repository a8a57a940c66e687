// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <stop_token>
#include <string>

#include "engine/batch/stat_file.h"
#include "engine/batch/table_job.h"

namespace morvane::batch {

// A statistics file converted for a writer that takes typed cells: the
// cells go from the reader, on a thread of its own, through the conversion
// to the writer as they were read, without the CSV spool between them that
// every other table goes through; a long file, in shares of its rows at
// once where the writer takes them so. A score cell converts from the text
// the spool would have held for it, so that every row converts exactly as
// it would through the spool. Otherwise as ConvertTable.
// `columns`: the ones `writer` was made with.
BatchSummary ConvertTypedTable(const std::string &inputPath, const TableRun &run, TableWriter &writer,
                               const OutputColumns &columns, std::FILE *out, const BatchOptions &options,
                               TableProblem &problem, const BatchProgressCallback &progress,
                               const Wording &wording, std::stop_token stop);

}  // namespace morvane::batch
