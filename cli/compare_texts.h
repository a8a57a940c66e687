// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "cli/cli_texts.h"

// morvane-compare's own texts; it shares morvane-convert's catalogue and the
// texts of cli_texts.h that name no program.
namespace morvane::cli::compare_texts {

using texts::CliPlural;
using texts::CliText;
using texts::CountText;

inline constexpr std::string_view kProgram = "morvane-compare";

inline constexpr std::string_view kUsage = CliText(
    "Usage: morvane-compare --a=COLUMN --b=COLUMN [OPTION]... [FILE]\n"
    "  or:  morvane-compare --change --before=COLUMN --after=COLUMN [OPTION]... [FILE]\n");

inline constexpr std::string_view kSummary = CliText(
    "Compare two scores of each person in a CSV file: whether their difference is\n"
    "reliable and how rare it is; or, with --change, whether a score changed\n"
    "reliably between two testings with the same test. Every row and column of\n"
    "FILE is written again, followed by the columns difference, se, critical,\n"
    "index, p and reliable (and base_rate, or method with --change) and a message\n"
    "column that says why a row was not compared.\n"
    "\n"
    "With no FILE, or when FILE is -, read standard input.\n");

inline constexpr std::string_view kOptions = CliText(
    "\n"
    "Two scores:\n"
    "      --a=NAME|N          the column of score A, by header name or by number\n"
    "      --b=NAME|N          the column of score B\n"
    "  -f, --from=SCALE        the scale of the scores: z, t, wechsler, nce, ceeb,\n"
    "                            agct, percentile, or raw with --mean and --sd\n"
    "      --from-b=SCALE      the scale of score B when it differs from A's\n"
    "  -m, --mean=M, -s, --sd=S  the raw scores' mean and SD\n"
    "      --mean-b=M, --sd-b=S  the same for raw scores B, when B has its own\n"
    "      --reliability-a=R   the reliability of test A, between 0 and 1\n"
    "      --reliability-b=R   the reliability of test B\n"
    "      --correlation=R     the correlation of the two tests in the norm sample:\n"
    "                            adds base_rate, the per cent of people with a\n"
    "                            difference at least as large (Payne & Jones 1957)\n"
    "      --n=N               the norm sample's size: the base rate by the t test\n"
    "                            of Crawford, Howell & Garthwaite (1998)\n"
    "\n"
    "Change between two testings (--change):\n"
    "      --before=NAME|N, --after=NAME|N  the columns of the two testings\n"
    "  -f, --from=SCALE        the scale of both scores, or raw with --mean and --sd\n"
    "      --retest=R          the test-retest correlation\n"
    "      --method=NAME       jt (Jacobson & Truax 1991, the default), iverson\n"
    "                            (Iverson 2001), chelune (Chelune et al. 1993, the\n"
    "                            practice gain subtracted) or srb (regression:\n"
    "                            McSweeny et al. 1993; with --n, Crawford &\n"
    "                            Garthwaite 2007)\n"
    "      --sd1=S, --sd2=S    the SD at the first and second testing (default:\n"
    "                            the scale's SD, or --sd; --sd2 defaults to --sd1)\n"
    "      --practice=G        the mean practice gain, for chelune\n"
    "      --mean1=M, --mean2=M  the means at both testings, for srb (or chelune)\n"
    "      --n=N               the retest sample's size, for srb\n"
    "      --lower-is-better   a lower score is better (errors, times, symptoms)\n"
    "\n"
    "Both:\n"
    "      --level=L           68, 90, 95 (the default) or 99 per cent\n"
    "      --one-tailed        test in the observed direction only\n"
    "      --metric=SCALE      the common metric of the results: z, t, wechsler\n"
    "                            (the default), nce, ceeb or agct\n"
    "  -d, --delimiter=C       the field delimiter: ',', ';', 'tab' or any one\n"
    "                            character (default: guessed from the header line)\n"
    "      --decimal-comma     read and write decimal commas, as in 1,5 (the default\n"
    "                            when the delimiter is ';')\n"
    "      --decimal-point     read and write decimal points, as in 1.5, even with ';'\n"
    "  -o, --output=FILE       write to FILE instead of standard output; FILE is\n"
    "                            replaced only when the comparison finishes\n"
    "  -q, --quiet             no progress bar and no summary of refused rows\n"
    "\n"
    "      --help              display this help and exit\n"
    "      --version           output version information and exit\n"
    "\n"
    "Means, SDs and the practice gain are in the scores' units (raw points, or the\n"
    "scale of --from; for percentile ranks, the metric's). The difference, se and\n"
    "critical columns are in the metric's units; index is z, or t with --n for srb;\n"
    "p is two-tailed unless --one-tailed; reliable is yes or no, and with --change\n"
    "improved, declined or none. An empty score gives empty results and no message.\n"
    "\n"
    "Exit status:\n"
    " 0  every row compared (rows with an empty score included)\n"
    " 1  some rows were refused; their messages are in the message column\n"
    " 2  the input could not be read: bad options, an unreadable file, bad\n"
    "    quoting, text that is not UTF-8, a missing column, a record too long\n"
    "\n"
    "Examples:\n"
    "  morvane-compare --a vci --b psi --from wechsler --reliability-a .95 \\\n"
    "      --reliability-b .92 --correlation .65 scores.csv -o compared.csv\n"
    "  morvane-compare --change --before iq2019 --after iq2024 --from wechsler \\\n"
    "      --retest .9 --method chelune --practice 4 retest.csv\n");

inline constexpr std::string_view kTryHelp = CliText("Try 'morvane-compare --help' for more information.\n");

// Problems with what was asked, before any input is read.
inline constexpr std::string_view kNeedScoreColumns =
    CliText("give the columns of both scores with --a and --b");
inline constexpr std::string_view kNeedTestingColumns =
    CliText("give the columns of both testings with --before and --after");
inline constexpr std::string_view kNeedReliabilities =
    CliText("give the reliabilities of both tests with --reliability-a and --reliability-b");
inline constexpr std::string_view kNeedRetest = CliText("give the test-retest correlation with --retest");
inline constexpr std::string_view kNotWithChange =
    CliText("%1 compares two scores; it does not go with --change");
inline constexpr std::string_view kOnlyWithChange = CliText("%1 is for --change only");
inline constexpr std::string_view kUnknownMethod =
    CliText("unknown method '%1' (choose from jt, iverson, chelune, srb)");
inline constexpr std::string_view kPracticeNotChelune = CliText("--practice is for --method chelune only");
inline constexpr std::string_view kSampleNotSrb = CliText("with --change, --n is for --method srb only");
inline constexpr std::string_view kBadLevel = CliText("the level must be 68, 90, 95 or 99, not '%1'");
inline constexpr std::string_view kUnknownMetric = CliText("unknown metric '%1' (choose from %2)");
inline constexpr std::string_view kBadSampleSize = CliText("--n needs a whole number of people, not '%1'");
inline constexpr std::string_view kRawNeedsDistribution =
    CliText("raw scores need their mean and SD: give %1 and %2");
inline constexpr std::string_view kDistributionNeedsRaw =
    CliText("%1 and %2 are for raw scores only; drop them or use %3 raw");

// Counted by the rows read, %2.
inline constexpr CountText kRefusedSummary =
    CliPlural("%1 of %2 row not compared; see the message column\n",
              "%1 of %2 rows not compared; see the message column\n");

// Problems with the header.
inline constexpr std::string_view kNoColumnName = CliText("line 1: no column '%1' in the header");
// Counted by the header's columns, %2.
inline constexpr CountText kNoColumnNumber = CliPlural("line 1: no column %1: the header has %2 column",
                                                       "line 1: no column %1: the header has %2 columns");

}  // namespace morvane::cli::compare_texts
