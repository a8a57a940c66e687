// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/compare_request.h"
#include "engine/batch/batch_job.h"

namespace morvane::cli {

// Compares the two score columns of a CSV file row by row: the header is
// written back with the result columns and a message column added, then
// every row with its results, in input order. Ends as ConvertCsv does; the
// file is English whatever `wording` says, which words the problems and the
// refused rows kept in the tally.
batch::BatchSummary CompareCsv(batch::ByteSource &input, batch::ByteSink &output,
                               const CompareRequest &request, const batch::BatchProgressCallback &progress,
                               const Wording &wording);

}  // namespace morvane::cli
