// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/case/case.h"
#include "engine/case/case_results.h"

namespace morvane::cli {

// One row per test, then per composite, under the header
// name,domain,scale,score,z,pr,range,low,high,strength; quoted as RFC 4180
// quotes, with CRLF line ends as that asks.
std::string CaseReportCsv(const CaseResults &results);

// The person, the table, strengths and weaknesses, the sources of the
// numbers, and at the end the sentence on low scores.
std::string CaseReportText(const Case &theCase, const CaseResults &results);

// The same as a web page, every text escaped: the person, the table, the
// notes and the sentence on low scores, for a browser or a word processor.
std::string CaseReportHtml(const Case &theCase, const CaseResults &results);

}  // namespace morvane::cli
